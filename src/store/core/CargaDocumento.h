#pragma once

#include "store/core/DocumentoXML.h"
#include "store/core/ERepositorioXMLError.h"

#include <pugixml.hpp>

#include <string>

namespace zirk {

// How a document of one kind of the store (a declaration's three files, the index, the integrated
// export file) is loaded: the kind's messages for a file that does not parse (with the line and the
// column) and for one that cannot be read.
class CargaDocumento
{
public:
    constexpr CargaDocumento(const char *corrompido, const char *naoAbre)
        : m_corrompido(corrompido)
        , m_naoAbre(naoAbre)
    {
    }

    // Loads the file into the document; raises the kind's message when it does not load. Gives the
    // bytes read.
    ConteudoArquivo Carregar(pugi::xml_document &documento, const std::string &caminho) const;
    // Raises the kind's message unless the document was loaded. A file refused for what stands in its
    // place (a folder, a link, a FIFO, a device) is named with the reason, so that it can be found and
    // taken away; without a path, the message alone.
    void Exigir(const DocumentoXML::ResultadoCarga &resultado, const std::string &caminho = "") const;
    const char *NaoAbre() const { return m_naoAbre; }

private:
    const char *m_corrompido;
    const char *m_naoAbre;
};

// The kinds of document the store loads.
namespace carga {
inline constexpr CargaDocumento Declaracao {mensagens::xml::DeclaracaoCorrompida,
                                            mensagens::xml::DeclaracaoNaoAbre};
inline constexpr CargaDocumento GanhosCapital {mensagens::xml::GanhosCapitalCorrompido,
                                               mensagens::xml::GanhosCapitalNaoAbre};
inline constexpr CargaDocumento VariacaoCambial {mensagens::xml::VariacaoCambialCorrompido,
                                                 mensagens::xml::VariacaoCambialNaoAbre};
inline constexpr CargaDocumento Indice {mensagens::xml::IndiceCorrompido, mensagens::xml::IndiceNaoAbre};
inline constexpr CargaDocumento Integrado {mensagens::xml::IntegradoCorrompido,
                                           mensagens::xml::IntegradoNaoAbre};
} // namespace carga

} // namespace zirk
