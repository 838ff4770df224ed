/*
 * Checks a donation's recipient number, name and amount, each on its own, and gathers the failures
 * as pending issues of one row.
 */
#include "model/declaration/Eleicao.h"

#include "model/common/ColetorPendencias.h"
#include "model/common/RelancarNaFicha.h"

namespace zirk {

void Eleicao::ValidarNI(const std::string &ni) const
{
    // Only a CNPJ is accepted here, not a CPF.
    RelancarNaFicha<ENIInvalido>([&] { Validador::ValidarCNPJ(ni); }, "CNPJ em branco ou inválido");
}

void Eleicao::ValidarDescricao(const std::string &descricao) const
{
    RelancarNaFicha<ENomeInvalido>([&] { Validador::ValidarNome(descricao); });
}

void Eleicao::Validar(ListaPendencias &pendencias, int item) const
{
    ColetorPendencias coletor(pendencias, Ficha, item);
    coletor.Verificar(CampoNI, [&] { ValidarNI(m_ni); });
    coletor.Verificar(CampoDescricao, [&] { ValidarDescricao(m_descricao); });
    // Exactly zero means not informed; a negative amount goes on to the check below.
    if (m_valorDoacao == 0)
        coletor.Adicionar(true, CampoValor, "Valor da doação  não informado");
    coletor.VerificarValorNaoNegativo(CampoValor, m_valorDoacao);
}

} // namespace zirk
