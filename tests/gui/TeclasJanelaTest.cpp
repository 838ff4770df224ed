#include "AmbienteJanela.h"
#include "FichaDeTeste.h"
#include "Teclado.h"
#include "common/x11/TeclasX.h"
#include "gui/common/AjudaZirk.h"
#include "gui/common/TfrAcessibilidade.h"
#include "gui/sheets/assetsdebts/TfmBens.h"

#include <QApplication>
#include <QDate>
#include <QLocale>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace zirk::teste {
namespace {

constexpr const char *TituloBens = "Bens e Direitos";

// The test sheet with the line operations that the keys reach, each recorded.
class FichaComLinhas : public FichaDeTeste
{
public:
    using FichaDeTeste::FichaDeTeste;
    void AoPressionarTab() override { chamadas.push_back("AoPressionarTab"); }
    void ExcluirLinha() override { chamadas.push_back("ExcluirLinha"); }
    void IrParaInicio() override { chamadas.push_back("IrParaInicio"); }
    void IrParaFim() override { chamadas.push_back("IrParaFim"); }
    void IrParaPrimeiraLinha() override { chamadas.push_back("IrParaPrimeiraLinha"); }
    void IrParaUltimaLinha() override { chamadas.push_back("IrParaUltimaLinha"); }
};

// Puts that sheet in place of the assets sheet for one test.
class FichaComLinhasRegistrada
{
public:
    explicit FichaComLinhasRegistrada(CatalogoFichas &catalogo)
        : m_catalogo(catalogo)
    {
        m_catalogo.Registrar(ClasseFicha::De<TfmBens>(), [](const ContextoFicha &contexto) {
            return std::make_shared<FichaComLinhas>(contexto);
        });
    }
    ~FichaComLinhasRegistrada() { m_catalogo.Registrar(ClasseFicha::De<TfmBens>(), nullptr); }

private:
    CatalogoFichas &m_catalogo;
};

// The main window with a test sheet on "Bens e Direitos", shown and active.
class TeclasJanelaTest : public JanelaAberta
{
protected:
    void AbrirNaFicha(bool acessibilidade = false)
    {
        Iniciar(acessibilidade, false);
        Abrir(true);
        MostrarAtiva(*janela);
        janela->Navegacao().MostrarDesde(No(TituloBens));
        ficha = dynamic_cast<FichaDeTeste *>(janela->ArvoreDeFichas().FichaDoNo(No(TituloBens)));
        ASSERT_NE(ficha, nullptr);
        ficha->nome->setFocus();
        ficha->chamadas.clear();
    }

