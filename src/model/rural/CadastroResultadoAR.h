#pragma once

#include "model/kit/NaDeclaracao.h"
#include "model/rural/IRepositorioResultadoAR.h"
#include "model/rural/ResultadoAR.h"

#include <memory>

namespace zirk {

class CadastroReceitasDespesasAR;
class CadastroReceitasDespesasExteriorAR;

// The result of each set and every line of its computation, worked out afresh on every call from the
// typed values of the set's result and the revenue and expenses of the set: the months of Brasil, the
// countries of Exterior.
class CadastroResultadoAR
{
public:
    CadastroResultadoAR(std::shared_ptr<IRepositorioResultadoAR> repositorio,
                        std::shared_ptr<CadastroReceitasDespesasAR> receitasBrasil,
                        std::shared_ptr<CadastroReceitasDespesasExteriorAR> receitasExterior);

    // The set's result, its `Pais` that of the set.
    ResultadoAR *Recuperar(const IdDeclaracao &id, bool exterior);
    void Salvar(const IdDeclaracao &id, bool exterior) { m_repositorio->Salvar(id, exterior); }

    // The lines of the result, in the order of the sheet. Only Resultado I of the set Exterior and the
    // arbitration of the set Brasil are cut to cents.
    double CalcularReceitaTotal(const IdDeclaracao &id, bool exterior);
    double CalcularDespesaTotal(const IdDeclaracao &id, bool exterior);
    // The sum of the countries' dollar results; 0 for the set Brasil.
    double CalcularResultadoIDolar(const IdDeclaracao &id, bool exterior);
    double CalcularResultadoI(const IdDeclaracao &id, bool exterior);
    double CalcularResultadoAposCompensacao(const IdDeclaracao &id, bool exterior);
    double CalcularOpcaoArbitramento(const IdDeclaracao &id, bool exterior);
    double CalcularResultadoTributavel(const IdDeclaracao &id, bool exterior);
    double CalcularPrejuizoACompensar(const IdDeclaracao &id, bool exterior);
    double CalcularResultadoNaoTributavel(const IdDeclaracao &id, bool exterior);
    // The exempt part of both sets, Brasil plus Exterior: what the exempt incomes carry over.
    double CalcularResultadoNaoTributavelTotal(const IdDeclaracao &id);

    // The result of Brasil, then that of Exterior.
    void Validar(const IdDeclaracao &id, ListaPendencias &pendencias);

private:
    std::shared_ptr<IRepositorioResultadoAR> m_repositorio;
    std::shared_ptr<CadastroReceitasDespesasAR> m_receitasBrasil;
    std::shared_ptr<CadastroReceitasDespesasExteriorAR> m_receitasExterior;
};

// The rural result of both sets.
template<>
struct NaDeclaracao<CadastroResultadoAR>
    : VerificadaNaFicha<Modelos::Qualquer, EtapaVerificacao::AtividadeRural, ResultadoAR::Ficha>
{
};

} // namespace zirk
