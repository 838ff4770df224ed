#include "store/core/ReservaDeclaracao.h"

#include "base/files/GravacaoSegura.h"
#include "base/files/LeituraArquivo.h"
#include "base/messages/ArgumentoMensagem.h"
#include "store/core/ERepositorioXMLError.h"
#include "store/core/TArqTools.h"
#include "store/core/TravaDeclaracao.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <set>
#include <sstream>
#include <sys/stat.h>

namespace zirk {

namespace {

namespace fs = std::filesystem;

bool Existe(const std::string &caminho)
{
    std::error_code erro;
    return fs::exists(fs::symlink_status(caminho, erro));
}

std::string NomeDe(const std::string &caminho)
{
    return fs::path(caminho).filename().string();
}

[[noreturn]] void Recusar(const char *mensagem, const std::string &arquivo, int causa)
{
    throw ERepositorioXMLError(FormatadorMensagem::Formatar(mensagem, {arquivo})
                               + GravacaoSegura::Causa("", causa));
}

std::string CaminhoRegistro(const std::string &dirDados, const std::string &chave)
{
    return ReservaDeclaracao::PastaReserva(dirDados, chave) + "/" + ReservaDeclaracao::NomeRegistro;
}

// The file's own entry, a link not followed; false when there is none.
bool Entrada(const std::string &caminho, struct stat &dados)
{
    return ::lstat(caminho.c_str(), &dados) == 0;
}

[[noreturn]] void Danificada(const std::string &arquivo, const char *defeito)
{
    throw ERepositorioXMLError(
        FormatadorMensagem::Formatar(mensagens::xml::ReservaDanificada, {arquivo + ": " + defeito}));
}

} // namespace

std::string ReservaDeclaracao::PastaReserva(const std::string &dirDados, const std::string &chave)
{
    return dirDados + chave + "/" + NomePasta;
}

std::vector<std::pair<std::string, std::string>> ReservaDeclaracao::Guardaveis(const std::string &dirDados,
                                                                               const std::string &chave)
{
    const IdDeclaracao id(chave);
    const std::string reserva = PastaReserva(dirDados, chave) + "/";
    std::vector<std::pair<std::string, std::string>> arquivos;
    for (const std::string &arquivo : {TArqTools::ObterNomeArquivoDeclaracao(id, dirDados),
                                       TArqTools::ObterNomeArquivoGanhosCapital(id, dirDados),
                                       TArqTools::ObterNomeArquivoVariacaoCambial(id, dirDados),
                                       TArqTools::ObterNomeArquivoIndice(dirDados)})
        arquivos.emplace_back(arquivo, reserva + NomeDe(arquivo));
    return arquivos;
}

void ReservaDeclaracao::ConferirGuardaveis(const std::string &dirDados, const std::string &chave)
{
    for (const auto &[arquivo, guardado] : Guardaveis(dirDados, chave)) {
        struct stat dados
        {
        };
        // Its second name would be the link: the undo would put a link in the file's place.
        if (Entrada(arquivo, dados) && S_ISLNK(dados.st_mode))
            Recusar(mensagens::xml::ErroGuardandoReserva, arquivo, ELOOP);
    }
}

void ReservaDeclaracao::Abrir(const GravacaoSegura &disco, const std::string &dirDados,
                              const std::string &chave, const DevolucaoIndice &devolver)
{
    Resolver(disco, dirDados, chave, devolver);
    ConferirGuardaveis(dirDados, chave);
    const std::string reserva = PastaReserva(dirDados, chave);
    std::error_code erro;
    if (!TArqTools::CriarPasta(dirDados, chave + "/" + NomePasta, erro)) {
        Descartar(dirDados, chave);
        Recusar(mensagens::xml::ErroGuardandoReserva, reserva, erro.value());
    }
    const auto arquivos = Guardaveis(dirDados, chave);
    // Each file with its size and its file number: a second name is the same file (or a copy of its
    // size), and a file never touched keeps its number.
    std::string registro;
    for (const auto &[arquivo, guardado] : arquivos) {
        struct stat dados
        {
        };
        if (!Entrada(arquivo, dados))
            continue;
        if (S_ISLNK(dados.st_mode)) {
            // Planted since it was looked at.
            Descartar(dirDados, chave);
            Recusar(mensagens::xml::ErroGuardandoReserva, arquivo, ELOOP);
        }
        registro += NomeDe(arquivo) + " " + std::to_string(dados.st_size) + " " + std::to_string(dados.st_ino)
            + "\n";
    }
    registro += std::string(FimRegistro) + "\n";
    // The record comes before any second name: a reserve without it holds nothing to put back.
    GravacaoSegura::Preparado novo = disco.Preparar(CaminhoRegistro(dirDados, chave), registro,
                                                    GravacaoSegura::Ligacao::RecusarComAPasta);
    if (!novo || !novo.Confirmar(GravacaoSegura::Preparado::Pasta::Adiar)) {
        const int causa = errno;
        Descartar(dirDados, chave);
        Recusar(mensagens::xml::ErroGuardandoReserva, CaminhoRegistro(dirDados, chave), causa);
    }
    for (const auto &[arquivo, guardado] : arquivos) {
        if (Existe(arquivo) && !disco.GuardarCopia(arquivo, guardado)) {
            const int causa = errno;
            // Nothing but second names was made: undoing only takes them and the record away.
            Desfazer(disco, dirDados, chave, {});
            Recusar(mensagens::xml::ErroGuardandoReserva, arquivo, causa);
        }
    }
    // The record's name and the second names reach the disk in one flush of the reserve folder, before
    // the operation replaces anything. A crash before it leaves the files untouched, so whatever part of
    // the reserve survives reads as whole: a record with second names missing names files that are
    // still the ones recorded, and second names without the record are removed at the next start.
    if (!disco.DescarregarPasta(reserva)) {
        const int causa = errno;
        Desfazer(disco, dirDados, chave, {});
        Recusar(mensagens::xml::ErroGuardandoReserva, reserva, causa);
    }
}

void ReservaDeclaracao::Confirmar(const GravacaoSegura &disco, const std::string &dirDados,
                                  const std::string &chave)
{
    const std::string registro = CaminhoRegistro(dirDados, chave);
    if (!disco.ExcluirArquivo(registro))
        Recusar(mensagens::xml::ErroExcluindoArquivo, registro, errno);
    // The record's removal reaches the disk before the operation is told done: a record that came back
    // after a crash would have the next start undo an operation reported as finished, and any change
    // saved since. The record is gone either way, so a folder that cannot be flushed fails nothing.
    disco.DescarregarPasta(PastaReserva(dirDados, chave));
    Descartar(dirDados, chave);
}

std::vector<ReservaDeclaracao::Existente> ReservaDeclaracao::LerRegistro(const std::string &dirDados,
                                                                         const std::string &chave)
{
    const std::string pasta = PastaReserva(dirDados, chave);
    const std::string registro = CaminhoRegistro(dirDados, chave);
    struct stat dados
    {
    };
    // Only the declaration's own folder: a link would move in files from anywhere.
    if (!Entrada(pasta, dados) || !S_ISDIR(dados.st_mode))
        Danificada(pasta, "não é uma pasta");
    if (!Entrada(registro, dados) || !S_ISREG(dados.st_mode))
        Danificada(registro, "não é um arquivo");
    std::string conteudo;
    if (!LeituraArquivo::LerTudo(registro, conteudo, LeituraArquivo::Ligacao::Recusar,
                                 TamanhoMaximoRegistro)) {
        if (errno == LeituraArquivo::GrandeDemais)
            Danificada(registro, GravacaoSegura::Motivo(errno).c_str());
        Recusar(mensagens::xml::ErroDevolvendoReserva, registro, errno);
    }
    std::vector<std::string_view> linhas = LeituraArquivo::SepararLinhas(conteudo);
    const bool inteiro = !linhas.empty() && linhas.back() == FimRegistro;
    // A record of names only (an older program's) is taken as it stands, unless it is empty: an empty
    // record would delete the declaration's files.
    if (inteiro)
        linhas.pop_back();
    else if (linhas.empty())
        Danificada(registro, "registro vazio");
    std::set<std::string> guardaveis;
    for (const auto &[arquivo, guardado] : Guardaveis(dirDados, chave))
        guardaveis.insert(NomeDe(arquivo));
    std::vector<Existente> existentes;
    for (std::string_view linha : linhas) {
        std::istringstream campos {std::string(linha)};
        Existente existente;
        long long numero = -1;
        campos >> existente.nome;
        if (inteiro && !(campos >> existente.tamanho >> numero))
            Danificada(registro, "registro ilegível");
        if (!guardaveis.count(existente.nome))
            Danificada(registro, "registro ilegível");
        const std::string guardado = pasta + "/" + existente.nome;
        const std::string arquivo = dirDados
            + (existente.nome == NomeDe(TArqTools::ObterNomeArquivoIndice(dirDados))
                   ? existente.nome
                   : chave + "/" + existente.nome);
        if (Entrada(guardado, dados)) {
            if (!S_ISREG(dados.st_mode))
                Danificada(guardado, "não é um arquivo");
            if (inteiro && dados.st_size != existente.tamanho)
                Danificada(guardado, "tamanho diferente do guardado");
        } else if (inteiro) {
            // The second names are all made before the operation begins: a file without one was
            // never touched, and is still the file recorded.
            if (!Entrada(arquivo, dados) || !S_ISREG(dados.st_mode)
                || static_cast<long long>(dados.st_ino) != numero || dados.st_size != existente.tamanho)
                Danificada(guardado, "arquivo guardado ausente");
        }
        existentes.push_back(std::move(existente));
    }
    // A whole record names every second name made: any other was put there by someone else.
    for (const std::string &nome : guardaveis) {
        const bool registrado = std::any_of(existentes.begin(), existentes.end(),
                                            [&](const Existente &e) { return e.nome == nome; });
        if (inteiro && !registrado && Existe(pasta + "/" + nome))
            Danificada(pasta + "/" + nome, "arquivo fora do registro");
    }
    return existentes;
}

void ReservaDeclaracao::Desfazer(const GravacaoSegura &disco, const std::string &dirDados,
                                 const std::string &chave, const DevolucaoIndice &devolver)
{
    const std::string registro = CaminhoRegistro(dirDados, chave);
    // Everything is checked before the first file moves.
    std::set<std::string> existiam;
    for (const Existente &existente : LerRegistro(dirDados, chave))
        existiam.insert(existente.nome);
    auto arquivos = Guardaveis(dirDados, chave);
    // The index is every program's: its second name is read for this declaration's entry, never put
    // back over what the others wrote since.
    const auto [indice, indiceGuardado] = arquivos.back();
    arquivos.pop_back();
    for (const auto &[arquivo, guardado] : arquivos) {
        if (Existe(guardado)) {
            if (!disco.Renomear(guardado, arquivo))
                Recusar(mensagens::xml::ErroDevolvendoReserva, arquivo, errno);
        } else if (!existiam.count(NomeDe(arquivo))) {
            // Made by the operation. A file that existed and has no second name was never touched:
            // the second names are all made before the operation begins.
            if (!disco.ExcluirArquivo(arquivo))
                Recusar(mensagens::xml::ErroExcluindoArquivo, arquivo, errno);
        }
    }
    // An index that existed and has no second name was never touched by the operation.
    const bool indiceExistia = existiam.count(NomeDe(indice)) > 0;
    if (devolver && (Existe(indiceGuardado) || !indiceExistia))
        devolver(chave, indiceExistia ? indiceGuardado : std::string());
    // Kept until every file is back: a stop before this point is undone again at the next start.
    if (!disco.ExcluirArquivo(registro))
        Recusar(mensagens::xml::ErroExcluindoArquivo, registro, errno);
    Descartar(dirDados, chave);
}

std::vector<ReservaDeclaracao::Retomada> ReservaDeclaracao::Retomar(const GravacaoSegura &disco,
                                                                    const std::string &dirDados,
                                                                    const DevolucaoIndice &devolver)
{
    return Retomar(disco, dirDados, TArqTools::LerPastaDados(dirDados).pastas, devolver);
}

std::vector<ReservaDeclaracao::Retomada> ReservaDeclaracao::Retomar(const GravacaoSegura &disco,
                                                                    const std::string &dirDados,
                                                                    const std::vector<std::string> &pastas,
                                                                    const DevolucaoIndice &devolver)
{
    std::vector<Retomada> retomadas;
    for (const std::string &chave : pastas) {
        if (!Existe(PastaReserva(dirDados, chave)))
            continue;
        const std::string pasta = dirDados + chave;
        const bool pendente = Pendente(dirDados, chave);
        std::optional<TravaDeclaracao::Posse> travada;
        try {
            // A live operation of another program holds it: its reserve is its own to settle.
            travada = TravaDeclaracao::Adquirir(disco, pasta);
        } catch (const ERepositorioXMLError &falha) {
            if (pendente)
                retomadas.push_back({chave, Retomada::Situacao::EmUso, falha.what()});
            continue;
        }
        try {
            if (Resolver(disco, dirDados, chave, devolver))
                retomadas.push_back({chave, Retomada::Situacao::Desfeita, ""});
        } catch (const ERepositorioXMLError &falha) {
            retomadas.push_back({chave, Retomada::Situacao::NaoDesfeita, falha.what()});
        }
        if (travada) {
            TravaDeclaracao::Liberar(pasta, *travada);
            RemoverPastaVazia(dirDados, chave);
        }
    }
    return retomadas;
}

bool ReservaDeclaracao::Pendente(const std::string &dirDados, const std::string &chave)
{
    return Existe(CaminhoRegistro(dirDados, chave));
}

bool ReservaDeclaracao::Resolver(const GravacaoSegura &disco, const std::string &dirDados,
                                 const std::string &chave, const DevolucaoIndice &devolver)
{
    if (!Existe(PastaReserva(dirDados, chave)))
        return false;
    if (Pendente(dirDados, chave)) {
        Desfazer(disco, dirDados, chave, devolver);
        return true;
    }
    Descartar(dirDados, chave);
    return false;
}

void ReservaDeclaracao::Descartar(const std::string &dirDados, const std::string &chave)
{
    std::error_code erro;
    fs::remove_all(PastaReserva(dirDados, chave), erro);
    RemoverPastaVazia(dirDados, chave);
}

void ReservaDeclaracao::RemoverPastaVazia(const std::string &dirDados, const std::string &chave)
{
    std::error_code erro;
    // Never recursive: a folder that still holds other files (a lock) stays where it is, and a link in
    // the folder's place is left as it was found.
    if (TArqTools::ObterArquivoDeclaracaoExistente(IdDeclaracao(chave), dirDados).empty()
        && !TArqTools::PastaEhLigacao(chave, dirDados))
        fs::remove(dirDados + chave, erro);
}

} // namespace zirk
