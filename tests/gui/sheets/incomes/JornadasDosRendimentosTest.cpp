// The rules of the income sheets that a person meets as a refusal or a question, reached with keys
// only: each box is the program's own, answered by the key a person presses, and what the rule left
// is read in the declaration's file or its record.
#include "JornadaDasRegras.h"
#include "gui/sheets/incomes/TFMRendPJ.h"
#include "gui/sheets/incomes/TfmAuxiliarRendimentosTribExclusiva.h"
#include "gui/sheets/incomes/TfmRendImpPago.h"
#include "gui/sheets/kit/QuadroAuxiliar.h"

#include <QMessageBox>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zirk::teste {
namespace {

using jornada::Esperado;
using jornada::Passo;

constexpr const char *CnpjValido = "11222333000181";

class JornadasDosRendimentos : public JornadaDasRegras
{
};

// The holder's own CPF typed as his paying source: refused in a box, the field keeps the focus; the
// person types the source's CNPJ over it, and the file holds that.
TEST_F(JornadasDosRendimentos, FonteIgualAoDeclaranteRecusada)
{
    Abrir("pelo Titular");
    ASSERT_EQ(NomeDoFoco(), "leNomeFonte");
    jornada::PercorrerAdiante({Digitado("EMPRESA UM"), Digitado("11144477735"), Responder()});
    EXPECT_EQ(caixas.Textos(),
              std::vector<std::string> {"Número de inscrição no CPF não pode ser o mesmo do declarante."});
    EXPECT_EQ(NomeDoFoco(), "leNIFonte");
    jornada::PercorrerAdiante({Sobrescrito(CnpjValido), Digitado("1000", 0)});
    EXPECT_EQ(caixas.Textos().size(), 1u) << ::testing::PrintToString(caixas.Textos());
    SairPelaArvore();
    EXPECT_THAT(jornada::Divergencias(DeclaracaoNoDisco(),
                                      {{"RendsPJ/Titular/RendPJ[1]", "CGCCPF", CnpjValido},
                                       {"RendsPJ/Titular/RendPJ[1]", "RedimentoPJ", "1000"}}),
                ::testing::IsEmpty());
}

// Tax withheld without income: Tab out of the source's last field, onto the navigator, asks before the
// next source. "Não" (Escape) gives the focus back to the income; "Sim" (Enter, the default) goes on to
// a new source, which Tab reaches.
struct ImpostoSemRendimento
{
    const char *nome;
    Qt::Key resposta;
    const char *focoDepois;
    std::vector<Passo> depois;
    std::vector<Esperado> esperados;
};

void PrintTo(const ImpostoSemRendimento &caso, std::ostream *saida)
{
    *saida << caso.nome;
}

const std::vector<ImpostoSemRendimento> &ImpostosSemRendimento()
{
    static const std::vector<ImpostoSemRendimento> casos = {
        {"NaoVoltaAoRendimento",
         Qt::Key_Escape,
         "eRendimentos",
         {{QStringLiteral("1000"), 0}},
         {{"RendsPJ/Titular/RendPJ[1]", "RedimentoPJ", "1000"},
          {"RendsPJ/Titular/RendPJ[1]", "ImpostoRetidoFonte", "100"},
          {"RendsPJ/Titular/RendPJ[2]", "", ""}}},
        {"SimSegueParaAProxima",
         Qt::Key_Return,
         "leNomeFonte",
         {{QStringLiteral("EMPRESA DOIS"), 1},
          {QString::fromLatin1(CnpjValido), 1},
          {QStringLiteral("500"), 0}},
         {{"RendsPJ/Titular/RendPJ[1]", "ImpostoRetidoFonte", "100"},
          {"RendsPJ/Titular/RendPJ[2]", "NomeFontePagadora", "EMPRESA DOIS"},
          {"RendsPJ/Titular/RendPJ[2]", "RedimentoPJ", "500"}}},
    };
    return casos;
}

class JornadaDoImpostoSemRendimento : public JornadasDosRendimentos,
                                      public ::testing::WithParamInterface<ImpostoSemRendimento>
{
};

TEST_P(JornadaDoImpostoSemRendimento, AntesDaProximaFonte)
{
    const ImpostoSemRendimento &caso = GetParam();
    Abrir("pelo Titular");
    // Name, CNPJ, no income, no pension, the tax, no 13th salary.
    jornada::PercorrerAdiante({Digitado("EMPRESA UM"), Digitado("12345678000195"), Digitado(""), Digitado(""),
                               Digitado("100"), Digitado(""), Responder(caso.resposta)});
    EXPECT_EQ(caixas.Textos(), std::vector<std::string> {TFMRendPJ::PerguntaImpostoSemRendimento});
    EXPECT_EQ(NomeDoFoco(), caso.focoDepois);
    jornada::PercorrerAdiante(caso.depois);
    EXPECT_EQ(caixas.Textos().size(), 1u) << "asked once";
    SairPelaArvore();
    EXPECT_THAT(jornada::Divergencias(DeclaracaoNoDisco(), caso.esperados), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Respostas, JornadaDoImpostoSemRendimento,
                         ::testing::ValuesIn(ImpostosSemRendimento()),
                         [](const auto &info) { return std::string(info.param.nome); });

// A simplified declaration's carnê-leão typed equal to the tax withheld on the legal entities' income
// (typed first on its sheet): the confirmation opens on "Não", so Enter keeps the record as it was and
// the field keeps the focus; Shift+Tab to "Sim" and Enter store it.
struct CarneLeaoIgual
{
    const char *nome;
    std::vector<QKeySequence> resposta;
    const char *foco;
    // What leaving the field asks again.
    int caixasAoSair;
    double gravado;
};

void PrintTo(const CarneLeaoIgual &caso, std::ostream *saida)
{
    *saida << caso.nome;
}

const CarneLeaoIgual CarnesLeaoIguais[] = {
    {"EnterDizNao", {QKeySequence(Qt::Key_Return)}, "ceCarneLeaoPFImpPago", 1, 0},
    {"SimPeloBotaoAnterior",
     {QKeySequence("Shift+Tab"), QKeySequence(Qt::Key_Return)},
     "ceRendIsentoPFImpPagoTitular",
     0,
     1000},
};

class JornadaDoCarneLeaoIgualAoRetido : public JornadasDosRendimentos,
                                        public ::testing::WithParamInterface<CarneLeaoIgual>
{
};

TEST_P(JornadaDoCarneLeaoIgualAoRetido, Perguntado)
{
    const CarneLeaoIgual &caso = GetParam();
    Abrir("pelo Titular", false);
    jornada::PercorrerAdiante(
        {Digitado("EMPRESA UM"), Digitado(CnpjValido), Digitado("20000"), Digitado("1000")});
    Ir("do Titular");
    auto *ficha = dynamic_cast<TfmRendImpPago *>(janela->Navegacao().FichaAtual());
    ASSERT_NE(ficha, nullptr);
    ASSERT_EQ(NomeDoFoco(), "ceTotRendTribPFImpPago");
    jornada::PercorrerAdiante({Digitado("5000"), Digitado("1000"), Teclas(caso.resposta, 0)});
    EXPECT_EQ(caixas.Textos(),
              std::vector<std::string> {
                  "Carnê-leão informado é igual ao valor do imposto retido na fonte.\rVocê confirma?"});
    EXPECT_EQ(NomeDoFoco(), caso.foco);
    SairPelaArvore(caso.caixasAoSair);
    EXPECT_THAT(
        jornada::Divergencias(DeclaracaoNoDisco(), {{"RendImpostoPago", "RendTribPFImpPago", "5000"}}),
        ::testing::IsEmpty());
    EXPECT_DOUBLE_EQ(ficha->Registro()->GetImpComplementarPFImpPago(), caso.gravado);
}

INSTANTIATE_TEST_SUITE_P(Respostas, JornadaDoCarneLeaoIgualAoRetido, ::testing::ValuesIn(CarnesLeaoIguais),
                         [](const auto &info) { return std::string(info.param.nome); });

// Line 06 of the exclusive income typed, then its itemising list opened from the field (Alt+Down) and
// carried back empty ("&Transportar", Alt+T): a zero over the value typed is asked first; "N" keeps
// the value, "S" stores the zero.
struct ZeroTransportado
{
    const char *nome;
    const char *resposta;
    const char *gravado;
};

void PrintTo(const ZeroTransportado &caso, std::ostream *saida)
{
    *saida << caso.nome;
}

const ZeroTransportado ZerosTransportados[] = {
    {"NaoMantemOValor", "N", "150"},
    {"SimLevaOZero", "S", "0"},
};

class JornadaDoTotalZeroDosExclusivos : public JornadasDosRendimentos,
                                        public ::testing::WithParamInterface<ZeroTransportado>
{
};

TEST_P(JornadaDoTotalZeroDosExclusivos, PerguntadoAntesDeGuardar)
{
    const ZeroTransportado &caso = GetParam();
    Abrir("Rend. Sujeitos à Trib. Exclusiva/Definitiva");
    ASSERT_EQ(NomeDoFoco(), "eAplicacoesFinanc");
    jornada::PercorrerAdiante({Digitado("150"), Teclas({QKeySequence("Shift+Tab")}, 0)});
    // The list's button and the box's letter answer after the button is seen pressed: each dialog is
    // answered once it is there.
    respostas.Quando<TfmAuxiliarRendimentosTribExclusiva>(
        [](TfmAuxiliarRendimentosTribExclusiva &) { teclado::Pressionar(QKeySequence("Alt+T")); });
    respostas.Quando<QMessageBox>(
        [&caso](QMessageBox &) { teclado::Pressionar(QKeySequence(QString::fromLatin1(caso.resposta))); });
    teclado::Pressionar(QKeySequence("Alt+Down"));
    EXPECT_EQ(respostas.Restantes(), 0u);
    EXPECT_EQ(caixas.Textos(), std::vector<std::string> {QuadroAuxiliar::PerguntaZero});
    EXPECT_EQ(NomeDoFoco(), "eAplicacoesFinanc");
    SairPelaArvore();
    EXPECT_THAT(jornada::Divergencias(DeclaracaoNoDisco(),
                                      {{"RendTribExclusiva", "RendAplicacoesFinanceiras", caso.gravado}}),
                ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Respostas, JornadaDoTotalZeroDosExclusivos, ::testing::ValuesIn(ZerosTransportados),
                         [](const auto &info) { return std::string(info.param.nome); });

} // namespace
} // namespace zirk::teste
