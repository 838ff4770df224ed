#pragma once

#include "model/declaration/IteradorItens.h"

namespace zirk {

// The twelve months of a variable-income sheet, January first, as the sheets, the registries and
// printing walk them. The month is looked up by its own number, not by its place.
template<class T> class IIteradorMeses : public IIteradorIndiceFixo<T>
{
public:
    // nullptr when no month has that number.
    T *BuscarPorMes(int mes) const
    {
        for (int i = 0; i < this->Quantidade(); ++i)
            if (this->GetItem(i)->GetMes() == mes)
                return this->GetItem(i);
        return nullptr;
    }

    // Some month holds a value; false for no months.
    bool TemValores() const
    {
        for (int i = 0; i < this->Quantidade(); ++i)
            if (this->GetItem(i)->TemValores())
                return true;
        return false;
    }
};

} // namespace zirk
