#include "gui/mainwindow/ServicosPrograma.h"

#include "gui/printing/TfrDestinoTexto.h"
#include "printing/common/ArquivoPdf.h"
#include "printing/kit/VisualizacaoImpressaoQt.h"
#include "printing/receipt/TfrImpressaoReciboRB.h"
#include "printing/text/SistemaImpressaoQt.h"

#include <QApplication>

#include <filesystem>
#include <utility>

namespace zirk {

namespace {

// "&Imprimir Recibo" after a delivery prints the graphic receipt of the delivered file through the
// print preview, which sends it to a printer or to a PDF file as every report of the program, on the
// program's disk.
ServicosPrograma::ImpressaoRecibo ImpressaoNaVisualizacao(const GravacaoSegura &disco)
{
    return [disco](const std::string &cpf, const std::string &arquivo, QWidget *pai) {
        relatorio::VisualizacaoImpressaoQt visualizacao(pai, ArquivoPdf::Gravacao(disco));
        const std::filesystem::path caminho(arquivo);
        return TfrImpressaoReciboRB::ImprimirRecibo(cpf, caminho.parent_path().string() + "/",
                                                    caminho.filename().string(), visualizacao);
    };
}

// The text prints go where the person chooses (TfrDestinoTexto): to the print preview over the window in
// use, as the reports do, and from there to a printer or a PDF file on the program's disk; to a text
// file on that disk; or to a printer that takes text as it is.
SistemaImpressaoQt::NovaVisualizacao VisualizacaoDoTexto(const GravacaoSegura &disco)
{
    return [disco]() -> std::unique_ptr<relatorio::IVisualizacaoImpressao> {
        return std::make_unique<relatorio::VisualizacaoImpressaoQt>(QApplication::activeWindow(),
                                                                    ArquivoPdf::Gravacao(disco));
    };
}

} // namespace

ServicosPrograma ServicosPrograma::DoPrograma(FonteFachada fachada, TIni configuracao, TMsgErro mensagens,
                                              TecladoDoPrograma &teclado)
{
    const GravacaoSegura disco = configuracao.Disco();
    ImpressaoRecibo imprimirRecibo = ImpressaoNaVisualizacao(disco);
    return {std::move(fachada),
            std::move(configuracao),
            std::move(imprimirRecibo),
            std::make_shared<CatalogoFichas>(),
            std::make_shared<OfertasDeImportacao>(),
            Escolhedores::DoSistema(),
            std::make_shared<ExecucaoImpTexto>(std::make_shared<SistemaImpressaoQt>(
                VisualizacaoDoTexto(disco), TfrDestinoTexto::DoPrograma(mensagens), disco)),
            std::move(mensagens),
            &teclado};
}

} // namespace zirk
