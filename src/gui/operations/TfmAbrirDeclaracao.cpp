/*
 * Lets the user pick one stored declaration and makes it the active one in the main window. The
 * command runs the dialog and receives the key of the chosen row; the OK button and a double click
 * on a row both end in accept(), after which the key is read from the list. An extra button prints
 * the list without closing the dialog.
 */
#include "gui/operations/TfmAbrirDeclaracao.h"

#include "base/messages/TMsgErro.h"
#include "gui/common/GuardaExcecoes.h"
#include "gui/common/IJanelaComandos.h"
#include "gui/common/Produto.h"
#include "gui/operations/TfrImpressaoAbrir.h"
#include "printing/common/ArquivoPdf.h"
#include "printing/kit/VisualizacaoImpressaoQt.h"

#include <QHBoxLayout>

namespace zirk {

void TfmAbrirDeclaracao::Comando(IJanelaComandos &janela)
{
    std::optional<IdDeclaracao> escolhida;
    {
        // The inner scope destroys the dialog before the declaration is activated, so only the key
        // outlives it.
        TfmAbrirDeclaracao dialogo(janela.FachadaDoPrograma(), janela.Configuracao(), janela.Mensagens(),
                                   janela.Janela());
        escolhida = dialogo.EscolherDeclaracao();
    }
    if (escolhida)
        janela.AtivarDeclaracao(escolhida);
}

TfmAbrirDeclaracao::TfmAbrirDeclaracao(std::shared_ptr<IFachadaZirk> fachada, TIni configuracao,
                                       TMsgErro mensagens, QWidget *pai)
    : DialogoListaDeclaracoes(
        std::move(fachada), configuracao, std::move(mensagens),
        {"TfmAbrirDeclaracao", Caption, Cabecalho, "&OK", "&Cancelar", false, ContextoAjuda}, pai)
{
    // "&Imprimir" prints the list as it stands, before the two buttons of the choice.
    auto *imprimir = new QPushButton("&Imprimir", bOk()->parentWidget());
    imprimir->setObjectName("bImprimir");
    // Relies on the base class laying out bOk in a QHBoxLayout; with another layout type the cast
    // would give null.
    auto *botoes = qobject_cast<QHBoxLayout *>(bOk()->parentWidget()->layout());
    botoes->insertWidget(botoes->indexOf(bOk()), imprimir);
    // The disk is captured by value because the constructor's parameter is gone when the button is
    // clicked.
    connect(imprimir, &QPushButton::clicked, this, [this, disco = configuracao.Disco()] {
        GuardaExcecoes::Executar([this, &disco] {
            relatorio::VisualizacaoImpressaoQt visualizacao(this, ArquivoPdf::Gravacao(disco));
            TfrImpressaoAbrir::Imprimir(*Lista(), visualizacao);
        });
    });
    connect(Lista()->ListView(), &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        Lista()->ListView()->setCurrentItem(item);
        accept();
    });
    AtivarLista();
}

void TfmAbrirDeclaracao::bOkClick()
{
    // With no row selected the dialog stays open after the message, so the user can choose and try
    // again.
    if (!ItemEscolhido()) {
        Mensagens().MostrarMensagem(MensagemNenhumaSelecionada, Produto, TipoMensagem::Personalizada,
                                    BotaoOk);
        return;
    }
    accept();
}

QTreeWidgetItem *TfmAbrirDeclaracao::ItemEscolhido() const
{
    std::vector<QTreeWidgetItem *> selecionados = Lista()->ItensSelecionados();
    return selecionados.empty() ? nullptr : selecionados.front();
}

std::optional<IdDeclaracao> TfmAbrirDeclaracao::EscolherDeclaracao()
{
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    const QTreeWidgetItem *item = ItemEscolhido();
    // A double click accepts without passing through bOkClick, so the current row, set by that
    // handler, stands in if nothing is selected.
    if (!item)
        item = Lista()->ListView()->currentItem();
    if (!item)
        return std::nullopt;
    return TfrListaIdDeclaracoes::ChaveDoItem(item);
}

} // namespace zirk
