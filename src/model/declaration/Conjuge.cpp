/*
 * Works out the spouse's result and tax paid from the declared amounts, and checks the spouse's
 * CPF.
 */
#include "model/declaration/Conjuge.h"

#include "base/text/Texto.h"
#include "model/common/Excecoes.h"
#include "model/common/Formatador.h"
#include "model/common/RelancarNaFicha.h"
#include "model/common/Validador.h"

namespace zirk {

std::string Conjuge::GetCPFFormatado() const
{
    return Formatador::FormatarCPF(m_cpf);
}

void Conjuge::ValidarCPF(const std::string &cpf) const
{
    std::string aparado = Texto::Aparar(cpf);
    if (!aparado.empty()) {
        RelancarNaFicha<ECpfInvalido>([&] { Validador::ValidarCPF(cpf); });
    }
    if (aparado == m_cpfDeclarante)
        throw ECpfDoDeclarante("Numero de inscrição no CPF do Cônjuge não pode ser o mesmo do declarante");
}

double Conjuge::CalcularResultado() const
{
    // With base 1000, withheld 200, carnê-leão 100, exempt 50 and exclusive 30, this gives 1000 -
    // 300 + 50 + 30 = 780. A base of 100 with the same other amounts gives -120, returned as 0.
    double resultado
        = m_baseCalculo - (m_impostoRetidoFonte + m_carneLeao) + m_rendIsentos + m_rendTribExclusiva;
    return resultado < 0 ? 0 : resultado;
}

double Conjuge::CalcularTotalImpostoPago() const
{
    return m_impostoRetidoFonte + m_carneLeao;
}

} // namespace zirk
