/*
 * Checks one rural debt, sending the description and the three amounts through the collector under
 * the sheet of the debt's set.
 */
#include "model/rural/DividaAR.h"

#include "model/common/ColetorPendencias.h"
#include "model/rural/AtividadeRural.h"

namespace zirk {

void DividaAR::ValidarDiscriminacao(const std::string &discriminacao) const
{
    // Only an empty text is refused; its content is not examined.
    if (discriminacao.empty())
        throw EErroZirk(
            "Preencha o campo de descrição com nome do credor, seu CNPJ ou CPF e a natureza da dívida.");
}

void DividaAR::Validar(ListaPendencias &pendencias, int item) const
{
    ColetorPendencias coletor(pendencias, AtividadeRural::Ficha(Ficha, m_pais), item);
    coletor.Verificar("Descricao da Dívida", [&] { ValidarDiscriminacao(m_discriminacao); });
    // The amounts are checked one by one; what was paid is not compared with what was contracted.
    coletor.VerificarValorNaoNegativo("Contraídas até 2005 R$:", m_contraidaAnoAnterior);
    coletor.VerificarValorNaoNegativo("Contraídas em 2006 R$:", m_contraidaAnoAtual);
    coletor.VerificarValorNaoNegativo("Efetivamente Pagas em  2006 R$:", m_pagaAnoAtual);
}

} // namespace zirk
