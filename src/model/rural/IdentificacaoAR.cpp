/*
 * Checks one explored property field by field and gathers the failures as pending issues of its
 * sheet. The single checks throw EErroZirk for what must be corrected and EAvisoZirk for what is
 * only warned about, and Validar runs them on the stored fields through a ColetorPendencias. Name,
 * location and area are judged by the stored activity code, and the condition by the stored share,
 * so m_codigo and m_participacao must hold their values before those checks are called.
 */
#include "model/rural/IdentificacaoAR.h"

#include "base/text/Texto.h"
#include "model/common/ColetorPendencias.h"
#include "model/common/RelancarNaFicha.h"
#include "model/common/Validador.h"
#include "model/rural/AtividadeRural.h"
#include "model/tables/ValidadorTabelas.h"

#include <algorithm>

namespace zirk {

namespace {
// The activities whose property must be named, located and measured; the ones after are only warned
// about, code 15 for the name alone.
constexpr std::string_view CodigosQueExigemImovel[] = {"10", "11", "12"};
constexpr std::string_view CodigosAvisadosPeloNome[] = {"13", "14", "15", "99"};
constexpr std::string_view CodigosAvisadosPeloLocalEArea[] = {"13", "14", "99"};

// Seven weights, as many as the digits that stand before the check digit.
constexpr const char *PesosDVN = "8765432";

// Exact text comparison: an empty code, or "010" for "10", is in no list.
bool Entre(const std::string &codigo, std::span<const std::string_view> codigos)
{
    return std::ranges::find(codigos, codigo) != codigos.end();
}
} // namespace

void IdentificacaoAR::ValidarCodigo(const CadastroTabelas &tabelas) const
{
    // An empty code gets its own message here, ahead of the table lookup, which would only call it
    // invalid.
    if (m_codigo.empty())
        throw EErroZirk("Informe primeiramente o código da atividade.");
    ValidarCodigo(m_codigo, tabelas);
}

void IdentificacaoAR::ValidarCodigo(const std::string &codigo, const CadastroTabelas &tabelas) const
{
    RelancarNaFicha<ElementoTabelaInvalidoException>(
        [&] { ValidadorTabelas::ValidarTipoAtividadeRural(codigo, tabelas); },
        "Código da Atividade Rural inválido.");
}

// A missing value is an error, a warning or nothing, by the stored code. With no name, "10" throws
// the error and "15" the warning; with no location, "15" passes, as it is absent from that list.
// An empty or unlisted code demands nothing here, and ValidarCodigo is left to report it.
void IdentificacaoAR::ExigirPelaAtividade(bool informado, const char *mensagem,
                                          std::span<const std::string_view> codigosAvisados) const
{
    if (informado)
        return;
    if (Entre(m_codigo, CodigosQueExigemImovel))
        throw EErroZirk(mensagem);
    if (Entre(m_codigo, codigosAvisados))
        throw EAvisoZirk(mensagem);
}

void IdentificacaoAR::ValidarNomeImovel(const std::string &nome) const
{
    ExigirPelaAtividade(!nome.empty(), "Nome do imóvel não informado.", CodigosAvisadosPeloNome);
}

void IdentificacaoAR::ValidarLocalizacaoImovel(const std::string &localizacao) const
{
    ExigirPelaAtividade(!localizacao.empty(), "Localização do imóvel não informada.",
                        CodigosAvisadosPeloLocalEArea);
}

void IdentificacaoAR::ValidarArea(double area) const
{
    ExigirPelaAtividade(area != 0, "Área do imóvel não informada.", CodigosAvisadosPeloLocalEArea);
}

void IdentificacaoAR::ValidarParticipacao(double percentual) const
{
    // Both ends pass: 0 and 100 are accepted, 100.01 and -0.01 are not.
    if (percentual > 100)
        throw EErroZirk("Percentual de participação não pode ser maior que 100,00.");
    if (percentual < 0)
        throw EErroZirk("Percentual de participação não pode ser negativo.");
}

void IdentificacaoAR::ValidarCondicaoNaTabela(const std::string &condicao,
                                              const CadastroTabelas &tabelas) const
{
    RelancarNaFicha<ElementoTabelaInvalidoException>(
        [&] { ValidadorTabelas::ValidarCondicaoExploracao(condicao, tabelas); },
        "Condição da Exploração inválida.");
}

void IdentificacaoAR::ValidarCondicaoExploracao(const std::string &condicao,
                                                const CadastroTabelas &tabelas) const
{
    // The table comes first, so the share rules below only see a known condition. With a share of
    // 99.99, condition "1" is refused and "2" or "3" passes; with 100 it is the reverse. Other
    // conditions in the table accept whatever share is stored.
    ValidarCondicaoNaTabela(condicao, tabelas);
    if (condicao == "1" && m_participacao != 100)
        throw EErroZirk("Para proprietário único ou posseiro, o percentual de participação é sempre 100%.");
    if ((condicao == "2" || condicao == "3") && m_participacao >= 100)
        throw EErroZirk("Para condomínio ou parceria, o percentual de participação não pode ser de 100%.");
}

void IdentificacaoAR::ValidarNumeroDVN(const std::string &numero) const
{
    // Blanks around the number are not forgiven: only eight digits can pass.
    if (numero.size() != 8 || !Texto::SoDigitos(numero) || !Validador::ConferirDV(numero, PesosDVN, 2))
        throw EAvisoZirk("Número do imóvel na DVN inválido.");
}

void IdentificacaoAR::Validar(ListaPendencias &pendencias, int item, const CadastroTabelas &tabelas) const
{
    ColetorPendencias coletor(pendencias, AtividadeRural::Ficha(Ficha, m_pais), item);
    coletor.Verificar("Código da Atividade", [&] { ValidarCodigo(tabelas); });
    coletor.Verificar("Nome do Imóvel", [&] { ValidarNomeImovel(m_nomeImovel); });
    coletor.Verificar("Localização do Imóvel", [&] { ValidarLocalizacaoImovel(m_localizacaoImovel); });
    coletor.Verificar("Área do Imóvel", [&] { ValidarArea(m_area); });
    coletor.Verificar("Percentual de Participação", [&] { ValidarParticipacao(m_participacao); });
    coletor.Verificar("Condição de Exploração",
                      [&] { ValidarCondicaoExploracao(m_condicaoExploracao, tabelas); });
    // The number is asked for in the set Brasil only; there an empty one also draws the warning,
    // since its size is not eight.
    if (AtividadeRural::EhBrasil(m_pais))
        coletor.Verificar("Número do Imóvel na DVN", [&] { ValidarNumeroDVN(m_numeroDVN); });
}

} // namespace zirk
