#include "operations/imports/FormatoImportacao.h"

#include "model/common/Texto.h"

namespace zirk {

std::string FormatoImportacao::NomeArquivo(const std::string &cpf, const std::string &extensao)
{
    // "6", the last digit of the base year 2006.
    return Texto::Copiar(cpf, 0, 8) + extensao + "6";
}

} // namespace zirk
