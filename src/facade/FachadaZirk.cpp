/*
 * Carries out the two facade operations that take more than one registry, reaching each through
 * the doors on the set given at construction.
 */
#include "facade/FachadaZirk.h"

#include "base/text/Texto.h"
#include "facade/Controladores.h"
#include "model/declaration/Dependente.h"

#include <utility>

namespace zirk {

FachadaZirk::FachadaZirk(std::shared_ptr<const CadastrosDeclaracao> cadastros)
    : m_cadastros(std::move(cadastros))
{
}

void FachadaZirk::ExcluirDependente(const IdDeclaracao &id, Dependente *dependente)
{
    // A person's items in the demonstratives go by the first eight characters of the CPF.
    const std::string prefixo = Texto::Copiar(dependente->GetCPF(), 0, 8);
    auto &variacaoCambial = Cadastro<CadastroVariacaoCambial>();
    variacaoCambial.ExcluirVariacoesCambiaisDoContribuinte(id, prefixo);
    variacaoCambial.SalvarVariacaoCambial(id);
    // Comes last because it frees the dependant, whose CPF had to be read first for the prefix.
    Lista<CadastroDependentes>(id).Excluir(dependente);
}

bool FachadaZirk::TemValoresReceitasDespesasAR(const IdDeclaracao &id)
{
    auto &brasil = Cadastro<CadastroReceitasDespesasAR>();
    auto &exterior = Cadastro<CadastroReceitasDespesasExteriorAR>();
    // With revenue 0 and expenses 50 in Brasil the second test already gives true; four zero
    // totals give false.
    return brasil.CalcularTotalReceitas(id) > 0 || brasil.CalcularTotalDespesas(id) > 0
        || exterior.CalcularTotalReceitas(id) > 0 || exterior.CalcularTotalDespesas(id) > 0;
}

} // namespace zirk
