#pragma once

#include "facade/Controlador.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/CadastroDependentes.h"

#include <memory>

namespace zirk {

// The dependants' list; the two counts of education payments per person come from the declaration
// of the complete model, which the declarations' registry hands out.
class ControladorDependente : public Controlador<CadastroDependentes>
{
public:
    ControladorDependente(std::shared_ptr<CadastroDependentes> dependentes,
                          std::shared_ptr<CadastroDeclaracoes> declaracoes)
        : Controlador(std::move(dependentes))
        , m_declaracoes(std::move(declaracoes))
    {
    }

    int ContarDependentesComInstrucao(const IdDeclaracao &id)
    {
        return m_declaracoes->ContarDependentesComInstrucao(id);
    }
    int ContarAlimentandosComInstrucao(const IdDeclaracao &id)
    {
        return m_declaracoes->ContarAlimentandosComInstrucao(id);
    }

private:
    std::shared_ptr<CadastroDeclaracoes> m_declaracoes;
};

} // namespace zirk
