/*
 * Checks a debt's code, description and two year-end amounts. ValidarCodigo and
 * ValidarDiscriminacao take a candidate value and throw, while Validar applies them to the stored
 * record and gathers the results as pending issues.
 */
#include "model/declaration/Divida.h"

#include "base/text/Texto.h"
#include "model/common/ColetorPendencias.h"
#include "model/common/RelancarNaFicha.h"
#include "model/tables/CadastroTabelas.h"

namespace zirk {

void Divida::ValidarCodigo(const std::string &codigo, const CadastroTabelas &tabelas) const
{
    RelancarNaFicha<ElementoTabelaInvalidoException>(
        [&] { tabelas.VerificarCodigo(codigo, *tabelas.ObterTipoDivida()); }, CodigoInvalido);
}

void Divida::ValidarDiscriminacao(const std::string &discriminacao) const
{
    // Blanks alone count as no description. Only presence is tested, not whether the creditor and
    // the number that the message asks for are there.
    if (Texto::Aparar(discriminacao).empty())
        throw EErroZirk(
            "Preencha o campo de descrição com nome do credor, seu CNPJ ou CPF e a natureza da dívida");
}

void Divida::Validar(ListaPendencias &pendencias, int item, const CadastroTabelas &tabelas) const
{
    ColetorPendencias coletor(pendencias, Ficha, item);
    coletor.VerificarComTexto<Ezirk>(CampoCodigo, true, CodigoInvalido,
                                     [&] { ValidarCodigo(m_codigo, tabelas); });
    coletor.VerificarComTexto<std::exception>(CampoDiscriminacao, true,
                                              "Discriminação da dívida não pode ser omitida",
                                              [&] { ValidarDiscriminacao(m_discriminacao); });
    // One zero is normal: 0 and 5000 is a new debt, 5000 and 0 one paid off. Only two zeros raise
    // this issue.
    if (m_valorAnoAnterior == 0 && m_valorAnoAtual == 0)
        coletor.Adicionar(false, CampoValorAnterior, "Valor da dívida não informado ");
    coletor.VerificarValorNaoNegativo(CampoValorAnterior, m_valorAnoAnterior);
    coletor.VerificarValorNaoNegativo(CampoValorAtual, m_valorAnoAtual);
}

} // namespace zirk
