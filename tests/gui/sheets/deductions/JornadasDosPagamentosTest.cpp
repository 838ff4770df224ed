// The rules of the payments' sheet that a person meets as a box, reached with keys only: each box is
// the program's own, answered by Enter, and what the rule left is read in the declaration's file.
#include "JornadaDasRegras.h"
#include "model/declaration/Pagamento.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

using jornada::Passo;

class JornadasDosPagamentos : public JornadaDasRegras
{
};

// A donation to the children's funds: leaving its code tells the statute's limit in a box; once
// answered, the walk goes on to the beneficiary, who is stored with the code.
TEST_F(JornadasDosPagamentos, AvisoDoEstatutoAoSairDoCodigo)
{
    Abrir(Pagamento::Ficha);
    ASSERT_EQ(NomeDoFoco(), "gbTipopagto");
    jornada::PercorrerAdiante({Digitado("15"), Responder()});
    ASSERT_EQ(caixas.Textos().size(), 1u) << ::testing::PrintToString(caixas.Textos());
    EXPECT_TRUE(Mostrada("Declaração de ZIRK, observado o limite de 6%")) << caixas.Textos()[0];
    jornada::PercorrerAdiante({Digitado("FUNDO MUNICIPAL DA CRIANCA"), Digitado("11222333000181", 0)});
    SairPelaArvore(1);
    EXPECT_THAT(jornada::Divergencias(DeclaracaoNoDisco(),
                                      {{"Pagamentos/Pagamento[1]", "Codigo", "15"},
                                       {"Pagamentos/Pagamento[1]", "Nome", "FUNDO MUNICIPAL DA CRIANCA"},
                                       {"Pagamentos/Pagamento[1]", "NIBeneficiario", "11222333000181"}}),
                ::testing::IsEmpty());
}

// A reimbursed part above the amount paid: refused in a box, the field keeps the focus and what was
// typed; the person selects it and types the part that fits, which reaches the file.
TEST_F(JornadasDosPagamentos, ParcelaNaoDedutivelAcimaDoPagoRecusada)
{
    Abrir(Pagamento::Ficha);
    jornada::PercorrerAdiante({Digitado("07"), Digitado("DR JOSE DA SILVA"), Digitado("52998224725"),
                               Digitado("100"), Digitado("150"), Responder()});
    EXPECT_EQ(caixas.Textos(),
              std::vector<std::string> {"Valor Reembolsado ou Parcela Não Dedutível maior que valor pago."});
    EXPECT_EQ(NomeDoFoco(), "ceValorDedutivel");
    jornada::PercorrerAdiante({Sobrescrito("50")});
    EXPECT_EQ(caixas.Textos().size(), 1u) << ::testing::PrintToString(caixas.Textos());
    EXPECT_EQ(NomeDoFoco(), "gbTipopagto") << "Tab goes on to a new payment";
    SairPelaArvore();
    EXPECT_THAT(jornada::Divergencias(DeclaracaoNoDisco(),
                                      {{"Pagamentos/Pagamento[1]", "Codigo", "07"},
                                       {"Pagamentos/Pagamento[1]", "ValorPago", "100"},
                                       {"Pagamentos/Pagamento[1]", "ValorDedutivel", "50"},
                                       {"Pagamentos/Pagamento[2]", "", ""}}),
                ::testing::IsEmpty());
}

} // namespace
} // namespace zirk::teste
