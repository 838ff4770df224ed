/*
 * Checks one asset of the sheet and turns what is refused into pending issues. The single-field
 * checks take a candidate value, not the stored one, and throw; Validar runs them over the stored
 * fields, each inside its own collector call.
 */
#include "model/declaration/Bem.h"

#include "model/common/ColetorPendencias.h"
#include "model/common/RelancarNaFicha.h"
#include "model/tables/CadastroTabelas.h"

namespace zirk {

void Bem::ValidarCodigo(const std::string &codigo, const CadastroTabelas &tabelas) const
{
    RelancarNaFicha<ElementoTabelaInvalidoException>(
        [&] { tabelas.VerificarCodigo(codigo, *tabelas.ObterTipoBens()); }, CodigoInvalido);
}

void Bem::ValidarDiscriminacao(const std::string &discriminacao) const
{
    if (discriminacao.empty())
        throw EErroZirk("Discriminação do bem não pode ser omitida");
}

void Bem::ValidarCodigoPais(int codigoPais, const CadastroTabelas &tabelas) const
{
    // The code is looked up as plain decimal text without padding, so 23 goes as "23".
    RelancarNaFicha<ElementoTabelaInvalidoException>(
        [&] { tabelas.VerificarPais(std::to_string(codigoPais)); }, "Código de pais inválido");
}

void Bem::Validar(ListaPendencias &pendencias, int item, const CadastroTabelas &tabelas) const
{
    ColetorPendencias coletor(pendencias, Ficha, item);
    coletor.Verificar(CampoTipo, [&] {
        ValidarCodigo(m_codigo, tabelas);
        // Reached only with a code the table accepts, since ValidarCodigo throws first.
        if ((m_localizacao == Exterior && m_codigo == "61") || (m_localizacao == Brasil && m_codigo == "62"))
            throw EErroZirk("Código do bem incompatível com a localização");
    });
    // For an asset in Brazil a leftover country code is ignored.
    if (m_localizacao == Exterior)
        coletor.Verificar(CampoPais, [&] {
            if (m_codigoPais == 0)
                throw EErroZirk("Falta informar o país de localização do bem");
            ValidarCodigoPais(m_codigoPais, tabelas);
        });
    coletor.Verificar(CampoDiscriminacao, [&] { ValidarDiscriminacao(m_discriminacao); });
    // One zero is fine: 0 and 50000 add nothing here.
    if (m_valorAnoAnterior == 0 && m_valorAnoAtual == 0)
        coletor.Adicionar(false, CampoValorAnterior, "Valor do bem  não informado");
    coletor.VerificarValorNaoNegativo(CampoValorAnterior, m_valorAnoAnterior);
    coletor.VerificarValorNaoNegativo(CampoValorAtual, m_valorAnoAtual);
}

} // namespace zirk
