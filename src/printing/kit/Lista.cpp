/*
 * Fills in a list through chained setters that change the object itself and return it, each
 * replacing what was set before.
 */
#include "printing/kit/Lista.h"

#include <stdexcept>

namespace zirk::relatorio {

Lista::Lista(std::string nome, std::shared_ptr<const FonteDados> fonte)
    : m_nome(std::move(nome))
    , m_fonte(std::move(fonte))
{
    // Vazia and Fonte dereference the source unchecked, so a null one is refused here.
    if (!m_fonte) {
        throw std::invalid_argument("A lista " + m_nome + " não tem fonte de dados.");
    }
}

Lista &Lista::Cabecalho(Banda banda)
{
    m_cabecalho = std::move(banda);
    return *this;
}

Lista &Lista::Detalhe(Banda banda)
{
    m_detalhe = std::move(banda);
    return *this;
}

Lista &Lista::Rodape(Banda banda)
{
    m_rodape = std::move(banda);
    return *this;
}

Lista &Lista::SemRepetirCabecalho()
{
    m_repetirCabecalho = false;
    return *this;
}

} // namespace zirk::relatorio
