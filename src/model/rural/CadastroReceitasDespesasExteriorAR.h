#pragma once

#include "model/kit/CadastroLista.h"
#include "model/kit/NaDeclaracao.h"
#include "model/rural/FamiliaReceitasDespesasExteriorAR.h"

namespace zirk {

class CadastroTabelas;

// The countries of the set Exterior, with the year's totals (each country in its own currency; the
// dollar results are what the result of the set adds up).
class CadastroReceitasDespesasExteriorAR : protected CadastroLista<FamiliaReceitasDespesasExteriorAR>
{
public:
    using CadastroLista::Atualizar;
    using CadastroLista::CadastroLista;
    using CadastroLista::Excluir;
    using CadastroLista::Incluir;
    using CadastroLista::Salvar;

    std::shared_ptr<IIteratorReceitasDespesasExteriorAR> Recuperar(const IdDeclaracao &id)
    {
        return CadastroLista::Recuperar(id, OrdemEntrada);
    }

    double CalcularTotalReceitas(const IdDeclaracao &id)
    {
        return Somar(id, &ReceitaDespesaExteriorAR::GetReceitaBrutaTotal);
    }
    double CalcularTotalDespesas(const IdDeclaracao &id)
    {
        return Somar(id, &ReceitaDespesaExteriorAR::GetDespesaCusteioInvestimento);
    }
    double CalcularTotalResultadoDolar(const IdDeclaracao &id)
    {
        return Somar(id, &ReceitaDespesaExteriorAR::GetResultadoDolar);
    }
    void Validar(const IdDeclaracao &id, ListaPendencias &pendencias, const CadastroTabelas &tabelas)
    {
        ValidarItens(id, pendencias, tabelas);
    }
};

// The rural revenue abroad, by country.
template<>
struct NaDeclaracao<CadastroReceitasDespesasExteriorAR>
    : VerificadaNaFicha<Modelos::Qualquer, EtapaVerificacao::AtividadeRural, ReceitaDespesaExteriorAR::Ficha,
                        ComTabelas>
{
};

} // namespace zirk
