#include "model/rural/CadastroResultadoAR.h"

#include "model/rural/AtividadeRural.h"

namespace zirk {

CadastroResultadoAR::CadastroResultadoAR(std::shared_ptr<IRepositorioResultadoAR> repositorio)
    : m_repositorio(std::move(repositorio))
{
}

ResultadoAR *CadastroResultadoAR::Recuperar(const IdDeclaracao &id, bool exterior)
{
    // A result read without its set, or not read at all, still computes and files its issues as the
    // set it belongs to: Resultado I of Exterior depends on it.
    ResultadoAR *resultado = m_repositorio->Recuperar(id, exterior);
    resultado->SetPais(AtividadeRural::Pais(exterior));
    return resultado;
}

double CadastroResultadoAR::Calcular(const IdDeclaracao &id, bool exterior, Linha linha)
{
    return (Recuperar(id, exterior)->*linha)(id, exterior);
}

double CadastroResultadoAR::CalcularReceitaTotal(const IdDeclaracao &id, bool exterior)
{
    return Calcular(id, exterior, &ResultadoAR::CalcularReceitaTotal);
}

double CadastroResultadoAR::CalcularDespesaTotal(const IdDeclaracao &id, bool exterior)
{
    return Calcular(id, exterior, &ResultadoAR::CalcularDespesaTotal);
}

double CadastroResultadoAR::CalcularResultadoI(const IdDeclaracao &id, bool exterior)
{
    return Calcular(id, exterior, &ResultadoAR::CalcularResultadoI);
}

double CadastroResultadoAR::CalcularResultadoAposCompensacao(const IdDeclaracao &id, bool exterior)
{
    return Calcular(id, exterior, &ResultadoAR::CalcularResultadoAposCompensacao);
}

double CadastroResultadoAR::CalcularOpcaoArbitramento(const IdDeclaracao &id, bool exterior)
{
    return Calcular(id, exterior, &ResultadoAR::CalcularOpcaoArbitramento);
}

double CadastroResultadoAR::CalcularResultadoTributavel(const IdDeclaracao &id, bool exterior)
{
    return Calcular(id, exterior, &ResultadoAR::CalcularResultadoTributavel);
}

double CadastroResultadoAR::CalcularPrejuizoACompensar(const IdDeclaracao &id, bool exterior)
{
    return Calcular(id, exterior, &ResultadoAR::CalcularPrejuizoACompensar);
}

double CadastroResultadoAR::CalcularResultadoNaoTributavel(const IdDeclaracao &id, bool exterior)
{
    return Calcular(id, exterior, &ResultadoAR::CalcularResultadoNaoTributavel);
}

double CadastroResultadoAR::CalcularResultadoNaoTributavelTotal(const IdDeclaracao &id)
{
    return CalcularResultadoNaoTributavel(id, false) + CalcularResultadoNaoTributavel(id, true);
}

void CadastroResultadoAR::Validar(const IdDeclaracao &id, ListaPendencias &pendencias)
{
    for (bool exterior : {false, true})
        Recuperar(id, exterior)->Validar(pendencias);
}

} // namespace zirk
