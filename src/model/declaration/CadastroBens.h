#pragma once

#include "model/declaration/CadastroLista.h"
#include "model/declaration/FamiliaBens.h"

namespace zirk {

class CadastroTabelas;

class CadastroBens : public CadastroLista<FamiliaBens>
{
public:
    using CadastroLista::CadastroLista;

    double CalcularTotalAnoAnterior(const IdDeclaracao &id) { return Somar(id, &Bem::GetValorAnoAnterior); }
    double CalcularTotalAnoAtual(const IdDeclaracao &id) { return Somar(id, &Bem::GetValorAnoAtual); }
    void Validar(const IdDeclaracao &id, ListaPendencias &pendencias, const CadastroTabelas &tabelas)
    {
        ValidarItens(id, pendencias, tabelas);
    }
};

} // namespace zirk
