#include "gui/operations/TfrExcluir.h"

#include "facade/FabricaZirk.h"
#include "gui/BotoesDialogo.h"
#include "gui/GuardaExcecoes.h"
#include "gui/operations/TfmConfirmarExcluir.h"
#include "model/common/TClasseStr.h"
#include "model/common/TMsgErro.h"

#include <QCoreApplication>
#include <QLabel>
#include <QShortcut>
#include <QVBoxLayout>

namespace zirk {

TfrExcluir::TfrExcluir(QWidget *pai)
    : TfrExcluir(FabricaZirk::ObterFachada(), pai)
{
}

TfrExcluir::TfrExcluir(std::shared_ptr<IFachadaZirk> fachada, QWidget *pai)
    : QDialog(pai)
    , m_fachada(std::move(fachada))
{
    setObjectName("TfrExcluir");
    setWindowTitle(QString::fromUtf8(Caption));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QString::fromUtf8(Cabecalho), this));
    m_pFundo = new QWidget(this);
    m_pFundo->setObjectName("pFundo");
    new QVBoxLayout(m_pFundo);
    m_pFundo->layout()->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pFundo);
    layout->addWidget(MontarBotoes());

    m_lista = new TfrListaIdDeclaracoes(m_fachada, m_pFundo);
    m_pFundo->layout()->addWidget(m_lista);
    m_lista->SetMultiSelecao(true);
    connect(m_lista->ListView(), &QTreeWidget::itemSelectionChanged, this,
            [this] { AtualizarBotaoExcluir(); });
    // Ctrl+A selects every declaration wherever the focus is in the dialog.
    auto *todas = new QShortcut(QKeySequence::SelectAll, this);
    todas->setContext(Qt::WindowShortcut);
    connect(todas, &QShortcut::activated, this, &TfrExcluir::SelecionarTodas);
}

QWidget *TfrExcluir::MontarBotoes()
{
    auto *botoes = new BotoesDialogo(this, "&Excluir", "&Fechar", [this] { bOkClick(); });
    m_bOk = botoes->Confirmar();
    m_bCancelar = botoes->Cancelar();
    m_bOk->setEnabled(false);
    return botoes;
}

void TfrExcluir::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    if (m_listaAtivada)
        return;
    m_listaAtivada = true;
    GuardaExcecoes::Executar([&] { m_lista->Ativar(m_pFundo, IdDeclaracao()); });
    m_lista->ListView()->setFocus();
}

void TfrExcluir::SelecionarTodas()
{
    m_lista->ListView()->selectAll();
    AtualizarBotaoExcluir();
}

void TfrExcluir::AtualizarBotaoExcluir()
{
    m_bOk->setEnabled(!m_lista->ItensSelecionados().empty());
}

void TfrExcluir::bOkClick()
{
    TfmConfirmarExcluir confirmacao(this);
    const std::vector<QTreeWidgetItem *> selecionados = m_lista->ItensSelecionados();
    const bool varios = selecionados.size() > 1;
    std::optional<TfmConfirmarExcluir::Resposta> resposta;
    for (QTreeWidgetItem *item : selecionados) {
        if (resposta != TfmConfirmarExcluir::Todos) {
            const IdDeclaracao &chave = TfrListaIdDeclaracoes::ChaveDoItem(item);
            resposta = confirmacao.Perguntar(varios, chave.GetNome(), TClasseStr::FormatarNI(chave.GetCPF()));
        }
        if (resposta == TfmConfirmarExcluir::Cancelar)
            break;
        if (resposta != TfmConfirmarExcluir::Nao && !Excluir(item))
            break;
        QCoreApplication::processEvents();
    }
    m_lista->ListView()->clearSelection();
    AtualizarBotaoExcluir();
    accept();
}

bool TfrExcluir::Excluir(QTreeWidgetItem *item)
{
    try {
        m_fachada->ExcluirDeclaracao(TfrListaIdDeclaracoes::ChaveDoItem(item));
    } catch (const std::exception &erro) {
        TMsgErro::MostrarErro("%s", {std::string(erro.what())});
        return false;
    }
    delete item;
    return true;
}

} // namespace zirk
