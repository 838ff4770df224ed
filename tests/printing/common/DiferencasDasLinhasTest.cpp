#include "printing/common/LinhaDeValor.h"

#include "base/text/Texto.h"
#include "common/printing/TextosDaBanda.h"
#include "model/declaration/InformacoesBancarias.h"
#include "printing/declaration/QuadroDeValores.h"
#include "printing/text/ImpressaoDeclaracaoTXT.h"
#include "printing/text/TabelaAcentos.h"
#include "printing/text/TextoDaTabela.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zirk {
namespace {

using L = LinhaDeValor;

const std::string Margem = "   ";
const std::string Traco = Margem + std::string(74, '_');

L NaColuna(std::string rotulo, double valor, unsigned diferencas = L::Nenhuma)
{
    L linha {L::Tipo::Total,
             std::move(rotulo),
             {},
             [valor] { return valor; },
             {},
             diferencas | L::EmColunaNoTexto};
    linha.larguraNoTexto = 12;
    return linha;
}

// The values in the form's fixed columns share one line, the caption padded to the label width and
// each value to its column, printed before the next line or at the table's end; a title over a rule
// alone prints its own caption without the rule above it.
TEST(DiferencasDasLinhas, TextoJuntaAsColunasNumaLinhaAntesDaSeguinte)
{
    const TabelaDeValores tabela {
        {L::Tipo::Cabeca, "ANTES"},
        {L::Tipo::Titulo, "APURAÇÃO", "Apuração (em reais)", {}, {}, L::SoReguaAbaixoNoTexto},
        NaColuna("TOTAL", 10),
        NaColuna("", 1234.5, L::AoLadoNoRelatorio),
        {L::Tipo::Valor,
         "Depois",
         {},
         [] {
             return 3.0;
         }},
        NaColuna("FIM", 7),
    };
    const std::string esperado = Margem + "ANTES\r\n" + Margem + "Apuracao (em reais)\r\n" + Traco + "\r\n"
        + Margem + "TOTAL   " + "10,00       " + "1.234,50    " + "\r\n" + Margem + "Depois  3,00\r\n"
        + Margem + "FIM     " + "7,00        " + "\r\n";
    const std::string texto = teste::TextoDaTabela(tabela, 8);
    EXPECT_NE(texto.find(esperado), std::string::npos) << texto;
}

// A caption with its value on a line of their own in the report: in bold, or in plain type where the
// line says so.
TEST(DiferencasDasLinhas, RelatorioPoeOValorAposARotulo)
{
    const auto cnpj = [] {
        return std::string("11.222.333/0001-81");
    };
    const TabelaDeValores tabela {
        {L::Tipo::Valor,
         "CPF do cônjuge: ",
         {},
         {},
         [] { return std::string("111.444.777-35"); },
         L::EmLinhaNoRelatorio},
        {L::Tipo::Valor,
         "CNPJ/CPF da principal fonte pagadora: ",
         "CNPJ/CPF DA PRINCIPAL FONTE PAGADORA",
         {},
         cnpj,
         L::EmLinhaNoRelatorio | L::SimplesNoRelatorio},
        {L::Tipo::Regua, {}, {}, {}, {}, L::SoNoTexto},
    };
    const relatorio::Banda linhas = QuadroDeValores().Acrescentar(tabela).Linhas();
    EXPECT_EQ(teste::TextosDaBanda(linhas),
              "CPF do cônjuge: |111.444.777-35|\n"
              "CNPJ/CPF da principal fonte pagadora: |11.222.333/0001-81|\n");
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_TRUE(linhas[0].Celulas().front().GetNegrito());
    EXPECT_FALSE(linhas[1].Celulas().front().GetNegrito());

    // The text mode pads its own caption to the label width and rules the line off.
    const std::string texto = teste::TextoDaTabela(tabela, ImpressaoDeclaracaoTXT::LarguraRotulo);
    const std::string rotulo = "CNPJ/CPF DA PRINCIPAL FONTE PAGADORA";
    EXPECT_NE(texto.find(Margem + rotulo + std::string(55 - rotulo.size(), ' ') + cnpj() + "\r\n" + Traco),
              std::string::npos)
        << texto;
}

// The text mode's bank block in each summary's form: the complete one runs each caption into its
// value (the agency without its accent, a colon alone before an empty value but the bank's), the
// simplified one pads the captions, but an empty account's; the automatic debit's answer follows a
// debit only.
TEST(DiferencasDasLinhas, BlocoBancarioNasFormasDeCadaResumo)
{
    struct Caso
    {
        bool preenchida;
        double aPagar;
        bool automatico;
        bool contaInformada;
        std::vector<std::string> linhas;
    };
    const auto preenchida = [](const std::string &rotulo, const std::string &valor) {
        return Texto::PreencherDireita(rotulo, ImpressaoDeclaracaoTXT::LarguraRotulo) + valor;
    };
    const std::vector<Caso> casos {
        {false,
         10,
         true,
         true,
         {"INFORMAÇÕES BANCÁRIAS", "Debito Automático: SIM", "Banco: 001", "Agencia: 1234-5",
          "Conta para débito: 9876-0"}},
        {false, 0, true, false, {"INFORMAÇÕES BANCÁRIAS", "Banco: 001", "Agencia:", "Conta para crédito:"}},
        {true,
         10,
         false,
         true,
         {"INFORMAÇÕES BANCÁRIAS", "Debito Automático: NÃO", preenchida("Banco: ", "001"),
          preenchida("Agência: ", "1234-5"), preenchida("Conta para débito: ", "9876-0")}},
        {true,
         0,
         false,
         false,
         {"INFORMAÇÕES BANCÁRIAS", preenchida("Banco: ", "001"), preenchida("Agência: ", ""),
          "Conta para crédito: "}},
    };
    for (const Caso &caso : casos) {
        InformacoesBancarias banco;
        banco.SetCodigoBanco("001");
        banco.SetDebitoAutomatico(caso.automatico);
        if (caso.contaInformada) {
            banco.SetCodigoAgencia("1234");
            banco.SetDVAgencia("5");
            banco.SetContaCorrente("9876");
            banco.SetDVContaCorrente("0");
        }
        const TabelaDeValores tabela {{L::Tipo::Banco,
                                       {},
                                       {},
                                       [&caso] { return caso.aPagar; },
                                       {},
                                       caso.preenchida ? L::PreenchidaNoTexto : L::Nenhuma,
                                       &banco}};
        std::string esperado;
        for (const std::string &linha : caso.linhas)
            esperado += Margem + TabelaAcentos::Converter(linha, TabelaAcentos::Modo::SemAcento) + "\r\n";
        const std::string texto = teste::TextoDaTabela(tabela, ImpressaoDeclaracaoTXT::LarguraRotulo);
        EXPECT_NE(texto.find(Traco + "\r\n" + esperado), std::string::npos) << texto;
    }
}

} // namespace
} // namespace zirk
