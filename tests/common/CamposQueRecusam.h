/*
 * Gathers into one table the fields that refuse a wrong value as they are left, each row holding
 * the keys that reach the field, the values to type and the place in the declaration's file where
 * the result is read. The rows written here come first, followed by those of the three included
 * headers. The table is built on the first call and shared by every later one. A row is only data:
 * nothing here types the keys or opens a sheet.
 */
#pragma once

#include "common/CampoQueRecusa.h"
#include "common/CamposQueRecusamBens.h"
#include "common/CamposQueRecusamPessoas.h"
#include "common/CamposQueRecusamRendimentos.h"

#include <string>
#include <vector>

namespace zirk {
// The sheets the rows name, known by their class alone.
class TFMDependentes;
class TFMRendPJ;
class TFMRendPjDependentes;
class TfmConjuge;
class TfmEleicoes;
class TfmInventariante;
class TfmPagtos;
class TfmResumoCalculo;
} // namespace zirk

namespace zirk::teste {

using caixapreta::FichaCompleta;

// Every field whose leaving checks its value, one row each: a field a sheet adds without its row fails
// the suite (CamposQueRecusamTest), and the journeys type each row every way a sheet is left.
inline const std::vector<CampoQueRecusa> &CamposQueRecusam()
{
    // The values follow the order of the members of CampoQueRecusa, and many neighbours are plain
    // strings, so two of them swapped would still compile. The Tabs that lead to the field must
    // agree with its place in the text that stores the item: in "CnpjDoPagamento" two Tabs pass
    // the code and the name, and 11222333000181 is the third value typed. Its refused value,
    // 11222333000100, differs only in the two check digits. These rows leave out the last two
    // members, so they start on the complete model and keep the "Fichas" menu.
    static const std::vector<CampoQueRecusa> campos = {
        {"CodigoDoBanco",
         ClasseFicha::De<TfmResumoCalculo>(),
         "gbBancos",
         FichaPeloMenu(FichaCompleta::RendPJ)
             + "EMPRESA DOIS<Tab>11222333000181<Tab>24000<Tab>1200<Tab>4000<Tab>0",
         "<Alt+P>d" + FichaPeloMenu(1),
         "",
         // The whole account stored with the bank: a refusal of the bank's code leaves it whole in the file.
         "001<Tab>0686<Tab>6<Tab>12345<Tab>1",
         "DadosDeclaracao/InformacoesBancarias",
         "CodigoBanco",
         {"001", "001"},
         {"237", "237"},
         "998",
         "Código do banco inválido"},
        {"CpfDoConjuge",
         ClasseFicha::De<TfmConjuge>(),
         "MEcpfConjuge",
         "",
         FichaDaDeclaracao(FichaCompleta::Conjuge),
         "",
         "52998224725<Return><Space><Return>30000",
         "Contribuinte/Conjuge",
         "CPF",
         {"52998224725", "52998224725"},
         {"12345678909", "12345678909"},
         "52998224700",
         "CPF do cônjuge inválido"},
        {"CpfDoInventariante",
         ClasseFicha::De<TfmInventariante>(),
         "meCPFInventariante",
         "",
         FichaDaDeclaracao(FichaCompleta::Espolio),
         "",
         "52998224725<Tab>JOAO DA SILVA",
         "Inventariante",
         "CPFInventariante",
         {"52998224725", "52998224725"},
         {"12345678909", "12345678909"},
         "45612378900",
         "CPF inválido"},
        {"CpfNaFonte",
         ClasseFicha::De<TFMRendPjDependentes>(),
         "leCpfDependente",
         "",
         FichaDaDeclaracao(FichaCompleta::RendPJ) + FichaPeloMenu(1),
         "",
         "12345678909<Tab>EMPRESA UM<Tab>11222333000181<Tab>1000<Tab>0<Tab>0",
         "RendsPJ/Dependente/RendPJ",
         "CpfBeneficiario",
         {"12345678909", "12345678909"},
         {"98765432100", "98765432100"},
         "07",
         "CPF inválido ou em branco"},
        {"CnpjDoPagamento",
         ClasseFicha::De<TfmPagtos>(),
         "eCnpjcpf",
         "",
         FichaDaDeclaracao(FichaCompleta::Pagamentos),
         "<Tab><Tab>",
         "09<Tab>CLINICA DO TESTE<Tab>11222333000181<Tab>500",
         "Pagamentos/Pagamento",
         "NIBeneficiario",
         {"11222333000181", "11222333000181"},
         {"33444555000181", "33444555000181"},
         "11222333000100",
         "CNPJ/CPF do beneficiário em branco ou inválido"},
        {"CnpjDaDoacao",
         ClasseFicha::De<TfmEleicoes>(),
         "ceCNPJ",
         "",
         FichaDaDeclaracao(FichaCompleta::Doacoes),
         "",
         "11222333000181<Tab>PARTIDO DO TESTE<Tab>100",
         "Eleicoes/Eleicao",
         "NI",
         {"11222333000181", "11222333000181"},
         {"33444555000181", "33444555000181"},
         "11222333000100",
         "CNPJ em branco ou inválido"},
        {"CpfDoDependente",
         ClasseFicha::De<TFMDependentes>(),
         "meCPF",
         "",
         FichaDaDeclaracao(FichaCompleta::Dependentes),
         "<Tab><Tab>",
         "23<Tab>ANA DA SILVA<Tab>98765432100<Tab>01012000",
         "Dependentes/Dependente",
         "CPF",
         {"98765432100", "98765432100"},
         {"12345678909", "12345678909"},
         "12345678900",
         "Número de inscrição no CPF inválido"},
        {"CnpjDaFonte",
         ClasseFicha::De<TFMRendPJ>(),
         "leNIFonte",
         "",
         FichaDaDeclaracao(FichaCompleta::RendPJ),
         "<Tab>",
         "EMPRESA UM<Tab>11222333000181<Tab>1000",
         "RendsPJ/Titular/RendPJ",
         "CGCCPF",
         {"11222333000181", "11222333000181"},
         {"33444555000181", "33444555000181"},
         "11222333000100",
         "CNPJ/CPF da fonte pagadora em branco ou inválido"},
    };
    // Built from a copy of `campos`, which must be declared above it to be filled by then. The
    // lambda needs no capture, since `campos` is static, and runs just once.
    static const std::vector<CampoQueRecusa> todos = [] {
        std::vector<CampoQueRecusa> linhas = campos;
        // Each part is held in a variable, so that both ends of the range given to insert belong
        // to the same vector. The order of the list is the order of the rows after the ones above.
        for (auto parte :
             {CamposQueRecusamDasPessoas(), CamposQueRecusamDosRendimentos(), CamposQueRecusamDosBens()})
            linhas.insert(linhas.end(), parte.begin(), parte.end());
        return linhas;
    }();
    // The reference stays good until the program ends, and the table is const, so callers may keep
    // references to its rows.
    return todos;
}

} // namespace zirk::teste
