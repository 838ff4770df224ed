#pragma once

#include "base/files/GravacaoSegura.h"

#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// The single steps on the disk that the safe writer's rooms (GravacaoSegura and the files beside it)
// share, each asked of the test's simulator first. Nothing outside base/files includes it.
namespace zirk::disco {

namespace fs = std::filesystem;
using Simulador = GravacaoSegura::SimuladorFalha;

// True when the test's simulator refuses the step; errno then tells why, as the system would.
bool Falhar(const Simulador &simulador, const std::string &caminho, GravacaoSegura::Etapa etapa);

// A symbolic link is followed to the file it names, so that saving keeps the link.
fs::path Resolver(const std::string &caminho);

// The folder the file lies in (the current one for a bare name).
fs::path PastaDe(const fs::path &arquivo);

// The permissions of a new file: the usual ones, which the user's mask leaves.
mode_t PermissoesDeArquivoNovo();

// The permissions a new version of the file `nome` of the folder `pasta` gets (AT_FDCWD: a path):
// the old file's, or the usual ones for a new file. `opcoes` as fstatat's (AT_SYMLINK_NOFOLLOW).
mode_t Permissoes(int pasta, const char *nome, int opcoes);

// The open file's content, or the open folder's names, flushed to the disk; false (errno set) when
// it could not be. `caminho` is the file's or the folder's name, which the test's simulator is asked
// about.
bool Descarregar(const Simulador &simulador, int fd, const std::string &caminho);

// The same of the folder `pasta`, opened for it.
bool DescarregarPastaDe(const Simulador &simulador, const fs::path &pasta);

// Fills the open file `fd` with the content, flushed to the disk when `descarregar`, gives it the
// permissions `modo` (none for a file made with its own, which matters only while its writer runs),
// and closes it; `caminho` is the name the test's simulator is asked about. 0 when the file is whole;
// otherwise the system's cause, and the caller removes the file.
int Encher(const Simulador &simulador, int fd, const std::string &caminho,
           const GravacaoSegura::Partes &conteudo, std::optional<mode_t> modo, bool descarregar);

// Removes a file of a write that failed, keeping the cause of the failure in errno.
void Descartar(const std::string &arquivo);

// Whether the rule refuses a link in the file's place.
bool RecusaLigacoes(GravacaoSegura::Ligacao ligacao);

// The file's folder opened for the writes in it; with `semLigacao` a link in the folder's place is
// refused (ELOOP). -1 (errno set) when it cannot be opened.
int AbrirPasta(const fs::path &arquivo, bool semLigacao);

// An open file, closed (and its kernel's lock given back) when this goes.
class Aberto
{
public:
    explicit Aberto(int fd)
        : m_fd(fd)
    {
    }
    ~Aberto()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Aberto(const Aberto &) = delete;
    Aberto &operator=(const Aberto &) = delete;
    int Fd() const { return m_fd; }

private:
    int m_fd;
};

// Whether the two are one file, under whatever names.
bool MesmoArquivo(const struct stat &um, const struct stat &outro);

} // namespace zirk::disco
