#include "store/core/ReservaDeclaracao.h"

#include "model/common/ArgumentoMensagem.h"
#include "model/common/GravacaoSegura.h"
#include "model/common/LeituraArquivo.h"
#include "store/core/ERepositorioXMLError.h"
#include "store/core/TArqTools.h"

#include <cerrno>
#include <filesystem>
#include <set>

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

void ReservaDeclaracao::Abrir(const std::string &dirDados, const std::string &chave)
{
    Resolver(dirDados, chave);
    const std::string reserva = PastaReserva(dirDados, chave);
    std::error_code erro;
    fs::create_directories(reserva, erro);
    if (erro) {
        Descartar(dirDados, chave);
        Recusar(mensagens::xml::ErroGuardandoReserva, reserva, erro.value());
    }
    const auto arquivos = Guardaveis(dirDados, chave);
    std::string registro;
    for (const auto &[arquivo, guardado] : arquivos)
        if (arquivo != arquivos.back().first && Existe(arquivo))
            registro += NomeDe(arquivo) + "\n";
    // The record comes before any second name: a reserve without it holds nothing to put back.
    if (!GravacaoSegura::GravarArquivo(CaminhoRegistro(dirDados, chave), registro)) {
        const int causa = errno;
        Descartar(dirDados, chave);
        Recusar(mensagens::xml::ErroGuardandoReserva, CaminhoRegistro(dirDados, chave), causa);
    }
    for (const auto &[arquivo, guardado] : arquivos) {
        if (Existe(arquivo) && !GravacaoSegura::GuardarCopia(arquivo, guardado)) {
            const int causa = errno;
            // Nothing but second names was made: undoing only takes them and the record away.
            Desfazer(dirDados, chave);
            Recusar(mensagens::xml::ErroGuardandoReserva, arquivo, causa);
        }
    }
}

void ReservaDeclaracao::Confirmar(const std::string &dirDados, const std::string &chave)
{
    const std::string registro = CaminhoRegistro(dirDados, chave);
    if (!GravacaoSegura::ExcluirArquivo(registro))
        Recusar(mensagens::xml::ErroExcluindoArquivo, registro, errno);
    Descartar(dirDados, chave);
}

void ReservaDeclaracao::Desfazer(const std::string &dirDados, const std::string &chave)
{
    const std::string registro = CaminhoRegistro(dirDados, chave);
    std::string existentes;
    if (!LeituraArquivo::LerTudo(registro, existentes))
        Recusar(mensagens::xml::ErroDevolvendoReserva, registro, errno);
    std::set<std::string> existiam;
    for (std::string_view linha : LeituraArquivo::SepararLinhas(existentes))
        existiam.emplace(linha);
    const auto arquivos = Guardaveis(dirDados, chave);
    for (const auto &[arquivo, guardado] : arquivos) {
        if (Existe(guardado)) {
            if (!GravacaoSegura::Renomear(guardado, arquivo))
                Recusar(mensagens::xml::ErroDevolvendoReserva, arquivo, errno);
        } else if (arquivo != arquivos.back().first && !existiam.count(NomeDe(arquivo))) {
            // Made by the operation. A file that existed and has no second name was never touched:
            // the second names are all made before the operation begins.
            if (!GravacaoSegura::ExcluirArquivo(arquivo))
                Recusar(mensagens::xml::ErroExcluindoArquivo, arquivo, errno);
        }
    }
    // Kept until every file is back: a stop before this point is undone again at the next start.
    if (!GravacaoSegura::ExcluirArquivo(registro))
        Recusar(mensagens::xml::ErroExcluindoArquivo, registro, errno);
    Descartar(dirDados, chave);
}

std::vector<std::string> ReservaDeclaracao::Retomar(const std::string &dirDados)
{
    return Retomar(dirDados, TArqTools::LerPastaDados(dirDados).pastas);
}

std::vector<std::string> ReservaDeclaracao::Retomar(const std::string &dirDados,
                                                    const std::vector<std::string> &pastas)
{
    std::vector<std::string> desfeitas;
    for (const std::string &chave : pastas)
        if (Resolver(dirDados, chave))
            desfeitas.push_back(chave);
    return desfeitas;
}

bool ReservaDeclaracao::Resolver(const std::string &dirDados, const std::string &chave)
{
    std::error_code erro;
    if (!fs::is_directory(PastaReserva(dirDados, chave), erro))
        return false;
    if (Existe(CaminhoRegistro(dirDados, chave))) {
        Desfazer(dirDados, chave);
        return true;
    }
    Descartar(dirDados, chave);
    return false;
}

void ReservaDeclaracao::Descartar(const std::string &dirDados, const std::string &chave)
{
    std::error_code erro;
    fs::remove_all(PastaReserva(dirDados, chave), erro);
    // Never recursive: a folder that still holds other files stays where it is.
    if (TArqTools::ObterArquivoDeclaracaoExistente(IdDeclaracao(chave), dirDados).empty())
        fs::remove(dirDados + chave, erro);
}

} // namespace zirk
