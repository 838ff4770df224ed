/*
 * Builds a modal-style frame around the list of stored declarations, with a heading above and
 * confirm and cancel buttons below. The constructor lays everything out from the given Aparencia
 * but reads no declarations; a subclass calls AtivarLista for that before showing the dialog. From
 * then on each selection change goes through AtualizarBotaoOk, which ties the confirm button to
 * the selection.
 */
#include "gui/operations/DialogoListaDeclaracoes.h"

#include "gui/common/BotoesDialogo.h"

#include <QLabel>
#include <QVBoxLayout>

namespace zirk {

DialogoListaDeclaracoes::DialogoListaDeclaracoes(std::shared_ptr<IFachadaZirk> fachada, TIni configuracao,
                                                 TMsgErro mensagens, const Aparencia &aparencia, QWidget *pai)
    : QDialog(pai)
{
    setObjectName(aparencia.nome);
    setWindowTitle(QString::fromUtf8(aparencia.caption));
    // With CustomizeWindowHint only the hints named here apply, so no close button is requested
    // for the title bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QString::fromUtf8(aparencia.cabecalho), this));
    m_pFundo = new QWidget(this);
    m_pFundo->setObjectName("pFundo");
    // The layout installs itself on the panel, which is why it is reached through layout() below.
    new QVBoxLayout(m_pFundo);
    m_pFundo->layout()->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pFundo);
    // The list before the buttons, in the order Tab walks them too.
    m_lista = new TfrListaIdDeclaracoes(std::move(fachada), std::move(configuracao), std::move(mensagens),
                                        m_pFundo);
    m_pFundo->layout()->addWidget(m_lista);
    m_lista->SetMultiSelecao(aparencia.multiSelecao);
    layout->addWidget(MontarBotoes(aparencia));
    // Connected after MontarBotoes because the handler dereferences m_bOk.
    connect(m_lista->ListView(), &QTreeWidget::itemSelectionChanged, this, [this] { AtualizarBotaoOk(); });
}

// The list has the keyboard as the dialog opens: Up and Down choose a declaration at once, and Enter
// confirms it with the default button.
void DialogoListaDeclaracoes::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    m_lista->ListView()->setFocus();
}

QWidget *DialogoListaDeclaracoes::MontarBotoes(const Aparencia &aparencia)
{
    auto *botoes = new BotoesDialogo(this, QString::fromUtf8(aparencia.textoOk),
                                     QString::fromUtf8(aparencia.textoCancelar), [this] { bOkClick(); });
    m_bOk = botoes->Confirmar();
    m_bCancelar = botoes->Cancelar();
    m_bOk->setEnabled(false);
    // With context 0 no help button is made and bAjuda() returns null.
    if (aparencia.contextoAjuda != 0)
        m_bAjuda = botoes->AcrescentarAjuda(aparencia.contextoAjuda);
    return botoes;
}

void DialogoListaDeclaracoes::AtivarLista()
{
    m_lista->Ativar(m_pFundo, IdDeclaracao());
    QTreeWidget *linhas = m_lista->ListView();
    // An empty list has no item 0 and gets no current row.
    if (QTreeWidgetItem *primeira = linhas->topLevelItem(0))
        linhas->setCurrentItem(primeira);
    // Called directly because an empty list may produce no selection change.
    AtualizarBotaoOk();
}

void DialogoListaDeclaracoes::AtualizarBotaoOk()
{
    m_bOk->setEnabled(!m_lista->ItensSelecionados().empty());
}

} // namespace zirk
