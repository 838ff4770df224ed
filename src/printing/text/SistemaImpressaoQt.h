#pragma once

#include "printing/text/SistemaImpressaoLocal.h"

class QPagedPaintDevice;

namespace zirk {

// The system's printers as Qt knows them: the default printer, named with its make and model for
// the driver. Qt names no port and keeps no list of the ports of the printers, so a text job goes
// to the default printer through Qt, painted as a line printer would print it (SaidaImpressoraTexto).
class SistemaImpressaoQt : public SistemaImpressaoLocal
{
public:
    // Empty when the system has no default printer.
    DadosImpressora ImpressoraPadrao() override;
    // Raises EInOutError with SemImpressoraPadrao when the system has no default printer.
    std::unique_ptr<ISaidaImpressao> AbrirImpressoraPadrao(TabelaAcentos::Modo acentuacao) override;

protected:
    // The printer of that name, ready for a job; tests paint into a PDF file instead.
    virtual std::unique_ptr<QPagedPaintDevice> NovaImpressora(const std::string &nome);
};

} // namespace zirk
