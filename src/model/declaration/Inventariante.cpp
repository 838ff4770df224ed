/*
 * Checks the executor's CPF and name and reports them as pending items of the sheet. Each field
 * check throws, and Validar runs both through one collector, so a bad CPF does not hide a bad
 * name.
 */
#include "model/declaration/Inventariante.h"

#include "base/text/Texto.h"
#include "model/common/ColetorPendencias.h"
#include "model/common/RelancarNaFicha.h"
#include "model/common/TClasseStr.h"

namespace zirk {

void Inventariante::SetCPFInventariante(const std::string &cpf)
{
    m_cpf = TClasseStr::RetirarMascara(cpf);
}

void Inventariante::ValidarCPFInventariante(const std::string &cpf) const
{
    RelancarNaFicha<ECpfInvalido>([&] { Validador::ValidarCPF(cpf); });
}

void Inventariante::ValidarNomeInventariante(const std::string &nome) const
{
    // The stored CPF decides, not the argument, so it must be set before a name is checked.
    if (Texto::Aparar(m_cpf).empty())
        return;
    if (Texto::Aparar(nome).empty())
        throw EErroZirk("Falta nome do inventariante");
    RelancarNaFicha<ENomeInvalido>([&] { Validador::ValidarNome(nome); });
}

void Inventariante::Validar(ListaPendencias &pendencias) const
{
    // An address alone is enough to go on: the CPF is then checked, while the name check returns
    // at once.
    if (m_cpf.empty() && m_nome.empty() && m_endereco.empty())
        return;
    ColetorPendencias coletor(pendencias, Ficha, 0);
    coletor.Verificar("N.º do CPF do Inventariante", [&] { ValidarCPFInventariante(m_cpf); });
    coletor.Verificar("Nome do Inventariante", [&] { ValidarNomeInventariante(m_nome); });
}

} // namespace zirk
