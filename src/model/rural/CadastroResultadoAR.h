#pragma once

#include "model/declaration/NaDeclaracao.h"
#include "model/rural/IRepositorioResultadoAR.h"
#include "model/rural/ResultadoAR.h"

#include <memory>

namespace zirk {

// The result of each set and every line of its computation.
class CadastroResultadoAR
{
public:
    explicit CadastroResultadoAR(std::shared_ptr<IRepositorioResultadoAR> repositorio);

    // The set's result, its `Pais` that of the set.
    ResultadoAR *Recuperar(const IdDeclaracao &id, bool exterior);
    void Salvar(const IdDeclaracao &id, bool exterior) { m_repositorio->Salvar(id, exterior); }

    double CalcularReceitaTotal(const IdDeclaracao &id, bool exterior);
    double CalcularDespesaTotal(const IdDeclaracao &id, bool exterior);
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
    using Linha = double (ResultadoAR::*)(const IdDeclaracao &, bool) const;
    double Calcular(const IdDeclaracao &id, bool exterior, Linha linha);

    std::shared_ptr<IRepositorioResultadoAR> m_repositorio;
};

// The rural result of both sets.
template<> struct NaDeclaracao<CadastroResultadoAR>
{
    static constexpr Modelos Guardada = Modelos::Qualquer;
    static constexpr Modelos Verificada = Modelos::Qualquer;
    static constexpr EtapaVerificacao Etapa = EtapaVerificacao::AtividadeRural;
    static void Salvar(CadastroResultadoAR &cadastro, const IdDeclaracao &id)
    {
        for (bool exterior : {false, true})
            cadastro.Salvar(id, exterior);
    }
    static void Recuperar(CadastroResultadoAR &cadastro, const IdDeclaracao &id)
    {
        for (bool exterior : {false, true})
            cadastro.Recuperar(id, exterior);
    }
    static void Verificar(CadastroResultadoAR &cadastro, const VerificacaoDaParte &v)
    {
        v.NaFicha(ResultadoAR::Ficha, [&] { cadastro.Validar(v.id, v.pendencias); });
    }
};

} // namespace zirk
