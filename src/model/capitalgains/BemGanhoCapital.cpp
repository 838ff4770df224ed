/*
 * Keeps the asset's monthly rows present at all times and matches assets to people by CPF prefix.
 */
#include "model/capitalgains/BemGanhoCapital.h"

#include "base/text/Texto.h"

namespace zirk {

BemGanhoCapital::BemGanhoCapital()
    : m_colecaoCPGC(std::make_unique<ColecaoCalculoPrazoGanhoCapital>())
{
}

BemGanhoCapital::~BemGanhoCapital() = default;

void BemGanhoCapital::SetColecaoCPGC(std::unique_ptr<ColecaoCalculoPrazoGanhoCapital> colecao)
{
    // GetColecaoCPGC dereferences this pointer untested, so null must become a new collection.
    m_colecaoCPGC = colecao ? std::move(colecao) : std::make_unique<ColecaoCalculoPrazoGanhoCapital>();
}

bool BemGanhoCapital::PertenceA(const std::string &chavePessoa) const
{
    return CPFDaPessoa(m_cpfContribuinte, chavePessoa);
}

bool CPFDaPessoa(const std::string &cpf, const std::string &chavePessoa)
{
    // CPF "12345678901" gives "12345678", which matches only that key.
    return Texto::Copiar(cpf, 0, 8) == chavePessoa;
}

} // namespace zirk
