#pragma once

#include "textformat/foreigncurrency/TRegistroVCTXT.h"
#include "textformat/kit/DocumentoRegistrosTXT.h"

#include <string>

namespace zirk {

// The foreign-currency program's export file as lines: an optional header, then records "70" to "78"
// in the layouts of the declaration file, each line ending in its ten-digit control number.
class DocumentoVCTXT : public DocumentoRegistrosTXT<TRegistroVCTXT>
{
public:
    static constexpr int Tipo = 7;
    static constexpr const char *Sistema = "TALV2006";
    static constexpr const char *SistemaInvalido
        = "Arquivo não foi gerado pelo Programa Quenvix 2006.\rOperação cancelada.";
    static constexpr const char *Corrompido
        = "As informações da declaração foram corrompidas após sua gravação, no registro ";

    explicit DocumentoVCTXT(std::string nomeArquivo);

    // The first line is the header when it begins as "TALV2006" does.
    bool TemCabecalho() const;
    // A header must name "TALV2006" and have its layout's length; a file without one passes.
    void VerificarSistema() const;
    // Every line but the header: its last ten characters are the control number of the rest of the
    // line, normalised as the file's readers see it. A line too short to hold one fails as well.
    void VerificarLinhas() const;
};

} // namespace zirk
