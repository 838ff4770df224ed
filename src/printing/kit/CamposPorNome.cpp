#include "printing/kit/CamposPorNome.h"

#include <QByteArray>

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
    m_campos[Chave(nome)] = std::move(valor);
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
    const auto encontrado = m_campos.find(Chave(campo));
    return encontrado == m_campos.end() ? std::string() : encontrado->second(registro);
}

std::string CamposPorNome::Chave(const std::string &nome)
{
    // Field names are plain ASCII identifiers.
    return QByteArray::fromStdString(nome).toUpper().toStdString();
}

} // namespace zirk::relatorio
