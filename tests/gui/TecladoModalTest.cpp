// Keys typed ahead of a message box, as a fast typist types them without watching the screen: the
// program's own box takes the keys that reach it, a refused field keeps the ones after it, and the
// file holds only what the sheet accepted.
#include "AmbienteFicha.h"
#include "Teclado.h"
#include "gui/ApresentadorMensagensQt.h"
#include "model/common/TMsgErro.h"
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

class TecladoModalTest : public AmbienteFicha, public ::testing::WithParamInterface<Adiantado>
{
protected:
    // The program's own message boxes, shown and answered by the keys that reach them.
    TecladoModalTest()
        : m_anterior(TMsgErro::InstalarApresentador(std::make_shared<ApresentadorMensagensQt>()))
    {
    }
    ~TecladoModalTest() override { TMsgErro::InstalarApresentador(m_anterior); }

    // Where the next key goes.
    static std::string NomeDoFoco()
    {
        QWidget *foco = teclado::Foco();
        return foco ? foco->objectName().toStdString() : std::string();
    }

private:
    std::shared_ptr<IApresentadorMensagens> m_anterior;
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

    MostrarAtiva(*janela);
    janela->IrParaFicha(caso.ficha);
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
     "61\tCONTA CORRENTE BANCO X\t2500\t3100\t",
     {{"Codigo", "61"},
      {"Discriminacao", "CONTA CORRENTE BANCO X"},
      {"ValorAnoAnterior", "2500"},
      {"ValorAnoAtual", "3100"}}},
};

INSTANTIATE_TEST_SUITE_P(Fichas, TecladoModalTest, ::testing::ValuesIn(Casos),
                         [](const auto &info) { return std::string(info.param.nome); });

} // namespace
} // namespace zirk::teste
