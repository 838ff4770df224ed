#pragma once

#include "common/printing/VisualizacaoParaPdf.h"
#include "printing/text/SistemaImpressaoQt.h"

#include <memory>
#include <string>

namespace zirk::teste {

// Qt's printers, with the default printer a test names (none when emptied); each job goes to the
// print preview, where the person sends it to a PDF file as if to the printer (or closes it, when
// `imprime` is false).
class SistemaImpressaoQtEmPdf : public SistemaImpressaoQt
{
public:
    explicit SistemaImpressaoQtEmPdf(std::string arquivo, bool imprime = true)
        : SistemaImpressaoQt([this] {
            ++visualizacoes;
            return std::make_unique<VisualizacaoParaPdf>(m_arquivo, m_imprime);
        })
        , m_arquivo(std::move(arquivo))
        , m_imprime(imprime)
    {
    }

    DadosImpressora ImpressoraPadrao() override { return impressora; }

    DadosImpressora impressora {"Laser do escritório", "Marca Modelo", ""};
    // The previews the jobs were shown in.
    int visualizacoes = 0;

private:
    std::string m_arquivo;
    bool m_imprime;
};

} // namespace zirk::teste
