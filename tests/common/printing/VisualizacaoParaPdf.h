#pragma once

#include "printing/kit/IVisualizacaoImpressao.h"

#include <string>

namespace zirk::teste {

// Stands for the person at the print preview: sends the pages to a PDF file as if to the printer,
// or closes the preview without printing, and remembers the print job's document name. At the print
// dialog of a job printed by others, chooses the same PDF file, or cancels.
class VisualizacaoParaPdf : public relatorio::IVisualizacaoImpressao
{
public:
    explicit VisualizacaoParaPdf(std::string arquivo, bool imprime = true);

    bool Exibir(QPrinter &impressora, const Pintura &pintar) override;
    bool ImprimirExterno(QPrinter &impressora, const ImpressaoExterna &imprimir) override;

    std::string nomeDocumento;
    int exibicoes = 0;

private:
    std::string m_arquivo;
    bool m_imprime;
};

} // namespace zirk::teste
