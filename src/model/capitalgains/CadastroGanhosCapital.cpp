/*
 * Saves the three asset lists in a fixed order; the transports are not among them and need their
 * own SalvarTransportes call.
 */
#include "model/capitalgains/CadastroGanhosCapital.h"

namespace zirk {

CadastroGanhosCapital::CadastroGanhosCapital(std::shared_ptr<IRepositorioGanhosCapital> repositorio)
    : m_repositorio(std::move(repositorio))
{
}

void CadastroGanhosCapital::SalvarBens(const IdDeclaracao &id)
{
    m_repositorio->SalvarBensImoveis(id);
    m_repositorio->SalvarBensMoveis(id);
    m_repositorio->SalvarParticipacoes(id);
}

} // namespace zirk
