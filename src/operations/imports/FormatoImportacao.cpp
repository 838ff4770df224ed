/*
 * Shared helpers for the import formats: one side turns the CPFs of a declaration into the file
 * names to look for, the other takes the CPF digits back out of a chosen file's name to check its
 * records against them.
 */
#include "operations/imports/FormatoImportacao.h"

#include "base/text/Texto.h"
#include "facade/IFachadaZirk.h"
#include "model/declaration/CadastroDependentes.h"
#include "model/declaration/FamiliaDependentes.h"
#include "operations/imports/ImportacaoArquivo.h"
#include "textformat/kit/RegistrosPorCodigo.h"

#include <filesystem>

namespace zirk {

// CPF "12345678901" with extension ".ge" gives "12345678.ge6"; the extension must bring its own
// dot.
std::string FormatoImportacao::NomeArquivo(const std::string &cpf, const std::string &extensao)
{
    // "6", the last digit of the base year 2006.
    return Texto::Copiar(cpf, 0, 8) + extensao + "6";
}

std::vector<std::string> FormatoImportacao::ArquivosDasPessoas(IFachadaZirk &fachada, const IdDeclaracao &id,
                                                               const std::string &extensao)
{
    // The holder's name goes in first and unconditionally, so the list is never empty.
    std::vector<std::string> nomes {NomeArquivo(id.GetCPF(), extensao)};
    const auto dependentes = fachada.Lista<CadastroDependentes>(id).Recuperar(1);
    for (int i = 0; i < dependentes->Quantidade(); ++i)
        if (!dependentes->GetItem(i)->GetCPF().empty())
            nomes.push_back(NomeArquivo(dependentes->GetItem(i)->GetCPF(), extensao));
    return nomes;
}

void FormatoImportacao::VerificarPessoa(const RegistrosPorCodigo &registros, const std::string &caminho)
{
    registros.VerificarPessoa(ImportacaoArquivo::PrefixoCpf(caminho),
                              std::filesystem::path(caminho).filename().string());
}

} // namespace zirk
