/*
 * Answers fields by looking their names up in a map of functions, with a hash and an equality that
 * both ignore ASCII case. The two must fold letters alike, or equal names could land in different
 * buckets.
 */
#include "printing/kit/CamposPorNome.h"

#include <algorithm>

namespace zirk::relatorio {

CamposPorNome::CamposPorNome(std::function<int()> quantidade)
    : m_quantidade(std::move(quantidade))
{
}

// With a count of 1, only record 0 answers.
CamposPorNome::CamposPorNome()
    : m_quantidade([] { return 1; })
{
}

CamposPorNome &CamposPorNome::Campo(const std::string &nome, FuncaoCampo valor)
{
    // A name given again, in whatever case, replaces the earlier function.
    m_campos[nome] = std::move(valor);
    return *this;
}

int CamposPorNome::Quantidade() const
{
    return m_quantidade();
}

std::string CamposPorNome::Valor(int registro, const std::string &campo) const
{
    // Checked before the lookup, so a field's function only runs for a record within the current
    // count.
    if (registro < 0 || registro >= Quantidade()) {
        return {};
    }
    const auto encontrado = m_campos.find(campo);
    return encontrado == m_campos.end() ? std::string() : encontrado->second(registro);
}

namespace {

// Field names are plain ASCII identifiers.
char Maiuscula(char c)
{
    // Bytes outside a to z pass unchanged, accented letters included.
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

} // namespace

std::size_t CamposPorNome::HashSemCaixa::operator()(const std::string &nome) const
{
    std::size_t hash = nome.size();
    for (char c : nome)
        hash = hash * 31 + static_cast<unsigned char>(Maiuscula(c));
    return hash;
}

bool CamposPorNome::IgualSemCaixa::operator()(const std::string &a, const std::string &b) const
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return Maiuscula(x) == Maiuscula(y); });
}

} // namespace zirk::relatorio
