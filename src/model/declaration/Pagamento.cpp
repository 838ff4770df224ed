/*
 * Checks one payment row and adds its problems to the pending list. Validar first judges the code
 * against the table of payment types, then takes the domestic employee's path for code 18 or the
 * beneficiary's path for the others, and ends with the dependant and the amounts. The field checks
 * throw, and the collector turns that into pending items. Several of them also read the stored
 * code or paid value, so those must be set before a check is called on its own.
 */
#include "model/declaration/Pagamento.h"

#include "base/text/Texto.h"
#include "model/common/ColetorPendencias.h"
#include "model/common/RelancarNaFicha.h"
#include "model/common/TClasseStr.h"
#include "model/kit/Ordenacao.h"
#include "model/tables/CadastroTabelas.h"

#include <algorithm>
#include <initializer_list>

namespace zirk {

namespace {

// PedeNIComAvisoCurto excludes the same code as the number 18, so the two must change together.
constexpr const char *CodigoEmpregadoDomestico = "18";
constexpr const char *NIBeneficiarioLongo
    = "Número de inscrição no CNPJ/CPF do beneficiário em branco ou inválido. A ausência ou a informação "
      "incorreta do CPF/CNPJ do beneficiário de despesas efetuadas no Brasil pode reter sua declaração em "
      "malha.";
constexpr const char *NIBeneficiarioCurto
    = "Número de inscrição no CNPJ/CPF do beneficiário em branco ou inválido.";
constexpr const char *DedutivelMaiorQuePago
    = "Valor Reembolsado ou Parcela Não Dedutível maior que valor pago";

bool UmDe(const std::string &codigo, std::initializer_list<const char *> codigos)
{
    // The match is on the exact text: "03" is found in a list holding "03", but "3" is not.
    return std::any_of(codigos.begin(), codigos.end(), [&](const char *c) { return codigo == c; });
}

// Expenses in Brazil (education of code 1, 3, 5 and medical of 7, 9, 11), whose beneficiary the
// authority cross-checks: a bad CPF/CNPJ gets the long warning.
bool PedeNIComAvisoLongo(int codigo)
{
    return codigo == 1 || codigo == 3 || codigo == 5 || codigo == 7 || codigo == 9 || codigo == 11;
}

// Alimony, pensions and donations; the domestic employee is identified by the NIT instead.
bool PedeNIComAvisoCurto(int codigo)
{
    return codigo > 11 && codigo != 18;
}

} // namespace

bool Pagamento::PedeDependente(const std::string &codigo)
{
    return UmDe(codigo, {"03", "04"});
}

bool Pagamento::PedeAlimentando(const std::string &codigo)
{
    return UmDe(codigo, {"05", "06"});
}

// Private pension, FAPI and the donations other than the cultural one are not reimbursed.
bool Pagamento::TemParcelaNaoDedutivel(const std::string &codigo)
{
    return UmDe(codigo, {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "16"});
}

// The declarant's CPF is kept as given and later compared as text with an NI stored without its
// mask, so it must come unmasked too.
Pagamento::Pagamento(std::string cpfDeclarante)
    : m_cpfDeclarante(std::move(cpfDeclarante))
{
}

void Pagamento::SetNIT(const std::string &valor)
{
    m_nit = TClasseStr::RetirarMascara(valor);
}

void Pagamento::SetNIBeneficiario(const std::string &valor)
{
    m_niBeneficiario = TClasseStr::RetirarMascara(valor);
}

void Pagamento::ValidarCodigo(const std::string &codigo, const CadastroTabelas &tabelas) const
{
    RelancarNaFicha<ElementoTabelaInvalidoException, Ezirk>(
        [&] { tabelas.VerificarCodigo(codigo, *tabelas.ObterTipoPagamentos()); }, CodigoInvalido);
}

void Pagamento::ValidarNIT(const std::string &nit) const
{
    // Matters to callers other than Validar, which comes here only with code 18 stored.
    if (m_codigo.empty())
        return;
    RelancarNaFicha<ENIInvalido>([&] { Validador::ValidarNIT(nit); },
                                 "NIT do empregado doméstico em branco ou inválido");
}

// A code that is not a number (never one of the table) reads as 0 and gets no check by code.
void Pagamento::ValidarNIBeneficiario(const std::string &ni) const
{
    if (!m_codigo.empty()) {
        int codigo = CodigoComoInteiro(m_codigo);
        if (PedeNIComAvisoLongo(codigo))
            RelancarNaFicha<ENIInvalido, EAvisoZirk>([&] { Validador::ValidarNI(ni); }, NIBeneficiarioLongo);
        else if (PedeNIComAvisoCurto(codigo))
            RelancarNaFicha<ENIInvalido, EAvisoZirk>([&] { Validador::ValidarNI(ni); }, NIBeneficiarioCurto);
    }
    // This applies whatever the code, even one such as "02" that gets no check of the number
    // itself. An empty NI never matches, so a row without one is not taken for the declarant's.
    if (!ni.empty() && ni == m_cpfDeclarante)
        throw ECpfDoDeclarante(
            "Numero de inscrição no CPF do beneficiário não pode ser o mesmo do declarante");
}

// Demands at least one way to identify the beneficiary: a filled name, or a number that passes its
// own check.
void Pagamento::VerificarIdentificacaoBeneficiario() const
{
    if (!m_nome.empty())
        return;
    bool identificado = !m_niBeneficiario.empty();
    if (identificado) {
        try {
            ValidarNIBeneficiario(m_niBeneficiario);
        } catch (const std::exception &) {
            // The failure is swallowed here because ValidarBeneficiario checks the number again
            // under its own field, with its own message.
            identificado = false;
        }
    }
    if (!identificado)
        throw EErroZirk("Nome do beneficiário não preenchido  e CNPJ/CPF inválido.");
}

void Pagamento::ValidarNome(const std::string &nome) const
{
    if (Texto::Aparar(nome).empty())
        throw EAvisoZirk("Nome do Beneficiário ausente");
}

void Pagamento::ValidarNomeEmpregadoDomestico(const std::string &nome) const
{
    if (Texto::Aparar(nome).empty())
        throw EErroZirk("Nome do empregado doméstico ausente");
}

void Pagamento::ValidarValorDedutivel(double valor) const
{
    // The limit is the stored paid value, and equality passes: with 100 paid, 100 is accepted and
    // 100.01 is refused.
    if (valor > m_valorPago)
        throw EErroZirk(DedutivelMaiorQuePago);
}

void Pagamento::Validar(ListaPendencias &pendencias, int item, const CadastroTabelas &tabelas) const
{
    ColetorPendencias coletor(pendencias, Ficha, item);
    // Without a code of the table nothing else of the row can be judged.
    if (!coletor.VerificarComTexto<Ezirk>(CampoCodigo, true, CodigoInvalido,
                                          [&] { ValidarCodigo(m_codigo, tabelas); }))
        return;
    if (m_codigo == CodigoEmpregadoDomestico)
        ValidarEmpregadoDomestico(coletor);
    else
        ValidarBeneficiario(coletor);
    // A key of 0 means nobody was chosen. Code "03" needs a dependant and "05" an alimony
    // recipient, both kept in this one key.
    if ((PedeDependente(m_codigo) || PedeAlimentando(m_codigo)) && m_chaveDependente == 0)
        coletor.Adicionar(true, CampoPessoa, "Nome do Dependente/Alimentando ausente");
    // Only an exact zero counts as not informed; a negative amount is left to the check further
    // down. With 0 paid and 50 deductible under code "01", the row gets this item and the one on
    // the deductible value.
    if (m_valorPago == 0)
        coletor.Adicionar(true, CampoValorPago, "Valor do pagamento/doação não informado");
    if (TemParcelaNaoDedutivel(Texto::Aparar(m_codigo)))
        coletor.Verificar(CampoValorDedutivel, [&] { ValidarValorDedutivel(m_valorDedutivel); });
    coletor.VerificarValorNaoNegativo(CampoValorPago, m_valorPago);
    coletor.VerificarValorNaoNegativo(CampoValorDedutivel, m_valorDedutivel);
}

void Pagamento::ValidarBeneficiario(ColetorPendencias &coletor) const
{
    // Both checks share one step, so the first that throws ends it: an empty name with a bad
    // number gives the error, an empty name with a good number only the warning about the name.
    coletor.Verificar(CampoNome, [&] {
        VerificarIdentificacaoBeneficiario();
        ValidarNome(m_nome);
    });
    coletor.Verificar(CampoNI, [&] { ValidarNIBeneficiario(m_niBeneficiario); });
}

void Pagamento::ValidarEmpregadoDomestico(ColetorPendencias &coletor) const
{
    coletor.Verificar(CampoNIT, [&] { ValidarNIT(m_nit); });
    coletor.Verificar(CampoNomeEmpregado, [&] { ValidarNomeEmpregadoDomestico(m_nome); });
}

} // namespace zirk
