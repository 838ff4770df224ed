#pragma once

#include "model/declaration/IRepositorioRendTribExclusiva.h"

namespace zirk {

class CadastroRendTribExclusiva : public CadastroRegistro<RendTribExclusiva>
{
public:
    explicit CadastroRendTribExclusiva(std::shared_ptr<IRepositorioRendTribExclusiva> repositorio)
        : CadastroRegistro(std::move(repositorio))
    {
    }

    bool PodeAbrirDeclaracao(const IdDeclaracao &id) { return GetRepositorio().PodeAbrirDeclaracao(id); }
    void Validar(const IdDeclaracao &id, ListaPendencias &pendencias) { Recuperar(id)->Validar(pendencias); }

    // What the declaration counts as exclusively taxed beside the lines it takes on its own: the
    // foreign-currency gains, the financial investments and the other incomes.
    double CalcularTotalRendTribExclusiva(const IdDeclaracao &id)
    {
        const RendTribExclusiva &registro = *Recuperar(id);
        return registro.ObterMoedaEstrangeira() + registro.ObterMoedaEspecie()
            + registro.GetRendAplicacoesFinanceiras() + registro.GetOutros();
    }
};

} // namespace zirk
