/*
 * Computes the deduction for dependants, cleans up the records tied to a dependant being removed,
 * and runs the dependants' check with the taxpayer's birth date. The cleanup reads the key and the
 * CPF from the dependant, so it has to run while that object still exists.
 */
#include "model/declaration/CadastroDependentes.h"

#include "base/text/Texto.h"
#include "model/declaration/Contribuinte.h"
#include "model/declaration/Declaracao.h"

namespace zirk {

CadastroDependentes::CadastroDependentes(std::shared_ptr<IRepositorioDependente> repositorio,
                                         std::shared_ptr<CadastroPagamentos> pagamentos,
                                         std::shared_ptr<IGanhosCapitalDoContribuinte> ganhosCapital)
    : CadastroLista(std::move(repositorio))
    , m_pagamentos(std::move(pagamentos))
    , m_ganhosCapital(std::move(ganhosCapital))
{
}

double CadastroDependentes::CalcularDeducaoDependentes(const IdDeclaracao &id)
{
    return Recuperar(id, OrdemAtual)->Quantidade() * Dependente::Deducao;
}

// Nothing may keep pointing at the dependant's key: it is never handed out again, and a payment
// left linked would count for nobody.
void CadastroDependentes::AoExcluir(const IdDeclaracao &id, Dependente &dependente)
{
    // Codes 03 and 04 are the pair CalcularInstrucaoDependente sums by this key. Each call saves
    // the payments itself.
    m_pagamentos->DesvincularBeneficiario(id, dependente.GetChaveBeneficiario(), "03");
    m_pagamentos->DesvincularBeneficiario(id, dependente.GetChaveBeneficiario(), "04");
    m_ganhosCapital->ExcluirBensDoContribuinte(id, Texto::Copiar(dependente.GetCPF(), 0, 8));
    // The gains need their own save after the removal, unlike the payments above.
    m_ganhosCapital->SalvarBens(id);
}

void NaDeclaracao<CadastroDependentes>::Verificar(CadastroDependentes &cadastro, const VerificacaoDaParte &v)
{
    v.NaFicha(Dependente::Ficha, [&] {
        const Contribuinte *contribuinte = v.declaracao.GetContribuinte();
        // Without a taxpayer the dependants are still checked, with DataVazia as the reference
        // date.
        cadastro.Validar(v.id, v.pendencias, contribuinte ? contribuinte->GetDataNascimento() : DataVazia,
                         v.tabelas);
    });
}

} // namespace zirk
