/*
 * Sets up a print job from a report and hands it to the preview. The printer comes from the Print
 * Support module, gets the report's page layout before the preview opens, and is owned here until
 * Exibir returns. The preview decides when to paint, through a callback that runs the painter on
 * the device it is given.
 */
#include "printing/kit/SaidaImpressora.h"

#include "printing/kit/IVisualizacaoImpressao.h"
#include "printing/kit/PintorRelatorio.h"
#include "printing/kit/Relatorio.h"
#include "printing/kit/SuporteImpressao.h"

#include <QPageSize>
#include <QPrinter>

#include <vector>

namespace zirk::relatorio {

namespace {

QPageSize PapelNaImpressora(const Papel &papel, const QList<QPageSize> &tamanhos)
{
    std::vector<std::string> nomes;
    for (const QPageSize &tamanho : tamanhos) {
        nomes.push_back(tamanho.name().toStdString());
    }
    // The choice is made among names, so the list is searched again for the size that bears the
    // chosen one; with no match the report's own size is used.
    const std::string escolhido = papel.NomeEntre(nomes);
    for (const QPageSize &tamanho : tamanhos) {
        if (tamanho.name().toStdString() == escolhido) {
            return tamanho;
        }
    }
    return papel.Tamanho();
}

} // namespace

bool SaidaImpressora::Imprimir(const Relatorio &relatorio, IVisualizacaoImpressao &visualizacao)
{
    SuporteImpressao &suporte = SuporteImpressao::Modulo();
    const std::unique_ptr<QPrinter> impressora = suporte.NovaImpressora(relatorio.GetNomeDocumento());
    // Qt's painting device sets the page; the printer is Print Support's, in the module.
    QPagedPaintDevice &pagina = *impressora;
    pagina.setPageLayout(
        relatorio.LayoutDaPagina(PapelNaImpressora(relatorio.GetPapel(), suporte.Papeis(*impressora))));
    // The callback holds the report by reference, so it must not be kept after Exibir returns.
    return visualizacao.Exibir(*impressora, [&relatorio](QPagedPaintDevice &destino) {
        PintorRelatorio::Pintar(relatorio, destino);
    });
}

} // namespace zirk::relatorio
