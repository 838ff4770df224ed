/*
 * Decides where a text job goes and builds the output that will take it. AbrirImpressoraPadrao
 * first asks for the default printer; a raw queue gets the job directly, and otherwise the person
 * chooses among the destinations that DestinosBrutos gathers. Abrir then turns the chosen
 * destination into an output object. The outputs for a queue, a text file and the preview do their
 * work only when closed, while a port's device is opened at once.
 */
#include "printing/text/SistemaImpressaoQt.h"

#include "printing/kit/IVisualizacaoImpressao.h"
#include "printing/kit/SuporteImpressao.h"
#include "printing/text/PortasImpressora.h"
#include "printing/text/SaidaArquivoTexto.h"
#include "printing/text/SaidaFilaBruta.h"
#include "printing/text/SaidaVisualizacaoTexto.h"

#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace zirk {

namespace {

// The match is exact, case included: a queue whose make and model differ by one letter counts as
// having a driver.
bool FilaBruta(const std::string &marcaEModelo)
{
    return marcaEModelo == SaidaFilaBruta::ModeloFilaBruta;
}

// A port is offered only where its device is there for this user to write: a machine without the
// port has no such device file.
bool PortaPresente(const char *dispositivo)
{
    struct stat estado
    {
    };
    // The character device test keeps out a regular file that happens to lie at the port's path,
    // which would take the job without printing it.
    return ::stat(dispositivo, &estado) == 0 && S_ISCHR(estado.st_mode) && ::access(dispositivo, W_OK) == 0;
}

} // namespace

SistemaImpressaoQt::SistemaImpressaoQt(NovaVisualizacao novaVisualizacao, EscolhaDestino escolherDestino,
                                       GravacaoSegura disco)
    : m_novaVisualizacao(std::move(novaVisualizacao))
    , m_escolherDestino(std::move(escolherDestino))
    , m_disco(std::move(disco))
{
}

DadosImpressora SistemaImpressaoQt::ImpressoraPadrao()
{
    const relatorio::SuporteImpressao::Impressora padrao
        = relatorio::SuporteImpressao::Modulo().ImpressoraPadrao();
    if (padrao.nome.empty())
        return {};
    return {padrao.nome, padrao.marcaEModelo, ""};
}

std::vector<DestinoTexto> SistemaImpressaoQt::DestinosBrutos()
{
    std::vector<DestinoTexto> destinos;
    for (const auto &impressora : relatorio::SuporteImpressao::Modulo().Impressoras())
        if (FilaBruta(impressora.marcaEModelo))
            destinos.push_back({DestinoTexto::Tipo::Fila, impressora.nome, impressora.nome});
    // The device file is what Abrir later opens and the port's name goes beside it: LPT1 is listed
    // with /dev/lp0.
    for (const PortasImpressora::Porta &porta : PortasImpressora::Todas())
        if (PortaPresente(porta.dispositivo))
            destinos.push_back({DestinoTexto::Tipo::Porta, porta.dispositivo, porta.nome});
    return destinos;
}

std::unique_ptr<ISaidaImpressao> SistemaImpressaoQt::AbrirImpressoraPadrao(TabelaAcentos::Modo acentuacao,
                                                                           const std::string &documento)
{
    const DadosImpressora padrao = ImpressoraPadrao();
    // Without a default printer the driver is empty, which is no raw queue, so the job goes on to
    // the choice below.
    if (FilaBruta(padrao.driver))
        return std::make_unique<SaidaFilaBruta>(padrao.dispositivo);
    // With no chooser installed a default DestinoTexto stands for the choice, and the list of raw
    // destinations is not even gathered.
    const std::optional<DestinoTexto> destino
        = m_escolherDestino ? m_escolherDestino(DestinosBrutos(), documento) : DestinoTexto {};
    // A null output means that the person gave up, not that something failed; callers must test
    // for it before writing.
    if (!destino)
        return nullptr;
    return Abrir(*destino, acentuacao);
}

std::unique_ptr<ISaidaImpressao> SistemaImpressaoQt::Abrir(const DestinoTexto &destino,
                                                           TabelaAcentos::Modo acentuacao)
{
    switch (destino.tipo) {
    case DestinoTexto::Tipo::Arquivo:
        return std::make_unique<SaidaArquivoTexto>(destino.caminho, destino.codificacao, acentuacao, m_disco);
    case DestinoTexto::Tipo::Fila:
        return std::make_unique<SaidaFilaBruta>(destino.caminho);
    case DestinoTexto::Tipo::Porta:
        return AbrirDispositivo(destino.caminho);
    case DestinoTexto::Tipo::Visualizacao:
        break;
    }
    // The preview is built after the switch so that every path returns an output;
    // m_novaVisualizacao must hold a function by then, since calling an empty one throws.
    return std::make_unique<SaidaVisualizacaoTexto>(m_novaVisualizacao(), acentuacao);
}

} // namespace zirk