    FichaComLinhasRegistrada bens {*catalogo};
    FichaDeTeste *ficha = nullptr;
};

// Enter moves to the next field and goes no further, and the sheet is told of it as of a Tab (so that
// Enter out of an item's last field walks as Tab does); in a grid (the tree of sheets) it stays.
TEST_F(TeclasJanelaTest, EnterVaiAoProximoCampoForaDeGrades)
{
    AbrirNaFicha();
    ficha->nome->setFocus();
    ficha->nome->setText("abc");
    teclado::Enter();
    EXPECT_TRUE(ficha->valor->hasFocus());
    EXPECT_EQ(ficha->nome->text().toStdString(), "abc");
    EXPECT_EQ(ficha->chamadas, std::vector<std::string> {"AoPressionarTab"});

    ficha->chamadas.clear();
    janela->Navegacao().Arvore()->setFocus();
    teclado::Enter();
    EXPECT_TRUE(janela->Navegacao().Arvore()->hasFocus());
    EXPECT_TRUE(ficha->chamadas.empty());
}

// The same keys pressed through the application on whatever has the focus: the line operations once a
// press, and the Tab told to the sheet once, after the focus moved on to the next field.
TEST_F(TeclasJanelaTest, TeclasDoTecladoChegamAFicha)
{
    AbrirNaFicha();
    ficha->nome->setFocus();
    for (const char *tecla : {"Ctrl+Del", "Ctrl+Home", "Ctrl+End", "Ctrl+Up", "Ctrl+Down"})
        teclado::Pressionar(QKeySequence(tecla));
    EXPECT_EQ(ficha->chamadas,
              (std::vector<std::string> {"ExcluirLinha", "IrParaInicio", "IrParaFim", "IrParaPrimeiraLinha",
                                         "IrParaUltimaLinha"}));
    ficha->chamadas.clear();
    teclado::Tab();
    EXPECT_EQ(ficha->chamadas, std::vector<std::string> {"AoPressionarTab"});
    EXPECT_TRUE(ficha->valor->hasFocus());
}

// Ctrl with Delete, Home, End, Up and Down reach the sheet's line operations, one per press; Tab
// tells the sheet once the focus has moved.
TEST_F(TeclasJanelaTest, TeclasComCtrlChegamAFicha)
{
    AbrirNaFicha();
    ficha->nome->setFocus();
    for (int tecla : {Qt::Key_Delete, Qt::Key_Home, Qt::Key_End, Qt::Key_Up, Qt::Key_Down})
        teclado::Pressionar(tecla, Qt::ControlModifier);
    teclado::Seta(Qt::Key_Down);
    EXPECT_EQ(ficha->chamadas,
              (std::vector<std::string> {"ExcluirLinha", "IrParaInicio", "IrParaFim", "IrParaPrimeiraLinha",
                                         "IrParaUltimaLinha"}));
    ficha->chamadas.clear();
    teclado::Tab();
    EXPECT_EQ(ficha->chamadas, std::vector<std::string> {"AoPressionarTab"});

    // From the tree of sheets too, and still once: one line deleted per press.
    ficha->chamadas.clear();
    janela->Navegacao().Arvore()->setFocus();
    teclado::Pressionar(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(ficha->chamadas, std::vector<std::string> {"ExcluirLinha"});
}

// A key that reaches the window before the application counts it active (just after a box closed,
// before the window system's activation comes) is still the window's: Ctrl with a line key reaches the
// sheet's line operations.
TEST_F(TeclasJanelaTest, TeclasAntesDaAtivacaoChegamAFicha)
{
    AbrirNaFicha();
    ficha->nome->setFocus();
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    teclado::Pressionar(Qt::Key_Delete, Qt::ControlModifier);
    teclado::Pressionar(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(ficha->chamadas, (std::vector<std::string> {"ExcluirLinha", "IrParaFim"}));
}

// A window manager that gives the keyboard of a closed box to no window: as each box hides, the display's
// focus goes to none, as it does at times under a busy window manager.
class GerenciadorQueLargaOTeclado : public QObject
{
public:
    GerenciadorQueLargaOTeclado() { qApp->installEventFilter(this); }
    ~GerenciadorQueLargaOTeclado() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::Hide && objeto->isWidgetType()) {
            const auto *janela = static_cast<QWidget *>(objeto);
            if (janela->isWindow() && janela->isModal())
                m_teclas.SemFoco();
        }
        return false;
    }

private:
    TeclasX m_teclas;
};

// The keys typed right after a box reach the window under it, even where the window manager gives the
// box's keyboard to no window: the window takes it back as the box closes.
TEST_F(TeclasJanelaTest, TeclasLogoAposACaixaChegamAoCampo)
{
    AbrirNaFicha(true);
    ficha->nome->setFocus();
    const GerenciadorQueLargaOTeclado gerenciador;
    respostas.Quando<TfrAcessibilidade>([](TfrAcessibilidade &) { teclado::Enter(); });
    teclado::Pressionar(Qt::Key_F11);
    teclado::Digitar("abc");
    EXPECT_EQ(respostas.Restantes(), 0u);
    EXPECT_EQ(ficha->nome->text().toStdString(), "abc");
}

// F11 shows the sheet's accessibility text in its box only while the preference is on; a sheet
// without a text says so.
TEST_F(TeclasJanelaTest, F11MostraAAcessibilidade)
{
    std::vector<std::string> textos;
    auto responder = [&] {
        respostas.Quando<TfrAcessibilidade>([&](TfrAcessibilidade &caixa) {
            textos.push_back(caixa.mmAcessibilidade->toPlainText().toStdString());
            caixa.btOk->click();
        });
    };
    AbrirNaFicha(false);
    teclado::Pressionar(Qt::Key_F11);
    EXPECT_TRUE(textos.empty());

    janela.reset();
    AbrirNaFicha(true);
    responder();
    teclado::Pressionar(Qt::Key_F11);
    ASSERT_EQ(textos.size(), 1u);
    EXPECT_EQ(textos[0], "Não existe informação de acessibilidade para esta ficha.");

    std::ofstream(pasta / "ZIRK2007.ACB") << "[Mensagens]\nBens e Direitos=Ficha dos bens do declarante\n";
    responder();
    teclado::Pressionar(Qt::Key_F11);
    ASSERT_EQ(textos.size(), 2u);
    EXPECT_EQ(textos[1], "Ficha dos bens do declarante");
    EXPECT_TRUE(mensagens->pedidos.empty());
}

// The help button opens the context of the focused control, else of the nearest parent that has one
// (the sheet), else the contents; the missing help file is named with the context asked for.
TEST_F(TeclasJanelaTest, AjudaPeloContextoDoControle)
{
    AbrirNaFicha();
    AjudaZirk::DefinirContexto(ficha, 6001);
    ficha->nome->setFocus();
    janela->Barras().tbtHelp->trigger();
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_NE(mensagens->pedidos[0].texto.find(AjudaZirk::CaminhoArquivo(configuracao)), std::string::npos);
    EXPECT_NE(mensagens->pedidos[0].texto.find("6001"), std::string::npos) << mensagens->pedidos[0].texto;

    AjudaZirk::DefinirContexto(ficha->nome, 6002);
    EXPECT_EQ(AjudaZirk::ContextoDe(ficha->nome), 6002);
    EXPECT_EQ(AjudaZirk::ContextoDe(janela->Navegacao().Arvore()), AjudaZirk::Conteudo);
    EXPECT_EQ(AjudaZirk::ContextoDe(nullptr), AjudaZirk::Conteudo);

    mensagens->pedidos.clear();
    janela->findChild<QAction *>("miFaq")->trigger();
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_NE(mensagens->pedidos[0].texto.find("16503"), std::string::npos);
}

// Whatever the system's settings, amounts and dates read the Brazilian way once the window exists.
TEST_F(TeclasJanelaTest, ConfiguracaoBrasileiraDoProcesso)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    janela = std::make_unique<TFMPrincipal>(Servicos());
    const QLocale local;
    EXPECT_EQ(local.toString(1234.5, 'f', 2).toStdString(), "1.234,50");
    EXPECT_EQ(local.toString(QDate(2006, 12, 31), QLocale::ShortFormat).toStdString(), "31/12/2006");
    EXPECT_EQ(local.currencySymbol().toStdString(), "R$");
}

} // namespace
} // namespace zirk::teste
