#pragma once

#include "model/kit/CadastroLista.h"
#include "model/kit/NaDeclaracao.h"
#include "model/rural/FamiliaReceitasDespesasAR.h"

namespace zirk {

// The twelve months of the set Brasil, with the year's totals.
class CadastroReceitasDespesasAR : protected CadastroLista<FamiliaReceitasDespesasAR>
{
public:
    using CadastroLista::CadastroLista;
    using CadastroLista::Salvar;

    std::shared_ptr<IIteratorReceitasDespesasAR> Recuperar(const IdDeclaracao &id)
    {
        return CadastroLista::Recuperar(id, OrdemEntrada);
    }
    // The month `mes`; nullptr when the month is missing.
    ReceitaDespesaAR *BuscarPorChave(const IdDeclaracao &id, int mes)
    {
        return Recuperar(id)->BuscarPorMes(mes);
    }

    double CalcularTotalReceitas(const IdDeclaracao &id)
    {
        return Somar(id, &ReceitaDespesaAR::GetReceitaBrutaMensal);
    }
    double CalcularTotalDespesas(const IdDeclaracao &id)
    {
        return Somar(id, &ReceitaDespesaAR::GetDespesaCusteioInvestimento);
    }
    void Validar(const IdDeclaracao &id, ListaPendencias &pendencias) { ValidarItens(id, pendencias); }
};

// The rural months of Brasil.
template<>
struct NaDeclaracao<CadastroReceitasDespesasAR>
    : VerificadaNaFicha<Modelos::Qualquer, EtapaVerificacao::AtividadeRural, ReceitaDespesaAR::Ficha>
{
};

} // namespace zirk
