#pragma once

#include "base/files/GravacaoSegura.h"
#include "printing/text/DestinoTexto.h"
#include "printing/text/SistemaImpressaoLocal.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zirk {

namespace relatorio {
class IVisualizacaoImpressao;
}

// The system's printers as Qt knows them: the default printer, named with its make and model for
// the driver. Qt names no port, so a text job goes where the person chooses: a printer that takes text
// as it is (a spooler's raw queue, or a line printer's port whose device is there), a plain-text file,
// or the print preview, painted as a line printer would print it (SaidaVisualizacaoTexto), and from
// there to the printer or to a PDF file, as every report of the program. A default printer that is a
// raw queue takes the job at once, as a line printer's port does.
class SistemaImpressaoQt : public SistemaImpressaoLocal
{
public:
    // A preview for each job: the program's shows Qt's over its window, tests stand for the person.
    using NovaVisualizacao = std::function<std::unique_ptr<relatorio::IVisualizacaoImpressao>()>;
    // Where the person sends the job named `documento` (NomeDoDocumento; empty when it has none), among
    // the preview, a text file and the printers that take text as it is (`brutos`); none when the person
    // gave up.
    using EscolhaDestino = std::function<std::optional<DestinoTexto>(const std::vector<DestinoTexto> &brutos,
                                                                     const std::string &documento)>;

    // Without a choice, every job goes to the preview. A text file is written on `disco`.
    explicit SistemaImpressaoQt(NovaVisualizacao novaVisualizacao, EscolhaDestino escolherDestino = {},
                                GravacaoSegura disco = {});

    // Empty when the system has no default printer.
    DadosImpressora ImpressoraPadrao() override;
    std::unique_ptr<ISaidaImpressao> AbrirImpressoraPadrao(TabelaAcentos::Modo acentuacao,
                                                           const std::string &documento) override;

protected:
    // The system's raw queues, and the line printers' ports whose device this user may write.
    virtual std::vector<DestinoTexto> DestinosBrutos();

private:
    std::unique_ptr<ISaidaImpressao> Abrir(const DestinoTexto &destino, TabelaAcentos::Modo acentuacao);

    NovaVisualizacao m_novaVisualizacao;
    EscolhaDestino m_escolherDestino;
    GravacaoSegura m_disco;
};

} // namespace zirk
