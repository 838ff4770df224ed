#pragma once

#include "common/CampoQueRecusa.h"

#include <string>
#include <vector>

namespace zirk {
// The sheets the rows name, known by their class alone.
class TFMContribuinte;
class TFMDependentes;
class TfmEleicoes;
class TfmInventariante;
class TfmPagtos;
} // namespace zirk

namespace zirk::teste {

// The rows of the sheets of people, payments, donations, assets, debts and the bank's fields
// (CamposQueRecusam.h gathers every row).
inline std::vector<CampoQueRecusa> CamposQueRecusamDasPessoas()
{
    using caixapreta::FichaCompleta;
    // The taxpayer's sheet typed from its first field (the name, kept as the new declaration has it) on
    // the first visit, each text into its field and Tab to the next: the birth date, the voter's number
    // (a right one: one left blank or wrong is told each time Tab passes it), the address in Brazil and
    // the nature of the occupation; the state left empty keeps the municipality's box shut, so that Tab
    // passes it. Both questions are answered "Não" at the end (the right-hand button, reached by the
    // arrow and marked by Space): a sheet typed into with a question unanswered tells it each time it is
    // left. A row names the texts it types otherwise.
    struct Identificacao
    {
        std::string nome;
        std::string nascimento = "01021970";
        std::string titulo = "123456782194";
        // A letter picks the first kind it begins: RECANTO.
        std::string tipo = "R";
        std::string logradouro = "DAS FLORES";
        std::string uf;
        std::string municipio;
        std::string cep;
        std::string natureza = "11";
        std::string ocupacao;

        std::string Digitada() const
        {
            // The fields in the order of Tab: "No Brasil" checked, the number, the complement and the
            // district; the municipality once there is a state; the area code, the telephone and the
            // main occupation.
            std::vector<std::string> campos
                = {nome, nascimento, titulo, "", tipo, logradouro, "100", "", "", uf};
            if (!uf.empty())
                campos.push_back(municipio);
            campos.insert(campos.end(), {cep, "", "", natureza, ocupacao});
            std::string teclas;
            for (const std::string &texto : campos)
                teclas += texto + "<Tab>";
            return teclas + "<Right><Right><Space><Tab><Right><Right><Space>";
        }
    };
    // From the taxpayer's first field to the field at that place of its order of Tab.
    const auto ateOCampo = [](int lugar) {
        return Vezes("Tab", lugar);
    };
    const std::string identificacao = FichaDaDeclaracao(FichaCompleta::Identificacao);
    return {
        {"NomeDoContribuinte",
         ClasseFicha::De<TFMContribuinte>(),
         "LBLEDTContribuinte",
         "",
         identificacao,
         "",
         Identificacao {.nome = "MARIA DA SILVA"}.Digitada(),
         "IdDeclaracao",
         "Nome",
         {"MARIA DA SILVA", "MARIA DA SILVA"},
         {"MARIA SOUZA", "MARIA SOUZA"},
         "MARIA 2",
         "Nome não pode ter números"},
        {"NascimentoDoContribuinte",
         ClasseFicha::De<TFMContribuinte>(),
         "LBLEDTDataNascimento",
         "",
         identificacao,
         ateOCampo(1),
         Identificacao {}.Digitada(),
         "Contribuinte",
         "DataNascimento",
         {"01021970", "01/02/1970"},
         {"02031971", "02/03/1971"},
         "31021970",
         "Data inválida"},
        {"TipoDoLogradouro",
         ClasseFicha::De<TFMContribuinte>(),
         "gbTipoLogradouros",
         "",
         identificacao,
         ateOCampo(4),
         Identificacao {}.Digitada(),
         "Contribuinte/Endereco",
         "TipoLogradouro",
         {"R", "RECANTO"},
         {"A", "AEROPORTO"},
         // A letter picks the first row it begins; a digit is typed.
         "9",
         "Tipo do logradouro inválido: escolha-o na lista."},
        {"UfDoEndereco",
         ClasseFicha::De<TFMContribuinte>(),
         "GBuf",
         "",
         identificacao,
         ateOCampo(9),
         Identificacao {.uf = "DF"}.Digitada(),
         "Contribuinte/Endereco/UF",
         "Codigo",
         {"DF", "DF", {{"Contribuinte/Endereco/UF@Descricao", "Distrito Federal"}}},
         {"GO", "GO", {{"Contribuinte/Endereco/UF@Descricao", "Goiás"}}},
         "XX",
         "UF em branco ou sigla inválida"},
        {"MunicipioDoEndereco",
         ClasseFicha::De<TFMContribuinte>(),
         "gbMunicipio",
         "",
         identificacao,
         ateOCampo(10),
         Identificacao {.uf = "SP", .municipio = "J"}.Digitada(),
         "Contribuinte/Endereco/Municipio",
         "Codigo",
         {"J", "6585", {{"Contribuinte/Endereco/Municipio@Descricao", "Jaborandi"}}},
         {"I", "6483", {{"Contribuinte/Endereco/Municipio@Descricao", "Iacanga"}}},
         // A letter picks the first municipality it begins; a digit is typed.
         "9",
         "Município inválido: escolha-o na lista."},
        {"CepDoEndereco",
         ClasseFicha::De<TFMContribuinte>(),
         "LBLEDTCEP",
         "",
         identificacao,
         // Tab selects the CEP whole, and the digits typed replace it.
         ateOCampo(10),
         Identificacao {.cep = "70040010"}.Digitada(),
         "Contribuinte/Endereco",
         "CEP",
         {"70040010", "70040010"},
         {"70040020", "70040020"},
         "1234",
         "CEP inválido. Informe-o com oito dígitos numéricos"},
        // The address abroad: the arrow takes "No Exterior" from "No Brasil", which hides the kind of
        // street and the state and shows the country after the district; then the representation's
        // button, the city, the ZIP, the DDI and the telephone, the nature of the occupation and its
        // main occupation, and the two questions.
        {"PaisDoEndereco",
         ClasseFicha::De<TFMContribuinte>(),
         "gbPaises",
         "",
         identificacao,
         ateOCampo(8),
         "<Tab>01021970<Tab>123456782194<Tab><Right><Tab>DAS FLORES<Tab>100<Tab><Tab><Tab>023<Tab>"
         "<Tab>LISBOA<Tab><Tab><Tab><Tab>11<Tab><Tab><Right><Right><Space><Tab><Right><Right><Space>",
         "Contribuinte/Endereco",
         "CodigoPais",
         {"023", "023"},
         {"037", "037"},
         "999",
         "Código do país em branco ou inválido"},
        {"NaturezaDaOcupacao",
         ClasseFicha::De<TFMContribuinte>(),
         "CBCodigoNaturezaOcupacao",
         "",
         identificacao,
         ateOCampo(13),
         Identificacao {}.Digitada(),
         "Contribuinte/NaturezaOcupacao",
         "Codigo",
         {"11",
          "11",
          {{"Contribuinte/NaturezaOcupacao@Descricao",
            "Empregado de empresa do setor privado, exceto de instituição financeira"}}},
         {"12",
          "12",
          {{"Contribuinte/NaturezaOcupacao@Descricao",
            "Empregado de instituição financeira pública ou privada"}}},
         "99",
         "Código de Natureza da Ocupação em branco ou inválido"},
        // A code of no occupation (the groups' codes end at 108) under a nature that asks for one.
        {"OcupacaoPrincipal",
         ClasseFicha::De<TFMContribuinte>(),
         "LBLDescricaoOcupacaoPrincipal",
         "",
         identificacao,
         ateOCampo(14),
         Identificacao {.ocupacao = "101"}.Digitada(),
         "Contribuinte/OcupacaoPrincipal",
         "Codigo",
         {"101", "101", {{"Contribuinte/OcupacaoPrincipal@Descricao", "Engenheiro"}}},
         {"102", "102", {{"Contribuinte/OcupacaoPrincipal@Descricao", "Arquiteto e urbanista"}}},
         "109",
         "Código de Ocupação Principal em branco ou inválido"},
        // The executor's name, with the CPF that makes it required.
        {"NomeDoInventariante",
         ClasseFicha::De<TfmInventariante>(),
         "eNomeInventariante",
         "",
         FichaDaDeclaracao(FichaCompleta::Espolio),
         "<Tab>",
         "52998224725<Tab>JOAO DA SILVA",
         "Inventariante",
         "NomeInventariante",
         {"JOAO DA SILVA", "JOAO DA SILVA"},
         {"JOAO SOUZA", "JOAO SOUZA"},
         "JOAO 2 SILVA",
         "Nome não pode ter números"},
        {"CodigoDoDependente",
         ClasseFicha::De<TFMDependentes>(),
         "gbTipoDep",
         "",
         FichaDaDeclaracao(FichaCompleta::Dependentes),
         "",
         "21<Tab>ANA DA SILVA<Tab>98765432100<Tab>01012000",
         "Dependentes/Dependente",
         "Codigo",
         {"21", "21"},
         {"23", "23"},
         // One digit: a whole code that has no row would be told as it is typed.
         "9",
         "Código de dependente em branco ou inválido"},
        {"NomeDoDependente",
         ClasseFicha::De<TFMDependentes>(),
         "edNome",
         "",
         FichaDaDeclaracao(FichaCompleta::Dependentes),
         "<Tab>",
         "21<Tab>ANA DA SILVA<Tab>98765432100<Tab>01012000",
         "Dependentes/Dependente",
         "Nome",
         {"ANA DA SILVA", "ANA DA SILVA"},
         {"ANA SOUZA", "ANA SOUZA"},
         "ANA 2",
         "Nome não pode ter números"},
        // Born in 1960, which the relation 21 (a child up to 21 years old) does not allow.
        {"NascimentoDoDependente",
         ClasseFicha::De<TFMDependentes>(),
         "meData",
         "",
         FichaDaDeclaracao(FichaCompleta::Dependentes),
         "<Tab><Tab><Tab>",
         "21<Tab>ANA DA SILVA<Tab>98765432100<Tab>01012000",
         "Dependentes/Dependente",
         "DataNascimento",
         {"01012000", "01/01/2000"},
         {"02022002", "02/02/2002"},
         "01011960",
         "Data de nascimento incompatível."},
        {"DescricaoDaDoacao",
         ClasseFicha::De<TfmEleicoes>(),
         "meDescricao",
         "",
         FichaDaDeclaracao(FichaCompleta::Doacoes),
         "<Tab>",
         "11222333000181<Tab>PARTIDO DO TESTE<Tab>100",
         "Eleicoes/Eleicao",
         "Descricao",
         {"PARTIDO DO TESTE", "PARTIDO DO TESTE"},
         {"COMITE DO TESTE", "COMITE DO TESTE"},
         "PARTIDO 2",
         "Nome não pode ter números"},
        // From a hospital's code to another one's that asks the same fields.
        {"CodigoDoPagamento",
         ClasseFicha::De<TfmPagtos>(),
         "gbTipopagto",
         "",
         FichaDaDeclaracao(FichaCompleta::Pagamentos),
         "",
         "09<Tab>CLINICA DO TESTE<Tab>11222333000181<Tab>500",
         "Pagamentos/Pagamento",
         "Codigo",
         {"09", "09"},
         {"10", "10"},
         // One digit: a whole code that has no row would be told as it is typed.
         "9",
         "Código de pagamentos e doações em branco ou inválido"},
        // The domestic employee's NIT takes the place of the beneficiary's CPF/CNPJ, before the name.
        {"NitDoEmpregado",
         ClasseFicha::De<TfmPagtos>(),
         "eNIT",
         "",
         FichaDaDeclaracao(FichaCompleta::Pagamentos),
         "<Tab>",
         "18<Tab>12345678919<Tab>JOANA DOS SANTOS<Tab>1200",
         "Pagamentos/Pagamento",
         "NIT",
         {"12345678919", "12345678919"},
         {"10000000008", "10000000008"},
         "12345678910",
         "NIT do empregado doméstico em branco ou inválido"},
        // The part reimbursed above the amount paid.
        {"ParcelaNaoDedutivel",
         ClasseFicha::De<TfmPagtos>(),
         "ceValorDedutivel",
         "",
         FichaDaDeclaracao(FichaCompleta::Pagamentos),
         "<Tab><Tab><Tab><Tab>",
         "09<Tab>CLINICA DO TESTE<Tab>11222333000181<Tab>500<Tab>100",
         "Pagamentos/Pagamento",
         "ValorDedutivel",
         {"100", "100"},
         {"200", "200"},
         "600",
         "Valor Reembolsado ou Parcela Não Dedutível maior que valor pago"},
        // The amount paid below the part not deductible stored beside it: the pair is checked as either
        // field is left, and refused in the one typed.
        {"ValorPagoAbaixoDaParcela",
         ClasseFicha::De<TfmPagtos>(),
         "ceValorPago",
         "",
         FichaDaDeclaracao(FichaCompleta::Pagamentos),
         "<Tab><Tab><Tab>",
         "09<Tab>CLINICA DO TESTE<Tab>11222333000181<Tab>5000<Tab>1000",
         "Pagamentos/Pagamento",
         "ValorPago",
         {"5000", "5000"},
         {"4000", "4000"},
         ",",
         "Valor Reembolsado ou Parcela Não Dedutível maior que valor pago"},
    };
}

} // namespace zirk::teste
