#pragma once

#include "model/common/IdDeclaracao.h"
#include "model/common/Pendencia.h"

#include <memory>

namespace zirk {

// The repository of a part of the declaration that is a single record (the taxpayer, the spouse,
// the estate executor...). The record handed out belongs to the repository; callers change it
// through its setters and ask for Salvar.
template<class T> class IRepositorioRegistro
{
public:
    using TipoRegistro = T;

    virtual ~IRepositorioRegistro() = default;
    virtual T *Recuperar(const IdDeclaracao &id) = 0;
    virtual void Salvar(const IdDeclaracao &id) = 0;
    virtual bool PodeAbrirDeclaracao(const IdDeclaracao &id) = 0;
};

// The registry of a single-record part: forwards to its repository. A family whose registry computes
// nothing of its own names this one (`CadastroConjuges`); one that does derives from it and adds only
// what it computes.
template<class T> class CadastroRegistro
{
public:
    using Repositorio = IRepositorioRegistro<T>;

    explicit CadastroRegistro(std::shared_ptr<Repositorio> repositorio)
        : m_repositorio(std::move(repositorio))
    {
    }
    virtual ~CadastroRegistro() = default;

    T *Recuperar(const IdDeclaracao &id) { return m_repositorio->Recuperar(id); }
    void Salvar(const IdDeclaracao &id) { m_repositorio->Salvar(id); }
    bool PodeAbrirDeclaracao(const IdDeclaracao &id) { return m_repositorio->PodeAbrirDeclaracao(id); }
    // The record's own check, for a record checked by itself alone; a registry whose record's check
    // takes more (the tables, another part) gives its own.
    void Validar(const IdDeclaracao &id, ListaPendencias &pendencias) { Recuperar(id)->Validar(pendencias); }

protected:
    Repositorio &GetRepositorio() { return *m_repositorio; }

private:
    std::shared_ptr<Repositorio> m_repositorio;
};

} // namespace zirk
