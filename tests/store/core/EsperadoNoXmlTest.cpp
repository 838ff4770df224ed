// The check the journeys make of a declaration's file: a list named by positions is held whole, so that
// an item typed over, lost or added by mistake fails it.
#include "common/store/EsperadoNoXml.h"

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

const char *const Arquivo = R"(<Declaracao>
  <Pagamentos>
    <Pagamento Codigo="07" ValorPago="100"/>
    <Pagamento Codigo="13" ValorPago="90000"/>
    <Pagamento Codigo="09" ValorPago="800"/>
  </Pagamentos>
  <RebanhosAR>
    <RebanhoAR Codigo="1" EstoqueInicial="10" Vendas="4"/>
    <RebanhoAR Codigo="2" EstoqueInicial="0" Vendas="0,00"/>
    <RebanhoAR Codigo="3" EstoqueInicial="" Vendas="7"/>
  </RebanhosAR>
  <Dividas>
    <Divida Codigo="11" Discriminacao="CASA" ValorAnoAtual="2000"/>
    <Divida Codigo="" Discriminacao="" ValorAnoAtual="0,00" Quitada="N"/>
  </Dividas>
</Declaracao>)";

struct Caso
{
    const char *nome;
    std::vector<Esperado> esperados;
    std::vector<std::string> divergencias;
};

class EsperadoNoXmlTest : public ::testing::TestWithParam<Caso>
{
};

TEST_P(EsperadoNoXmlTest, ListaConferidaInteira)
{
    EXPECT_EQ(Divergencias(Arquivo, GetParam().esperados), GetParam().divergencias);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EsperadoNoXmlTest,
    ::testing::Values(
        Caso {"TodosOsItens",
              {{"Pagamentos/Pagamento[1]", "Codigo", "07"},
               {"Pagamentos/Pagamento[2]", "Codigo", "13"},
               {"Pagamentos/Pagamento[3]", "Codigo", "09"}},
              {}},
        Caso {"ItemASobrar",
              {{"Pagamentos/Pagamento[1]", "Codigo", "07"}, {"Pagamentos/Pagamento[3]", "ValorPago", "800"}},
              {"Pagamentos/Pagamento[2]: an item nothing expects is stored"}},
        // An item of a list that holds nothing but zeros and "N" is stray all the same.
        Caso {"ItemDeZerosASobrar",
              {{"Dividas/Divida[1]", "Codigo", "11"}, {"Dividas/Divida[1]", "ValorAnoAtual", "2000"}},
              {"Dividas/Divida[2]: an item nothing expects is stored"}},
        Caso {"ItemQueFalta",
              {{"Pagamentos/Pagamento[1]", "Codigo", "07"},
               {"Pagamentos/Pagamento[2]", "Codigo", "13"},
               {"Pagamentos/Pagamento[3]", "Codigo", "09"},
               {"Pagamentos/Pagamento[4]", "Codigo", "14"}},
              {"Pagamentos/Pagamento[4]: no such element"}},
        // Rows of a fixed list not named pass while blank in what is checked on the named ones.
        Caso {
            "LinhasFixasEmBranco",
            {{"RebanhosAR/RebanhoAR[1]", "EstoqueInicial", "10"}, {"RebanhosAR/RebanhoAR[3]", "Vendas", "7"}},
            {}},
        Caso {
            "LinhaFixaComValorPerdido",
            {{"RebanhosAR/RebanhoAR[1]", "EstoqueInicial", "10"}, {"RebanhosAR/RebanhoAR[1]", "Vendas", "4"}},
            {"RebanhosAR/RebanhoAR[3]@Vendas: '7' is stored in an item nothing expects"}},
        // A path with no position names no list: the first item alone is checked.
        Caso {"SemPosicao", {{"Pagamentos/Pagamento", "Codigo", "07"}}, {}}),
    [](const ::testing::TestParamInfo<Caso> &caso) { return std::string(caso.param.nome); });

} // namespace
} // namespace zirk::teste
