#include "printing/common/ArquivoImpresso.h"

#include <stdexcept>

namespace zirk {

void ArquivoImpresso::Gravar(const std::string &caminho, std::string_view conteudo,
                             const GravacaoSegura &disco)
{
    // A link planted in the file's place meanwhile is replaced, never written through.
    GravacaoSegura::Preparado novo = disco.Preparar(caminho, conteudo, GravacaoSegura::Ligacao::Recusar,
                                                    GravacaoSegura::Descarga::Dispensar);
    if (!novo.Confirmar())
        throw std::runtime_error("Não foi possível gravar o arquivo " + caminho
                                 + GravacaoSegura::Causa({}, novo.Erro()) + ".");
}

} // namespace zirk
