/*
 * Feeds the inherited list from a vector of keys held here instead of the stored declarations. A
 * reload passes through the base class, which clears the view and calls back CarregarLinhas, then
 * sorts and sets the pictures.
 */
#include "gui/operations/TfrListaId.h"

#include "model/common/Excecoes.h"
#include "operations/delivery/TransmissorTXT.h"

namespace zirk {

namespace {

constexpr int Retificadora = 1;

} // namespace

TfrListaId::TfrListaId(std::shared_ptr<IFachadaZirk> fachada, TIni configuracao, TMsgErro mensagens,
                       QWidget *pai)
    : TfrListaIdDeclaracoes(std::move(fachada), std::move(configuracao), std::move(mensagens), pai)
{
    setObjectName("TfrListaId");
}

void TfrListaId::CarregarListaDeclaracoes(std::vector<IdDeclaracaoPtr> chaves)
{
    m_chaves = std::move(chaves);
    RecarregarLista();
}

void TfrListaId::AtualizarItem(size_t indice, const IdDeclaracao &id)
{
    // An index past the end is ignored. The view is not touched: the change shows after
    // RecarregarLista.
    if (indice < m_chaves.size())
        m_chaves[indice] = std::make_shared<IdDeclaracao>(id);
}

void TfrListaId::RecarregarLista()
{
    Atualizar();
}

void TfrListaId::CarregarLinhas()
{
    for (const IdDeclaracaoPtr &chave : m_chaves)
        AcrescentarLinha(*chave);
}

std::string TfrListaId::Entrada(const IdDeclaracao &id)
{
    // CPF "11122233344" with kind 1 and no receipt gives "11122233344R"; a kind other than 1 gives
    // "O".
    return id.GetCPF() + (id.GetRetificadora() == Retificadora ? "R" : "O") + id.GetRecibo();
}

size_t TfrListaId::IndiceDoItem(const QTreeWidgetItem *item) const
{
    // Rows may be sorted, so a row's position says nothing about its key's index; the identifying
    // text is compared instead, and the first match wins.
    const std::string procurada = Entrada(ChaveDoItem(item));
    for (size_t i = 0; i < m_chaves.size(); ++i)
        if (Entrada(*m_chaves[i]) == procurada)
            return i;
    throw Ezirk(TransmissorTXT::Inexistente);
}

} // namespace zirk
