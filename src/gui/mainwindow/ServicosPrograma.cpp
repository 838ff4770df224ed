#include "gui/mainwindow/ServicosPrograma.h"

#include "gui/common/ApresentadorMensagensQt.h"
#include "printing/kit/VisualizacaoImpressaoQt.h"
#include "printing/receipt/TfrImpressaoReciboRB.h"
#include "printing/text/SistemaImpressaoQt.h"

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

ServicosPrograma ServicosPrograma::DoPrograma(FonteFachada fachada, TIni configuracao)
{
    return {std::move(fachada),
            std::move(configuracao),
            &ImprimirReciboNaVisualizacao,
            std::make_shared<CatalogoFichas>(),
            std::make_shared<OfertasDeImportacao>(),
            Escolhedores::DoSistema(),
            std::make_shared<ExecucaoImpTexto>(std::make_shared<SistemaImpressaoQt>()),
            TMsgErro(std::make_shared<ApresentadorMensagensQt>())};
}

} // namespace zirk
