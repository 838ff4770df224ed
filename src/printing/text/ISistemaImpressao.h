#pragma once

#include "printing/text/ISaidaImpressao.h"
#include "printing/text/TabelaAcentos.h"

#include <memory>
#include <string>

namespace zirk {

// The default printer as the platform's printer object describes it.
struct DadosImpressora
{
    std::string dispositivo;
    std::string driver;
    std::string porta;
};

// What the text print asks of the system about printers. The program installs one at start-up;
// tests install one that answers as told and writes to files.
class ISistemaImpressao
{
public:
    virtual ~ISistemaImpressao() = default;

    virtual DadosImpressora ImpressoraPadrao() = 0;
    // The printer's entry in the system's list of printer devices: the spooler, a comma, the port
    // and a colon ("winspool,LPT1:"); empty when the list has none.
    virtual std::string EntradaDispositivos(const std::string &dispositivo) = 0;

    // The device file of a line printer's port, such as /dev/lp0.
    virtual std::unique_ptr<ISaidaImpressao> AbrirDispositivo(const std::string &caminho) = 0;
    // The default printer of the system, for every port that is not a line printer's; it reads the
    // job's bytes in the code page of the job's accent mode. `documento` is the name the job goes by
    // (NomeDoDocumento), empty when it has none. None when the person, asked where the job goes, chose no
    // place for it.
    virtual std::unique_ptr<ISaidaImpressao> AbrirImpressoraPadrao(TabelaAcentos::Modo acentuacao,
                                                                   const std::string &documento)
        = 0;
};

} // namespace zirk
