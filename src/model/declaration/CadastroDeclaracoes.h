#pragma once

#include "model/declaration/IRepositorioDeclaracao.h"

#include <memory>
#include <string>

namespace zirk {

// The registry of the declarations: forwards to the store's declaration interface.
class CadastroDeclaracoes
{
public:
    explicit CadastroDeclaracoes(std::shared_ptr<IRepositorioDeclaracao> repositorio)
        : m_repositorio(std::move(repositorio))
    {
    }

    void SalvarDeclaracao(const IdDeclaracao &id) { m_repositorio->SalvarDeclaracao(id); }
    Declaracao *RecuperarDeclaracao(const IdDeclaracao &id) { return m_repositorio->RecuperarDeclaracao(id); }
    std::shared_ptr<IIteratorIdDeclaracao> RecuperarIdDeclaracoes()
    {
        return m_repositorio->RecuperarIdDeclaracoes();
    }
    // nullptr when no declaration has that key.
    IdDeclaracaoPtr RecuperarIdDeclaracao(const std::string &chave)
    {
        return m_repositorio->BuscarIdDeclaracao(chave);
    }
    bool PodeAbrirDeclaracao(const IdDeclaracao &id) { return m_repositorio->PodeAbrirDeclaracao(id); }
    void ExcluirDeclaracao(const IdDeclaracao &id) { m_repositorio->ExcluirDeclaracao(id); }
    void LimparReferenciasRepositorio() { m_repositorio->LimparCache(); }
    void CopiarRepositorios(const IdDeclaracao &origem, const IdDeclaracao &destino)
    {
        m_repositorio->CopiarRepositorios(origem, destino);
    }

private:
    std::shared_ptr<IRepositorioDeclaracao> m_repositorio;
};

} // namespace zirk
