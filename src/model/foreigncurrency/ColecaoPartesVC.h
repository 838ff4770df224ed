#pragma once

#include "base/runtime/ListaPossuidora.h"
#include "model/kit/IteradorItens.h"

#include <memory>
#include <vector>

namespace zirk {

// The parts of one item of the demonstrative (its instalments, its cash sales, its consolidated
// taxes): the collection owns the list and every part in it, and frees them once when the item that
// owns the collection goes. Parts are compared by identity.
template<class T> class ColecaoPartesVC final : public ColecaoItens<T>
{
public:
    explicit ColecaoPartesVC(std::vector<std::unique_ptr<T>> partes = {})
        : ColecaoPartesVC(std::make_shared<ListaPossuidora<T>>(std::move(partes)))
    {
    }
    // One owner only: a copy would hand the same parts to two items.
    ColecaoPartesVC(const ColecaoPartesVC &) = delete;
    ColecaoPartesVC &operator=(const ColecaoPartesVC &) = delete;

    const std::vector<T *> &GetLista() const { return this->Lista(); }

private:
    explicit ColecaoPartesVC(const std::shared_ptr<ListaPossuidora<T>> &lista)
        : ColecaoItens<T>(Visao(lista))
    {
    }
};

} // namespace zirk
