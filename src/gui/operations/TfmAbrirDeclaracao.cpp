#include "gui/operations/TfmAbrirDeclaracao.h"

#include "facade/FabricaZirk.h"
#include "gui/Produto.h"
#include "model/common/TMsgErro.h"

namespace zirk {

TfmAbrirDeclaracao::TfmAbrirDeclaracao(QWidget *pai)
    : TfmAbrirDeclaracao(FabricaZirk::ObterFachada(), pai)
{
}

// The printed list of the stored declarations ("&Imprimir") joins these buttons with printing.
TfmAbrirDeclaracao::TfmAbrirDeclaracao(std::shared_ptr<IFachadaZirk> fachada, QWidget *pai)
    : DialogoListaDeclaracoes(std::move(fachada),
                              {"TfmAbrirDeclaracao", Caption, Cabecalho, "&OK", "&Cancelar", false}, pai)
{
    connect(Lista()->ListView(), &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        Lista()->ListView()->setCurrentItem(item);
        accept();
    });
    AtivarLista();
}

void TfmAbrirDeclaracao::bOkClick()
{
    if (!ItemEscolhido()) {
        TMsgErro::MostrarMensagem(MensagemNenhumaSelecionada, Produto, TipoMensagem::Personalizada, BotaoOk);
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
    if (!item)
        item = Lista()->ListView()->currentItem();
    if (!item)
        return std::nullopt;
    return TfrListaIdDeclaracoes::ChaveDoItem(item);
}

} // namespace zirk
