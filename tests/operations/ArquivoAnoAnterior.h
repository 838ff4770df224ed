/*
 * Builds a delivery file for tests that need data from the year before. Each record is created by
 * the factory for the earlier declaration type, filled in by field name and added to the document
 * as a generated line. The header goes first, and the hash is set before the file is written.
 */
#pragma once

#include "textformat/declaration/DocumentoAjusteTXT.h"
#include "textformat/declaration/FabricaDeclaracaoCentralTXT.h"

#include <string>
#include <utility>
#include <vector>

namespace zirk::teste {

// Last year's delivery file of a complete declaration, as last year's program writes it: the header
// sealed with the hash 1234567890, the declarant (with the fields given for it), one asset and the
// records given.
struct RegistroAnoAnterior
{
    // Record code, then pairs of field name and content. Contents are text as in the file, so
    // amounts use a decimal comma, as in "9000,00".
    std::string codigo;
    std::vector<std::pair<std::string, std::string>> campos;
};

inline void EscreverAnoAnterior(const std::string &caminho, const std::string &cpf, const std::string &nome,
                                const std::vector<RegistroAnoAnterior> &outros = {},
                                const std::vector<std::pair<std::string, std::string>> &declarante = {})
{
    constexpr int Tipo = DocumentoTXT::TipoDeclaracaoAnterior;
    DocumentoAjusteTXT documento(Tipo, caminho);
    auto cabecalho = FabricaDeclaracaoCentralTXT::CriarRegistro(Tipo, "ZI");
    cabecalho->ObterCampo("SISTEMA").SetConteudo("ZIRK");
    cabecalho->ObterCampo("NR_CPF").SetConteudo(cpf);
    cabecalho->ObterCampo("NM_NOME").SetConteudo(nome);
    cabecalho->ObterCampo("IN_COMPLETA").SetConteudoBooleano(true);
    documento.AdicionarLinhas({cabecalho->GerarLinha()});
    std::vector<RegistroAnoAnterior> registros {
        {"16", {{"NM_NOME", nome}, {"TIP_LOGRA", "AV"}, {"NM_LOGRA", "Paulista"}, {"NR_NUMERO", "55"}}},
        {"27",
         {{"CD_BEM", "11"},
          {"IN_EXTERIOR", "0"},
          {"TX_BEM", "Casa"},
          {"VR_ANTER", "1,00"},
          {"VR_ATUAL", "9000,00"}}},
    };
    // Relies on the declarant's record "16" being first in the list; placing another before it
    // would send these fields to the wrong record.
    registros.front().campos.insert(registros.front().campos.end(), declarante.begin(), declarante.end());
    registros.insert(registros.end(), outros.begin(), outros.end());
    for (const auto &[codigo, campos] : registros) {
        auto registro = FabricaDeclaracaoCentralTXT::CriarRegistro(Tipo, codigo);
        // Filled in for every record, so callers need not pass it.
        registro->ObterCampo("NR_CPF").SetConteudo(cpf);
        for (const auto &[campo, valor] : campos)
            registro->ObterCampo(campo).SetConteudo(valor);
        // Comes after the fields and before the line is generated, so that the line carries it.
        registro->DefinirNumeroControle();
        documento.AdicionarLinhas({registro->GerarLinha()});
    }
    documento.GravarHash("1234567890");
    documento.Gravar();
}

} // namespace zirk::teste
