#pragma once

#include "model/declaration/CadastroLista.h"
#include "model/declaration/FamiliaBens.h"

namespace zirk {

class CadastroBens : public CadastroLista<FamiliaBens>
{
public:
    using CadastroLista::CadastroLista;

    double CalcularTotalAnoAnterior(const IdDeclaracao &id) { return Somar(id, &Bem::GetValorAnoAnterior); }
    double CalcularTotalAnoAtual(const IdDeclaracao &id) { return Somar(id, &Bem::GetValorAnoAtual); }
    void Validar(const IdDeclaracao &id, ListaPendencias &pendencias) { ValidarItens(id, pendencias); }
};

} // namespace zirk
