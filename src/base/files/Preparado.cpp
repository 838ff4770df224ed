/*
 * Puts a staged file in its final place by a rename, or removes it when the object goes
 * unconfirmed. A non-empty m_temporario means there is still something to commit or clean up: the
 * constructor that takes an errno leaves it empty, and Confirmar then reports that errno. The
 * object owns the folder and m_vigia descriptors and closes them after a successful rename or on
 * destruction.
 */
#include "base/files/GravacaoSegura.h"
#include "base/files/PassosDoDisco.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

// A file's new content staged under a temporary name beside it, until it takes the file's place.

namespace zirk {

using namespace disco;

GravacaoSegura::Preparado::Preparado(std::string destino, int erro)
    : m_destino(std::move(destino))
    , m_erro(erro)
{
}

GravacaoSegura::Preparado::Preparado(std::string destino, int pasta, std::string nome, std::string temporario,
                                     SimuladorFalha simulador, Descarga descarga, int vigia)
    : m_destino(std::move(destino))
    , m_temporario(std::move(temporario))
    , m_erro(0)
    , m_pasta(pasta)
    , m_nome(std::move(nome))
    , m_simulador(std::move(simulador))
    , m_descarga(descarga)
    , m_vigia(vigia)
{
}

// The name and both descriptors are exchanged rather than merely moved, so that the source's
// destructor neither removes the staged file nor closes what now belongs here.
GravacaoSegura::Preparado::Preparado(Preparado &&outro) noexcept
    : m_destino(std::move(outro.m_destino))
    , m_temporario(std::exchange(outro.m_temporario, {}))
    , m_erro(outro.m_erro)
    , m_pasta(std::exchange(outro.m_pasta, -1))
    , m_nome(std::move(outro.m_nome))
    , m_simulador(std::move(outro.m_simulador))
    , m_descarga(outro.m_descarga)
    , m_vigia(std::exchange(outro.m_vigia, -1))
    , m_aParte(std::move(outro.m_aParte))
    , m_reserva(std::exchange(outro.m_reserva, {}))
    , m_reservaLigada(outro.m_reservaLigada)
{
}

GravacaoSegura::Preparado::~Preparado()
{
    // This must come before FecharPasta, since the name is relative to m_pasta.
    if (!m_temporario.empty())
        ::unlinkat(m_pasta, m_temporario.c_str(), 0);
    LargarReserva();
    FecharPasta();
}

void GravacaoSegura::Preparado::FecharPasta()
{
    // Setting -1 lets the destructor call this again after Concluir without closing a reused
    // descriptor number.
    if (m_pasta >= 0)
        ::close(std::exchange(m_pasta, -1));
    if (m_vigia >= 0)
        ::close(std::exchange(m_vigia, -1));
}

bool GravacaoSegura::Preparado::Confirmar(Pasta pasta)
{
    if (m_temporario.empty()) {
        errno = m_erro;
        return false;
    }
    // Both names are relative to the open folder, so the rename stays in it even if its path
    // changes. After a failure the temporary file remains, for another try or for the destructor.
    if (Falhar(m_simulador, m_destino, Etapa::Renomeacao)
        || ::renameat(m_pasta, m_temporario.c_str(), m_pasta, m_nome.c_str()) != 0) {
        m_erro = errno;
        return false;
    }
    // The name no longer belongs to this object, and the destructor must not unlink it.
    m_temporario.clear();
    Concluir(pasta);
    return true;
}

void GravacaoSegura::Preparado::Concluir(Pasta pasta)
{
    // The file is in place either way: a folder that could not be flushed is not the write's failure.
    if (m_descarga == Descarga::Esperar && pasta == Pasta::Descarregar)
        Descarregar(m_simulador, m_pasta, PastaDe(fs::path(m_destino)).string());
    FecharPasta();
}

} // namespace zirk
