/*
 * Loads an XML document and turns a failed load into an exception with the message of that kind of
 * document. Carregar does the load and leaves the verdict to Exigir, which can also judge a result
 * obtained elsewhere.
 */
#include "store/core/CargaDocumento.h"

#include "base/files/GravacaoSegura.h"
#include "base/files/LeituraArquivo.h"
#include "base/messages/ArgumentoMensagem.h"

namespace zirk {

ConteudoArquivo CargaDocumento::Carregar(pugi::xml_document &documento, const std::string &caminho) const
{
    const DocumentoXML::ResultadoCarga resultado = DocumentoXML::Carregar(documento, caminho);
    Exigir(resultado, caminho);
    // Reached only after a successful load, since Exigir raises otherwise.
    return resultado.lido;
}

void CargaDocumento::Exigir(const DocumentoXML::ResultadoCarga &resultado, const std::string &caminho) const
{
    switch (resultado.situacao) {
    case DocumentoXML::ResultadoCarga::Situacao::Carregado:
        return;
    case DocumentoXML::ResultadoCarga::Situacao::ErroSintaxe:
        throw ERepositorioXMLError(
            FormatadorMensagem::Formatar(m_corrompido, {resultado.linha, resultado.coluna}));
    case DocumentoXML::ResultadoCarga::Situacao::Ilegivel:
        // The cause is added only for a refused file whose path is known; other read failures fall
        // through to the plain message below.
        if (!caminho.empty() && LeituraArquivo::Recusado(resultado.erro))
            throw ERepositorioXMLError(m_naoAbre + GravacaoSegura::Causa(caminho, resultado.erro));
        break;
    }
    throw ERepositorioXMLError(m_naoAbre);
}

} // namespace zirk
