/*
 * Ties the actions of the menus and tool bars to their commands and switches them on and off.
 * Ligar notes an action in m_ligadas and Habilitar consults that set, so an action has to be
 * connected before it can be enabled. HabilitarQuando uses the conditions kept in m_quando to
 * switch a whole group when the window's state changes. AtalhoDaJanela works apart from these,
 * going by the enabled state they leave on the actions.
 */
#include "gui/mainwindow/ComandosPrincipal.h"

#include "gui/common/AjudaZirk.h"
#include "gui/mainwindow/ArvoreFichas.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>

#include <utility>

namespace zirk {

ComandosPrincipal::ComandosPrincipal(QWidget &janela, BarrasPrincipal &barras)
    : m_janela(janela)
    , m_barras(barras)
{
}

void ComandosPrincipal::Habilitar(QAction *acao, bool habilitado)
{
    acao->setEnabled(habilitado && m_ligadas.count(acao) > 0);
}

// Actions connected without a condition are not in m_quando, so they keep the state they were
// given one by one.
void ComandosPrincipal::HabilitarQuando(Quando quando, bool habilitado)
{
    for (const auto &[acao, seu] : m_quando)
        if (seu == quando)
            Habilitar(acao, habilitado);
}

void ComandosPrincipal::LigarMenuImpressao()
{
    for (QAction *abre : {m_barras.miImprimir, m_barras.tbtImprimir}) {
        // These two get no command here, since they open a menu; without being noted by hand as
        // connected, Habilitar would keep them disabled.
        m_ligadas.insert(abre);
        Habilitar(abre, true);
    }
}

void ComandosPrincipal::LigarIdasAFichas(const std::function<void(const std::string &)> &irPara)
{
    const std::pair<QAction *, const char *> idas[] = {
        {m_barras.miCompleta, ArvoreFichas::Identificacao},
        {m_barras.miSimplificada, ArvoreFichas::Identificacao},
        {m_barras.miResumo, ArvoreFichas::Resumo},
        {m_barras.miRuralBrasil, ArvoreFichas::Brasil},
        {m_barras.miRuralExterior, ArvoreFichas::Exterior},
        {m_barras.miGC, ArvoreFichas::GanhosCapital},
        {m_barras.miTALV, ArvoreFichas::MoedaEstrangeira},
        {m_barras.MiRendaVar, ArvoreFichas::RendaVariavelComum},
    };
    for (const auto &[ida, no] : idas) {
        // The command outlives this call, so it keeps its own copies of irPara and of the node's
        // text.
        Ligar(ida, [irPara, destino = std::string(no)] { irPara(destino); });
        ida->setEnabled(true);
    }
}

void ComandosPrincipal::LigarAjuda()
{
    // The focused control is looked up when the button is pressed, not when it is connected; it is
    // null when no control has the focus.
    Ligar(m_barras.tbtHelp, [] { AjudaZirk::AbrirDe(QApplication::focusWidget()); });
    Habilitar(m_barras.tbtHelp, true);
    const std::pair<QAction *, int> fixas[] = {
        {m_barras.miHelpConteudo, AjudaZirk::Conteudo},
        {m_barras.miHelpInstrucoes, AjudaZirk::Instrucoes},
        {m_barras.Comofazerpara2, AjudaZirk::ComoFazer},
        {m_barras.miErrosFrequentes, AjudaZirk::ErrosFrequentes},
        {m_barras.miFaq, AjudaZirk::PerguntasFrequentes},
        {m_barras.InformaessobreAcessibilidade1, AjudaZirk::Acessibilidade},
        {m_barras.miOutros, AjudaZirk::OutrosProgramas},
    };
    for (const auto &[item, contexto] : fixas) {
        Ligar(item, [contexto = contexto] { AjudaZirk::Abrir(contexto); });
        Habilitar(item, true);
    }
}

// Changes captions and visibility alone: an item shown here stays disabled until a command is
// connected and enabled. The & in a caption marks the letter that Qt uses as its access key.
void ComandosPrincipal::AjustarMenusExercicio()
{
    const std::pair<QAction *, const char *> legendas[] = {
        {m_barras.miImportarExercAnterior, "Importar Dados da Declaração de 2006"},
        {m_barras.miCarneLeao, "Importar Dados de Carnê-&Leão 2006"},
        {m_barras.miImportarGC, "&Importar Dados de Ganhos de Capital 2006"},
        {m_barras.miImportarME, "Importar Dados de Ganhos de Capital &Quenvix 2006"},
        {m_barras.miSobre, "Sobre o ZIRK 2007"},
        {m_barras.miCompleta, "Declaração &Completa"},
    };
    for (const auto &[item, legenda] : legendas)
        item->setText(QString::fromUtf8(legenda));
    for (QAction *item :
         {m_barras.miConverter, m_barras.miMurbinho, m_barras.miFaq, m_barras.miPrintDarfBarras,
          m_barras.miDarfdemultaporentregaematraso, m_barras.miComprovante, m_barras.popDarfBarras,
          m_barras.popDarfdeMultaporAtrasonaEntrega, m_barras.miErrosFrequentes})
        item->setVisible(true);
    m_barras.tbSites->setVisible(true);
    m_barras.tbTutorial->setVisible(true);
    m_barras.tbMurbinho->setVisible(true);
    m_barras.mi80Anos->setVisible(false);
    m_barras.tb80Anos->setVisible(false);
}

void ComandosPrincipal::AlternarPreferencia(TIni &ini, QAction &item, void (TIni::*gravar)(bool),
                                            bool (TIni::*ler)() const)
{
    QAction *acao = &item;
    // A checkable item has already turned its mark when its command runs; the mark it had is the
    // opposite, so the stored value is the mark as it is now. The mark is set again from the file
    // even when writing failed.
    const bool desejado = acao->isChecked();
    try {
        (ini.*gravar)(desejado);
    } catch (...) {
        // For example, an unmarked item is clicked and its mark turns to true; gravar(true)
        // throws, ler still gives false, and the mark goes back to false. setChecked does not emit
        // triggered, so the command does not run again. The exception then goes on to the caller.
        acao->setChecked((ini.*ler)());
        throw;
    }
    acao->setChecked((ini.*ler)());
}

// Qt sends ShortcutOverride to the focused widget before it looks for a shortcut, and a widget
// that accepts it gets the key as ordinary typing. Stopping the event here leaves the key to the
// action.
bool ComandosPrincipal::AtalhoDaJanela(QObject *objeto, QEvent *evento) const
{
    // The event's type is tested first because the cast to QKeyEvent below relies on it, and
    // isWidgetType does the same for the cast to QWidget. Comparing the window leaves the fields
    // of other windows, such as dialogs, their own keys.
    if (evento->type() != QEvent::ShortcutOverride || !objeto->isWidgetType()
        || static_cast<QWidget *>(objeto)->window() != &m_janela)
        return false;
    const QKeySequence sequencia(static_cast<QKeyEvent *>(evento)->keyCombination());
    // A disabled action does not claim its key, so the field may still use it. The sequence holds
    // a single key combination, so a shortcut of several strokes does not match.
    for (const QAction *acao : m_barras.ComAtalho())
        if (acao->isEnabled() && acao->shortcut() == sequencia) {
            evento->ignore();
            return true;
        }
    return false;
}

} // namespace zirk
