#include "printing/kit/CamposPorNome.h"

#include <algorithm>

namespace zirk::relatorio {

CamposPorNome::CamposPorNome(std::function<int()> quantidade)
    : m_quantidade(std::move(quantidade))
{
}

CamposPorNome::CamposPorNome()
    : m_quantidade([] { return 1; })
{
}

CamposPorNome &CamposPorNome::Campo(const std::string &nome, FuncaoCampo valor)
{
    m_campos[nome] = std::move(valor);
    return *this;
}

int CamposPorNome::Quantidade() const
{
    return m_quantidade();
}

std::string CamposPorNome::Valor(int registro, const std::string &campo) const
{
    if (registro < 0 || registro >= Quantidade()) {
        return {};
    }
    const auto encontrado = m_campos.find(campo);
    return encontrado == m_campos.end() ? std::string() : encontrado->second(registro);
}

bool CamposPorNome::MenorSemCaixa::operator()(const std::string &a, const std::string &b) const
{
    // Field names are plain ASCII identifiers.
    const auto maiuscula = [](char c) {
        return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
    };
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [&](char x, char y) { return maiuscula(x) < maiuscula(y); });
}

} // namespace zirk::relatorio
