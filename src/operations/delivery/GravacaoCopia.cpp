#include "operations/delivery/GravacaoCopia.h"

#include "base/files/GravacaoSegura.h"
#include "base/messages/TMsgErro.h"
#include "base/runtime/Exception.h"
#include "base/text/DataHora.h"
#include "operations/delivery/ConferenciaRecibo.h"
#include "operations/delivery/GeradorTXT.h"

#include <algorithm>
#include <filesystem>

namespace zirk {

namespace {

namespace fs = std::filesystem;

// Never over a file already there.
bool Copiar(const std::string &origem, const std::string &destino)
{
    std::error_code erro;
    return fs::copy_file(origem, fs::path(destino) / fs::path(origem).filename(), fs::copy_options::none,
                         erro)
        && !erro;
}

std::string Transmitida(const IdDeclaracao &id, const TIni &configuracao, const std::string &extensao)
{
    return GeradorTXT::PastaDasTransmitidas(configuracao) + ArquivosEntrega::Nome(id, extensao);
}

} // namespace

bool GravacaoCopia::Gravar(const std::shared_ptr<IFachadaZirk> &fachada, const TIni &configuracao,
                           const TMsgErro &mensagens, Modo modo, const std::vector<IdDeclaracao> &chaves,
                           const std::string &destino, const Progresso &progresso)
{
    GeradorTXT gerador(fachada, configuracao, mensagens);
    bool cancelada = false;
    bool falhou = false;
    for (const IdDeclaracao &id : chaves) {
        if (progresso && !progresso(id)) {
            cancelada = true;
            break;
        }
        if (modo == Modo::UltimaTransmitida)
            falhou = !CopiarTransmitida(id, configuracao, mensagens, destino) || falhou;
        else
            cancelada = gerador.GravarCopiaSeguranca(id, destino);
    }
    if (cancelada) {
        mensagens.MostrarInformacao(Cancelada);
        return false;
    }
    return !falhou;
}

bool GravacaoCopia::CopiarTransmitida(const IdDeclaracao &id, const TIni &configuracao,
                                      const TMsgErro &mensagens, const std::string &destino)
{
    for (const char *extensao : {ArquivosEntrega::ExtensaoEntrega, ArquivosEntrega::ExtensaoRecibo}) {
        const std::string origem = Transmitida(id, configuracao, extensao);
        if (!Copiar(origem, destino)) {
            mensagens.MostrarInformacao(NaoCopiado, {origem});
            return false;
        }
    }
    return true;
}

std::string GravacaoCopia::GuardarDaMemoria(const std::shared_ptr<IFachadaZirk> &fachada,
                                            const TIni &configuracao, const TMsgErro &mensagens,
                                            const IdDeclaracao &id)
{
    const std::string pasta = NovaPastaDeCopia(configuracao);
    GeradorTXT(fachada, configuracao, mensagens).GravarCopiaSeguranca(id, pasta);
    return pasta + ArquivosEntrega::Nome(id, ArquivosEntrega::ExtensaoCopia);
}

// "dd-mm-aaaa_hh-mm-ss", and a number after it when a copy was kept in the same second.
std::string GravacaoCopia::NovaPastaDeCopia(const TIni &configuracao)
{
    const fs::path copias = fs::path(configuracao.GetPastaBase()) / PastaCopias;
    std::error_code erro;
    fs::create_directories(copias, erro);
    std::string momento = DataHora::DataHoraParaTexto(DataHora::Agora());
    std::replace(momento.begin(), momento.end(), '/', '-');
    std::replace(momento.begin(), momento.end(), ':', '-');
    std::replace(momento.begin(), momento.end(), ' ', '_');
    for (int vez = 1;; ++vez) {
        const fs::path pasta = copias / (vez == 1 ? momento : momento + "_" + std::to_string(vez));
        if (fs::create_directory(pasta, erro))
            return pasta.string() + "/";
        if (erro)
            throw EInOutError(GeradorTXT::MeioProtegido
                              + GravacaoSegura::Causa(pasta.string(), erro.value()));
    }
}

bool GravacaoCopia::TemParTransmitido(const IdDeclaracao &id, const TIni &configuracao)
{
    const std::string recibo = Transmitida(id, configuracao, ArquivosEntrega::ExtensaoRecibo);
    return fs::exists(recibo)
        && ConferenciaRecibo::Confere(Transmitida(id, configuracao, ArquivosEntrega::ExtensaoEntrega), recibo,
                                      id, configuracao);
}

} // namespace zirk
