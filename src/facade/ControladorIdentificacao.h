#pragma once

#include "model/declaration/CadastroContribuintes.h"
#include "model/declaration/FamiliaConjuge.h"
#include "model/tables/CadastroTabelas.h"

#include <memory>

namespace zirk {

// The declarant's record and the reference tables, installed in a facade together in place of its
// own. The spouse's registry is the very object that the spouse's controller holds, so that a spouse
// saved through one is seen by the other. The table registry is held, not owned: it is the one its
// maker hands the facade's other parts too (there is no table registry of the process), and it must
// outlive the controller.
class ControladorIdentificacao
{
public:
    ControladorIdentificacao(std::shared_ptr<CadastroContribuintes> contribuintes, CadastroTabelas &tabelas,
                             std::shared_ptr<CadastroConjuges> conjuges)
        : m_contribuintes(std::move(contribuintes))
        , m_tabelas(tabelas)
        , m_conjuges(std::move(conjuges))
    {
    }

    CadastroContribuintes &Contribuintes() const { return *m_contribuintes; }
    CadastroTabelas &Tabelas() const { return m_tabelas; }

private:
    std::shared_ptr<CadastroContribuintes> m_contribuintes;
    CadastroTabelas &m_tabelas;
    std::shared_ptr<CadastroConjuges> m_conjuges;
};

} // namespace zirk
