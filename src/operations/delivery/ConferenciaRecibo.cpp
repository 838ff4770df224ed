/*
 * Checks a receipt against its delivery file by stacking the text-format layer's checks, where the
 * first failure raises and ends the run. Conferir does the work, Confere turns its exceptions into
 * a bool, and Motivo trims a caught one for display.
 */
#include "operations/delivery/ConferenciaRecibo.h"

#include "textformat/declaration/RepositorioDeclaracaoCentralTXT.h"
#include "textformat/kit/DocumentoTXT.h"

#include <exception>

namespace zirk {

void ConferenciaRecibo::Conferir(const std::string &arquivo, const std::string &recibo,
                                 const IdDeclaracao &id, const TIni &configuracao, bool exercicioAnterior)
{
    const int tipo = exercicioAnterior ? DocumentoTXT::TipoDeclaracaoAnterior : DocumentoTXT::TipoDeclaracao;
    RepositorioDeclaracaoCentralTXT declaracao(tipo, arquivo);
    if (exercicioAnterior)
        declaracao.ValidarArquivoExercicioAnterior();
    else
        declaracao.ValidarArquivo();
    RepositorioDeclaracaoCentralTXT leitura(DocumentoTXT::TipoRecibo, recibo);
    if (exercicioAnterior)
        leitura.VerificarReciboExercicioAnterior(id, "");
    else
        leitura.VerificarRecibo(id, "");
    // The hash is taken from a file that already passed validation, so the signature is never
    // compared with that of a damaged one.
    leitura.RegistroRecibo().VerificarRecibo(declaracao.ObterHash(), configuracao.GetDirAplicacao());
}

std::string ConferenciaRecibo::Motivo(const std::exception &recusa)
{
    const std::string texto = recusa.what();
    // Without a '\r', find gives npos and the whole text is kept; "abc\rdef" gives "abc".
    return texto.substr(0, texto.find('\r'));
}

bool ConferenciaRecibo::Confere(const std::string &arquivo, const std::string &recibo, const IdDeclaracao &id,
                                const TIni &configuracao, bool exercicioAnterior)
{
    try {
        Conferir(arquivo, recibo, id, configuracao, exercicioAnterior);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace zirk
