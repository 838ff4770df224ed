/*
 * Makes backup copies in two ways: Gravar walks a list of keys into a folder given by the caller,
 * and GuardarDaMemoria keeps one declaration in a folder named after the current time. Backup
 * files are written through GeradorTXT, while transmitted pairs are copied byte for byte from the
 * transmitted folder. GuardarDaMemoria first settles the parent folder, then clears leftovers,
 * then makes the new folder, and that order matters because the clearing removes empty copy
 * folders. NovaPastaDeCopia and PastaDeCopia must agree on the name's form, or leftovers would no
 * longer be recognised.
 */
#include "operations/delivery/GravacaoCopia.h"

#include "base/files/GravacaoSegura.h"
#include "base/messages/TMsgErro.h"
#include "base/runtime/Exception.h"
#include "base/text/DataHora.h"
#include "operations/delivery/ConferenciaRecibo.h"
#include "operations/delivery/GeradorTXT.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace zirk {

namespace {

namespace fs = std::filesystem;

// Never over a file already there.
bool Copiar(const std::string &origem, const std::string &destino)
{
    // With copy_options::none, a file of the same name in the destination is reported through
    // erro, so it gives false just as a missing source does.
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
        // An empty progresso means no callback; the test keeps it from being called, which would
        // raise bad_function_call.
        if (progresso && !progresso(id)) {
            cancelada = true;
            break;
        }
        // The copy stands on the left of || so that it still runs after an earlier failure. One
        // failed pair makes the final result false without stopping the remaining keys.
        if (modo == Modo::UltimaTransmitida)
            falhou = !CopiarTransmitida(id, configuracao, mensagens, destino) || falhou;
        else
            cancelada = gerador.GravarCopiaSeguranca(id, destino);
    }
    // Cancellation is looked at before failure, so a cancelled run shows its message even when a
    // pair also failed. An empty list of keys reaches the end and returns true.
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
    const fs::path copias = PastaDasCopias(configuracao);
    // Must run before the new folder is made: that folder is still empty and bears the copies'
    // form, so the clearing would take it away.
    RemoverRestos(copias);
    const std::string pasta = NovaPastaDeCopia(copias);
    try {
        // The returned bool can be ignored: the folder is new, so no earlier copy is found there
        // and the overwrite question is not asked.
        GeradorTXT(fachada, configuracao, mensagens).GravarCopiaSeguranca(id, pasta);
    } catch (...) {
        // A copy that could not be written (a full disk) leaves no folder of its own behind: the write
        // took its temporary file with it, and a folder that holds anything else stays.
        std::error_code erro;
        // remove, unlike remove_all, deletes a folder only when it is empty. Its own error goes
        // into erro so that the write's exception is the one rethrown.
        fs::remove(pasta, erro);
        throw;
    }
    return pasta + ArquivosEntrega::Nome(id, ArquivosEntrega::ExtensaoCopia);
}

fs::path GravacaoCopia::PastaDasCopias(const TIni &configuracao)
{
    const fs::path copias = fs::path(configuracao.GetPastaBase()) / PastaCopias;
    std::error_code erro;
    fs::create_directory(copias, erro);
    // The program's own folder, never a link to another place: the copies hold a person's declaration.
    const fs::file_status estado = fs::symlink_status(copias, erro);
    // symlink_status describes the entry itself without following it. The link test comes before
    // the folder test because a link is not a directory by that status and would otherwise be told
    // as a plain file.
    if (!erro && fs::is_symlink(estado))
        throw EInOutError(TMsgErro::FmtMsgErr(CopiasEhLigacao, {copias.string()}));
    if (!erro && !fs::is_directory(estado))
        throw EInOutError(TMsgErro::FmtMsgErr(CopiasNaoEhPasta, {copias.string()}));
    if (erro)
        throw EInOutError(GeradorTXT::MeioProtegido + GravacaoSegura::Causa(copias.string(), erro.value()));
    return copias;
}

