#pragma once

#include "common/CampoQueRecusa.h"

#include <vector>

namespace zirk {
// The sheets the rows name, known by their class alone.
class TFMReceitasDespesasExteriorAR;
class TFMRendPjDependentes;
class TfmRendImpPago;
class TfmRendImpPagoDependente;
class TfmRendPF;
class TfmRendPFDependente;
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
        // Grids' cells: January's deduction for dependants, in the holder's months and the dependants', a
        // multiple of January's deduction per dependant. The cursor is taken to January's first cell (Page
        // Up, Home) and walked to the deduction.
        {"DeducaoDeDependentesDoTitular",
         ClasseFicha::De<TfmRendPF>(),
         "SGRendimentos",
         "",
         FichaDaDeclaracao(FichaCompleta::RendPF),
         "<Prior><Home>" + Vezes("Tab", 3),
         Vezes("Tab", 3) + "234<Tab>",
         "RendsPF/RendimentoPFExterior",
         "DeducaoDependentes",
         {"234", "234"},
         {"117", "117"},
         "100",
         "O valor mensal para cada dependente é R$117,00"},
        {"DeducaoDeDependentesDosDependentes",
         ClasseFicha::De<TfmRendPFDependente>(),
         "SGRendimentos",
         "",
         FichaDaDeclaracao(FichaCompleta::RendPF) + FichaPeloMenu(1),
         "<Prior><Home>" + Vezes("Tab", 3),
         Vezes("Tab", 3) + "234<Tab>",
         "RendsPFDependente/RendimentoPFExterior",
         "DeducaoDependentes",
         {"234", "234"},
         {"117", "117"},
         "100",
         "O valor mensal para cada dependente é R$117,00"},
    };
}

} // namespace zirk::teste
