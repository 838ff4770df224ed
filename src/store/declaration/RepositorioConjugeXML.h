#pragma once

#include "model/declaration/FamiliaConjuge.h"
#include "model/declaration/IRepositorioContribuinte.h"

#include <memory>

namespace zirk {

// The spouse is stored inside the taxpayer's element: this repository goes through the taxpayer's.
class RepositorioConjugeXML : public IRepositorioConjuge
{
public:
    explicit RepositorioConjugeXML(std::shared_ptr<IRepositorioContribuinte> contribuintes)
        : m_contribuintes(std::move(contribuintes))
    {
    }

    Conjuge *Recuperar(const IdDeclaracao &id) override;
    // Rewrites the whole taxpayer element, with the spouse inside, and the declaration file.
    void Salvar(const IdDeclaracao &id) override;
    bool PodeAbrirDeclaracao(const IdDeclaracao &id) override
    {
        return m_contribuintes->PodeAbrirDeclaracao(id);
    }

private:
    std::shared_ptr<IRepositorioContribuinte> m_contribuintes;
};

} // namespace zirk
