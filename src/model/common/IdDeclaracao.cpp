/*
 * Strips the CPF of its mask on the way in, masks it again for display, and turns the validator's
 * name and CPF exceptions into EErroZirk with the same message.
 */
#include "model/common/IdDeclaracao.h"

#include "base/text/Texto.h"
#include "model/common/Excecoes.h"
#include "model/common/Formatador.h"
#include "model/common/TClasseStr.h"
#include "model/common/Validador.h"

namespace zirk {

void IdDeclaracao::SetCPF(const std::string &cpf)
{
    m_cpf = Texto::Copiar(TClasseStr::RetirarMascara(cpf), 0, 11);
}

std::string IdDeclaracao::GetCPFFormatado() const
{
    // A CPF of another length stays unmasked, because FormatarCPF would pad or cut it to 11
    // characters.
    return Texto::Comprimento(m_cpf) == 11 ? Formatador::FormatarCPF(m_cpf) : m_cpf;
}

void IdDeclaracao::ValidarNome(const std::string &nome)
{
    try {
        Validador::ValidarNome(nome);
    } catch (const ENomeInvalido &e) {
        throw EErroZirk(e.Mensagem());
    }
}

void IdDeclaracao::ValidarCPF(const std::string &cpf)
{
    try {
        Validador::ValidarCPF(cpf);
    } catch (const ECpfInvalido &e) {
        throw EErroZirk(e.Mensagem());
    }
}

} // namespace zirk
