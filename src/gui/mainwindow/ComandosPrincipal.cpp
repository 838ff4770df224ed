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

QAction *ComandosPrincipal::AcaoDe(const char *nome) const
{
    QAction *acao = m_barras.Acao(nome);
    Q_ASSERT_X(acao, "ComandosPrincipal::AcaoDe", nome);
    return acao;
}

void ComandosPrincipal::Habilitar(QAction *acao, bool habilitado)
{
    acao->setEnabled(habilitado && m_ligadas.count(acao) > 0);
}

void ComandosPrincipal::LigarMenuImpressao()
{
    for (QAction *abre : {AcaoDe("miImprimir"), m_barras.tbtImprimir}) {
        m_ligadas.insert(abre);
        Habilitar(abre, true);
    }
}

void ComandosPrincipal::LigarIdasAFichas(const std::function<void(const std::string &)> &irPara)
{
    const std::pair<const char *, const char *> idas[] = {
        {"miCompleta", ArvoreFichas::Identificacao}, {"miSimplificada", ArvoreFichas::Identificacao},
        {"miResumo", ArvoreFichas::Resumo},          {"miRuralBrasil", ArvoreFichas::Brasil},
        {"miRuralExterior", ArvoreFichas::Exterior}, {"miGC", ArvoreFichas::GanhosCapital},
        {"miTALV", ArvoreFichas::MoedaEstrangeira},  {"MiRendaVar", ArvoreFichas::RendaVariavelComum},
    };
    for (const auto &[nome, no] : idas) {
        QAction *ida = AcaoDe(nome);
        Ligar(ida, [irPara, destino = std::string(no)] { irPara(destino); });
        ida->setEnabled(true);
    }
}

void ComandosPrincipal::LigarAjuda()
{
    Ligar(m_barras.tbtHelp, [] { AjudaZirk::AbrirDe(QApplication::focusWidget()); });
    Habilitar(m_barras.tbtHelp, true);
    const std::pair<const char *, int> fixas[] = {
        {"miHelpConteudo", AjudaZirk::Conteudo},
        {"miHelpInstrucoes", AjudaZirk::Instrucoes},
        {"Comofazerpara2", AjudaZirk::ComoFazer},
        {"miErrosFrequentes", AjudaZirk::ErrosFrequentes},
        {"miFaq", AjudaZirk::PerguntasFrequentes},
        {"InformaessobreAcessibilidade1", AjudaZirk::Acessibilidade},
        {"miOutros", AjudaZirk::OutrosProgramas},
    };
    for (const auto &[nome, contexto] : fixas) {
        Ligar(AcaoDe(nome), [contexto = contexto] { AjudaZirk::Abrir(contexto); });
        Habilitar(nome, true);
    }
}

void ComandosPrincipal::AjustarMenusExercicio()
{
    const std::pair<const char *, const char *> legendas[] = {
        {"miImportarExercAnterior", "Importar Dados da Declaração de 2006"},
        {"miCarneLeao", "Importar Dados de Carnê-&Leão 2006"},
        {"miImportarGC", "&Importar Dados de Ganhos de Capital 2006"},
        {"miImportarME", "Importar Dados de Ganhos de Capital &Quenvix 2006"},
        {"miSobre", "Sobre o ZIRK 2007"},
        {"miCompleta", "Declaração &Completa"},
    };
    for (const auto &[nome, legenda] : legendas)
        AcaoDe(nome)->setText(QString::fromUtf8(legenda));
    for (const char *nome :
         {"miConverter", "miMurbinho", "miFaq", "miPrintDarfBarras", "miDarfdemultaporentregaematraso",
          "miComprovante", "popDarfBarras", "popDarfdeMultaporAtrasonaEntrega", "miErrosFrequentes"})
        AcaoDe(nome)->setVisible(true);
    m_janela.findChild<QToolBar *>("tbSites")->setVisible(true);
    m_barras.tbTutorial->setVisible(true);
    m_barras.tbMurbinho->setVisible(true);
    AcaoDe("mi80Anos")->setVisible(false);
    m_barras.tb80Anos->setVisible(false);
}

void ComandosPrincipal::AlternarPreferencia(TIni &ini, const char *item, void (TIni::*gravar)(bool),
                                            bool (TIni::*ler)() const)
{
    QAction *acao = AcaoDe(item);
    // A checkable item has already turned its mark when its command runs; the mark it had is the
    // opposite, so the stored value is the mark as it is now. The mark is set again from the file
    // even when writing failed.
    const bool desejado = acao->isChecked();
    try {
        (ini.*gravar)(desejado);
    } catch (...) {
        acao->setChecked((ini.*ler)());
        throw;
    }
    acao->setChecked((ini.*ler)());
}

bool ComandosPrincipal::AtalhoDaJanela(QObject *objeto, QEvent *evento) const
{
    if (evento->type() != QEvent::ShortcutOverride || !objeto->isWidgetType()
        || static_cast<QWidget *>(objeto)->window() != &m_janela)
        return false;
    const QKeySequence sequencia(static_cast<QKeyEvent *>(evento)->keyCombination());
    for (const QAction *acao : m_janela.findChildren<QAction *>())
        if (acao->isEnabled() && !acao->shortcut().isEmpty() && acao->shortcut() == sequencia) {
            evento->ignore();
            return true;
        }
    return false;
}

} // namespace zirk
