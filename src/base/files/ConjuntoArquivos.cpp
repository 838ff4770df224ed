#include "base/files/GravacaoSegura.h"
#include "base/files/GuardadosAParte.h"
#include "base/files/PassosDoDisco.h"
#include "base/files/SegundosNomes.h"
#include "base/files/Temporarios.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

// The files written together (GravacaoSegura::GravarConjunto): all in place, or the old ones back.

namespace zirk {

using namespace disco;

bool GravacaoSegura::GravarConjunto(const Arquivos &arquivos, std::string &falhou, Ligacao ligacao,
                                    std::string *guardado) const
{
    if (guardado)
        guardado->clear();
    std::vector<Preparado> novos;
    for (const auto &[caminho, conteudo] : arquivos) {
        novos.push_back(Preparar(caminho, conteudo, ligacao));
        if (!novos.back()) {
            falhou = caminho;
            errno = novos.back().Erro();
            return false;
        }
    }
    // The old files keep a second name (or a copy) until the whole set is in place, to be put back
    // otherwise, each held under its lock until then (SegundoNomeTravado).
    struct Antigo
    {
        std::string arquivo;
        std::string segundo; // empty when the file did not exist
        std::unique_ptr<Aberto> vigia;
    };
    std::vector<Antigo> antigos;
    auto esquecerAntigos = [&](size_t desde) {
        for (size_t j = desde; j < antigos.size(); ++j)
            if (!antigos[j].segundo.empty())
                ::unlink(antigos[j].segundo.c_str());
    };
    for (size_t i = 0; i < novos.size(); ++i) {
        Antigo antigo {novos[i].Destino(), {}, nullptr};
        std::error_code erro;
        if (fs::exists(antigo.arquivo, erro)) {
            antigo.segundo = NomeLivre(antigo.arquivo);
            const int vigia = antigo.segundo.empty()
                ? -1
                : SegundoNomeTravado(m_simulador, antigo.arquivo, antigo.segundo);
            if (vigia < 0) {
                const int causa = errno;
                falhou = arquivos[i].first;
                esquecerAntigos(0);
                errno = causa;
                return false;
            }
            antigo.vigia = std::make_unique<Aberto>(vigia);
        }
        antigos.push_back(std::move(antigo));
    }
    // Files that did not exist before are removed again; the others get their old content back. One
    // the disk will not give its name back must not stay under its second name, which a clean-up takes
    // once this program has ended: it is kept under a name of its own, which `falhou` and `guardado` tell.
    auto devolver = [&](size_t ate) {
        bool todos = true;
        for (size_t j = 0; j < ate; ++j) {
            Antigo &antigo = antigos[j];
            if (antigo.segundo.empty()) {
                ::unlink(antigo.arquivo.c_str());
                continue;
            }
            if (!Falhar(m_simulador, antigo.arquivo, Etapa::Devolucao)
                && std::rename(antigo.segundo.c_str(), antigo.arquivo.c_str()) == 0) {
                antigo.segundo.clear();
                continue;
            }
            std::string onde;
            const fs::path pasta = PastaDe(fs::path(antigo.arquivo));
            const Aberto aberta(::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            if (aberta.Fd() >= 0)
                NomearGuardado(m_simulador, aberta.Fd(), pasta, fs::path(antigo.segundo).filename().string(),
                               fs::path(antigo.arquivo).filename().string(), ExtensaoAnterior, onde);
            if (todos) {
                falhou = arquivos[j].first;
                if (guardado)
                    *guardado = onde;
            }
            todos = false;
            antigo.segundo.clear();
        }
        return todos;
    };
    for (size_t i = 0; i < novos.size(); ++i) {
        if (!novos[i].Confirmar()) {
            falhou = arquivos[i].first;
            const int causa = errno;
            const bool devolvidos = devolver(i);
            esquecerAntigos(i);
            errno = devolvidos ? causa : ConjuntoMisturado;
            return false;
        }
    }
    esquecerAntigos(0);
    return true;
}

} // namespace zirk
