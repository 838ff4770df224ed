#include "base/files/CriacaoExclusiva.h"
#include "base/files/GravacaoSegura.h"
#include "base/files/LeituraArquivo.h"
#include "base/files/PassosDoDisco.h"
#include "base/files/Temporarios.h"
#include "base/files/Travas.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

// The write that replaces only the file its writer read (Preparado::ConfirmarConferindo): the exchange of
// names and its way back, and the rename under the kernel's lock where the medium exchanges no names.

namespace zirk {

using namespace disco;

namespace {

// The file of the open folder `pasta` named `nome`, open for reading; -1 (errno set) when there is none.
int AbrirParaConferir(int pasta, const std::string &nome)
{
    return ::openat(pasta, nome.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
}

// Hands `conferir` the file the name holds (-1 when none); its answer.
bool Conferir(const GravacaoSegura::Preparado::Conferencia &conferir, int pasta, const std::string &nome)
{
    const int fd = AbrirParaConferir(pasta, nome);
    if (fd < 0 && errno != ENOENT)
        return false;
    const bool aceito = conferir(fd);
    if (fd >= 0)
        ::close(fd);
    return aceito;
}

bool SemTroca(int erro)
{
    return erro == EINVAL || erro == ENOSYS || erro == ENOTSUP;
}

// A FUSE medium carries no kernel's lock to another computer.
bool DiscoFuse(int pasta)
{
    struct statfs dados
    {
    };
    return ::fstatfs(pasta, &dados) == 0 && static_cast<unsigned long>(dados.f_type) == 0x65735546;
}

} // namespace

bool GravacaoSegura::Preparado::ConfirmarConferindo(const Conferencia &conferir, Pasta pasta)
{
    if (m_temporario.empty()) {
        errno = m_erro;
        return false;
    }
    if (Falhar(m_simulador, m_destino, Etapa::Renomeacao) || !Nomear(conferir)) {
        m_erro = errno;
        // The content is in the file's place all the same: its name is made to last.
        if (m_erro == OutroAParte || m_erro == OutroPerdido)
            Concluir(pasta);
        errno = m_erro;
        return false;
    }
    Concluir(pasta);
    return true;
}

int GravacaoSegura::Preparado::TravarLugar() const
{
    // The name may change hands while this one waits: the lock is taken again on the file bearing it,
    // a bounded number of times.
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        struct stat antes
        {
        };
        if (::fstatat(m_pasta, m_nome.c_str(), &antes, AT_SYMLINK_NOFOLLOW) != 0)
            return -1;
        // What is no regular file is never opened here (a device woken, a FIFO): the check refuses it.
        if (!S_ISREG(antes.st_mode)) {
            errno = LeituraArquivo::NaoEArquivoComum;
            return -1;
        }
        // Open for writing, which a share asks of a file to be locked; a file this user may only read is
        // locked for reading, as a local disk does.
        int fd = ::openat(m_pasta, m_nome.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
        if (fd < 0 && errno != ENOENT)
            fd = AbrirParaConferir(m_pasta, m_nome);
        if (fd < 0)
            return -1;
        switch (TravarAberto(m_simulador, fd, m_destino)) {
        case Travamento::Ocupada:
            ::close(fd);
            errno = TravaOcupada;
            return -1;
        case Travamento::SemTravas:
            return fd;
        case Travamento::Obtida:
            break;
        }
        struct stat aberto
        {
        }, agora {};
        if (::fstat(fd, &aberto) == 0 && ::fstatat(m_pasta, m_nome.c_str(), &agora, AT_SYMLINK_NOFOLLOW) == 0
            && MesmoArquivo(aberto, agora))
            return fd;
        ::close(fd);
    }
    errno = TravaOcupada;
    return -1;
}

bool GravacaoSegura::Preparado::Nomear(const Conferencia &conferir)
{
    struct stat conteudo
    {
    };
    if (::fstatat(m_pasta, m_temporario.c_str(), &conteudo, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    // Held from the check until the replacement. What cannot be locked (a link or what is no regular
    // file in the name, a file that cannot be opened) is checked as it is found.
    const Aberto lugar(TravarLugar());
    if (lugar.Fd() < 0 && (errno == TravaOcupada || errno == ENOENT))
        return errno == ENOENT && NomearSemArquivo(conferir);
    // What the exchange takes out may be another's save: the name it would be kept under is made first,
    // or nothing is exchanged.
    if (!ReservarAParte()) {
        errno = SemNomeAParte;
        return false;
    }
    if (!Falhar(m_simulador, m_destino, Etapa::Troca)
        && ::renameat2(m_pasta, m_temporario.c_str(), m_pasta, m_nome.c_str(), RENAME_EXCHANGE) == 0) {
        // The temporary name now holds what bore the file's name: the file read, or another's.
        if (!Conferir(conferir, m_pasta, m_temporario)) {
            Devolver({conteudo.st_dev, conteudo.st_ino});
            return false;
        }
        // The name made goes first: a kill between the two leaves only a temporary file.
        LargarReserva();
        ::unlinkat(m_pasta, m_temporario.c_str(), 0);
        m_temporario.clear();
        return true;
    }
    const int causa = errno;
    LargarReserva();
    errno = causa;
    if (errno == ENOENT)
        return NomearSemArquivo(conferir);
    if (!SemTroca(errno))
        return false;
    // A medium that exchanges no names: the file in place, under its lock since before it is looked
    // at, is replaced by a plain rename.
    if (!(lugar.Fd() >= 0 ? conferir(lugar.Fd()) : Conferir(conferir, m_pasta, m_nome))) {
        errno = OutroNoLugar;
        return false;
    }
    if (Falhar(m_simulador, m_destino, Etapa::Renomeacao)
        || ::renameat(m_pasta, m_temporario.c_str(), m_pasta, m_nome.c_str()) != 0)
        return false;
    m_temporario.clear();
    return true;
}

bool GravacaoSegura::Preparado::NomearSemArquivo(const Conferencia &conferir)
{
    // No file bears the name: the content takes it only while none does.
    if (!conferir(-1)) {
        errno = OutroNoLugar;
        return false;
    }
    switch (NomearSemSubstituir(m_simulador, m_pasta, m_temporario, m_nome, m_destino)) {
    case Nomeacao::Ligada:
        ::unlinkat(m_pasta, m_temporario.c_str(), 0);
        m_temporario.clear();
        return true;
    case Nomeacao::Feita:
        m_temporario.clear();
        return true;
    case Nomeacao::Existe:
        errno = OutroNoLugar;
        return false;
    case Nomeacao::SemMeio:
        // A medium that gives a name by neither way: a plain rename, the moment before it left open.
        if (::renameat(m_pasta, m_temporario.c_str(), m_pasta, m_nome.c_str()) != 0)
            return false;
        m_temporario.clear();
        return true;
    case Nomeacao::Falhou:
        break;
    }
    return false;
}

void GravacaoSegura::Preparado::Devolver(const Identidade &conteudo)
{
    // The file taken out goes back to its name; the content, back under the temporary name, is removed
    // as a staged content is.
    const bool devolvido = !Falhar(m_simulador, m_destino, Etapa::Devolucao)
        && (::renameat2(m_pasta, m_temporario.c_str(), m_pasta, m_nome.c_str(), RENAME_EXCHANGE) == 0
            || (errno == ENOENT
                && ::renameat2(m_pasta, m_temporario.c_str(), m_pasta, m_nome.c_str(), RENAME_NOREPLACE)
                    == 0));
    if (!devolvido) {
        // The content stays in the file's place; the other file, under the temporary name, must not be
        // taken for one: it is kept aside, whole, under a name of its own.
        struct stat nome
        {
        };
        const bool conteudoNoLugar = ::fstatat(m_pasta, m_nome.c_str(), &nome, AT_SYMLINK_NOFOLLOW) == 0
            && Identidade {nome.st_dev, nome.st_ino} == conteudo;
        GuardarAParte();
        errno = !conteudoNoLugar ? OutroNoLugar : m_aParte.empty() ? OutroPerdido : OutroAParte;
        return;
    }
    // Should the name have changed hands again meanwhile (a third writer, which follows no lock), what
    // comes back is not the content: it is kept aside rather than deleted.
    struct stat voltou
    {
    };
    if (::fstatat(m_pasta, m_temporario.c_str(), &voltou, AT_SYMLINK_NOFOLLOW) == 0
        && !(Identidade {voltou.st_dev, voltou.st_ino} == conteudo))
        GuardarAParte();
    LargarReserva();
    errno = OutroNoLugar;
}

GravacaoSegura::Protecao GravacaoSegura::ProtecaoDe(const std::string &arquivo) const
{
    // Tried on two temporary files of the file's own, made and removed again.
    const fs::path caminho(arquivo);
    const std::string nome = caminho.filename().string();
    const int pasta = AbrirPasta(caminho, false);
    if (pasta < 0)
        return Protecao::Troca; // nothing is written there
    std::string um, outro;
    const Aberto primeiro(CriarTemporario(pasta, nome, um));
    const Aberto segundo(primeiro.Fd() < 0 ? -1 : CriarTemporario(pasta, nome, outro));
    Protecao protecao = Protecao::Troca; // a folder that takes no file has nothing to protect
    if (segundo.Fd() >= 0) {
        if (!Falhar(m_simulador, arquivo, Etapa::Troca)
            && ::renameat2(pasta, um.c_str(), pasta, outro.c_str(), RENAME_EXCHANGE) == 0)
            protecao = Protecao::Troca;
        else if (TravarAberto(m_simulador, primeiro.Fd(), arquivo) == Travamento::Obtida && !DiscoFuse(pasta))
            protecao = Protecao::Trava;
        else
            protecao = Protecao::Nenhuma;
    }
    for (const std::string &temporario : {um, outro})
        if (!temporario.empty())
            ::unlinkat(pasta, temporario.c_str(), 0);
    ::close(pasta);
    return protecao;
}

} // namespace zirk
