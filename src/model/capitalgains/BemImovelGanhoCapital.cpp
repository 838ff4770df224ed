#include "model/capitalgains/BemImovelGanhoCapital.h"

namespace zirk {

// Every asset comes with its lists, empty until a reader or an import installs its own.
BemImovelGanhoCapital::BemImovelGanhoCapital()
    : m_colecaoReforma(std::make_unique<ColecaoReformaImovelGanhoCapital>())
    , m_colecaoReducao(std::make_unique<ColecaoReducaoImovelGanhoCapital>())
{
}

void BemImovelGanhoCapital::SetColecaoReforma(std::unique_ptr<ColecaoReformaImovelGanhoCapital> colecao)
{
    m_colecaoReforma = colecao ? std::move(colecao) : std::make_unique<ColecaoReformaImovelGanhoCapital>();
}

void BemImovelGanhoCapital::SetColecaoReducao(std::unique_ptr<ColecaoReducaoImovelGanhoCapital> colecao)
{
    m_colecaoReducao = colecao ? std::move(colecao) : std::make_unique<ColecaoReducaoImovelGanhoCapital>();
}

} // namespace zirk
