#pragma once

#include "model/declaration/CadastroLista.h"
#include "model/declaration/FamiliaDividas.h"

namespace zirk {

class CadastroTabelas;

class CadastroDividas : public CadastroLista<FamiliaDividas>
{
public:
    using CadastroLista::CadastroLista;

    double CalcularTotalAnoAnterior(const IdDeclaracao &id)
    {
        return Somar(id, &Divida::GetValorAnoAnterior);
    }
    double CalcularTotalAnoAtual(const IdDeclaracao &id) { return Somar(id, &Divida::GetValorAnoAtual); }
    void Validar(const IdDeclaracao &id, ListaPendencias &pendencias, const CadastroTabelas &tabelas)
    {
        ValidarItens(id, pendencias, tabelas);
    }
};

} // namespace zirk
