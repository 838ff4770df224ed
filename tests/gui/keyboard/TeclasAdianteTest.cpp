// The keys of a work that reach Qt (the part of the hold above the X server): they wait while the work
// runs and go only to the box the work's code marks as its end, whatever the other boxes say; the window
// at work takes what its mark lets it take.
#include "gui/keyboard/TeclasAdiante.h"
#include "RespostasModais.h"
#include "Teclado.h"
#include "common/printing/AplicacaoQt.h"
#include "gui/common/ApresentadorMensagensQt.h"
#include "operations/delivery/GravacaoCopia.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zirk {
namespace {

// The keys a widget is handed, by their names: "A", "Esc", "Alt" (the key itself), "Alt+G".
class TeclasRecebidas : public QObject
{
public:
    explicit TeclasRecebidas(QObject &alvo) { alvo.installEventFilter(this); }

    std::string teclas;

protected:
    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() == QEvent::KeyPress)
            teclas += (teclas.empty() ? "" : " ") + Nome(*static_cast<QKeyEvent *>(evento));
        return false;
    }

private:
    static std::string Nome(const QKeyEvent &tecla)
    {
        switch (tecla.key()) {
        case Qt::Key_Escape:
            return "Esc";
        case Qt::Key_Alt:
            return "Alt";
        case Qt::Key_Shift:
            return "Shift";
        default:
            break;
        }
        const std::string nome = QKeySequence(tecla.key()).toString().toStdString();
        return tecla.modifiers().testFlag(Qt::AltModifier) ? "Alt+" + nome : nome;
    }
};

class TrabalhoComCaixaDoFimTeclado : public ::testing::Test
{
protected:
    TrabalhoComCaixaDoFimTeclado()
    {
        teste::AplicacaoQt::Garantir();
        new QVBoxLayout(&janela);
        janela.layout()->addWidget(campo);
        teste::MostrarAtiva(janela);
        campo->setFocus();
    }

    // Keys pressed on the X server while the window works: the program holds them.
    static void DigitarDuranteOTrabalho(const std::vector<QKeySequence> &teclas)
    {
        std::vector<teste::teclado::Toque> toques;
        for (const QKeySequence &tecla : teclas)
            toques.push_back(teste::teclado::Retida(tecla));
        teste::teclado::DigitarAdiante(toques, teste::teclado::CaixaAoFim::Falha);
    }

    // A message box as the program opens it; `fim`: the one a work ends with when it goes well.
    static std::unique_ptr<QMessageBox> Caixa(const std::string &texto, bool fim)
    {
        PedidoMensagem pedido;
        pedido.texto = texto;
        pedido.fimDoTrabalho = fim;
        return std::move(ApresentadorMensagensQt::Montar(pedido).dialogo);
    }

    static void Processar()
    {
        for (int vez = 0; vez < 3; ++vez)
            QApplication::processEvents();
    }

    QWidget janela;
    QLineEdit *campo = new QLineEdit;
    TeclasRecebidas doCampo {*campo};
};

// The copy's success box is the one its code marks: a box that only says the same words takes none of the
// keys typed during the work; the marked one takes them all, in their order, and those typed after it
// showed too.
TEST_F(TrabalhoComCaixaDoFimTeclado, SoACaixaMarcadaTomaAsTeclasDoTrabalho)
{
    const std::string sucesso = TMsgErro::FmtMsgErr(GravacaoCopia::Concluida);
    TeclasAdiante teclasAdiante(janela);
    DigitarDuranteOTrabalho({QKeySequence(Qt::Key_A), QKeySequence(Qt::Key_B)});
    const auto mesmoTexto = Caixa(sucesso, false);
    TeclasRecebidas doMesmoTexto {*mesmoTexto};
    mesmoTexto->show();
    Processar();
    mesmoTexto->hide();
    const auto fim = Caixa(sucesso, true);
    TeclasRecebidas doFim {*fim};
    fim->show();
    Processar();
    teste::teclado::Pressionar(Qt::Key_C);
    Processar();
    EXPECT_EQ(doMesmoTexto.teclas, "");
    EXPECT_EQ(doFim.teclas, "A B C");
    EXPECT_EQ(doCampo.teclas, "");
    EXPECT_EQ(campo->text().toStdString(), "");
}

// A work that ends with no box of its own to end with: the keys typed during it go nowhere, nor to a box
// that shows once it is over; the window takes the keys typed after it.
TEST_F(TrabalhoComCaixaDoFimTeclado, TrabalhoSemCaixaDoFimNaoEntregaAsTeclas)
{
    auto teclasAdiante = std::make_unique<TeclasAdiante>(janela);
    DigitarDuranteOTrabalho({QKeySequence(Qt::Key_A), QKeySequence(Qt::Key_B)});
    const auto erro = Caixa("Erro gravando a cópia.", false);
    TeclasRecebidas doErro {*erro};
    erro->show();
    Processar();
    erro->hide();
    teclasAdiante.reset();
    const auto depois = Caixa("Outra caixa.", true);
    TeclasRecebidas deDepois {*depois};
    depois->show();
    Processar();
    depois->hide();
    teste::teclado::Digitar("x");
    EXPECT_EQ(doErro.teclas, "");
    EXPECT_EQ(deDepois.teclas, "");
    EXPECT_EQ(campo->text().toStdString(), "x");
}

// What the window at work takes of the keys typed into it, by its mark; the rest waits for the box that
// ends the work. A command that closes the declaration first goes on to the next window it opens, whatever
// marks that window carries.
TEST_F(TrabalhoComCaixaDoFimTeclado, JanelaEmTrabalhoTomaOQueSuaMarcaDeixa)
{
    struct Caso
    {
        TeclasAdiante::DaJanela daJanela;
        Qt::Key tecla;
        Qt::KeyboardModifiers modificadores;
        const char *naJanela;
        const char *naCaixa;
    };
    const Caso casos[] = {
        {TeclasAdiante::DaJanela::EscEMnemonicos, Qt::Key_Escape, Qt::NoModifier, "Esc", ""},
        {TeclasAdiante::DaJanela::EscEMnemonicos, Qt::Key_G, Qt::AltModifier, "Alt Alt+G", ""},
        {TeclasAdiante::DaJanela::EscEMnemonicos, Qt::Key_Shift, Qt::NoModifier, "Shift", ""},
        {TeclasAdiante::DaJanela::EscEMnemonicos, Qt::Key_Return, Qt::NoModifier, "", "Return"},
        {TeclasAdiante::DaJanela::Nenhuma, Qt::Key_Escape, Qt::NoModifier, "", "Esc"},
        {TeclasAdiante::DaJanela::Nenhuma, Qt::Key_G, Qt::AltModifier, "", "Alt Alt+G"},
        {TeclasAdiante::DaJanela::Nenhuma, Qt::Key_5, Qt::NoModifier, "", "5"},
    };
    for (const Caso &caso : casos) {
        doCampo.teclas.clear();
        TeclasAdiante teclasAdiante(janela, caso.daJanela);
        teclasAdiante.SeguirParaAProximaJanela();
        DigitarDuranteOTrabalho({QKeySequence(caso.modificadores | caso.tecla)});
        QDialog proxima(&janela);
        TeclasRecebidas daProxima {proxima};
        teste::MostrarAtiva(proxima);
        Processar();
        EXPECT_EQ(doCampo.teclas, caso.naJanela) << caso.naCaixa;
        EXPECT_EQ(daProxima.teclas, caso.naCaixa) << caso.naJanela;
    }
}

} // namespace
} // namespace zirk
