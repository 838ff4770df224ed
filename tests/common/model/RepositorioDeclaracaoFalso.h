/*
 * Answers declaration lookups from one pointer set by the test, and logs saves, copies, deletions
 * and cache clearing as text in call order. A test can thus compare chamadas as a whole to check
 * both what was called and in which sequence. Lookups and the reservation calls leave no entry.
 */
#pragma once

#include "model/declaration/IRepositorioDeclaracao.h"

#include <string>
#include <vector>

namespace zirk::teste {

// The declarations' repository answering with one declaration object and recording what was asked
// of it; the registries it is given are ignored.
class RepositorioDeclaracaoFalso : public IRepositorioDeclaracao
{
public:
    void SalvarDeclaracao(const IdDeclaracao &id) override
    {
        chamadas.push_back("Salvar " + id.GetIDDeclaracao());
    }
    bool PodeAbrirDeclaracao(const IdDeclaracao &) override { return true; }
    Declaracao *RecuperarDeclaracao(const IdDeclaracao &) override { return declaracao; }
    std::shared_ptr<IIteratorIdDeclaracao> RecuperarIdDeclaracoes() override { return nullptr; }
    IdDeclaracaoPtr BuscarIdDeclaracao(const std::string &chave) override
    {
        // Only the key "7" is found, with a new id object at each call; other keys give null, the
        // not-found case.
        return chave == "7" ? std::make_shared<IdDeclaracao>("7") : nullptr;
    }
    void CopiarRepositorios(const IdDeclaracao &origem, const IdDeclaracao &destino) override
    {
        chamadas.push_back("Copiar " + origem.GetIDDeclaracao() + " " + destino.GetIDDeclaracao());
    }
    void LimparCache() override { chamadas.push_back("LimparCache"); }
    void ExcluirDeclaracao(const IdDeclaracao &id) override
    {
        chamadas.push_back("Excluir " + id.GetIDDeclaracao());
    }
    void ReservarDeclaracao(const IdDeclaracao &) override { }
    void ConfirmarReserva(const IdDeclaracao &) override { }
    void DesfazerReserva(const IdDeclaracao &) override { }
    void SetCadastros(const CadastrosDeclaracao &) override { }

    // Not owned: the test sets it and keeps the object alive; until then RecuperarDeclaracao
    // returns null.
    Declaracao *declaracao = nullptr;
    std::vector<std::string> chamadas;
};

} // namespace zirk::teste
