#pragma once

#include "model/declaration/IRepositorioDeclaracao.h"

namespace zirk {

// One save as the person sees it (a sheet left with what it holds, a declaration's values and its key),
// while this lives: the store proves that the declaration's files are still this program's (its lock,
// and the files as read) once, before the first file it writes, and writes every file of the save on
// that proof. A lock lost in the middle of the save then never leaves part of it written and told as not
// written; the files still never go over another program's, which each write checks as it replaces
// its file.
class GravacaoDeclaracao
{
public:
    explicit GravacaoDeclaracao(IRepositorioDeclaracao &repositorio)
        : m_repositorio(repositorio)
    {
        m_repositorio.IniciarGravacao();
    }
    ~GravacaoDeclaracao() { m_repositorio.TerminarGravacao(); }
    GravacaoDeclaracao(const GravacaoDeclaracao &) = delete;
    GravacaoDeclaracao &operator=(const GravacaoDeclaracao &) = delete;

private:
    IRepositorioDeclaracao &m_repositorio;
};

} // namespace zirk
