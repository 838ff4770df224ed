/*
 * Joins a format's reading to the transaction that stores the resulting batch, handing the batch
 * the CPF digits of the file's name.
 */
#include "operations/imports/ImportacaoArquivo.h"

#include "base/text/Texto.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "operations/declarations/TransacaoDeclaracao.h"
#include "operations/imports/FormatoImportacao.h"

#include <filesystem>

namespace zirk {

void ImportacaoArquivo::Importar(IFachadaZirk &fachada, const IdDeclaracao &id,
                                 const FormatoImportacao &formato, const std::string &caminho)
{
    // Read outside the transaction, so a refused file raises before one is begun.
    const std::unique_ptr<LoteImportacao> lote = formato.Ler(caminho);
    TransacaoDeclaracao::Executar(fachada, id, [&] { lote->Aplicar(fachada, id, PrefixoCpf(caminho)); });
}

std::string ImportacaoArquivo::PrefixoCpf(const std::string &caminho)
{
    // The folder is stripped first: "/tmp/12345678.ge6" gives "12345678".
    return Texto::Copiar(std::filesystem::path(caminho).filename().string(), 0, 8);
}

} // namespace zirk
