#pragma once

#include "common/model/RepositorioTabelasMemoria.h"
#include "model/tables/CadastroTabelas.h"

#include <memory>

namespace zirk::teste {

// A small set of reference tables, in memory, and the registry over them, which a test hands to the
// checks and to the facade it builds: the codes the entity rules name, a few states, municipalities
// and countries.
class TabelasDeTeste
{
public:
    TabelasDeTeste();
    TabelasDeTeste(const TabelasDeTeste &) = delete;
    TabelasDeTeste &operator=(const TabelasDeTeste &) = delete;

    RepositorioTabelasMemoria &operator*() { return *m_repositorio; }
    RepositorioTabelasMemoria *operator->() { return m_repositorio.get(); }

    // The registry over these tables, for the checks that take it and for a facade to hold.
    CadastroTabelas &Cadastro() const { return *m_cadastro; }
    std::shared_ptr<CadastroTabelas> Compartilhado() const { return m_cadastro; }

private:
    std::shared_ptr<RepositorioTabelasMemoria> m_repositorio;
    std::shared_ptr<CadastroTabelas> m_cadastro;
};

} // namespace zirk::teste
