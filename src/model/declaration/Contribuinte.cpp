/*
 * Checks the declarant's identification sheet, one field at a time or as a whole. The single
 * checks raise exceptions and mostly wrap a general validator or table lookup in RelancarNaFicha.
 * Validar runs them on the stored values through a ColetorPendencias built on the caller's list,
 * then passes the same list to the address, so one call covers the declarant, the spouse's CPF and
 * the address.
 */
#include "model/declaration/Contribuinte.h"

#include "model/common/ColetorPendencias.h"
#include "model/common/RelancarNaFicha.h"
#include "model/tables/CadastroTabelas.h"
#include "model/tables/ValidadorTabelas.h"

namespace zirk {

namespace {

// Natures of occupation that take any main occupation, also none.
bool AceitaQualquerOcupacao(const std::string &natureza)
{
    return natureza == "13" || natureza == "61" || natureza == "62" || natureza == "71" || natureza == "72";
}

} // namespace

Contribuinte::Contribuinte()
    : m_dataNascimento(DataVazia)
    , m_endereco(std::make_unique<Endereco>())
    , m_conjuge(std::make_unique<Conjuge>())
{
}

void Contribuinte::SetEndereco(std::unique_ptr<Endereco> endereco)
{
    // A null argument becomes an empty address, which keeps GetEndereco free to dereference. The
    // former address is destroyed, so references obtained from GetEndereco before this call must
    // not be used after it.
    m_endereco = endereco ? std::move(endereco) : std::make_unique<Endereco>();
}

void Contribuinte::SetConjuge(std::unique_ptr<Conjuge> conjuge)
{
    m_conjuge = conjuge ? std::move(conjuge) : std::make_unique<Conjuge>();
}

void Contribuinte::ValidarDataNascimento(const std::string &data) const
{
    RelancarNaFicha<EDataInvalida>([&] { Validador::ValidarData(data); });
}

void Contribuinte::ValidarTituloEleitoral(const std::string &numero) const
{
    RelancarNaFicha<ETituloEleitorInvalido, EAvisoZirk>([&] { Validador::ValidarTituloEleitor(numero); });
}

void Contribuinte::ValidarNaturezaOcupacao(const std::string &codigo, const CadastroTabelas &tabelas) const
{
    // Tested before the table is consulted, so the estate code raises its signal whether or not
    // the table holds it.
    if (codigo == NaturezaEspolio)
        throw ENaturezaOcupacaoEspolio();
    RelancarNaFicha<ElementoTabelaInvalidoException>(
        [&] { ValidadorTabelas::ValidarNaturezaOcupacao(codigo, tabelas); },
        "Código de Natureza da Ocupação em branco ou inválido");
}

void Contribuinte::ValidarOcupacaoPrincipal(const std::string &ocupacao, const std::string &natureza,
                                            const CadastroTabelas &tabelas) const
{
    // For an estate the rule is reversed: the occupation must be empty and the table is not
    // consulted. Nature 81 with no occupation passes; with a code it raises.
    if (natureza == NaturezaEspolio) {
        if (!ocupacao.empty())
            throw EErroZirk(mensagens::OcupacaoNaoPermitidaEspolio);
        return;
    }
    // With nature 61, for example, both an empty occupation and a code unknown to the table pass.
    if (AceitaQualquerOcupacao(natureza))
        return;
    RelancarNaFicha<ElementoTabelaInvalidoException>(
        [&] { ValidadorTabelas::ValidarOcupacaoPrincipal(ocupacao, tabelas); },
        "Código de Ocupação Principal em branco ou inválido");
}

void Contribuinte::ValidarCodigoPais(const std::string &codigo, const CadastroTabelas &tabelas) const
{
    RelancarNaFicha<ElementoTabelaInvalidoException>(
        [&] { tabelas.VerificarPais(codigo); }, "Endereço inválido. Código do país em branco ou inválido");
}

void Contribuinte::Validar(ListaPendencias &pendencias, const CadastroTabelas &tabelas) const
{
    ColetorPendencias coletor(pendencias, Ficha, 0);
    coletor.Verificar("Data de Nascimento", [&] {
        // A missing date gets its own message. The date is turned into text below because
        // ValidarDataNascimento takes what the user would type.
        if (!Validador::DataInformada(m_dataNascimento))
            throw EErroZirk("Data de nascimento em branco");
        ValidarDataNascimento(DataHora::DataParaTexto(m_dataNascimento));
    });
    coletor.Verificar("Código de Ocupação Principal", [&] {
        ValidarOcupacaoPrincipal(m_ocupacaoPrincipal.GetCodigo(), m_naturezaOcupacao.GetCodigo(), tabelas);
    });
    coletor.Verificar("Título Eleitoral", [&] { ValidarTituloEleitoral(m_tituloEleitoral); });
    if (m_endereco->NoExteriorInformado())
        coletor.Verificar("Código do País", [&] { ValidarCodigoPais(m_endereco->GetCodigoPais(), tabelas); });
    // The estate signal of nature 81 is no issue here; a damaged table still reaches the caller.
    coletor.Verificar("Código de Natureza da Ocupação", [&] {
        try {
            ValidarNaturezaOcupacao(m_naturezaOcupacao.GetCodigo(), tabelas);
        } catch (const ENaturezaOcupacaoEspolio &) {
        }
    });
    // A second collector, so that this issue is listed under the spouse's sheet and not the
    // declarant's.
    ColetorPendencias(pendencias, Conjuge::Ficha, 0).Verificar("CPF do Cônjuge", [&] {
        m_conjuge->ValidarCPF(m_conjuge->GetCPF());
    });
    m_endereco->Validar(pendencias, tabelas);
}

} // namespace zirk
