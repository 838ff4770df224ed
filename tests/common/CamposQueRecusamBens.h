#pragma once

#include "common/CampoQueRecusa.h"

#include <string>
#include <vector>

namespace zirk {
// The sheets the rows name, known by their class alone.
class TfmBens;
class TfmBensAR;
class TfmDividas;
class TfmDividasAR;
class TfmIdentificacaoAR;
class TfmRebanhoAR;
class TfmResumoSimples;
} // namespace zirk

namespace zirk::teste {

// The rows of the sheets of assets and debts, the bank's fields of the summaries and the rural activity's
// property, assets and debts (CamposQueRecusam.h gathers every row).
inline std::vector<CampoQueRecusa> CamposQueRecusamDosBens()
{
    using caixapreta::FichaCompleta;
    using caixapreta::Modelo;
    // An apartment, its location passed over: Tab walks from the kind past the search by kind and the
    // location (no place chosen, so the country stays closed) to the description.
    const std::string apartamento = "11<Tab><Tab><Tab>APARTAMENTO NA RUA DAS FLORES<Tab>150000<Tab>180000";
    // A deposit abroad: its kind fixes the location and asks the country at once; the Tab typed right after
    // the kind leaves the country box empty, which is told, and the country typed after the box is taken.
    const std::string depositoNoExterior = "62<Tab><caixa:Código de pais inválido>249<Tab>CONTA NO BANCO Y, "
                                           "NOVA YORK<Tab>0<Tab>12000";
    const std::string divida = "11<Tab>BANCO X, FINANCIAMENTO DO APARTAMENTO<Tab>1000<Tab>2000";
    // The rural sheets of Brasil and abroad, by their place in the "Fichas" menu of the place's group: the
    // property first, the assets fifth, the debts last.
    const auto rural = [](const char *lugar, int posicao) {
        return std::string("<Alt+P>r") + lugar + FichaPeloMenu(posicao);
    };
    const std::string imovel = rural("b", 0);
    const std::string bensRurais = rural("b", 4);
    const std::string dividasRurais = rural("b", 5);
    // A property of activity 10, which asks its name, location and area; held in a partnership, its share
    // below 100.
    const std::string fazenda
        = "10<Tab>FAZENDA BOA VISTA<Tab>ESTRADA VELHA KM 12<Tab>12345679<Tab>1250,5<Tab>50<Tab>2";
    const std::string propriedades = "ATIVIDADERURAL_BRASIL/IdsAR/IdAR";
    return {
        {"CodigoDoBem",
         ClasseFicha::De<TfmBens>(),
         "gbTipobem",
         "",
         FichaDaDeclaracao(FichaCompleta::Bens),
         "",
         apartamento,
         "Bens/Bem",
         "Codigo",
         {"11", "11"},
         {"13", "13"},
         "9",
         "Código de bem/direito em branco ou inválido"},
        {"PaisDoBem",
         ClasseFicha::De<TfmBens>(),
         "gbPaises",
         "",
         FichaDaDeclaracao(FichaCompleta::Bens),
         // The search by kind, then the country: the location the kind fixes is closed.
         "<Tab><Tab>",
         depositoNoExterior,
         "Bens/Bem",
         "CodigoPais",
         {"249", "249"},
         {"063", "63"},
         "999",
         "Código de pais inválido"},
        {"DiscriminacaoDoBem",
         ClasseFicha::De<TfmBens>(),
         "meDiscriminacao",
         "",
         FichaDaDeclaracao(FichaCompleta::Bens),
         Vezes("Tab", 3),
         apartamento,
         "Bens/Bem",
         "Discriminacao",
         {"APARTAMENTO NA RUA DAS FLORES", "APARTAMENTO NA RUA DAS FLORES"},
         {"CASA NA PRAIA", "CASA NA PRAIA"},
         "<Delete>",
         "Discriminação do bem não pode ser omitida"},
        {"CodigoDaDivida",
         ClasseFicha::De<TfmDividas>(),
         "gbTipoDivida",
         "",
         FichaDaDeclaracao(FichaCompleta::Dividas),
         "",
         divida,
         "Dividas/Divida",
         "Codigo",
         {"11", "11"},
         {"12", "12"},
         "9",
         "Código de dívida/obrigação em branco ou inválido"},
        {"DiscriminacaoDaDivida",
         ClasseFicha::De<TfmDividas>(),
         "meDiscriminacao",
         "",
         FichaDaDeclaracao(FichaCompleta::Dividas),
         "<Tab>",
         divida,
         "Dividas/Divida",
         "Discriminacao",
         {"BANCO X, FINANCIAMENTO DO APARTAMENTO", "BANCO X, FINANCIAMENTO DO APARTAMENTO"},
         {"BANCO Z, EMPRESTIMO", "BANCO Z, EMPRESTIMO"},
         "<Delete>",
         "Preencha o campo de descrição com nome do credor"},
        {"BancoDoResumoSimplificado",
         ClasseFicha::De<TfmResumoSimples>(),
         "gbBancos",
         // Tax withheld above the tax due: a refund, whose bank the summary asks. The incomes from legal
         // entities follow the identification in either model's group.
         FichaPeloMenu(FichaCompleta::RendPJ) + "EMPRESA DOIS<Tab>11222333000181<Tab>24000<Tab>4000",
         "<Alt+P>d",
         "",
         "001",
         "DadosDeclaracao/InformacoesBancarias",
         "CodigoBanco",
         {"001", "001"},
         {"237", "237"},
         "998",
         "Código do banco inválido",
         Modelo::Simplificada,
         false},
        {"DiscriminacaoDaDividaRural",
         ClasseFicha::De<TfmDividasAR>(),
         "meDiscriminacao",
         "",
         dividasRurais,
         "",
         "BANCO RURAL SA, CUSTEIO<Tab>10000<Tab>5000<Tab>3000",
         "ATIVIDADERURAL_BRASIL/DividasAR/DividaAR",
         "Discriminacao",
         {"BANCO RURAL SA, CUSTEIO", "BANCO RURAL SA, CUSTEIO"},
         {"COOPERATIVA AGRICOLA, INSUMOS", "COOPERATIVA AGRICOLA, INSUMOS"},
         "<Delete>",
         "Preencha o campo de descrição com nome do credor"},
        {"CodigoDoBemRural",
         ClasseFicha::De<TfmBensAR>(),
         "gbTipobemAR",
         "",
         bensRurais,
         "",
         "10<Tab>CURRAL E GALPAO NA FAZENDA<Tab>150000",
         "ATIVIDADERURAL_BRASIL/BensAR/BemAR",
         "Codigo",
         {"10", "10"},
         {"14", "14"},
         "9",
         "Código de bem inválido"},
        {"DiscriminacaoDoBemRural",
         ClasseFicha::De<TfmBensAR>(),
         "meDiscriminacao",
         "",
         bensRurais,
         "<Tab>",
         "10<Tab>CURRAL E GALPAO NA FAZENDA<Tab>150000",
         "ATIVIDADERURAL_BRASIL/BensAR/BemAR",
         "Discriminacao",
         {"CURRAL E GALPAO NA FAZENDA", "CURRAL E GALPAO NA FAZENDA"},
         {"TRATOR DE PNEUS", "TRATOR DE PNEUS"},
         "<Delete>",
         "Preencha o campo de discriminação com descrição"},
        // The country is asked abroad only.
        {"PaisDoBemRural",
         ClasseFicha::De<TfmBensAR>(),
         "gbPaises",
         "",
         rural("e", 4),
         "",
         "249<Tab>10<Tab>CASA DE CAMPO NO CONDADO<Tab>90000",
         "ATIVIDADERURAL_EXTERIOR/BensAR/BemAR",
         "PaisBem",
         {"249", "249"},
         {"063", "63"},
         "999",
         "Código de país inválido"},
        {"CodigoDoImovelRural",
         ClasseFicha::De<TfmIdentificacaoAR>(),
         "gbCodImovel",
         "",
         imovel,
         "",
         fazenda,
         propriedades,
         "Codigo",
         {"10", "10"},
         {"11", "11"},
         "98",
         "Código da Atividade Rural inválido."},
        {"NomeDoImovelRural",
         ClasseFicha::De<TfmIdentificacaoAR>(),
         "eNomeImovel",
         "",
         imovel,
         "<Tab>",
         fazenda,
         propriedades,
         "NomeImovel",
         {"FAZENDA BOA VISTA", "FAZENDA BOA VISTA"},
         {"SITIO SAO JOSE", "SITIO SAO JOSE"},
         "<Delete>",
         "é obrigatória a informação do nome do imóvel"},
        {"LocalizacaoDoImovelRural",
         ClasseFicha::De<TfmIdentificacaoAR>(),
         "eLocalizacao",
         "",
         imovel,
         "<Tab><Tab>",
         fazenda,
         propriedades,
         "LocalizacaoImovel",
         {"ESTRADA VELHA KM 12", "ESTRADA VELHA KM 12"},
         {"RODOVIA BR 040 KM 80", "RODOVIA BR 040 KM 80"},
         "<Delete>",
         "é obrigatória a informação de localização do imóvel"},
        {"AreaDoImovelRural",
         ClasseFicha::De<TfmIdentificacaoAR>(),
         "meArea",
         "",
         imovel,
         Vezes("Tab", 4),
         fazenda,
         propriedades,
         "Area",
         {"1250,5", "1250,5"},
         {"300", "300"},
         "0",
         "é obrigatória a informação da área do imóvel"},
        {"ParticipacaoNoImovelRural",
         ClasseFicha::De<TfmIdentificacaoAR>(),
         "meParticipacao",
         "",
         imovel,
         Vezes("Tab", 5),
         fazenda,
         propriedades,
         "Participacao",
         {"50", "50"},
         {"80", "80"},
         "150",
         "Percentual de participação não pode ser maior que 100,00."},
        {"CondicaoDeExploracao",
         ClasseFicha::De<TfmIdentificacaoAR>(),
         "gbCondExploracao",
         "",
         imovel,
         Vezes("Tab", 6),
         fazenda,
         propriedades,
         "CondicaoExploracao",
         {"2", "2"},
         {"3", "3"},
         "<Delete>",
         "Condição da Exploração inválida."},
        // A grid's cell: the herd's sales, refused above what the herd had. The cursor is taken to the first
        // species' first cell (Page Up, Home) and walked to its sales.
        {"VendasDoRebanho",
         ClasseFicha::De<TfmRebanhoAR>(),
         "sgARRebanho",
         "",
         rural("b", 3),
         "<Prior><Home>" + Vezes("Tab", 4),
         "100<Tab>0<Tab>0<Tab>0<Tab>10<Tab>",
         "ATIVIDADERURAL_BRASIL/RebanhosAR/RebanhoAR",
         "Vendas",
         {"10", "10"},
         {"20", "20"},
         "500",
         "O total de consumo/perdas mais vendas não pode ser maior que o estoque inicial"},
    };
}

} // namespace zirk::teste
