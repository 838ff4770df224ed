#pragma once

#include "common/model/RepositorioTabelasMemoria.h"

#include <memory>

namespace zirk::teste {

// Registers a small set of reference tables, in memory, as the program's table registry for the
// life of the object: the codes the entity rules name, a few states, municipalities and countries.
class TabelasDeTeste
{
public:
    TabelasDeTeste();
    ~TabelasDeTeste();
    TabelasDeTeste(const TabelasDeTeste &) = delete;
    TabelasDeTeste &operator=(const TabelasDeTeste &) = delete;

    RepositorioTabelasMemoria &operator*() { return *m_repositorio; }
    RepositorioTabelasMemoria *operator->() { return m_repositorio.get(); }

private:
    std::shared_ptr<RepositorioTabelasMemoria> m_repositorio;
};

} // namespace zirk::teste
