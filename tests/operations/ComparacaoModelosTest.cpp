/*
 * Checks the choice between the complete and the simplified model for a saved declaration. The
 * first test compares the simplified base with fixed figures; the others run over a facade and a
 * recorder of messages. A proposal passes two gates in turn: the callback, which receives the
 * figures of both models, and then the conversion's own question, answered from mensagens. After a
 * conversion the caller's id and the stored declaration must agree, so the tests look at both.
 */
#include "operations/declarations/ComparacaoModelos.h"

#include "DeclaracaoParaEntrega.h"
#include "common/FalhaEsperada.h"
#include "common/base/ApresentadorGravador.h"
#include "facade/TesteComFachada.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "operations/declarations/Conversao.h"

namespace zirk {
namespace {

using Figuras = ComparacaoModelos::Figuras;
const std::string Cpf = "12345678909";

// The base is the one the simplified model itself computes: the income less the discount cut to
// cents, so that one cent of income is never lost to a cut of 80 % of it.
TEST(ComparacaoModelos, BaseSimplificadaComoOModeloSimplificado)
{
    // At 60000.00 the discount has stopped at its ceiling, 20 % of 55836.00 = 11167.20, which
    // leaves 48832.80. At 12345.67 the discount of 2469.134 is cut to 2469.13, which leaves
    // 9876.54.
    const std::pair<double, double> casos[] = {
        {50000.00, 40000.00}, {55836.00, 44668.80}, {60000.00, 48832.80},
        {50000.01, 40000.01}, {12345.67, 9876.54},  {0, 0},
    };
    for (const auto &[rendimentos, base] : casos)
        EXPECT_DOUBLE_EQ(ComparacaoModelos::BaseSimplificada(rendimentos), base) << rendimentos;
}

class PropostaConversaoTest : public teste::TesteComFachada
{
protected:
    teste::MensagensGravadas mensagens;
};

TEST_F(PropostaConversaoTest, ResultadosDeCadaModelo)
{
    IdDeclaracao id = teste::GuardarParaEntrega(*fachada, Cpf);
    // A negative result is tax to pay: the next test meets the same two amounts as positive
    // figures in `pagar`.
    EXPECT_DOUBLE_EQ(ComparacaoModelos::CalcularResultadoCompleta(*fachada, &id), -5506.27);
    EXPECT_DOUBLE_EQ(ComparacaoModelos::CalcularResultadoSimplificada(*fachada, &id), -2435.29);
    IdDeclaracao simplificada = id;
    simplificada.SetCompleta(false);
    EXPECT_EQ(teste::MensagemDaFalha<ENaoCompletaZirk>(
                  [&] { ComparacaoModelos::CalcularResultadoSimplificada(*fachada, &simplificada); }),
              "Não é uma declaração no modelo completo: 123.456.789-09");
    EXPECT_THROW(ComparacaoModelos::CalcularResultadoCompleta(*fachada, nullptr), ENaoCompletaZirk);
}

TEST_F(PropostaConversaoTest, PropostaSoQuandoASimplificadaEMelhor)
{
    IdDeclaracao id = teste::GuardarParaEntrega(*fachada, Cpf);
    std::vector<std::pair<Figuras, Figuras>> mostradas;
    // Builds a callback that records the figures it is shown and gives a fixed answer. `sim` is
    // captured by value because it ends with this call, while `mostradas` belongs to the test and
    // collects over several proposals.
    auto responder = [&](bool sim) {
        return [&mostradas, sim](const Figuras &simplificada, const Figuras &completa) {
            mostradas.emplace_back(simplificada, completa);
            return sim;
        };
    };
    EXPECT_FALSE(ComparacaoModelos::ProporConversao(*fachada, mensagens, &id, responder(false)));
    ASSERT_EQ(mostradas.size(), 1u);
    EXPECT_DOUBLE_EQ(mostradas[0].first.pagar, 2435.29);
    EXPECT_DOUBLE_EQ(mostradas[0].first.restituir, 0);
    EXPECT_DOUBLE_EQ(mostradas[0].second.pagar, 5506.27);
    EXPECT_TRUE(id.GetCompleta());

    // Accepted, but the conversion's own question refused: still complete.
    mensagens->respostas = {ResultadoModal::Cancelar};
    EXPECT_FALSE(ComparacaoModelos::ProporConversao(*fachada, mensagens, &id, responder(true)));
    EXPECT_TRUE(Montar()->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao(Cpf)->GetCompleta());

    mensagens->respostas = {ResultadoModal::Ok};
    EXPECT_TRUE(ComparacaoModelos::ProporConversao(*fachada, mensagens, &id, responder(true)));
    EXPECT_FALSE(id.GetCompleta());
    EXPECT_FALSE(Montar()->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao(Cpf)->GetCompleta());
    // A simplified declaration is not compared again.
    EXPECT_FALSE(ComparacaoModelos::ProporConversao(*fachada, mensagens, &id, responder(true)));
    // The refused, the cancelled and the accepted proposal each reached the callback once; the
    // fourth call returned before asking and added nothing.
    EXPECT_EQ(mostradas.size(), 3u);
}

// Under the exemption limit both models owe nothing: a tie keeps the complete model unasked.
TEST_F(PropostaConversaoTest, EmpateNaoPropoe)
{
    IdDeclaracao id = teste::GuardarParaEntrega(*fachada, Cpf, 10000, 0);
    bool perguntou = false;
    EXPECT_FALSE(
        ComparacaoModelos::ProporConversao(*fachada, mensagens, &id, [&](const Figuras &, const Figuras &) {
            perguntou = true;
            return true;
        }));
    EXPECT_FALSE(perguntou);
    // With a null id the result is false before the callback is needed, so an empty one can be
    // passed.
    EXPECT_FALSE(ComparacaoModelos::ProporConversao(*fachada, mensagens, nullptr, nullptr));
}

} // namespace
} // namespace zirk
