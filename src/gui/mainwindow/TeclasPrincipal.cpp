#include "gui/mainwindow/TeclasPrincipal.h"

#include "base/settings/TIni.h"
#include "gui/common/GuardaExcecoes.h"
#include "gui/common/TfrAcessibilidade.h"
#include "gui/common/TfrSelecaoACB.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <utility>

namespace zirk {

TeclasPrincipal::TeclasPrincipal(QWidget &janela, DaJanela &daJanela, TIni configuracao,
                                 const SessaoDeclaracao &sessao)
    : m_janela(janela)
    , m_configuracao(std::move(configuracao))
    , m_sessao(sessao)
    , m_daJanela(daJanela)
{
}

bool TeclasPrincipal::TeclaDaJanela(QObject *objeto, QEvent *evento)
{
    if (evento->type() != QEvent::KeyPress || !objeto->isWidgetType() || m_entregandoTab)
        return false;
    auto *controle = static_cast<QWidget *>(objeto);
    // The key is the window's once it reaches the window's own control with the focus, whether or not
    // the application counts the window active yet: a key typed just after a box closed may come before
    // the window system's activation, which a drop-down list opened meanwhile makes the application
    // miss altogether.
    QWidget *foco = m_janela.focusWidget();
    if (controle != (foco ? foco : &m_janela) || controle->window() != &m_janela)
        return false;
    const auto *tecla = static_cast<QKeyEvent *>(evento);
    // Enter walks as Tab: once it has moved the focus the sheet is told, as of a Tab, so that Enter out
    // of an item's last field shows the item Tab would.
    bool enter = false;
    GuardaExcecoes::Executar([&] { enter = FormKeyPress(controle, tecla->key(), tecla->modifiers()); });
    if (enter) {
        GuardaExcecoes::Executar([this] { AoTabular(); });
        return true;
    }
    bool consumida = false;
    GuardaExcecoes::Executar([&] {
        consumida
            = TfrSelecaoACB::SelecionarNaCaixa(m_configuracao, controle, tecla->key(), tecla->modifiers());
        if (!consumida)
            FormKeyDown(tecla->key(), tecla->modifiers());
    });
    if (consumida || (tecla->key() != Qt::Key_Tab && tecla->key() != Qt::Key_Backtab))
        return consumida;
    // The sheet hears of the Tab once Qt has moved the focus, before any key typed after it: the Tab
    // is delivered here and now, so that a walk to the next item comes before the keys meant for it.
    m_entregandoTab = true;
    QCoreApplication::sendEvent(controle, evento);
    m_entregandoTab = false;
    GuardaExcecoes::Executar([this] { AoTabular(); });
    return true;
}

bool TeclasPrincipal::FormKeyPress(QWidget *foco, int tecla, Qt::KeyboardModifiers modificadores)
{
    if ((tecla != Qt::Key_Return && tecla != Qt::Key_Enter)
        || (modificadores & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // In a grid Enter keeps its own meaning.
    for (QWidget *controle = foco; controle && controle != &m_janela; controle = controle->parentWidget())
        if (qobject_cast<QAbstractItemView *>(controle))
            return false;
    m_daJanela.IrAoProximoControle();
    return true;
}

void TeclasPrincipal::FormKeyDown(int tecla, Qt::KeyboardModifiers modificadores)
{
    TFrameGenerico *ficha = m_sessao.FichaSelecionada();
    if (!ficha)
        return;
    if (tecla == Qt::Key_F11 && modificadores == Qt::NoModifier) {
        if (m_configuracao.GetMostraAcessibilidade())
            AgendarAcessibilidade(ficha->GetNomeFicha());
        return;
    }
    if (!(modificadores & Qt::ControlModifier))
        return;
    switch (tecla) {
    case Qt::Key_Delete:
        ficha->ExcluirLinha();
        break;
    case Qt::Key_Home:
        ficha->IrParaInicio();
        break;
    case Qt::Key_End:
        ficha->IrParaFim();
        break;
    case Qt::Key_Up:
        ficha->IrParaPrimeiraLinha();
        break;
    case Qt::Key_Down:
        ficha->IrParaUltimaLinha();
        break;
    default:
        break;
    }
}

void TeclasPrincipal::AoTabular()
{
    if (TFrameGenerico *ficha = m_sessao.FichaSelecionada())
        ficha->AoPressionarTab();
}

// The box opens once the key has been delivered: a modal box inside the delivery would move the
// focus, and the key, going on to the window, would be taken for a new one.
void TeclasPrincipal::AgendarAcessibilidade(const std::string &titulo)
{
    QTimer::singleShot(0, &m_janela, [this, titulo] {
        GuardaExcecoes::Executar(
            [this, &titulo] { TfrAcessibilidade::MostrarDaFicha(m_configuracao, titulo, m_janela); });
    });
}

} // namespace zirk
