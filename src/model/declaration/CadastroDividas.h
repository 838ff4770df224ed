#pragma once

#include "model/declaration/CadastroLista.h"
#include "model/declaration/FamiliaDividas.h"

namespace zirk {

class CadastroDividas : public CadastroLista<FamiliaDividas>
{
public:
    using CadastroLista::CadastroLista;

    double CalcularTotalAnoAnterior(const IdDeclaracao &id)
    {
        return Somar(id, &Divida::GetValorAnoAnterior);
    }
    double CalcularTotalAnoAtual(const IdDeclaracao &id) { return Somar(id, &Divida::GetValorAnoAtual); }
    void Validar(const IdDeclaracao &id, ListaPendencias &pendencias) { ValidarItens(id, pendencias); }
};

} // namespace zirk
