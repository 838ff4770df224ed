#pragma once

#include "model/common/IdDeclaracao.h"
#include "operations/imports/LoteImportacao.h"

#include <memory>
#include <string>
#include <vector>

namespace zirk {

class IFachadaZirk;
class RegistrosPorCodigo;

// One kind of export file of a sibling program: which file names it looks for and how a file becomes
// a batch. Reading stores nothing; every failure raises with the text the user reads.
class FormatoImportacao
{
public:
    virtual ~FormatoImportacao() = default;

    // The exact file names the selection screen lists for the declaration.
    virtual std::vector<std::string> Mascaras(IFachadaZirk &fachada, const IdDeclaracao &id) const = 0;
    virtual std::unique_ptr<LoteImportacao> Ler(const std::string &caminho) const = 0;

    // The first eight digits of the CPF, the extension and the last digit of the base year.
    static std::string NomeArquivo(const std::string &cpf, const std::string &extensao);
    // One file per person of the declaration: the holder's, then each dependant's (without a CPF, none).
    static std::vector<std::string> ArquivosDasPessoas(IFachadaZirk &fachada, const IdDeclaracao &id,
                                                       const std::string &extensao);

protected:
    // Every record of a file read from `caminho` must be of the person the file is named for
    // (RegistrosPorCodigo::VerificarPessoa).
    static void VerificarPessoa(const RegistrosPorCodigo &registros, const std::string &caminho);
};

} // namespace zirk
