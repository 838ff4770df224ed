/*
 * Checks one rural asset field by field and reports what is wrong as pending issues. Validar
 * drives the work: it passes each field check to the collector together with the field's label,
 * and the checks signal a bad value by throwing.
 */
#include "model/rural/BemAR.h"

#include "model/common/ColetorPendencias.h"
#include "model/common/RelancarNaFicha.h"
#include "model/common/TClasseStr.h"
#include "model/rural/AtividadeRural.h"
#include "model/tables/CadastroTabelas.h"

namespace zirk {

void BemAR::ValidarCodigo(const std::string &codigo, const CadastroTabelas &tabelas) const
{
    RelancarNaFicha<ElementoTabelaInvalidoException>(
        [&] { tabelas.VerificarCodigo(codigo, *tabelas.ObterTipoBensAR()); }, "Código de bem inválido");
}

void BemAR::ValidarPaisBem(const std::string &paisBem, const CadastroTabelas &tabelas) const
{
    RelancarNaFicha<ElementoTabelaInvalidoException>(
        [&] { tabelas.VerificarCodigo(paisBem, *tabelas.ObterPaises()); }, "Código de país inválido");
}

void BemAR::ValidarDiscriminacao(const std::string &discriminacao) const
{
    // Only an empty text is refused; a single space passes.
    if (discriminacao.empty())
        throw EErroZirk(
            "Preencha o campo de discriminação com descrição, data e valor de aquisição e de venda, "
            "quando for o caso.");
}

void BemAR::Validar(ListaPendencias &pendencias, int item, const CadastroTabelas &tabelas) const
{
    ColetorPendencias coletor(pendencias, AtividadeRural::Ficha(Ficha, m_pais), item);
    coletor.Verificar("Tipo do Bem", [&] { ValidarCodigo(m_codigo, tabelas); });
    // An asset of the set Brasil names no country, so its m_paisBem may stay at 0 without being
    // looked up.
    if (m_pais == AtividadeRural::Exterior)
        coletor.Verificar("Pais do Bem", [&] {
            // The country is held as a number but looked up as three-digit text: 23 becomes "023".
            ValidarPaisBem(TClasseStr::PreencherComZeros(std::to_string(m_paisBem), '\0', '\0', 3), tabelas);
        });
    coletor.Verificar("Descricao do Bem", [&] { ValidarDiscriminacao(m_discriminacao); });
    coletor.VerificarValorNaoNegativo("Valor do Bem", m_valorAnoAtual);
}

} // namespace zirk
