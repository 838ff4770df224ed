#pragma once

#include "printing/text/SistemaImpressaoLocal.h"

#include <functional>
#include <memory>

namespace zirk {

namespace relatorio {
class IVisualizacaoImpressao;
}

// The system's printers as Qt knows them: the default printer, named with its make and model for
// the driver. Qt names no port and keeps no list of the ports of the printers, so a text job goes
// to the print preview, painted as a line printer would print it (SaidaVisualizacaoTexto), and from
// there to the printer or to a PDF file that the person chooses, as every report of the program.
class SistemaImpressaoQt : public SistemaImpressaoLocal
{
public:
    // A preview for each job: the program's shows Qt's over its window, tests stand for the person.
    using NovaVisualizacao = std::function<std::unique_ptr<relatorio::IVisualizacaoImpressao>()>;

    explicit SistemaImpressaoQt(NovaVisualizacao novaVisualizacao);

    // Empty when the system has no default printer.
    DadosImpressora ImpressoraPadrao() override;
    // The job in the preview, whether the system has a default printer or not.
    std::unique_ptr<ISaidaImpressao> AbrirImpressoraPadrao(TabelaAcentos::Modo acentuacao) override;

private:
    NovaVisualizacao m_novaVisualizacao;
};

} // namespace zirk
