#pragma once

#include "facade/IFachadaZirk.h"

#include <memory>

namespace zirk {

// The facade: it holds the set of registries the composition root built and opens the doors on them.
// FabricaZirk makes the program's (FonteDoPrograma); tests and tools make others over a data folder
// of their own with FabricaZirk::MontarFachada.
class FachadaZirk final : public IFachadaZirk
{
public:
    explicit FachadaZirk(std::shared_ptr<const CadastrosDeclaracao> cadastros);
    FachadaZirk(const FachadaZirk &) = delete;
    FachadaZirk &operator=(const FachadaZirk &) = delete;

    void ExcluirDependente(const IdDeclaracao &id, Dependente *dependente) override;
    bool TemValoresReceitasDespesasAR(const IdDeclaracao &id) override;

protected:
    const CadastrosDeclaracao &Cadastros() const override { return *m_cadastros; }

private:
    std::shared_ptr<const CadastrosDeclaracao> m_cadastros;
};

} // namespace zirk
