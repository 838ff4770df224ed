#include "base/files/CriacaoExclusiva.h"
#include "base/files/Temporarios.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace zirk {

using namespace disco;

namespace {

// On a medium that gives a name by neither a link nor a rename that refuses to replace: the file created
// under its name, by the creation that fails when the name exists, and written after; `identidade` gets
// its identity. Nothing is left behind when it fails.
GravacaoSegura::Criacao CriarEEscrever(const Simulador &simulador, int pasta, const std::string &nome,
                                       const std::string &caminho, std::string_view conteudo,
                                       GravacaoSegura::Identidade &identidade)
{
    const int fd = ::openat(pasta, nome.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno == EEXIST ? GravacaoSegura::Criacao::Existe : GravacaoSegura::Criacao::Falhou;
    struct stat dados
    {
    };
    ::fstat(fd, &dados);
    identidade = {dados.st_dev, dados.st_ino};
    if (const int causa = Encher(simulador, fd, caminho, {conteudo}, std::nullopt, false)) {
        ::unlinkat(pasta, nome.c_str(), 0);
        errno = causa;
        return GravacaoSegura::Criacao::Falhou;
    }
    return GravacaoSegura::Criacao::Criado;
}

} // namespace

namespace disco {

Nomeacao NomearSemSubstituir(const Simulador &simulador, int pasta, const std::string &temporario,
                             const std::string &nome, const std::string &caminho)
{
    if (!Falhar(simulador, caminho, GravacaoSegura::Etapa::Ligacao)) {
        if (::linkat(pasta, temporario.c_str(), pasta, nome.c_str(), 0) == 0)
            return Nomeacao::Ligada;
        if (errno == EEXIST) {
            // Over a network file system, a link that was made but whose answer was lost is told as a name
            // taken: the temporary file then bears two names.
            struct stat dados
            {
            };
            const bool ligada = ::fstatat(pasta, temporario.c_str(), &dados, AT_SYMLINK_NOFOLLOW) == 0
                && dados.st_nlink == 2;
            errno = EEXIST;
            return ligada ? Nomeacao::Ligada : Nomeacao::Existe;
        }
    }
    if (Falhar(simulador, caminho, GravacaoSegura::Etapa::Renomeacao))
        return Nomeacao::Falhou;
    if (::renameat2(pasta, temporario.c_str(), pasta, nome.c_str(), RENAME_NOREPLACE) == 0)
        return Nomeacao::Feita;
    switch (errno) {
    case EEXIST:
        return Nomeacao::Existe;
    case EINVAL:
    case ENOSYS:
    case ENOTSUP:
        return Nomeacao::SemMeio;
    default:
        return Nomeacao::Falhou;
    }
}

} // namespace disco

GravacaoSegura::Criacao GravacaoSegura::CriarExclusivo(const std::string &caminho, std::string_view conteudo,
                                                       Identidade *criado) const
{
    const fs::path arquivo(caminho);
    const std::string nome = arquivo.filename().string();
    const int pasta = AbrirPasta(arquivo, false);
    if (pasta < 0)
        return Criacao::Falhou;
    std::string temporario;
    const int fd = CriarTemporario(pasta, nome, temporario);
    if (fd < 0) {
        const int causa = errno;
        ::close(pasta);
        errno = causa;
        return Criacao::Falhou;
    }
    struct stat dados
    {
    };
    ::fstat(fd, &dados);
    Identidade identidade {dados.st_dev, dados.st_ino};
    Criacao criacao = Criacao::Falhou;
    bool nomeado = false;
    if (const int causa = Encher(m_simulador, fd, caminho, {conteudo}, PermissoesDeArquivoNovo(), false)) {
        errno = causa;
    } else {
        switch (NomearSemSubstituir(m_simulador, pasta, temporario, nome, caminho)) {
        case Nomeacao::Feita:
            criacao = Criacao::Criado;
            nomeado = true;
            break;
        case Nomeacao::Ligada:
            criacao = Criacao::Criado;
            break;
        case Nomeacao::Existe:
            criacao = Criacao::Existe;
            break;
        case Nomeacao::SemMeio:
            criacao = CriarEEscrever(m_simulador, pasta, nome, caminho, conteudo, identidade);
            break;
        case Nomeacao::Falhou:
            break;
        }
    }
    const int causa = errno;
    if (!nomeado)
        ::unlinkat(pasta, temporario.c_str(), 0);
    ::close(pasta);
    errno = causa;
    if (criacao == Criacao::Criado && criado)
        *criado = identidade;
    return criacao;
}

} // namespace zirk
