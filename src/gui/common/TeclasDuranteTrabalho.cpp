#include "gui/common/TeclasDuranteTrabalho.h"

#include "gui/common/MarcaDeJanela.h"
#include "model/common/TMsgErro.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QWidget>
#include <QWindow>

namespace zirk {

TeclasDuranteTrabalho::TeclasDuranteTrabalho(QWidget &janela, const char *fim)
    : m_janela(janela)
    // As a box shows it: its text formatted as every box's is.
    , m_fim(fim ? QString::fromStdString(TMsgErro::FmtMsgErr(fim)) : QString())
{
    MarcarJanela(m_janela, PropriedadeEmTrabalho, true);
    qApp->installEventFilter(this);
}

// The keys still held were typed for a box that never came: they go nowhere.
TeclasDuranteTrabalho::~TeclasDuranteTrabalho()
{
    qApp->removeEventFilter(this);
    MarcarJanela(m_janela, PropriedadeEmTrabalho, QVariant());
}

bool TeclasDuranteTrabalho::DaJanela(const QObject &objeto) const
{
    return objeto.isWidgetType() && static_cast<const QWidget &>(objeto).window() == &m_janela;
}

bool TeclasDuranteTrabalho::eventFilter(QObject *objeto, QEvent *evento)
{
    const QEvent::Type tipo = evento->type();
    // A box or dialog: the window that takes the keys next (a tool tip shown meanwhile does not).
    if (tipo == QEvent::Show && qobject_cast<QDialog *>(objeto) && objeto != &m_janela) {
        Mostrada(static_cast<QWidget &>(*objeto));
        return false;
    }
    if ((tipo != QEvent::KeyPress && tipo != QEvent::KeyRelease) || !DaJanela(*objeto))
        return false;
    const auto &tecla = *static_cast<QKeyEvent *>(evento);
    if (tecla.key() == Qt::Key_Escape)
        return false;
    m_retidas.push_back(std::unique_ptr<QKeyEvent>(tecla.clone()));
    // Typed after the box that ends the work showed, before it had the keyboard.
    if (m_caixaDoFim && m_caixaDoFim->isVisible())
        Entregar(*m_caixaDoFim);
    return true;
}

void TeclasDuranteTrabalho::Mostrada(QWidget &caixa)
{
    const auto *mensagem = qobject_cast<const QMessageBox *>(&caixa);
    const bool fim = mensagem && !m_fim.isEmpty() && mensagem->text() == m_fim;
    MarcarJanela(caixa, PropriedadeCaixa, QString::fromUtf8(fim ? CaixaDoFim : CaixaLida));
    if (!fim)
        return;
    m_caixaDoFim = &caixa;
    Entregar(caixa);
}

// Posted, so that they come after the box has shown and taken its focus, in their order.
void TeclasDuranteTrabalho::Entregar(QObject &destino)
{
    for (auto &tecla : m_retidas)
        QCoreApplication::postEvent(&destino, tecla.release());
    m_retidas.clear();
}

} // namespace zirk
