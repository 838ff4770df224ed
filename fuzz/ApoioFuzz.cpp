/*
 * Gives a fuzzing process its own temporary folder, plain file helpers and the check that aborts.
 * The first request for the folder creates it with its data and tables folders and the settings
 * file naming them; the other paths are built from it and end in '/', so names can be appended
 * directly.
 */
#include "ApoioFuzz.h"

#include "base/settings/TIni.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace zirk::fuzz {

namespace fs = std::filesystem;

const std::string &PastaTrabalho()
{
    // Never destroyed: the removal at exit still needs the name.
    static const std::string &pasta = *new std::string([] {
        // Memory-backed when the machine has it: every save of the store is flushed to the disk.
        std::error_code semShm;
        fs::path base
            = fs::is_directory("/dev/shm", semShm) ? fs::path("/dev/shm") : fs::temp_directory_path();
        // mkdtemp replaces the X's in place with a unique name and creates the folder, so
        // processes running side by side do not share one.
        std::string modelo = (base / "zirk-fuzz-XXXXXX").string();
        if (!::mkdtemp(modelo.data()))
            std::abort();
        std::string raiz = modelo + "/";
        fs::create_directories(raiz + "Dados");
        fs::create_directories(raiz + "TabelasBase");
        // Uses raiz, not PastaTrabalho(): calling that function again while its static is still
        // being initialised is undefined behaviour.
        EscreverArquivo(raiz + TIni::NomeArquivo,
                        "[DirDados]\r\nDir=" + raiz + "Dados/\r\n[DirTabBases]\r\nDir=" + raiz
                            + "TabelasBase/\r\n");
        // The folder goes when the process ends normally (a crash leaves it for inspection).
        std::atexit([] {
            std::error_code erro;
            fs::remove_all(PastaTrabalho(), erro);
        });
        return raiz;
    }());
    return pasta;
}

std::string DirDados()
{
    return PastaTrabalho() + "Dados/";
}

std::string DirTabelas()
{
    return PastaTrabalho() + "TabelasBase/";
}

void EscreverArquivo(const std::string &caminho, std::string_view conteudo)
{
    std::error_code erro;
    fs::create_directories(fs::path(caminho).parent_path(), erro);
    std::ofstream arquivo(caminho, std::ios::binary | std::ios::trunc);
    arquivo.write(conteudo.data(), static_cast<std::streamsize>(conteudo.size()));
}

// A file that cannot be opened gives an empty text, the same as an empty file.
std::string LerArquivo(const std::string &caminho)
{
    std::ifstream arquivo(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(arquivo), std::istreambuf_iterator<char>()};
}

void EsvaziarPasta(const std::string &pasta)
{
    std::error_code erro;
    // A folder that does not exist yields an iterator already at its end, so nothing happens.
    for (fs::directory_iterator item(pasta, erro), fim; !erro && item != fim; item.increment(erro))
        fs::remove_all(item->path(), erro);
}

void Exigir(bool condicao, const char *oQue)
{
    if (condicao)
        return;
    std::fprintf(stderr, "Falha de ida e volta: %s\n", oQue);
    // abort skips the exit handlers, so the work folder and the input's files remain.
    std::abort();
}

} // namespace zirk::fuzz
