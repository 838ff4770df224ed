/*
 * Masks an attorney's CPF for display and turns a failed CPF check into the attorney's own
 * exception.
 */
#include "model/declaration/Procurador.h"

#include "base/text/Texto.h"
#include "model/common/Formatador.h"
#include "model/common/RelancarNaFicha.h"
#include "model/common/Validador.h"
#include "model/declaration/ExcecoesSaida.h"

namespace zirk {

std::string Procurador::GetCPFFormatado() const
{
    // A CPF stored with its mask has 14 characters, so it is returned untouched, not masked twice.
    return Texto::Comprimento(m_cpf) == 11 ? Formatador::FormatarCPF(m_cpf) : m_cpf;
}

void Procurador::ValidarCPF(const std::string &cpf) const
{
    RelancarNaFicha<ECpfInvalido, ECPFProcurador>([&] { Validador::ValidarCPF(cpf); });
}

} // namespace zirk
