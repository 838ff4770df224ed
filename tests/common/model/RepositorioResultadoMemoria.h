#pragma once

#include "model/rural/IRepositorioResultadoAR.h"

#include <map>
#include <memory>

namespace zirk::teste {

// The results of both sets held at once, each handed the revenue registries, as the store does;
// made without their set, as a result missing from the document is.
class RepositorioResultadoMemoria : public IRepositorioResultadoAR
{
public:
    ResultadoAR *Recuperar(const IdDeclaracao &, bool exterior) override
    {
        auto &resultado = m_resultados[exterior];
        if (!resultado)
            resultado = std::make_unique<ResultadoAR>();
        resultado->SetCadastroReceitasDespesasAR(m_brasil);
        resultado->SetCadastroReceitasDespesasExteriorAR(m_exterior);
        return resultado.get();
    }
    void Salvar(const IdDeclaracao &, bool exterior) override { ++salvamentos[exterior]; }
    void SetCadastroReceitasDespesasAR(CadastroReceitasDespesasAR *cadastro) override { m_brasil = cadastro; }
    void SetCadastroReceitasDespesasExteriorAR(CadastroReceitasDespesasExteriorAR *cadastro) override
    {
        m_exterior = cadastro;
    }

    std::map<bool, int> salvamentos;

private:
    std::map<bool, std::unique_ptr<ResultadoAR>> m_resultados;
    CadastroReceitasDespesasAR *m_brasil = nullptr;
    CadastroReceitasDespesasExteriorAR *m_exterior = nullptr;
};

} // namespace zirk::teste
