/*
 * Answers a print job in place of a dialog: both entries count the call and note the document name
 * before m_imprime decides, so a cancelled job leaves them too.
 */
#include "common/printing/VisualizacaoParaPdf.h"

#include "printing/kit/SuporteImpressao.h"

#include <QPrinter>

namespace zirk::teste {

VisualizacaoParaPdf::VisualizacaoParaPdf(std::string arquivo, bool imprime)
    : m_arquivo(std::move(arquivo))
    , m_imprime(imprime)
{
}

bool VisualizacaoParaPdf::Exibir(QPrinter &impressora, const Pintura &pintar)
{
    ++exibicoes;
    nomeDocumento = relatorio::SuporteImpressao::Modulo().NomeDocumento(impressora);
    if (!m_imprime)
        return false;
    // Format and file come before painting, as QPrinter refuses to change them while a job is
    // active.
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(QString::fromStdString(m_arquivo));
    pintar(impressora);
    return true;
}

bool VisualizacaoParaPdf::ImprimirExterno(QPrinter &impressora, const ImpressaoExterna &imprimir)
{
    ++exibicoes;
    nomeDocumento = relatorio::SuporteImpressao::Modulo().NomeDocumento(impressora);
    // A cancel never calls `imprimir`.
    return m_imprime && imprimir({{}, m_arquivo});
}

} // namespace zirk::teste
