// Keys typed ahead of a message box, as a fast typist types them without watching the screen: the
// program's own box takes the keys that reach it, a refused field keeps the ones after it, and the
// file holds only what the sheet accepted.
#include "AmbienteFicha.h"
#include "CaixasDoPrograma.h"
#include "Teclado.h"
#include "base/settings/TIni.h"
#include "gui/operations/TfmAbrirDeclaracao.h"
#include "model/declaration/Bem.h"
#include "model/declaration/Divida.h"

#include <QMessageBox>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace zirk::teste {
namespace {

using Item = std::map<std::string, std::string>;

struct Adiantado
{
    const char *nome;
    const char *ficha;
    const char *lista;
    // The code refused and the keys typed after it, without waiting for the refusal's box.
    const char *recusado;
    const char *campoRecusado;
    // The code typed over the refused one, then the rest of the item, typed ahead as well.
    const char *correcao;
    Item esperado;
};

void PrintTo(const Adiantado &caso, std::ostream *saida)
{
    *saida << caso.nome;
}

class TecladoModal : public AmbienteFicha
{
protected:
    // The window the test makes shows its boxes as the program's.
    TecladoModal() { mensagensDaJanela = caixas; }

    // Where the next key goes.
    static std::string NomeDoFoco()
    {
        QWidget *foco = teclado::Foco();
        return foco ? foco->objectName().toStdString() : std::string();
    }

