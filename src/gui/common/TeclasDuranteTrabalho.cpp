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

TeclasDuranteTrabalho::TeclasDuranteTrabalho(QWidget &janela, std::initializer_list<const char *> fins,
                                             DaJanela daJanela)
    : m_janela(janela)
    , m_daJanela(daJanela)
{
    // As a box shows them: their texts formatted as every box's is.
    for (const char *fim : fins)
        m_fins.append(QString::fromStdString(TMsgErro::FmtMsgErr(fim)));
    MarcarJanela(m_janela, PropriedadeEmTrabalho,
                 QString::fromUtf8(daJanela == DaJanela::Nenhuma ? JanelaSemTeclas : JanelaComEsc));
    qApp->installEventFilter(this);
}

// The keys still held were typed for a box that never came: they go nowhere.
TeclasDuranteTrabalho::~TeclasDuranteTrabalho()
{
    Terminar();
}

void TeclasDuranteTrabalho::Terminar()
{
    qApp->removeEventFilter(this);
    MarcarJanela(m_janela, PropriedadeEmTrabalho, QVariant());
}

bool TeclasDuranteTrabalho::NaJanela(const QObject &objeto) const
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
    if ((tipo != QEvent::KeyPress && tipo != QEvent::KeyRelease) || !NaJanela(*objeto))
        return false;
    const auto &tecla = *static_cast<QKeyEvent *>(evento);
    if (tecla.key() == Qt::Key_Escape && m_daJanela == DaJanela::EscEMnemonicos)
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
void TeclasDuranteTrabalho::Entregar(QObject &destino)
{
    for (auto &tecla : m_retidas)
        QCoreApplication::postEvent(&destino, tecla.release());
    m_retidas.clear();
}

} // namespace zirk
