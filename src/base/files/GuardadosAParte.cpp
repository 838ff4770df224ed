#include "base/files/GuardadosAParte.h"
#include "base/files/CriacaoExclusiva.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zirk {

using namespace disco;

namespace {

// How many names of a kept form a file may have beside it: the first, then "-2" to this number.
constexpr int MaximoGuardados = 100;

// The `numero`th name of the kept form `extensao` beside the file `nome`.
std::string NomeGuardado(const std::string &nome, std::string_view extensao, int numero)
{
    return nome + std::string(extensao) + (numero == 1 ? std::string() : "-" + std::to_string(numero));
}

} // namespace

namespace disco {

bool NomearGuardado(const Simulador &simulador, int pasta, const fs::path &caminhoPasta,
                    const std::string &temporario, const std::string &nome, std::string_view extensao,
                    std::string &guardado)
{
    for (int numero = 1; numero <= MaximoGuardados; ++numero) {
        const std::string candidato = NomeGuardado(nome, extensao, numero);
        const std::string caminho = (caminhoPasta / candidato).string();
        switch (NomearSemSubstituir(simulador, pasta, temporario, candidato, caminho)) {
        case Nomeacao::Ligada:
            ::unlinkat(pasta, temporario.c_str(), 0);
            [[fallthrough]];
        case Nomeacao::Feita:
            guardado = caminho;
            return true;
        case Nomeacao::Existe:
            continue;
        case Nomeacao::SemMeio:
        case Nomeacao::Falhou:
            return false;
        }
    }
    return false;
}

} // namespace disco

bool GravacaoSegura::Preparado::ReservarAParte()
{
    const fs::path pasta = PastaDe(fs::path(m_destino));
    for (int numero = 1; numero <= MaximoGuardados; ++numero) {
        const std::string nome = NomeGuardado(m_nome, ExtensaoAParte, numero);
        const std::string caminho = (pasta / nome).string();
        // A second name of the file in place: should the exchange take out another's file, it bears its
        // name of its own already, and nothing more is asked of a disk that may be failing by then.
        if (!Falhar(m_simulador, caminho, Etapa::Ligacao)
            && ::linkat(m_pasta, m_nome.c_str(), m_pasta, nome.c_str(), 0) == 0) {
            m_reserva = nome;
            m_reservaLigada = true;
            return true;
        }
        if (errno == EEXIST)
            continue;
        const int fd = Falhar(m_simulador, caminho, Etapa::Escrita)
            ? -1
            : ::openat(m_pasta, nome.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            m_reserva = nome;
            m_reservaLigada = false;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

void GravacaoSegura::Preparado::LargarReserva()
{
    if (!m_reserva.empty())
        ::unlinkat(m_pasta, std::exchange(m_reserva, {}).c_str(), 0);
}

void GravacaoSegura::Preparado::GuardarAParte()
{
    const fs::path pasta = PastaDe(fs::path(m_destino));
    const std::string caminho = (pasta / m_reserva).string();
    struct stat tirado
    {
    }, reservado {};
    // Nobody wrote between the name's making and the exchange: it is the file taken out's already.
    const bool guardado = m_reservaLigada
        && ::fstatat(m_pasta, m_temporario.c_str(), &tirado, AT_SYMLINK_NOFOLLOW) == 0
        && ::fstatat(m_pasta, m_reserva.c_str(), &reservado, AT_SYMLINK_NOFOLLOW) == 0
        && MesmoArquivo(tirado, reservado);
    if (guardado) {
        ::unlinkat(m_pasta, m_temporario.c_str(), 0);
    } else if (Falhar(m_simulador, caminho, Etapa::Renomeacao)
               || ::renameat(m_pasta, m_temporario.c_str(), m_pasta, m_reserva.c_str()) != 0) {
        // Not even the name made for it: the file stays under its temporary name, which is never named to
        // the person, and the name made holds no file of the other's save.
        LargarReserva();
        m_temporario.clear();
        return;
    }
    m_aParte = caminho;
    m_reserva.clear();
    m_temporario.clear();
}

bool GravacaoSegura::GuardadoDe(std::string_view nome, std::string_view arquivo)
{
    if (arquivo.empty() || nome.substr(0, arquivo.size()) != arquivo)
        return false;
    for (const std::string_view extensao : {ExtensaoAParte, ExtensaoAnterior}) {
        std::string_view resto = nome.substr(arquivo.size());
        if (resto.substr(0, extensao.size()) != extensao)
            continue;
        resto.remove_prefix(extensao.size());
        // Nothing more, or "-2" to "-100".
        for (int numero = 2; !resto.empty() && numero <= MaximoGuardados; ++numero)
            if (resto == "-" + std::to_string(numero))
                return true;
        return resto.empty();
    }
    return false;
}

} // namespace zirk
