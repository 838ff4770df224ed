// The keys of a work that reach Qt (the part of the hold above the X server): they wait while the work
// runs and go only to the box the window running the work opens as its end, whatever the other boxes say;
// the window at work takes what its mark lets it take.
#include "gui/keyboard/TeclasAdiante.h"
#include "RespostasModais.h"
#include "Teclado.h"
#include "TeclasRecebidas.h"
#include "common/printing/AplicacaoQt.h"
#include "gui/common/ApresentadorMensagensQt.h"
#include "operations/delivery/GravacaoCopia.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zirk {
namespace {

// Shows each box as the program builds it and goes on at once, without an answer: the test types at the
// boxes afterwards, and reads the keys each took.
class CaixasSemEspera : public IApresentadorMensagens
{
public:
    ResultadoModal Apresentar(const PedidoMensagem &pedido) override
    {
        m_caixas.push_back(std::move(ApresentadorMensagensQt::Montar(pedido).dialogo));
        m_recebidas.push_back(std::make_unique<TeclasRecebidas>(*m_caixas.back()));
        m_caixas.back()->show();
        return ResultadoModal::Ok;
    }

    QMessageBox &Caixa(std::size_t numero) { return *m_caixas.at(numero); }
    const std::string &Teclas(std::size_t numero) const { return m_recebidas.at(numero)->teclas; }

private:
    std::vector<std::unique_ptr<QMessageBox>> m_caixas;
    std::vector<std::unique_ptr<TeclasRecebidas>> m_recebidas;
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

    // A box goes once it has been seen: once the window manager has given it the keyboard. One that
    // went before would leave the program's idea of the active window behind it (on that box, hidden),
    // and the window under it never given the keyboard back.
    void Fechar(std::size_t numero)
    {
        QMessageBox &caixa = caixas->Caixa(numero);
        EXPECT_TRUE(QTest::qWaitFor([&caixa] { return teste::TemOTeclado(caixa); }, 5000))
            << "the box never got the keyboard";
        caixa.hide();
    }

    static void Processar()
    {
        for (int vez = 0; vez < 3; ++vez)
            QApplication::processEvents();
    }

    QWidget janela;
    QLineEdit *campo = new QLineEdit;
    TeclasRecebidas doCampo {*campo};
    std::shared_ptr<CaixasSemEspera> caixas = std::make_shared<CaixasSemEspera>();
    TMsgErro mensagens {caixas};
};

// The copy's success box is the one the window at work opens through CaixasDoFim: a box that only says the
// same words takes none of the keys typed during the work; the box of the end takes them all, in their
// order, and those typed after it showed too.
TEST_F(TrabalhoComCaixaDoFimTeclado, SoACaixaDoFimTomaAsTeclasDoTrabalho)
{
    TeclasAdiante teclasAdiante(janela);
    DigitarDuranteOTrabalho({QKeySequence(Qt::Key_A), QKeySequence(Qt::Key_B)});
    mensagens.MostrarInformacao(GravacaoCopia::Concluida);
    Processar();
    Fechar(0);
    teclasAdiante.CaixasDoFim(mensagens).MostrarInformacao(GravacaoCopia::Concluida);
    Processar();
    teste::teclado::Pressionar(Qt::Key_C);
    Processar();
    EXPECT_EQ(caixas->Teclas(0), "");
    EXPECT_EQ(caixas->Teclas(1), "A B C");
    EXPECT_EQ(doCampo.teclas, "");
    EXPECT_EQ(campo->text().toStdString(), "");
}

// A work that ends with no box of its own to end with: the keys typed during it go nowhere, nor to a box
// that shows once it is over, though opened through the work's CaixasDoFim; the window takes the keys typed
// after it.
TEST_F(TrabalhoComCaixaDoFimTeclado, TrabalhoSemCaixaDoFimNaoEntregaAsTeclas)
{
    auto teclasAdiante = std::make_unique<TeclasAdiante>(janela);
    const TMsgErro doFim = teclasAdiante->CaixasDoFim(mensagens);
    DigitarDuranteOTrabalho({QKeySequence(Qt::Key_A), QKeySequence(Qt::Key_B)});
    mensagens.MostrarErro("Erro gravando a cópia.");
    Processar();
    Fechar(0);
    teclasAdiante.reset();
    doFim.MostrarInformacao("Outra caixa.");
    Processar();
    Fechar(1);
    // The window given the keyboard back, as the program gives it once its box is closed; what is typed
    // then is the window's.
    teste::MostrarAtiva(janela);
    teste::teclado::Digitar("x");
    EXPECT_EQ(caixas->Teclas(0), "");
    EXPECT_EQ(caixas->Teclas(1), "");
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
        // The window has the keyboard back once the case before's window went, before a key is typed.
        teste::MostrarAtiva(janela);
        TeclasAdiante teclasAdiante(janela, caso.daJanela);
        teclasAdiante.SeguirParaAProximaJanela();
        // A key the window takes is typed on once the window has it, one held once the program holds it.
        const QKeySequence tecla(caso.modificadores | caso.tecla);
        teste::teclado::DigitarAdiante(
            {*caso.naJanela ? teste::teclado::Combinacao(tecla) : teste::teclado::Retida(tecla)},
            teste::teclado::CaixaAoFim::Falha);
        QDialog proxima(&janela);
        TeclasRecebidas daProxima {proxima};
        teste::MostrarAtiva(proxima);
        // A held key is sent again once the next window has the keyboard, through the X server.
        QTest::qWaitFor([&] { return daProxima.teclas == caso.naCaixa; }, 5000);
        Processar();
        EXPECT_EQ(doCampo.teclas, caso.naJanela) << caso.naCaixa;
        EXPECT_EQ(daProxima.teclas, caso.naCaixa) << caso.naJanela;
    }
}

} // namespace
} // namespace zirk
