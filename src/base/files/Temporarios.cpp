#include "base/files/Temporarios.h"
#include "base/files/Abandonados.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <random>
#include <unistd.h>

namespace zirk {

using namespace disco;

namespace {

// A temporary file is named "." + the file's name + Marca + this many random letters and digits: a
// name of the program's own for that one file, which no file of the user's bears by chance.
constexpr std::string_view Marca = ".zirk-";
constexpr size_t LetrasAleatorias = 6;
constexpr std::string_view Letras = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// The random letters of a temporary file's name, drawn by the system in one call: a
// std::random_device made for each name first asks the processor what it offers (cpuid, which a
// virtual machine takes over at a cost of microseconds), and every lock taken makes a name. Where
// the system gives no random bytes, the library's device draws them.
std::string LetrasSorteadas()
{
    unsigned char bytes[LetrasAleatorias];
    if (::getentropy(bytes, sizeof bytes) != 0) {
        std::random_device aleatorio;
        std::uniform_int_distribution<int> sorteio(0, UCHAR_MAX);
        for (unsigned char &byte : bytes)
            byte = static_cast<unsigned char>(sorteio(aleatorio));
    }
    // A name only needs to be hard to guess and seldom taken (the creation refuses one that exists):
    // the slight lean of a byte's remainder toward the first letters does not matter.
    std::string letras;
    for (const unsigned char byte : bytes)
        letras += Letras[byte % Letras.size()];
    return letras;
}

} // namespace

namespace disco {

int CriarTemporario(int pasta, const std::string &nome, std::string &temporario)
{
    RemoverAbandonadosNaPasta(pasta, {nome});
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        temporario = "." + nome + std::string(Marca) + LetrasSorteadas();
        const int fd
            = ::openat(pasta, temporario.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

std::string NomeLivre(const fs::path &arquivo)
{
    const int pasta = ::open(PastaDe(arquivo).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (pasta < 0)
        return {};
    std::string nome;
    const int fd = CriarTemporario(pasta, arquivo.filename().string(), nome);
    const int causa = errno;
    if (fd >= 0) {
        ::close(fd);
        ::unlinkat(pasta, nome.c_str(), 0);
    }
    ::close(pasta);
    errno = causa;
    return fd < 0 ? std::string() : (PastaDe(arquivo) / nome).string();
}

} // namespace disco

bool GravacaoSegura::TemporarioDe(std::string_view nome, std::string_view arquivo)
{
    const size_t prefixo = 1 + arquivo.size() + Marca.size();
    return !arquivo.empty() && nome.size() == prefixo + LetrasAleatorias && nome[0] == '.'
        && nome.substr(1, arquivo.size()) == arquivo && nome.substr(1 + arquivo.size(), Marca.size()) == Marca
        && nome.substr(prefixo).find_first_not_of(Letras) == std::string_view::npos;
}

} // namespace zirk
