#pragma once

#include "model/common/Pendencia.h"
#include "model/declaration/ColecaoRendimentosPF.h"
#include "model/declaration/RendimentoPFExterior.h"
#include "model/kit/NaDeclaracao.h"

#include <memory>

namespace zirk {

// The registry of the months of incomes from individuals and from abroad, for the holder and for
// the dependants (chosen by `dependente`): the year's totals and the check of the holder's months.
class CadastroRendimentosPFExterior
{
public:
    CadastroRendimentosPFExterior(std::shared_ptr<IRepositorioRendPF> titular,
                                  std::shared_ptr<IRepositorioRendPFDependente> dependentes)
        : m_titular(std::move(titular))
        , m_dependentes(std::move(dependentes))
    {
    }

    ColecaoRendimentosPF *Recuperar(const IdDeclaracao &id, bool dependente)
    {
        return Repositorio(dependente).Recuperar(id);
    }
    // The month `mes` of the chosen version; nullptr when the month is missing.
    RendimentoPFExterior *BuscarPorChave(const IdDeclaracao &id, bool dependente, int mes)
    {
        return Recuperar(id, dependente)->BuscarPorMes(mes);
    }
    void Salvar(const IdDeclaracao &id, bool dependente) { Repositorio(dependente).Salvar(id); }

    double CalcularTotalRendPF(const IdDeclaracao &id, bool dependente)
    {
        return Somar(id, dependente, &RendimentoPFExterior::GetRendPF);
    }
    double CalcularTotalRendExterior(const IdDeclaracao &id, bool dependente)
    {
        return Somar(id, dependente, &RendimentoPFExterior::GetRendExterior);
    }
    double CalcularTotalPrevidenciaOficial(const IdDeclaracao &id, bool dependente)
    {
        return Somar(id, dependente, &RendimentoPFExterior::GetPrevidenciaOficial);
    }
    double CalcularTotalDeducaoDependentes(const IdDeclaracao &id, bool dependente)
    {
        return Somar(id, dependente, &RendimentoPFExterior::GetDeducaoDependentes);
    }
    double CalcularTotalPensaoAlimenticia(const IdDeclaracao &id, bool dependente)
    {
        return Somar(id, dependente, &RendimentoPFExterior::GetPensaoAlimenticia);
    }
    double CalcularTotalLivroCaixa(const IdDeclaracao &id, bool dependente)
    {
        return Somar(id, dependente, &RendimentoPFExterior::GetLivroCaixa);
    }
    double CalcularTotalCarneLeao(const IdDeclaracao &id, bool dependente)
    {
        return Somar(id, dependente, &RendimentoPFExterior::GetCarneLeao);
    }

    // Some month of the chosen version has a value other than 0.
    bool TemValores(const IdDeclaracao &id, bool dependente);

    // The holder's months only, numbered from 1 (January) in the collection's order.
    void Validar(const IdDeclaracao &id, ListaPendencias &pendencias);

private:
    IRepositorioRendPF &Repositorio(bool dependente) { return dependente ? *m_dependentes : *m_titular; }
    // Over the months 1 to 12 in order; a month the collection lacks adds nothing.
    double Somar(const IdDeclaracao &id, bool dependente, double (RendimentoPFExterior::*campo)() const);

    std::shared_ptr<IRepositorioRendPF> m_titular;
    std::shared_ptr<IRepositorioRendPFDependente> m_dependentes;
};

// The months of incomes from persons and from abroad of the complete model, the holder's and the
// dependants'; the holder's months are checked, the first of the model's incomes.
template<>
struct NaDeclaracao<CadastroRendimentosPFExterior>
    : VerificadaNaFicha<Modelos::Completa, EtapaVerificacao::Rendimentos, RendimentoPFExterior::Ficha>
{
};

} // namespace zirk
