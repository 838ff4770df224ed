#pragma once

#include "operations/imports/TRegistroZenkTXT.h"
#include "textformat/kit/DocumentoRegistrosTXT.h"

#include <string>

namespace zirk {

// The capital-gains program's export file as lines: the header first, then records of any order.
class DocumentoZenkTXT : public DocumentoRegistrosTXT<TRegistroZenkTXT>
{
public:
    static constexpr const char *Sistema = "ZENK2006";
    static constexpr const char *SistemaInvalido
        = "Arquivo não foi gerado pelo Programa ZENK 2006.\rOperação cancelada.";
    static constexpr const char *Corrompido
        = "As informações da declaração foram corrompidas após sua gravação, no registro ";

    explicit DocumentoZenkTXT(std::string nomeArquivo);

    // The first line must be the header naming "ZENK2006"; a file without one is refused the same way.
    // A header of another length than its layout is refused with the record's length error.
    void VerificarSistema() const;
    // Every line after the header ends in the check value of the characters before it; a line too
    // short to hold one fails as well.
    void VerificarLinhas() const;
};

} // namespace zirk
