#include "gui/ServicosPrograma.h"

#include "printing/kit/VisualizacaoImpressaoQt.h"
#include "printing/receipt/TfrImpressaoReciboRB.h"

#include <filesystem>
#include <utility>

namespace zirk {

namespace {

// "&Imprimir Recibo" after a delivery prints the graphic receipt of the delivered file through the
// print preview.
void ImprimirReciboNaVisualizacao(const std::string &cpf, const std::string &arquivo, QWidget *pai)
{
    relatorio::VisualizacaoImpressaoQt visualizacao(pai);
    const std::filesystem::path caminho(arquivo);
    TfrImpressaoReciboRB::ImprimirRecibo(cpf, caminho.parent_path().string() + "/",
                                         caminho.filename().string(), visualizacao);
}

} // namespace

ServicosPrograma ServicosPrograma::DoPrograma(FonteFachada fachada)
{
    return {std::move(fachada), &ImprimirReciboNaVisualizacao, std::make_shared<CatalogoFichas>(),
            std::make_shared<OfertasDeImportacao>()};
}

} // namespace zirk
