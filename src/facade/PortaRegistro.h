#pragma once

#include "model/common/IdDeclaracao.h"

namespace zirk {

// The operations of a part of which the declaration has one record (the estate executor, the exempt
// incomes...) on one declaration: the record, which belongs to the registry, and its save.
template<class Cadastro> class PortaRegistro
{
public:
    PortaRegistro(Cadastro &cadastro, const IdDeclaracao &id)
        : m_cadastro(cadastro)
        , m_id(id)
    {
    }

    auto *Recuperar() const { return m_cadastro.Recuperar(m_id); }
    void Salvar() const { m_cadastro.Salvar(m_id); }

private:
    Cadastro &m_cadastro;
    const IdDeclaracao &m_id;
};

} // namespace zirk
