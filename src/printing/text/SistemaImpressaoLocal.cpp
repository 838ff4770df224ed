/*
 * Opens a port's device as a plain file output and refuses any job for a default printer by
 * raising an error, so a caller never gets a null output from here.
 */
#include "printing/text/SistemaImpressaoLocal.h"

#include "model/common/Excecoes.h"
#include "printing/text/SaidaArquivo.h"

namespace zirk {

std::unique_ptr<ISaidaImpressao> SistemaImpressaoLocal::AbrirDispositivo(const std::string &caminho)
{
    return std::make_unique<SaidaArquivo>(caminho, SaidaArquivo::Abertura::Dispositivo);
}

std::unique_ptr<ISaidaImpressao> SistemaImpressaoLocal::AbrirImpressoraPadrao(TabelaAcentos::Modo,
                                                                              const std::string &)
{
    throw EInOutError(SemImpressoraPadrao);
}

} // namespace zirk
