/*
 * Describes, row by row, how a month of the variable income and the yearly sheet of the real
 * estate funds are printed. A row pairs the report's label and field with the text mode's label
 * and with one or two readers, one for the common operations and one for day-trade. The readers
 * run later, when a row is printed with the month's record and number: some take a value straight
 * from the record, others ask the cadastro to compute it for the key. Mes() therefore needs the
 * facade, while Planilha() needs neither facade nor key, as its rows hold pointers to getters of
 * the sheet.
 */
#include "printing/common/TabelasDaRendaVariavel.h"

#include "facade/IFachadaZirk.h"
#include "model/common/IdDeclaracao.h"
#include "model/variableincome/CadastroRendaVariavel.h"
#include "model/variableincome/GanhosLiquidosPerdas.h"
#include "model/variableincome/RendaVariavel.h"
#include "model/variableincome/RendaVariavelPlanilha.h"
#include "printing/common/NomesImpressos.h"

namespace zirk {

namespace {

using L = LinhaDaRendaVariavel;
using P = L::Parte;
using G = GanhosLiquidosPerdas;
using RV = CadastroRendaVariavel;
// A value of the month over both markets, and one computed for each market.
using Calculo = double (RV::*)(const IdDeclaracao &, int);
using CalculoPorMercado = double (RV::*)(const IdDeclaracao &, int, RV::Mercado);

// A market's gains or losses, in the common operations and in day-trade.
L Mercado(const char *rotulo, const char *campo, const char *rotuloNoTexto, double (G::*valor)() const)
{
    // One getter serves both columns: it is applied to the gains of the common operations here and
    // to those of day-trade in the second reader. The month's number goes unused, since the record
    // passed in already belongs to the month. The getter's pointer is captured by value because
    // the readers outlive this call.
    return {P::Mercado,
            rotulo,
            campo,
            rotuloNoTexto,
            [valor](const RendaVariavel &mes, int) { return (mes.GetGCComuns().*valor)(); },
            [valor](const RendaVariavel &mes, int) {
                return (mes.GetGCDayTrade().*valor)();
            }};
}

} // namespace

// Gives the report's title first and the text mode's shorter one second.
LinhaDeValor TabelasDaRendaVariavel::Titulo()
{
    return {LinhaDeValor::Tipo::Titulo, "RESUMO DE APURAÇÃO - RENDA VARIÁVEL", "RENDA VARIÁVEL"};
}

// Builds the rows in printing order: the market rows read the month's record, the results are
// computed per market, and the consolidation has a single value over both. The rows with empty
// readers, such as the column heads and the rates, carry fixed texts instead. The trailing spaces
// of the text mode's labels are part of the strings, so a reworded label has to be padded again,
// and in a label with a line break the padding belongs to its last line.
TabelaDaRendaVariavel TabelasDaRendaVariavel::Mes(IFachadaZirk &fachada, const IdDeclaracao &id)
{
    // The readers built below keep a reference to this object after Mes() has returned, so it has
    // to live as long as the table.
    RV &cadastro = fachada.Cadastro<RV>();
    // Turns a calculation of the cadastro into a reader. The inner lambda copies the key and the
    // member pointer, since the parameter is gone once the outer call ends. It ignores the record
    // and passes on the month's number, from which the cadastro works out the value.
    const auto calculo = [&cadastro, &id](Calculo calcular) -> L::Leitura {
        return [&cadastro, id, calcular](const RendaVariavel &, int mes) {
            return (cadastro.*calcular)(id, mes);
        };
    };
    // Does the same for a calculation that also takes the market, which is fixed here so that the
    // reader keeps the signature the row expects.
    const auto noMercado = [&cadastro, &id](CalculoPorMercado calcular, RV::Mercado mercado) -> L::Leitura {
        return [&cadastro, id, calcular, mercado](const RendaVariavel &, int mes) {
            return (cadastro.*calcular)(id, mes, mercado);
        };
    };
    // Makes a row of two readers from one calculation. Capturing noMercado by reference is enough
    // because the rows are built before Mes() returns; the readers themselves hold no reference to
    // it.
    const auto resultado = [&noMercado](const char *rotulo, const char *campo, const char *rotuloNoTexto,
                                        CalculoPorMercado calcular) {
        return L {P::Resultado,
                  rotulo,
                  campo,
                  rotuloNoTexto,
                  noMercado(calcular, RV::Mercado::Comuns),
                  noMercado(calcular, RV::Mercado::DayTrade)};
    };
    // Fills one reader and leaves the day-trade one empty, because these values belong to the
    // month as a whole.
    const auto consolidacao
        = [](const char *rotulo, const char *campo, const char *rotuloNoTexto, L::Leitura valor) {
              return L {P::Consolidacao, rotulo, campo, rotuloNoTexto, std::move(valor)};
          };
    // clang-format off
    return {
        {P::Titulo, "GANHOS LÍQUIDOS OU PERDAS -", "Mes", "GANHOS LÍQUIDOS OU PERDAS - "},
        {P::Cabecas, "TIPO DE MERCADO/ATIVO", "", "TIPO DE MERCADO/ATIVO                ", {}, {},
         "OPERAÇÕES COMUNS", "OPERAÇÕES DAY-TRADE"},
        Mercado("Mercado à vista - Ações", "MVAcoes", ">> Mercado à vista\nOuro Ações                           ",
                &G::GetMercVistaAcoes),
        Mercado("Mercado à vista - Ouro", "MVOuro", "Ouro                                 ", &G::GetMercVistaOuro),
        Mercado("Mercado à vista - Ouro ativo financeiro fora de bolsa", "MVOurofora",
                "Ouro ativo financeiro fora de bolsa  ", &G::GetMercVistaOuroFora),
        Mercado("Mercado de opções - Ações", "MOAcoes", ">> Mercado de Opções\nAções                                ",
                &G::GetMercOpcoesAcoes),
        Mercado("Mercado de opções - Ouro", "MOOuro", "Ouro                                 ", &G::GetMercOpcoesOuro),
        Mercado("Mercado de opções - Fora de bolsa", "MOFora", "Fora de bolsa                        ",
                &G::GetMercOpcoesForaBolsa),
        Mercado("Mercado de opções - Outros", "MOOutros", "Outros                               ",
                &G::GetMercOpcoesOutros),
        Mercado("Mercado futuro - Dolar dos EUA", "MFDolar", ">> Mercado futuro\nDolar dos EUA                        ",
                &G::GetMercFuturoDolarEUA),
        Mercado("Mercado futuro - Índices", "MFIndices", "Índices                              ",
                &G::GetMercFuturoIndices),
        Mercado("Mercado futuro - Juros", "MFJuros", "Juros                                ", &G::GetMercFuturoJuros),
        Mercado("Mercado futuro - Outros", "MFOutros", "Outros                               ",
                &G::GetMercFuturoOutros),
        Mercado("Mercado a termo - Ações/Ouro", "MTAcoesOuro", ">> Mercado a termo\nAções/Ouro                           ",
                &G::GetMercTermoAcoesOuro),
        Mercado("Mercado a termo - Outros", "MTOutros", "Outros                               ",
                &G::GetMercTermoOutros),
        resultado("RESULTADO LÍQUIDO DO MÊS", "ResultadoLiquidoMes", "RESULTADO LÍQUIDO DO MÊS:            ",
                  &RV::CalcularResultadoMes),
        resultado("Resultado negativo até o mês anterior", "ResultadoNegativo",
                  "Resultado negativo até mês anterior: ", &RV::CalcularResultNegAteMesAnterior),
        resultado("BASE DE CÁLCULO DO IMPOSTO", "BaseCalculo", "BASE DE CÁLCULO DO IMPOSTO:          ",
                  &RV::CalcularBaseCalculoMes),
        resultado("Prejuízo a compensar", "Prejuizo", "Prejuízo a compensar:                ",
                  &RV::CalcularPrejuizoCompensarMes),
        // The rates are fixed by the law: 15% for common operations, 20% for day-trade.
        {P::Resultado, "Alíquota do imposto", "Aliquota", "Alíquota do imposto                  ", {}, {}, "15%",
         "20%"},
        resultado("IMPOSTO DEVIDO", "ImpostoDevido", "IMPOSTO DEVIDO:                      ",
                  &RV::CalcularImpostoDevidoMes),
        {P::Consolidacao, "CONSOLIDAÇÃO DO MÊS", "", "      CONSOLIDAÇÃO DO MÊS"},
        consolidacao("Total do imposto devido", "TotalImpostoDevido", "Total do Imposto Devido:             ",
                     calculo(&RV::CalcularTotalImpostoDevidoMes)),
        consolidacao("IR fonte de day-trade do mês", "IRFonteMes", "IR fonte de day-trade do mês:        ",
                     [](const RendaVariavel &mes, int) { return mes.GetIRFonteDayTradeMes(); }),
        consolidacao("IR fonte de day-trade dos meses anteriores", "IRFonteAnterior",
                     "IR fonte de day-trade \ndos meses anteriores:                ",
                     calculo(&RV::CalcularIRFonteMesesAnterioresDayTrade)),
        consolidacao("IR fonte de day-trade a compensar", "IRFonteCompensar", "IR fonte de day-trade a compensar:   ",
                     calculo(&RV::CalcularIRFonteDayTradeACompensar)),
        consolidacao("Imposto renda na fonte (Lei nº 11.033, de 2004)", "IRFonteLei",
                     "Imp. renda na fonte\n(Lei nº 11.033, de 2004):                ",
                     calculo(&RV::ObterImpostoRendaFonteLeiMes)),
        consolidacao("Imposto a pagar", "ImpostoaPagar", "Imposto a pagar:                     ",
                     calculo(&RV::CalcularImpostoAPagarMes)),
        consolidacao("Imposto pago", "ImpostoPago", "Imposto pago:                        ",
                     [](const RendaVariavel &mes, int) { return mes.GetImpostoPago(); }),
    };
    // clang-format on
}

std::string TabelasDaRendaVariavel::NomeDoMes(int numero)
{
    // The months are numbered from 1 and the array from 0: month 1 reads index 0 and gives
    // "JANEIRO/2006". Month 0 would become a huge index after the conversion to size_t, and at()
    // rejects it rather than reading outside the array.
    return std::string(MesesPorExtenso.at(std::size_t(numero - 1))) + "/2006";
}

// The table is built on the first call and then shared by reference. That works because it holds
// labels and getters but no value of a declaration; the caller applies the getters to the sheet
// being printed.
const TabelaDaPlanilha &TabelasDaRendaVariavel::Planilha()
{
    using R = RendaVariavelPlanilha;
    // clang-format off
    static const TabelaDaPlanilha planilha {
        {LinhaDeValor::Tipo::Cabeca, "GANHOS LÍQUIDOS OU PERDAS - OPERAÇÕES FUNDOS INVESTIMENTO IMOBILIÁRIO",
         "GANHOS LÍQUIDOS OU PERDAS "},
        {{"Resultado Líquido do Mês", "ResultLiqMes", "RESULTADO LÍQUIDO DO MÊS:               ",
          &R::GetResutadoLiqMes},
        {"Resultado negativo até o mês anterior", "ResultNegAteMesAnt", "RESULTADO NEGATIVO ATÉ O MÊS ANTERIOR:  ",
         &R::GetResutadoNegMesAnt},
        {"Base de cálculo do imposto", "BaseCalculoImposto", "BASE DE CÁLCULO DO IMPOSTO:             ",
         &R::GetBaseCalculoImposto},
        {"Prejuízo a compensar", "PrejuizoCompensar", "PREJUÍZO A COMPENSAR:                   ",
         &R::GetPrejuizoCompensar},
        {"Alíquota do Imposto", "AliquotaImposto", "ALÍQUOTA DO IMPOSTO:                    ", &R::GetAliquotaImposto,
         true},
        {"Imposto devido", "ImpostoDevido", "IMPOSTO DEVIDO:                         ", &R::GetImpostoDevido},
        {"Imposto pago", "ImpostoPago", "IMPOSTO PAGO:                           ", &R::GetImpostoPago},
    }};
    // clang-format on
    return planilha;
}

} // namespace zirk
