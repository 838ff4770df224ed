#include "base/files/GravacaoSegura.h"
#include "base/files/LeituraArquivo.h"
#include "base/files/PassosDoDisco.h"
#include "base/files/Temporarios.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

// The writer's plain steps: a file staged and written, renamed, moved away, deleted. The other pieces
// of the safe writer lie beside this file, one each (docs/architecture.md, the base's row).

namespace zirk {

using namespace disco;

GravacaoSegura::GravacaoSegura(SimuladorFalha simulador)
    : m_simulador(std::move(simulador))
{
}

bool GravacaoSegura::LigacaoPermitida(const std::string &caminho, Ligacao ligacao)
{
    std::error_code erro;
    if (ligacao == Ligacao::RecusarComAPasta && fs::is_symlink(PastaDe(fs::path(caminho)), erro)) {
        errno = ELOOP;
        return false;
    }
    if (ligacao == Ligacao::Seguir || !fs::is_symlink(caminho, erro))
        return true;
    if (ligacao == Ligacao::NaPasta) {
        const fs::path pasta = fs::weakly_canonical(PastaDe(fs::path(caminho)), erro);
        const fs::path alvo = fs::weakly_canonical(Resolver(caminho), erro);
        if (!erro && PastaDe(alvo) == pasta)
            return true;
    }
    errno = ELOOP;
    return false;
}

GravacaoSegura::Preparado GravacaoSegura::Preparar(const std::string &caminho, std::string_view conteudo,
                                                   Ligacao ligacao, Descarga descarga) const
{
    return Preparar(caminho, Partes {conteudo}, ligacao, descarga);
}

GravacaoSegura::Preparado GravacaoSegura::PrepararNaPasta(const std::string &caminho,
                                                          const std::string &destino, const Partes &partes,
                                                          Ligacao ligacao, Descarga descarga) const
{
    const std::string nome = fs::path(destino).filename().string();
    const int pasta = AbrirPasta(destino, ligacao == Ligacao::RecusarComAPasta);
    if (pasta < 0)
        return Preparado(destino, errno);
    // Only a regular file is replaced: a folder, a FIFO, a socket or a device in the file's place is
    // no file of the program's, and neither is a link where links are refused.
    struct stat atual
    {
    };
    if (::fstatat(pasta, nome.c_str(), &atual, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(atual.st_mode)
        && !(S_ISLNK(atual.st_mode) && !RecusaLigacoes(ligacao))) {
        ::close(pasta);
        const int causa = S_ISDIR(atual.st_mode) ? EISDIR
            : S_ISLNK(atual.st_mode)             ? ELOOP
                                                 : LeituraArquivo::NaoEArquivoComum;
        return Preparado(destino, causa);
    }
    std::string temporario;
    const int fd = CriarTemporario(pasta, nome, temporario);
    if (fd < 0) {
        const int causa = errno;
        ::close(pasta);
        return Preparado(destino, causa);
    }
    // Locked while this write lives, so that no clean-up takes it for a killed write's.
    const int vigia = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (vigia >= 0)
        ::flock(vigia, LOCK_EX | LOCK_NB);
    if (const int causa
        = Encher(m_simulador, fd, caminho, partes, Permissoes(pasta, nome.c_str(), AT_SYMLINK_NOFOLLOW),
                 descarga == Descarga::Esperar)) {
        ::unlinkat(pasta, temporario.c_str(), 0);
        ::close(pasta);
        if (vigia >= 0)
            ::close(vigia);
        return Preparado(destino, causa);
    }
    return Preparado(destino, pasta, nome, std::move(temporario), m_simulador, descarga, vigia);
}

std::string GravacaoSegura::Juntar(const Partes &partes)
{
    size_t tamanho = 0;
    for (std::string_view parte : partes)
        tamanho += parte.size();
    std::string texto;
    texto.reserve(tamanho);
    for (std::string_view parte : partes)
        texto += parte;
    return texto;
}

GravacaoSegura::Preparado GravacaoSegura::Preparar(const std::string &caminho, const Partes &partes,
                                                   Ligacao ligacao, Descarga descarga) const
{
    // Refused, a link stays as it is; the new file is renamed over the name itself in the folder
    // opened, so a link planted meanwhile is replaced, never written through. Followed, the file
    // written is the one the link names.
    if (RecusaLigacoes(ligacao))
        return PrepararNaPasta(caminho, caminho, partes, ligacao, descarga);
    if (!LigacaoPermitida(caminho, ligacao))
        return Preparado(caminho, ELOOP);
    return PrepararNaPasta(caminho, Resolver(caminho).string(), partes, ligacao, descarga);
}

bool GravacaoSegura::GravarArquivo(const std::string &caminho, std::string_view conteudo,
                                   Ligacao ligacao) const
{
    Preparado novo = Preparar(caminho, conteudo, ligacao);
    return novo.Confirmar();
}

bool GravacaoSegura::Renomear(const std::string &de, const std::string &para) const
{
    if (Falhar(m_simulador, para, Etapa::Renomeacao) || std::rename(de.c_str(), para.c_str()) != 0)
        return false;
    DescarregarPastaDe(m_simulador, PastaDe(fs::path(para)));
    return true;
}

bool GravacaoSegura::Afastar(const std::string &caminho, std::string &afastado) const
{
    if (Falhar(m_simulador, caminho, Etapa::Renomeacao))
        return false;
    afastado = NomeLivre(caminho);
    return !afastado.empty() && std::rename(caminho.c_str(), afastado.c_str()) == 0;
}

bool GravacaoSegura::DescarregarPasta(const std::string &pasta) const
{
    return DescarregarPastaDe(m_simulador, fs::path(pasta));
}

bool GravacaoSegura::ExcluirArquivo(const std::string &caminho) const
{
    if (Falhar(m_simulador, caminho, Etapa::Exclusao))
        return false;
    std::error_code erro;
    fs::remove(caminho, erro);
    if (erro)
        errno = erro.value();
    return !erro;
}

} // namespace zirk
