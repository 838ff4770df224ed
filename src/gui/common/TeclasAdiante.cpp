#include "gui/common/TeclasAdiante.h"

#include "base/messages/TMsgErro.h"
#include "gui/common/MarcaDeJanela.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QWidget>
#include <QWindow>

#include <cstring>

namespace zirk {

TeclasAdiante::TeclasAdiante(QWidget &janela, const char *marca)
    : m_janela(&janela)
    , m_marca(marca)
{
    MarcarJanela(janela, PropriedadeEmTrabalho, QString::fromUtf8(marca));
    qApp->installEventFilter(this);
}

TeclasAdiante::TeclasAdiante(QWidget &janela, std::initializer_list<const char *> fins, DaJanela daJanela)
    : TeclasAdiante(janela, daJanela == DaJanela::Nenhuma ? JanelaSemTeclas : JanelaComEsc)
{
    // As a box shows them: their texts formatted as every box's is.
    for (const char *fim : fins)
        m_fins.append(QString::fromStdString(TMsgErro::FmtMsgErr(fim)));
}

TeclasAdiante::TeclasAdiante(QWidget &janela, AteAProximaJanela)
    : TeclasAdiante(janela, JanelaAteAProxima)
{
    m_fimNaProximaJanela = true;
}

// A work's keys still held were typed for a box that never came: they go nowhere. Up to the next window,
// with none shown, the keys go on to the window as its mark goes.
TeclasAdiante::~TeclasAdiante()
{
    Terminar();
}

void TeclasAdiante::Terminar()
{
    qApp->removeEventFilter(this);
    if (m_janela)
        MarcarJanela(*m_janela, PropriedadeEmTrabalho, QVariant());
    m_janela = nullptr;
}

bool TeclasAdiante::NaJanela(const QObject &objeto) const
{
    return m_janela && objeto.isWidgetType() && static_cast<const QWidget &>(objeto).window() == m_janela;
}

bool TeclasAdiante::eventFilter(QObject *objeto, QEvent *evento)
{
    const QEvent::Type tipo = evento->type();
    // A box or dialog: the window that takes the keys next (a tool tip shown meanwhile does not).
    if (tipo == QEvent::Show && qobject_cast<QDialog *>(objeto) && objeto != m_janela) {
        Mostrada(static_cast<QWidget &>(*objeto));
        return false;
    }
    // Up to the next window the keys Qt already had for the window were typed before the entering.
    if ((tipo != QEvent::KeyPress && tipo != QEvent::KeyRelease) || !NaJanela(*objeto)
        || std::strcmp(m_marca, JanelaAteAProxima) == 0)
        return false;
    const auto &tecla = *static_cast<QKeyEvent *>(evento);
    if (tecla.key() == Qt::Key_Escape && std::strcmp(m_marca, JanelaComEsc) == 0)
        return false;
    m_retidas.push_back(std::unique_ptr<QKeyEvent>(tecla.clone()));
    // Typed after the box that ends the work showed, before it had the keyboard.
    if (m_caixaDoFim && m_caixaDoFim->isVisible())
        Entregar(*m_caixaDoFim);
    return true;
}

void TeclasAdiante::Mostrada(QWidget &caixa)
{
    const auto *mensagem = qobject_cast<const QMessageBox *>(&caixa);
    const bool fim = m_fimNaProximaJanela || (mensagem && m_fins.contains(mensagem->text()));
    MarcarJanela(caixa, PropriedadeCaixa, QString::fromUtf8(fim ? CaixaDoFim : CaixaLida));
    if (!fim)
        return;
    m_caixaDoFim = &caixa;
    Entregar(caixa);
    if (m_fimNaProximaJanela)
        Terminar();
}

// Posted, so that they come after the box has shown and taken its focus, in their order.
void TeclasAdiante::Entregar(QObject &destino)
{
    for (auto &tecla : m_retidas)
        QCoreApplication::postEvent(&destino, tecla.release());
    m_retidas.clear();
}

} // namespace zirk
