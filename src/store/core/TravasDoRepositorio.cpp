#include "store/core/TravasDoRepositorio.h"

#include "base/files/GravacaoSegura.h"
#include "base/messages/ArgumentoMensagem.h"
#include "store/core/ArquivosLidos.h"
#include "store/core/ERepositorioXMLError.h"
#include "store/core/ReservaDeclaracao.h"
#include "store/core/TArqTools.h"

#include <cerrno>
#include <filesystem>
#include <utility>

namespace zirk {

namespace {

std::string BloqueioImpossivel(const std::string &pasta, int causa)
{
    return FormatadorMensagem::Formatar(mensagens::xml::BloqueioImpossivel,
                                        {pasta + "/" + TravaDeclaracao::NomeArquivo})
        + GravacaoSegura::Causa("", causa);
}

} // namespace

TravasDoRepositorio::TravasDoRepositorio(std::string dirDados, const GravacaoSegura &disco)
    : m_dirDados(std::move(dirDados))
    , m_disco(disco)
{
}

std::string TravasDoRepositorio::PastaDe(const std::string &chave) const
{
    return m_dirDados + chave;
}

void TravasDoRepositorio::TravarDeclaracao(const std::string &chave)
{
    const std::string pasta = PastaDe(chave);
    if (pasta == m_pastaTravada)
        return;
    const std::optional<TravaDeclaracao::Posse> posse = Tomar(pasta);
    m_causaSemTrava = posse ? 0 : errno;
    DestravarDeclaracao();
    if (posse) {
        m_travas[pasta] = *posse;
        m_pastaTravada = pasta;
    }
}

void TravasDoRepositorio::DestravarDeclaracao()
{
    Soltar(std::exchange(m_pastaTravada, {}));
}

bool TravasDoRepositorio::TemTravaDeclaracao(const std::string &chave) const
{
    return PastaDe(chave) == m_pastaTravada;
}

std::optional<TravaDeclaracao::Posse> TravasDoRepositorio::Tomar(const std::string &pasta)
{
    const auto tida = m_travas.find(pasta);
    if (tida != m_travas.end()) {
        if (TravaDeclaracao::Mantida(pasta, tida->second))
            return tida->second;
        // Deleted, moved away or written over: what bears its name now is not this program's to remove.
        m_travas.erase(tida);
    }
    return TravaDeclaracao::Adquirir(m_disco, pasta);
}

void TravasDoRepositorio::Soltar(const std::string &pasta)
{
    // The lock of a running operation's reserve stays until the reserve is gone, and the open
    // declaration's until it is closed.
    if (pasta.empty() || pasta == m_pastaTravada || pasta == m_pastaReservada)
        return;
    const auto tida = m_travas.find(pasta);
    if (tida == m_travas.end())
        return;
    TravaDeclaracao::Liberar(pasta, tida->second);
    m_travas.erase(tida);
}

void TravasDoRepositorio::ExigirParaGravar(const std::string &chave, const ArquivosLidos &lidos)
{
    const std::string pasta = PastaDe(chave);
    if (pasta == m_pastaTravada && TravaDeclaracao::Mantida(pasta, m_travas.at(pasta))) {
        // Held all along: only a hand that ignores the lock changed the files meanwhile.
        if (const std::string alterado = lidos.AlteradoPorOutro(); !alterado.empty())
            ERepositorioXMLError::RecusarAlterado(alterado);
        return;
    }
    // Never held (the folder took no lock at the opening), or no longer: its file was deleted, moved
    // away or written over, and another program may have opened the declaration without seeing it. It is
    // taken as at an opening, and then the files must still be the ones this program read or wrote.
    if (pasta == m_pastaTravada)
        m_pastaTravada.clear();
    std::optional<TravaDeclaracao::Posse> posse;
    try {
        posse = Tomar(pasta);
    } catch (const ERepositorioXMLError &recusa) {
        ERepositorioXMLError::RecusarGravacao(recusa.what()); // another program holds it now
    }
    if (!posse)
        ERepositorioXMLError::RecusarGravacao(BloqueioImpossivel(pasta, errno));
    m_travas[pasta] = *posse;
    // Another program may have opened the declaration and saved it while this one held no lock: what
    // this one holds in memory is then older than the files, and is not written over them.
    if (const std::string alterado = lidos.AlteradoPorOutro(); !alterado.empty()) {
        Soltar(pasta);
        ERepositorioXMLError::RecusarAlterado(alterado);
    }
    m_pastaTravada = pasta;
}

void TravasDoRepositorio::TravarReserva(const std::string &chave)
{
    namespace fs = std::filesystem;
    const std::string pasta = PastaDe(chave);
    const std::string reserva = ReservaDeclaracao::PastaReserva(m_dirDados, chave);
    // The reserve folder comes before the lock: a program stopped before its lock is whole leaves a
    // reserve, which the next start settles, the lock and an empty folder included.
    std::error_code erro;
    const bool nova = !fs::exists(fs::symlink_status(reserva, erro));
    TArqTools::CriarPasta(m_dirDados, chave + "/" + ReservaDeclaracao::NomePasta, erro);
    auto desistir = [&] {
        if (nova)
            fs::remove(reserva, erro);
        ReservaDeclaracao::RemoverPastaVazia(m_dirDados, chave);
    };
    if (erro) {
        const int causa = erro.value();
        desistir();
        throw ERepositorioXMLError(
            FormatadorMensagem::Formatar(mensagens::xml::ErroGuardandoReserva, {reserva})
            + GravacaoSegura::Causa("", causa));
    }
    std::optional<TravaDeclaracao::Posse> posse;
    try {
        posse = Tomar(pasta);
    } catch (...) {
        desistir(); // another program's lock: nothing of it is touched
        throw;
    }
    if (!posse) {
        const int causa = errno;
        desistir();
        throw ERepositorioXMLError(BloqueioImpossivel(pasta, causa));
    }
    m_travas[pasta] = *posse;
    m_pastaReservada = pasta;
}

void TravasDoRepositorio::DestravarReserva()
{
    const std::string pasta = std::exchange(m_pastaReservada, {});
    if (pasta.empty() || pasta == m_pastaTravada)
        return;
    Soltar(pasta);
    ReservaDeclaracao::RemoverPastaVazia(m_dirDados, std::filesystem::path(pasta).filename().string());
}

bool TravasDoRepositorio::EhReservaPropria(const std::string &chave) const
{
    return PastaDe(chave) == m_pastaReservada;
}

} // namespace zirk
