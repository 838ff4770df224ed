/*
 * Writes and deletes files through POSIX calls and reports failure by return value. The writing,
 * renaming and deleting steps first ask one process-wide function, empty until a test sets it, so
 * a simulated refusal takes the same clean-up path as a real one.
 */
#include "model/common/GravacaoSegura.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace zirk {

namespace {

GravacaoSegura::SimuladorFalha &Simulador()
{
    static GravacaoSegura::SimuladorFalha simulador;
    return simulador;
}

bool Falhar(const std::string &caminho, GravacaoSegura::Etapa etapa)
{
    return Simulador() && Simulador()(caminho, etapa);
}

bool EscreverTudo(int fd, std::string_view conteudo)
{
    while (!conteudo.empty()) {
        ssize_t n = ::write(fd, conteudo.data(), conteudo.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        conteudo.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

} // namespace

void GravacaoSegura::DefinirSimuladorFalha(SimuladorFalha simulador)
{
    Simulador() = std::move(simulador);
}

bool GravacaoSegura::GravarArquivo(const std::string &caminho, std::string_view conteudo)
{
    namespace fs = std::filesystem;
    fs::path destino(caminho);
    fs::path pasta = destino.has_parent_path() ? destino.parent_path() : fs::path(".");
    // The temporary file must be in the destination's folder, since a rename replaces a file in
    // one step only within one file system. mkstemp overwrites the X's in `modelo`, which from
    // then on names the real file.
    std::string modelo = (pasta / ("." + destino.filename().string() + ".XXXXXX")).string();
    int fd = ::mkstemp(modelo.data());
    if (fd < 0)
        return false;
    // The content is flushed before the rename, so the final name never points to data still
    // waiting to be written.
    bool ok = !Falhar(caminho, Etapa::Escrita) && EscreverTudo(fd, conteudo) && ::fsync(fd) == 0;
    // close stands first in the condition so that the descriptor is released even after a failed
    // write.
    ok = (::close(fd) == 0) && ok;
    if (ok) {
        // mkstemp creates the file for the owner only; a saved file gets the usual permissions.
        mode_t mascara = ::umask(0);
        ::umask(mascara);
        ::chmod(modelo.c_str(), 0666 & ~mascara);
        ok = !Falhar(caminho, Etapa::Renomeacao) && std::rename(modelo.c_str(), caminho.c_str()) == 0;
    }
    if (!ok) {
        std::remove(modelo.c_str());
        return false;
    }
    // Flushing the folder makes the rename itself durable. A failure here is not reported, because
    // the new file is already in place.
    if (int fdPasta = ::open(pasta.c_str(), O_RDONLY | O_DIRECTORY); fdPasta >= 0) {
        ::fsync(fdPasta);
        ::close(fdPasta);
    }
    return true;
}

bool GravacaoSegura::ExcluirArquivo(const std::string &caminho)
{
    if (Falhar(caminho, Etapa::Exclusao))
        return false;
    std::error_code erro;
    std::filesystem::remove(caminho, erro);
    return !erro;
}

} // namespace zirk
