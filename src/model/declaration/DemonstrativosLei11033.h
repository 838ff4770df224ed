#pragma once

#include "model/capitalgains/CadastroGanhosCapital.h"
#include "model/declaration/IDemonstrativosLei11033.h"
#include "model/variableincome/CadastroRendaVariavel.h"

namespace zirk {

// The two demonstratives answered by their own registries, for whoever assembles the program
// without anything in between. The registries are not owned.
class DemonstrativosLei11033 : public IDemonstrativosLei11033
{
public:
    DemonstrativosLei11033(CadastroGanhosCapital &ganhosCapital, CadastroRendaVariavel &rendaVariavel)
        : m_ganhosCapital(ganhosCapital)
        , m_rendaVariavel(rendaVariavel)
    {
    }

    std::shared_ptr<IIteratorParticipacoesGanhoCapital>
    RecuperarParticipacoes(const IdDeclaracao &id) override
    {
        return m_ganhosCapital.RecuperarParticipacoes(id);
    }
    std::shared_ptr<IIteratorRendaVariavel> RecuperarRendaVariavel(const IdDeclaracao &id) override
    {
        return m_rendaVariavel.Recuperar(id);
    }

private:
    CadastroGanhosCapital &m_ganhosCapital;
    CadastroRendaVariavel &m_rendaVariavel;
};

} // namespace zirk
