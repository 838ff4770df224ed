#pragma once

#include "common/CampoQueRecusa.h"

#include <vector>

namespace zirk {
// The sheets the rows name, known by their class alone.
class TFMReceitasDespesasExteriorAR;
class TFMRendaVariavel;
class TFMRendPjDependentes;
class TfmRendImpPago;
class TfmRendImpPagoDependente;
class TfmImpPago;
class TfmRendimentoIsento;
} // namespace zirk

namespace zirk::teste {

// The rows of the sheets of incomes, tax paid, variable income, abroad and rural activity (CamposQueRecusam.h
// gathers every row).
inline std::vector<CampoQueRecusa> CamposQueRecusamDosRendimentos()
{
    using caixapreta::FichaCompleta;
    using caixapreta::Folha;
    using caixapreta::Modelo;
    // The simplified declaration's group, from any sheet, and its sheets by their place in its menu.
    const auto daSimplificada = [](Folha folha) {
        return "<Alt+P>s" + FichaPeloMenu(caixapreta::Posicao(Modelo::Simplificada, folha));
    };
    // The carnê-leão equal to the tax withheld on the incomes from legal entities is asked about, and
    // Enter answers the question's "Não": the value stays refused.
    const std::string carneLeaoIgualAoRetido = "Carnê-leão informado é igual ao valor do imposto retido";
    const std::string linha06DosIsentos = "<Tab><Tab><Tab><caixa:Ganhos de Capital|Alt+O><Tab>"
                                          "<caixa:lucros e dividendos|Escape><Tab>";
    const std::string rendaVariavelEmJaneiro = "<Alt+P>v" + Vezes("Ctrl+PgDown", 11) + Vezes("Ctrl+PgUp", 11);
    return {
        {"CnpjDaFonteDoDependente",
         ClasseFicha::De<TFMRendPjDependentes>(),
         "leNIFonte",
         "",
         FichaDaDeclaracao(FichaCompleta::RendPJ) + FichaPeloMenu(1),
         "<Tab><Tab>",
         "12345678909<Tab>EMPRESA UM<Tab>11222333000181<Tab>1000<Tab>0<Tab>0",
         "RendsPJ/Dependente/RendPJ",
         "CGCCPF",
         {"11222333000181", "11222333000181"},
         {"33444555000181", "33444555000181"},
         "11222333000100",
         "CNPJ/CPF da fonte pagadora em branco ou inválido"},
        {"CarneLeaoDoTitular",
         ClasseFicha::De<TfmRendImpPago>(),
         "ceCarneLeaoPFImpPago",
         daSimplificada(Folha::RendPJ) + "EMPRESA UM<Tab>11222333000181<Tab>10000<Tab>500",
         daSimplificada(Folha::DemaisRendimentos),
         "<Tab>",
         "<Tab>300",
         "RendImpostoPago",
         "ImpComplementarPFImpPago",
         {"300", "300"},
         {"250", "250"},
         "500",
         carneLeaoIgualAoRetido,
         Modelo::Simplificada},
        {"CarneLeaoDosDependentes",
         ClasseFicha::De<TfmRendImpPagoDependente>(),
         "ceCarneLeaoPFImpPago",
         daSimplificada(Folha::RendPJ) + FichaPeloMenu(1)
             + "12345678909<Tab>EMPRESA UM<Tab>11222333000181<Tab>1000<Tab>100",
         daSimplificada(Folha::DemaisRendimentos) + FichaPeloMenu(1),
         "<Tab>",
         "<Tab>30",
         "RendImpostoPago",
         "ImpComplementarPFImpPagoDependentes",
         {"30", "30"},
         {"25", "25"},
         "100",
         carneLeaoIgualAoRetido,
         Modelo::Simplificada},
        // Line 06 of the exempt incomes, the one value its refusal keeps stored as typed (the pending issues
        // report it): its journey stays listed among the known failures. Line 04 opens the capital gains'
        // values as it is entered, closed by "&OK", and line 05 the profits' list, closed by Escape.
        {"AposentadoriaIsentaAcimaDoLimite",
         ClasseFicha::De<TfmRendimentoIsento>(),
         "ceIsentoAposentadoria",
         "",
         FichaDaDeclaracao(FichaCompleta::Isentos),
         linha06DosIsentos,
         linha06DosIsentos + "10000",
         "RendimentosIsento",
         "IsentoAposentadoria",
         {"10000", "10000"},
         {"12000", "12000"},
         "20000",
         "O valor da linha 6 não pode ser superior a R$16.249,44."},
        // The tax paid abroad above its limit, the tax the income from abroad adds (January's, typed first):
        // told, and kept stored as typed, "apenas como referência", as the box says; its journey stays
        // listed among the known failures.
        {"ImpostoPagoNoExteriorAcimaDoLimite",
         ClasseFicha::De<TfmImpPago>(),
         "ceImpPagoExt",
         FichaDaDeclaracao(FichaCompleta::RendPF) + "<Tab>100000<Tab>",
         FichaDaDeclaracao(FichaCompleta::ImpostoPago),
         "<Tab>",
         "<Tab>1000",
         "DadosDeclaracao/Completa",
         "ImpostoPagoExterior",
         {"1000", "1000"},
         {"2000", "2000"},
         "999999",
         "Limite de imposto pago no exterior"},
        // The withholding under Lei nº 11.033 of January's variable income above the tax due (15% of the
        // gain typed first in the month's first market): told, and the month stores 0 in its place, the
        // field keeping what was typed; its journey stays listed among the known failures. The sheet opens
        // on the month last shown: a run of months forward and back puts the cursor on January's first
        // market, and Tab walks the 26 cells of the markets, out of the last to the fields under them.
        {"ImpostoLeiDaRendaVariavelAcimaDoDevido",
         ClasseFicha::De<TFMRendaVariavel>(),
         "meImpRendaFonteLei",
         rendaVariavelEmJaneiro + "10000<Tab>",
         rendaVariavelEmJaneiro,
         Vezes("Tab", 29),
         Vezes("Tab", 29) + "100",
         "RendaVariaveis/RendaVariavel",
         "ImpostoRendaFonteLei",
         {"100", "100"},
         {"200", "200"},
         "5000",
         "O imposto na fonte previsto na Lei nº 11.033, de 2004 não pode ser maior que o imposto devido"},
        // Abroad, the rural activity's receipts of a country: the import offered as the sheet first opens,
        // while no receipt is stored, turned down, and a receipt typed with no country yet.
        {"PaisDaAtividadeRural",
         ClasseFicha::De<TFMReceitasDespesasExteriorAR>(),
         "gbPaisesExt",
         "<Alt+P>re" + FichaPeloMenu(1) + "<caixa:Importação de dados de Atividade Rural|Escape><Tab>1000",
         "<Alt+P>re" + FichaPeloMenu(1),
         "",
         "249",
         "ATIVIDADERURAL_EXTERIOR/RDsAR/RDAR",
         "CodigoPais",
         {"249", "249"},
         {"160", "160"},
         "999",
         "Código de pais inválido"},
    };
}

} // namespace zirk::teste
