#pragma once

#include "model/declaration/CadastroLista.h"
#include "model/declaration/IRepositorioBem.h"

namespace zirk {

class CadastroBens : public CadastroLista<Bem>
{
public:
    using CadastroLista::CadastroLista;

    double CalcularTotalAnoAnterior(const IdDeclaracao &id) { return Somar(id, &Bem::GetValorAnoAnterior); }
    double CalcularTotalAnoAtual(const IdDeclaracao &id) { return Somar(id, &Bem::GetValorAnoAtual); }
    void Validar(const IdDeclaracao &id, ListaPendencias &pendencias) { ValidarItens(id, pendencias); }
};

} // namespace zirk
