#include "printing/ArquivoPdf.h"

#include "printing/kit/SaidaPdf.h"

#include <QByteArray>

#include <stdexcept>
#include <string_view>
#include <utility>

namespace zirk {

int ArquivoPdf::Gravar(const relatorio::Relatorio &relatorio, const std::string &caminho,
                       const GravacaoSegura &disco)
{
    relatorio::SaidaPdf::RecusarLigacao(caminho);
    const relatorio::SaidaPdf::Pdf pdf = relatorio::SaidaPdf::Escrever(relatorio);
    GravarConteudo(caminho, pdf.conteudo, disco);
    return pdf.paginas;
}

void ArquivoPdf::GravarConteudo(const std::string &caminho, const QByteArray &pdf,
                                const GravacaoSegura &disco)
{
    // A link planted in the file's place meanwhile is replaced, never written through. The report is
    // not flushed to the disk before it takes its name: it can be printed again.
    GravacaoSegura::Preparado novo
        = disco.Preparar(caminho, std::string_view(pdf.constData(), static_cast<size_t>(pdf.size())),
                         GravacaoSegura::Ligacao::Recusar, GravacaoSegura::Descarga::Dispensar);
    if (!novo.Confirmar())
        throw std::runtime_error("Não foi possível gravar o arquivo " + caminho
                                 + GravacaoSegura::Causa({}, novo.Erro()) + ".");
}

relatorio::VisualizacaoImpressaoQt::GravacaoPdf ArquivoPdf::Gravacao(GravacaoSegura disco)
{
    return [disco = std::move(disco)](const std::string &caminho, const QByteArray &pdf) {
        GravarConteudo(caminho, pdf, disco);
    };
}

} // namespace zirk
