#pragma once

#include "model/kit/CadastroLista.h"

namespace zirk {

// The registry of a fixed set of rows: forwards to its repository and offers the column totals and
// the check of every row. A family's registry derives from it and names its totals.
template<FamiliaDeIndiceFixo F> class CadastroIndiceFixo
{
public:
    using T = typename F::Item;
    using Iterador = typename F::Iterador;
    using Repositorio = IRepositorioIndiceFixoDe<F>;

    explicit CadastroIndiceFixo(std::shared_ptr<Repositorio> repositorio)
        : m_repositorio(std::move(repositorio))
    {
    }
    virtual ~CadastroIndiceFixo() = default;

    std::shared_ptr<Iterador> Recuperar(const IdDeclaracao &id) { return m_repositorio->Recuperar(id); }
    void Salvar(const IdDeclaracao &id) { m_repositorio->Salvar(id); }
    // Each row's check in index order, numbering the rows from 1.
    void Validar(const IdDeclaracao &id, ListaPendencias &pendencias)
    {
        ValidarCadaItem(*Recuperar(id), pendencias);
    }

protected:
    double Somar(const IdDeclaracao &id, double (T::*campo)() const)
    {
        return SomarItens(*Recuperar(id), campo);
    }

private:
    std::shared_ptr<Repositorio> m_repositorio;
};

} // namespace zirk
