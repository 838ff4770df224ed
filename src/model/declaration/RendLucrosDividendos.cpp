/*
 * Checks one line of profits and dividends and chooses the sheet its issues are filed under.
 * Validar runs the CNPJ and name checks through a collector, which turns what they raise into
 * issues, and then tests the value itself.
 */
#include "model/declaration/RendLucrosDividendos.h"

#include "base/text/Texto.h"
#include "model/common/ColetorPendencias.h"
#include "model/common/RelancarNaFicha.h"
#include "model/common/TClasseStr.h"

namespace zirk {

void RendLucrosDividendos::SetCNPJ(const std::string &valor)
{
    m_cnpj = TClasseStr::RetirarMascara(valor);
}

void RendLucrosDividendos::ValidarCNPJ(const std::string &cnpj) const
{
    RelancarNaFicha<ECNPJInvalido>([&] { Validador::ValidarCNPJ(cnpj); },
                                   "Lucros e Dividendos: CNPJ da fonte pagadora em branco ou inválido");
}

void RendLucrosDividendos::ValidarNome(const std::string &nome) const
{
    if (Texto::Aparar(nome).empty())
        throw EAvisoZirk("Lucros e Dividendos: Nome da fonte pagadora ausente");
}

std::string RendLucrosDividendos::Ficha(bool isento) const
{
    // Tested before the beneficiary: in the complete model a dependant's line goes to this sheet
    // too.
    if (isento)
        return "Rendimentos Isentos e Não-tributáveis";
    // Anything but the holder, an empty beneficiary included, counts as a dependant's line.
    return m_tipo == Titular ? "Demais Rendimentos e Imposto Pago do Titular"
                             : "Demais Rendimentos e Imposto Pago dos Dependentes";
}

void RendLucrosDividendos::Validar(ListaPendencias &pendencias, int item, bool isento) const
{
    ColetorPendencias coletor(pendencias, Ficha(isento), item);
    // The CNPJ and the name are verified in separate calls, so a bad CNPJ does not hide a missing
    // name.
    coletor.Verificar(Campo, [&] { ValidarCNPJ(m_cnpj); });
    coletor.Verificar(Campo, [&] { ValidarNome(m_nome); });
    // Only exactly 0 counts as missing.
    if (m_valor == 0)
        coletor.Adicionar(true, Campo,
                          "Lucros e Dividendos: Falta valor no campo Lucros e dividendos recebidos");
}

} // namespace zirk
