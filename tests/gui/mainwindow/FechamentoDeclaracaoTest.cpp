/*
 * Checks the two questions put to a declaration by its figures: whether an unusually large balance
 * is confirmed, and whether incomes cover the deductions. Both tests walk a table of values around
 * the limits and pass a recorder in place of real message boxes, then look at the returned answer
 * and at the messages asked for.
 */
#include "gui/mainwindow/FechamentoDeclaracao.h"
#include "common/base/ApresentadorGravador.h"
#include "gui/pending/TfmPendencia.h"

#include <gtest/gtest.h>

#include <optional>

namespace zirk::teste {
namespace {

// Only a balance at or beyond the limits is asked about, and the amount to refund shows unsigned.
TEST(FechamentoDeclaracaoTest, SaldoPerguntadoSoAlemDosLimites)
{
    struct Caso
    {
        // Positive is tax to pay, negative is tax to refund.
        double saldo;
        // The exact text expected, or nullopt when the balance must pass without a question.
        std::optional<std::string> pergunta;
    };
    // The limits are inclusive and differ by sign: 200000.00 asks and 199999.99 does not, while on
    // the refund side -100000.00 already asks.
    const Caso casos[] = {
        {200000.00,
         "De acordo com os dados digitados, o imposto a pagar é R$200.000,00. Confirma esta informação?"},
        {199999.99, std::nullopt},
        {-100000.00,
         "De acordo com os dados digitados, o imposto a restituir é R$100.000,00. Confirma esta informação?"},
        {-99999.99, std::nullopt},
        {0, std::nullopt},
    };
    for (const Caso &caso : casos) {
        // Where no question is due, the prepared answer stays unused and even Nao must still give
        // true.
        for (ResultadoModal resposta : {ResultadoModal::Sim, ResultadoModal::Nao}) {
            // A new recorder for each run, so the count of requests starts from zero.
            MensagensGravadas mensagens;
            mensagens->respostas.push_back(resposta);
            const bool confirmado = FechamentoDeclaracao::ConfirmarSaldo(mensagens, caso.saldo);
            if (!caso.pergunta) {
                EXPECT_TRUE(confirmado) << caso.saldo;
                EXPECT_TRUE(mensagens->pedidos.empty()) << caso.saldo;
                continue;
            }
            EXPECT_EQ(confirmado, resposta == ResultadoModal::Sim) << caso.saldo;
            ASSERT_EQ(mensagens->pedidos.size(), 1u) << caso.saldo;
            EXPECT_EQ(mensagens->pedidos[0].texto, *caso.pergunta);
            EXPECT_EQ(mensagens->pedidos[0].botoes, BotaoSim | BotaoNao);
        }
    }
}

// Incomes below the deductions hold the declaration back, unless the check found errors to correct.
TEST(FechamentoDeclaracaoTest, DeducoesAcimaDosRendimentosSemErros)
{
    struct Caso
    {
        double diferenca;
        int resultado;
        bool passa;
    };
    // One cent short is enough to hold back, with warnings or without; an exact 0 passes, and
    // ComErros passes even at -0.01.
    const Caso casos[] = {
        {-0.01, TfmPendencia::SemPendencias, false}, {-0.01, TfmPendencia::SomenteAvisos, false},
        {-0.01, TfmPendencia::ComErros, true},       {0, TfmPendencia::SemPendencias, true},
        {10, TfmPendencia::SomenteAvisos, true},
    };
    for (const Caso &caso : casos) {
        MensagensGravadas mensagens;
        EXPECT_EQ(FechamentoDeclaracao::ConferirDeducoes(mensagens, caso.diferenca, caso.resultado),
                  caso.passa)
            << caso.diferenca << " " << caso.resultado;
        if (caso.passa) {
            EXPECT_TRUE(mensagens->pedidos.empty());
            continue;
        }
        ASSERT_EQ(mensagens->pedidos.size(), 1u);
        EXPECT_EQ(mensagens->pedidos[0].titulo, "Aviso");
        EXPECT_EQ(mensagens->pedidos[0].tipo, TipoMensagem::Informacao);
        EXPECT_EQ(mensagens->pedidos[0].texto,
                  "De acordo com os dados digitados, a soma dos rendimentos tributáveis, isentos e "
                  "não-tributáveis e sujeitos à tributação exclusiva/definitiva é menor que o total das "
                  "deduções. Verifique se houve erro de digitação.");
    }
}

} // namespace
} // namespace zirk::teste
