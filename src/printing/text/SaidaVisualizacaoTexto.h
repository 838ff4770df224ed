#pragma once

#include "printing/text/ISaidaImpressao.h"
#include "printing/text/TabelaAcentos.h"

#include <memory>
#include <string>
#include <vector>

namespace zirk {

namespace relatorio {
class IVisualizacaoImpressao;
}

// A text job for the system's printers shown in the print preview, as every report of the program is:
// its pages painted as a line printer prints them (SaidaImpressoraTexto), and sent from there to a
// printer or to a PDF file, on a machine with a printer or without one.
//
// The lines are kept until Fechar, which shows them all: a job that fails half way prints nothing.
class SaidaVisualizacaoTexto : public ISaidaImpressao
{
public:
    // The job's name in the preview, which the PDF file it proposes takes.
    static constexpr const char *NomeDocumento = "ZIRK 2007 - modo texto";

    SaidaVisualizacaoTexto(std::unique_ptr<relatorio::IVisualizacaoImpressao> visualizacao,
                           TabelaAcentos::Modo acentuacao);
    ~SaidaVisualizacaoTexto() override;

    void EscreverLinha(std::string_view bytes) override;
    // Shows the pages; false when the person closed the preview without printing. A job without a
    // line of text shows nothing and counts as printed.
    bool Fechar() override;

private:
    std::unique_ptr<relatorio::IVisualizacaoImpressao> m_visualizacao;
    TabelaAcentos::Modo m_acentuacao;
    std::vector<std::string> m_linhas;
};

} // namespace zirk