// "dd-mm-aaaa_hh-mm-ss", and a number after it when a copy was kept in the same second.
std::string GravacaoCopia::NovaPastaDeCopia(const fs::path &copias)
{
    // The '/' would split the name into nested folders, so 05/03/2024 10:20:30 becomes
    // 05-03-2024_10-20-30.
    std::string momento = DataHora::DataHoraParaTexto(DataHora::Agora());
    std::replace(momento.begin(), momento.end(), '/', '-');
    std::replace(momento.begin(), momento.end(), ':', '-');
    std::replace(momento.begin(), momento.end(), ' ', '_');
    for (int vez = 1;; ++vez) {
        const fs::path pasta = copias / (vez == 1 ? momento : momento + "_" + std::to_string(vez));
        std::error_code erro;
        // Creating the folder is also the test for its existence: false without an error means it
        // was already there, and the next number is tried, so a second copy in that second ends in
        // "_2". A real error raises instead of looping forever.
        if (fs::create_directory(pasta, erro))
            return pasta.string() + "/";
        if (erro)
            throw EInOutError(GeradorTXT::MeioProtegido
                              + GravacaoSegura::Causa(pasta.string(), erro.value()));
    }
}

void GravacaoCopia::RemoverRestos(const fs::path &copias)
{
    // What a copy killed while it was written left (its temporary file, the folder made for it), and
    // only that: the folders of the copies' own form, the temporary files of their copies' names.
    std::error_code erro;
    for (fs::directory_iterator item(copias, erro), fim; !erro && item != fim; item.increment(erro)) {
        std::error_code e;
        // The link test is needed as well because is_directory follows links, and a link to a
        // folder elsewhere would otherwise be entered and cleared.
        if (item->is_symlink(e) || !item->is_directory(e) || !PastaDeCopia(item->path().filename().string()))
            continue;
        std::vector<std::string> copiasDaPasta;
        for (fs::directory_iterator arquivo(item->path(), e), ultimo; !e && arquivo != ultimo;
             arquivo.increment(e)) {
            const std::string nome = arquivo->path().filename().string();
            const size_t marca = nome.rfind(".zirk-");
            if (nome.size() > 1 && nome[0] == '.' && marca != std::string::npos) {
                // Takes what lies between the leading dot and the last ".zirk-": in ".a.zirk-b"
                // the mark is at 2, giving "a". TemporarioDe then confirms that the whole name is
                // a temporary of that copy, and the extension limits the list to backups.
                const std::string copia = nome.substr(1, marca - 1);
                if (GravacaoSegura::TemporarioDe(nome, copia)
                    && copia.ends_with(ArquivosEntrega::ExtensaoCopia))
                    copiasDaPasta.push_back(copia);
            }
        }
        GravacaoSegura::RemoverTemporariosAbandonados(item->path().string(), copiasDaPasta);
        fs::remove(item->path(), e); // only when left empty
    }
}

bool GravacaoCopia::PastaDeCopia(const std::string &nome)
{
    // dd-mm-aaaa_hh-mm-ss, then _n or nothing.
    const std::string forma = "00-00-0000_00-00-00";
    if (nome.size() < forma.size())
        return false;
    for (size_t i = 0; i < nome.size(); ++i) {
        // The form covers the first 19 characters, where '0' stands for any digit. Position 19
        // must be '_' and later ones digits, so "05-03-2024_10-20-30_2" is accepted.
        const char esperado = i < forma.size() ? forma[i] : (i == forma.size() ? '_' : '0');
        const bool digito = nome[i] >= '0' && nome[i] <= '9';
        if (esperado == '0' ? !digito : nome[i] != esperado)
            return false;
    }
    // Refuses a name of exactly 20 characters, which would end in '_' with no number after it.
    return nome.size() != forma.size() + 1;
}

bool GravacaoCopia::TemParTransmitido(const IdDeclaracao &id, const TIni &configuracao)
{
    const std::string recibo = Transmitida(id, configuracao, ArquivosEntrega::ExtensaoRecibo);
    // The receipt's existence is tested first, so a key never transmitted costs no file
    // validation.
    return fs::exists(recibo)
        && ConferenciaRecibo::Confere(Transmitida(id, configuracao, ArquivosEntrega::ExtensaoEntrega), recibo,
                                      id, configuracao);
}

} // namespace zirk
