#pragma once

#include "model/declaration/CadastroPagamentos.h"
#include "model/declaration/FamiliaDependentes.h"
#include "model/kit/CadastroLista.h"
#include "model/kit/IGanhosCapitalDoContribuinte.h"
#include "model/kit/NaDeclaracao.h"

#include <memory>

namespace zirk {

class CadastroTabelas;

// The dependants' registry: the deduction per dependant, the check of all dependants against the
// taxpayer's birth date, the lookup by running key, and a removal that also unlinks the dependant's
// education payments and drops the dependant's capital-gains items.
class CadastroDependentes : public CadastroLista<FamiliaDependentes>
{
public:
    CadastroDependentes(std::shared_ptr<IRepositorioDependente> repositorio,
                        std::shared_ptr<CadastroPagamentos> pagamentos,
                        std::shared_ptr<IGanhosCapitalDoContribuinte> ganhosCapital);

    // Number of dependants times the deduction per dependant, not cut.
    double CalcularDeducaoDependentes(const IdDeclaracao &id);
    // `referencia` is the taxpayer's birth date, which the age rule of parents compares with.
    void Validar(const IdDeclaracao &id, ListaPendencias &pendencias, TDateTime referencia,
                 const CadastroTabelas &tabelas)
    {
        ValidarItens(id, pendencias, referencia, tabelas);
    }

protected:
    void AoExcluir(const IdDeclaracao &id, Dependente &dependente) override;

private:
    std::shared_ptr<CadastroPagamentos> m_pagamentos;
    std::shared_ptr<IGanhosCapitalDoContribuinte> m_ganhosCapital;
};

// The dependants of the complete model, the last of its incomes checked, against the taxpayer's
// birth date (none when the taxpayer cannot be read).
template<> struct NaDeclaracao<CadastroDependentes>
{
    static constexpr Modelos Verificada = Modelos::Completa;
    static constexpr EtapaVerificacao Etapa = EtapaVerificacao::Rendimentos;
    static void Verificar(CadastroDependentes &cadastro, const VerificacaoDaParte &v);
};

} // namespace zirk
