/*
 * Normalises and checks one income paid by a source to the holder or to a dependant. The setters
 * store the numbers without mask, and the formatting and the checks work on that form. Validar
 * picks the sheet and the identity checks by whether the income is a dependant's, then goes on to
 * the source and the amounts, gathering the issues in one collector.
 */
#include "model/declaration/RendPJ.h"

#include "base/text/Texto.h"
#include "model/common/ColetorPendencias.h"
#include "model/common/Formatador.h"
#include "model/common/RelancarNaFicha.h"
#include "model/common/TClasseStr.h"
#include "model/common/Validador.h"

namespace zirk {

namespace {
constexpr const char *CampoFonte = "CNPJ/CPF da Principal Fonte Pagadora";
} // namespace

// The mask must go before the cut: a masked CNPJ has 18 characters, and the first 14 of
// 12.345.678/0001-90 hold only 11 digits, which would then pass for the length of a CPF.
void RendPJ::SetCGCCPF(const std::string &valor)
{
    m_cgccpf = Texto::Copiar(TClasseStr::RetirarMascara(valor), 0, 14);
}

// Same order as in SetCGCCPF: the first 11 characters of a masked CPF hold only 9 digits.
void RendPJ::SetCpfBeneficiario(const std::string &valor)
{
    m_cpfBeneficiario = Texto::Copiar(TClasseStr::RetirarMascara(valor), 0, 11);
}

std::string RendPJ::GetCGCCPFFormatado() const
{
    // The length alone picks the mask; the check digits are not looked at, so an invalid number is
    // formatted as well.
    switch (Texto::Comprimento(m_cgccpf)) {
    case 11:
        return Formatador::FormatarCPF(m_cgccpf);
    case 14:
        return Formatador::FormatarCNPJ(m_cgccpf);
    default:
        return m_cgccpf;
    }
}

void RendPJ::ValidarCGCCPF(const std::string &cgccpf) const
{
    RelancarNaFicha<EInvalido>([&] { Validador::ValidarNI(cgccpf); },
                               "CNPJ/CPF da fonte pagadora em branco ou inválido.");
}

// A blank number is never the declarant's, even for an income read without the declarant's CPF:
// the blank itself is reported by the check of the number.
void RendPJ::ValidarCGCCPFDiferenteDeclarante(const std::string &cgccpf) const
{
    // Only blanks are trimmed, not the mask, so the candidate and the CPF given to the constructor
    // must be written in the same form to match.
    std::string aparado = Texto::Aparar(cgccpf);
    if (!aparado.empty() && aparado == m_cpfDeclarante)
        throw ECpfDoDeclarante("Número de inscrição no CPF não pode ser o mesmo do declarante");
}

void RendPJ::ValidarCpfBeneficiario(const std::string &cpf) const
{
    RelancarNaFicha<ECpfInvalido>([&] { Validador::ValidarCPF(cpf); },
                                  "Número de inscrição no CPF inválido ou em branco");
}

// Compares the two stored numbers, not a candidate, so both must be set before the call. Two blank
// numbers are equal and raise the error too.
void RendPJ::ValidarCpfBeneficiarioDiferenteFonte() const
{
    if (m_cgccpf == m_cpfBeneficiario)
        throw EErroZirk("Número de inscrição no CPF não pode ser o mesmo da fonte pagadora");
}

void RendPJ::Validar(ListaPendencias &pendencias, int item, bool completa) const
{
    ColetorPendencias coletor(pendencias, m_ehDependente ? FichaDependentes : FichaTitular, item);
    if (m_ehDependente)
        coletor.Verificar("CPF do dependente", [&] {
            // The CPF check comes first and raises on a blank, so two blank numbers are not
            // reported as being the same. Sharing one call, the two checks yield at most one
            // issue.
            ValidarCpfBeneficiario(m_cpfBeneficiario);
            ValidarCpfBeneficiarioDiferenteFonte();
        });
    else
        coletor.VerificarComTexto<Ezirk>(CampoFonte, true,
                                         "Número de inscrição no CPF não pode ser o mesmo do declarante",
                                         [&] { ValidarCGCCPFDiferenteDeclarante(m_cgccpf); });
    ValidarFonte(coletor);
    // With only a 13th salary of 500.00, the complete model finds a value and the simplified one
    // reports it as missing.
    if (FaltamValores(completa))
        coletor.Adicionar(true, "Rendimento Tributável recebido",
                          "Faltam valores na ficha Rend. Tributáveis recebidos de PJ");
    // A negative amount is not 0, so it does not count as missing and is left to these checks.
    coletor.VerificarValorNaoNegativo("Rendimento Tributável recebido", m_rendimentos);
    coletor.VerificarValorNaoNegativo("Imposto Retido na Fonte", m_impostoRetidoFonte);
    coletor.VerificarValorNaoNegativo("Décimo Terceiro", m_decimoTerceiro);
    coletor.VerificarValorNaoNegativo("Previdencia Oficial", m_previdenciaOficial);
}

// A source without a valid number is an error when tax was withheld from it or when it has no
// name either; with a name alone it is only a warning.
void RendPJ::ValidarFonte(ColetorPendencias &coletor) const
{
    try {
        ValidarCGCCPF(m_cgccpf);
    } catch (const Ezirk &) {
        // Withheld tax is tested first, so it makes the issue an error even when the source has a
        // name.
        if (m_impostoRetidoFonte != 0)
            coletor.Adicionar(true, CampoFonte, "CNPJ/CPF da fonte pagadora em branco ou inválido");
        else if (!m_nomeFontePagadora.empty())
            coletor.Adicionar(false, CampoFonte, "CNPJ/CPF da fonte pagadora em branco ou inválido.");
        else
            coletor.Adicionar(true, CampoFonte,
                              "Nome da fonte pagadora ausente e CNPJ/CPF em branco ou inválido");
        // A bad number yields a single issue; the name check below is reached only with a valid
        // number.
        return;
    }
    if (m_nomeFontePagadora.empty())
        coletor.Adicionar(false, "Nome da Fonte Pagadora", "Nome da Fonte Pagadora ausente");
}

// The 13th salary and the social security count only in the complete model.
bool RendPJ::FaltamValores(bool completa) const
{
    if (completa)
        return m_rendimentos == 0 && m_previdenciaOficial == 0 && m_impostoRetidoFonte == 0
            && m_decimoTerceiro == 0;
    return m_rendimentos == 0 && m_impostoRetidoFonte == 0;
}

} // namespace zirk
