#pragma once

#include "model/declaration/CadastroLista.h"
#include "model/declaration/IRepositorioEleicao.h"

namespace zirk {

class CadastroEleicoes : public CadastroLista<Eleicao>
{
public:
    using CadastroLista::CadastroLista;

    double CalcularTotalDoacoes(const IdDeclaracao &id) { return Somar(id, &Eleicao::GetValorDoacao); }
    void Validar(const IdDeclaracao &id, ListaPendencias &pendencias) { ValidarItens(id, pendencias); }
};

} // namespace zirk