    // The program's own message boxes, shown and answered by the keys that reach them.
    CaixasDoPrograma caixas;
};

class TecladoModalTest : public TecladoModal, public ::testing::WithParamInterface<Adiantado>
{
};

// A code refused as it is left keeps the focus: the keys typed ahead go to its box and then back to
// the code, never to the next fields, and the half-typed item never reaches the file; the code typed
// over it lets the item go on.
TEST_P(TecladoModalTest, CodigoRecusadoGuardaAsTeclasSeguintes)
{
    const Adiantado &caso = GetParam();
    ASSERT_NE(AbrirFicha<TFrameGenerico>(caso.ficha), nullptr);
    teclado::Esperar();
    ASSERT_EQ(NomeDoFoco(), caso.campoRecusado);

    teclado::DigitarAdiante(QString::fromUtf8(caso.recusado));
    EXPECT_EQ(NomeDoFoco(), caso.campoRecusado) << "the refusal holds the focus";
    teclado::ResponderComTeclas<QMessageBox>(respostas, {Qt::Key_Return});
    SairDaFicha();
    respostas.Esquecer();
    EXPECT_TRUE(NoDisco(caso.lista).empty()) << DeclaracaoNoDisco();

    janela->Navegacao().IrParaFicha(caso.ficha);
    teclado::Esperar();
    teclado::Substituir(QString::fromUtf8(caso.correcao).left(2));
    teclado::DigitarAdiante(QString::fromUtf8(caso.correcao).mid(2));
    SairDaFicha();
    const auto gravados = NoDisco(caso.lista);
    ASSERT_EQ(gravados.size(), 1u) << DeclaracaoNoDisco();
    for (const auto &[campo, valor] : caso.esperado) {
        SCOPED_TRACE(campo);
        const auto gravado = gravados[0].find(campo);
        ASSERT_NE(gravado, gravados[0].end());
        EXPECT_EQ(gravado->second, valor);
    }
}

const Adiantado Casos[] = {
    {"Dividas",
     Divida::Ficha,
     "Dividas",
     "1\tFINANCIAMENTO IMOBILIARIO CAIXA\t1000\t900\t",
     "gbTipoDivida",
     "11\tFINANCIAMENTO IMOBILIARIO CAIXA\t1000\t900\t",
     {{"Codigo", "11"},
      {"Discriminacao", "FINANCIAMENTO IMOBILIARIO CAIXA"},
      {"ValorAnoAnterior", "1000"},
      {"ValorAnoAtual", "900"}}},
    {"Bens",
     Bem::Ficha,
     "Bens",
     "6\tCONTA CORRENTE BANCO X\t2500\t3100\t",
     "gbTipobem",
     "61\t\tCONTA CORRENTE BANCO X\t2500\t3100\t",
     {{"Codigo", "61"},
      {"Discriminacao", "CONTA CORRENTE BANCO X"},
      {"ValorAnoAnterior", "2500"},
      {"ValorAnoAtual", "3100"}}},
};

INSTANTIATE_TEST_SUITE_P(Fichas, TecladoModalTest, ::testing::ValuesIn(Casos),
                         [](const auto &info) { return std::string(info.param.nome); });

// Two items typed without a pause: the Tab out of the first one's last value walks on to a new item
// before the keys typed after it arrive, so the second item is whole in the file too.
TEST_F(TecladoModal, DoisItensDigitadosSemPausa)
{
    ASSERT_NE(AbrirFicha<TFrameGenerico>(Divida::Ficha), nullptr);
    teclado::Esperar();
    teclado::DigitarAdiante(QString::fromUtf8("11\tPRIMEIRA\t1\t2\t16\tSEGUNDA\t3\t4\t"));
    SairDaFicha();
    std::vector<std::string> gravadas;
    for (const Item &item : NoDisco("Dividas"))
        gravadas.push_back(item.at("Codigo") + " " + item.at("Discriminacao") + " "
                           + item.at("ValorAnoAtual"));
    EXPECT_EQ(gravadas, (std::vector<std::string> {"11 PRIMEIRA 2", "16 SEGUNDA 4"}));
}

struct EstadoDaFicha
{
    const char *nome;
    const char *ficha;
    const char *lista;
    // Typed from the sheet's first control before Ctrl+A.
    const char *teclas;
    // The items whole before Ctrl+A, each by its description.
    std::vector<std::string> discriminacoes;
    // Shift+Tab until the search field has the focus.
    bool naPesquisa = false;
    // Alt+Q and Alt+E delete the last item, the question answered by S.
    bool excluir = false;
};

void PrintTo(const EstadoDaFicha &caso, std::ostream *saida)
{
    *saida << caso.nome;
}

const EstadoDaFicha Estados[] = {
    {"DividaNova", Divida::Ficha, "Dividas", "", {}},
    {"DividasVarias",
     Divida::Ficha,
     "Dividas",
     "11\tPRIMEIRA\t1\t2\t16\tSEGUNDA\t3\t4\t",
     {"PRIMEIRA", "SEGUNDA"}},
    {"DividaNaDescricao", Divida::Ficha, "Dividas", "11\tPRIMEIRA\t1\t2\t16\tSEG", {"PRIMEIRA", "SEG"}},
    {"DividaRecusada", Divida::Ficha, "Dividas", "11\tPRIMEIRA\t1\t2\t1\t", {"PRIMEIRA"}},
    {"DividaNaPesquisa", Divida::Ficha, "Dividas", "11\tPRIMEIRA\t1\t2\t", {"PRIMEIRA"}, true},
    {"DividaExcluida",
     Divida::Ficha,
     "Dividas",
     "11\tPRIMEIRA\t1\t2\t16\tSEGUNDA\t3\t4\t",
     {"PRIMEIRA"},
     false,
     true},
    {"BemNovo", Bem::Ficha, "Bens", "", {}},
    {"BensVarios", Bem::Ficha, "Bens", "61\t\tCONTA\t1\t2\t\t61\t\tOUTRA\t3\t4\t\t", {"CONTA", "OUTRA"}},
    {"BemNaDescricao", Bem::Ficha, "Bens", "61\t\tCONTA\t1\t2\t\t61\t\tOUT", {"CONTA", "OUT"}},
    {"BemRecusado", Bem::Ficha, "Bens", "61\t\tCONTA\t1\t2\t\t6\t", {"CONTA"}},
    // The kind search follows the new item's code.
    {"BemNaPesquisa", Bem::Ficha, "Bens", "61\t\tCONTA\t1\t2\t\t\t", {"CONTA"}, true},
    {"BemExcluido", Bem::Ficha, "Bens", "61\t\tCONTA\t1\t2\t\t61\t\tOUTRA\t3\t4\t\t", {"CONTA"}, false, true},
};

// Ctrl+A is the open command in every state of a list sheet, a text field with the focus included:
// the open dialog shows, the same declaration opened again, and the items typed before are in the
// file, whole.
class CtrlANasFichas : public TecladoModal, public ::testing::WithParamInterface<EstadoDaFicha>
{
};

TEST_P(CtrlANasFichas, AbreADeclaracao)
{
    const EstadoDaFicha &estado = GetParam();
    configuracao.SetMostraAcessibilidade(true);
    ASSERT_NE(AbrirFicha<TFrameGenerico>(estado.ficha), nullptr);
    teclado::Esperar();
    // A refusal's box is read and answered by Enter.
    teclado::ResponderComTeclas<QMessageBox>(respostas, {Qt::Key_Return});
    for (const QChar tecla : QString::fromUtf8(estado.teclas)) {
        if (tecla == '\t')
            teclado::Tab();
        else
            teclado::Digitar(tecla);
    }
    respostas.Esquecer();
    if (estado.excluir) {
        // Back from the new item to the last one, which is deleted.
        teclado::Pressionar(QKeySequence("Alt+Q"));
        teclado::ResponderComTeclas<QMessageBox>(respostas, {Qt::Key_S});
        teclado::Pressionar(QKeySequence("Alt+E"));
    }
    auto naPesquisa = [] {
        return NomeDoFoco() == "ePesquisar" || NomeDoFoco() == "gbPesquisa";
    };
    for (int vez = 0; estado.naPesquisa && vez < 12 && !naPesquisa(); ++vez)
        teclado::ShiftTab();
    // The question about the open declaration, then the open dialog, each answered by Enter.
    bool aberto = false;
    for (int vez = 0; vez < 3; ++vez)
        respostas.Quando<QDialog>([&aberto](QDialog &dialogo) {
            aberto = aberto || dialogo.windowTitle() == TfmAbrirDeclaracao::Caption;
            teclado::Enter();
        });
    teclado::Pressionar(QKeySequence("Ctrl+A"));
    for (int vez = 0; vez < 20 && !aberto; ++vez)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    respostas.Esquecer();
    EXPECT_TRUE(aberto) << "Ctrl+A opens the open dialog";
    MostrarAtiva(*janela);
    SairDaFicha();
    std::vector<std::string> gravadas;
    for (const Item &item : NoDisco(estado.lista))
        gravadas.push_back(item.at("Discriminacao"));
    EXPECT_EQ(gravadas, estado.discriminacoes);
}

INSTANTIATE_TEST_SUITE_P(Fichas, CtrlANasFichas, ::testing::ValuesIn(Estados),
                         [](const auto &info) { return std::string(info.param.nome); });

} // namespace
} // namespace zirk::teste
