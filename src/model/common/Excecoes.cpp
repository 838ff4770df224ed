/*
 * Gives the exceptions declared in the header their texts, either fixed or completed with a file
 * name.
 */
#include "model/common/Excecoes.h"

#include "base/messages/TMsgErro.h"

namespace zirk {

ENaturezaOcupacaoEspolio::ENaturezaOcupacaoEspolio()
    : Exception(mensagens::OcupacaoNaoPermitidaEspolio)
{
}

ElementoTabelaInvalidoException::ElementoTabelaInvalidoException()
    : Exception(mensagens::ElementoNaoEncontrado)
{
}

// Builds the exception and returns it by value; nothing is raised until the caller throws the
// result.
EInOutBasesError EInOutBasesError::ErroChecksum(const std::string &nomeArquivo)
{
    return EInOutBasesError(TMsgErro::FmtMsgErr(mensagens::ErroChecksum, {nomeArquivo}));
}

EInOutBasesError EInOutBasesError::ArquivoAusente(const std::string &nomeArquivo)
{
    return EInOutBasesError(TMsgErro::FmtMsgErr(mensagens::ArquivoTabelaAusente, {nomeArquivo}));
}

} // namespace zirk
