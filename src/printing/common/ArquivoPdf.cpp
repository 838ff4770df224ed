/*
 * Paints a report into memory and hands the bytes to ArquivoImpresso, which the preview's callback
 * reaches too through GravarConteudo.
 */
#include "printing/common/ArquivoPdf.h"

#include "printing/common/ArquivoImpresso.h"
#include "printing/kit/SaidaPdf.h"

#include <QByteArray>

#include <string_view>
#include <utility>

namespace zirk {

int ArquivoPdf::Gravar(const relatorio::Relatorio &relatorio, const std::string &caminho,
                       const GravacaoSegura &disco)
{
    // Comes before the painting, so a refused path costs no PDF.
    relatorio::SaidaPdf::RecusarLigacao(caminho);
    const relatorio::SaidaPdf::Pdf pdf = relatorio::SaidaPdf::Escrever(relatorio);
    GravarConteudo(caminho, pdf.conteudo, disco);
    return pdf.paginas;
}

void ArquivoPdf::GravarConteudo(const std::string &caminho, const QByteArray &pdf,
                                const GravacaoSegura &disco)
{
    // The size is passed explicitly because a PDF may hold zero bytes, where a plain C string
    // would end.
    ArquivoImpresso::Gravar(caminho, std::string_view(pdf.constData(), static_cast<size_t>(pdf.size())),
                            disco);
}

relatorio::VisualizacaoImpressaoQt::GravacaoPdf ArquivoPdf::Gravacao(GravacaoSegura disco)
{
    // The callback owns its disk object, so it can run after this method has returned.
    return [disco = std::move(disco)](const std::string &caminho, const QByteArray &pdf) {
        GravarConteudo(caminho, pdf, disco);
    };
}

} // namespace zirk
