#include "operations/declarations/TransacaoDeclaracao.h"

#include "model/declaration/Declaracao.h"

namespace zirk {

TransacaoDeclaracao::TransacaoDeclaracao(IFachadaZirk &fachada, const IdDeclaracao &id)
    : m_fachada(fachada)
    , m_id(id)
    , m_reserva(id.GetIDDeclaracao() + SufixoReserva)
{
    m_fachada.LimparReferenciasRepositorio(m_id);
    m_existia = m_fachada.PodeAbrirDeclaracao(m_id);
    if (m_existia)
        m_fachada.CopiarRepositorios(m_id, m_reserva);
}

TransacaoDeclaracao::~TransacaoDeclaracao()
{
    if (m_encerrada)
        return;
    try {
        Desfazer();
    } catch (...) {
        // the operation's own failure is the one the user is told; the copy stays under its key
    }
}

void TransacaoDeclaracao::Confirmar()
{
    m_encerrada = true;
    if (m_existia)
        RemoverReserva();
}

void TransacaoDeclaracao::Desfazer()
{
    m_encerrada = true;
    m_fachada.LimparReferenciasRepositorio(m_id);
    if (!m_existia) {
        m_fachada.ExcluirDeclaracao(m_id);
        m_fachada.LimparReferenciasRepositorio(m_id);
        return;
    }
    m_fachada.CopiarRepositorios(m_reserva, m_id);
    m_fachada.LimparReferenciasRepositorio(m_id);
    // The copy brought back the documents; the index entry follows the key they hold.
    Declaracao *declaracao = m_fachada.RecuperarDeclaracao(m_id);
    m_fachada.SalvarDeclaracao(declaracao->GetIdDeclaracao());
    m_fachada.LimparReferenciasRepositorio(m_id);
    RemoverReserva();
}

void TransacaoDeclaracao::RemoverReserva() noexcept
{
    try {
        m_fachada.ExcluirDeclaracao(m_reserva);
        m_fachada.LimparReferenciasRepositorio(m_id);
    } catch (...) {
        // a copy left behind costs nothing but its place; the user's declaration is what counts
    }
}

} // namespace zirk
