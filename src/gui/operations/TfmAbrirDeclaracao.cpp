#include "gui/operations/TfmAbrirDeclaracao.h"

#include "facade/FabricaZirk.h"
#include "gui/BotoesDialogo.h"
#include "model/common/TMsgErro.h"

#include <QLabel>
#include <QVBoxLayout>

namespace zirk {

TfmAbrirDeclaracao::TfmAbrirDeclaracao(QWidget *pai)
    : TfmAbrirDeclaracao(FabricaZirk::ObterFachada(), pai)
{
}

TfmAbrirDeclaracao::TfmAbrirDeclaracao(std::shared_ptr<IFachadaZirk> fachada, QWidget *pai)
    : QDialog(pai)
{
    setObjectName("TfmAbrirDeclaracao");
    setWindowTitle(QString::fromUtf8(Caption));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QString::fromUtf8(Cabecalho), this));
    auto *pFundo = new QWidget(this);
    pFundo->setObjectName("pFundo");
    new QVBoxLayout(pFundo);
    pFundo->layout()->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pFundo);
    layout->addWidget(MontarBotoes());

    m_lista = new TfrListaIdDeclaracoes(std::move(fachada), pFundo);
    pFundo->layout()->addWidget(m_lista);
    m_lista->SetMultiSelecao(false);
    QTreeWidget *lista = m_lista->ListView();
    connect(lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        m_lista->ListView()->setCurrentItem(item);
        accept();
    });
    connect(lista, &QTreeWidget::itemSelectionChanged, this,
            [this] { m_bOk->setEnabled(!m_lista->ItensSelecionados().empty()); });
    m_lista->Ativar(pFundo, IdDeclaracao());
}

QWidget *TfmAbrirDeclaracao::MontarBotoes()
{
    // The printed list of the stored declarations ("&Imprimir") joins these buttons with printing.
    auto *botoes = new BotoesDialogo(this, "&OK", "&Cancelar", [this] { bOkClick(); });
    m_bOk = botoes->Confirmar();
    m_bCancelar = botoes->Cancelar();
    m_bOk->setEnabled(false);
    return botoes;
}

void TfmAbrirDeclaracao::bOkClick()
{
    if (!ItemEscolhido()) {
        TMsgErro::MostrarMensagem(MensagemNenhumaSelecionada, TituloMensagem, TipoMensagem::Personalizada,
                                  BotaoOk);
        return;
    }
    accept();
}

QTreeWidgetItem *TfmAbrirDeclaracao::ItemEscolhido() const
{
    std::vector<QTreeWidgetItem *> selecionados = m_lista->ItensSelecionados();
    return selecionados.empty() ? nullptr : selecionados.front();
}

std::optional<IdDeclaracao> TfmAbrirDeclaracao::EscolherDeclaracao()
{
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    const QTreeWidgetItem *item = ItemEscolhido();
    if (!item)
        item = m_lista->ListView()->currentItem();
    if (!item)
        return std::nullopt;
    return TfrListaIdDeclaracoes::ChaveDoItem(item);
}

} // namespace zirk
