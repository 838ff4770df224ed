#include "printing/kit/SaidaImpressora.h"

#include "printing/kit/IVisualizacaoImpressao.h"
#include "printing/kit/PintorRelatorio.h"
#include "printing/kit/Relatorio.h"

#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include <vector>

namespace zirk::relatorio {

namespace {

QPageSize PapelNaImpressora(const Papel &papel, const QPrinter &impressora)
{
    const QList<QPageSize> tamanhos = QPrinterInfo(impressora).supportedPageSizes();
    std::vector<std::string> nomes;
    for (const QPageSize &tamanho : tamanhos) {
        nomes.push_back(tamanho.name().toStdString());
    }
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
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setDocName(QString::fromStdString(relatorio.GetNomeDocumento()));
    impressora.setPageLayout(relatorio.LayoutDaPagina(PapelNaImpressora(relatorio.GetPapel(), impressora)));
    return visualizacao.Exibir(
        impressora, [&relatorio](QPrinter &destino) { PintorRelatorio::Pintar(relatorio, destino); });
}

} // namespace zirk::relatorio
