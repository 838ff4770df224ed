#include "printing/kit/Colunas.h"

namespace zirk::relatorio {

Colunas::Colunas(std::vector<Coluna> colunas)
    : m_colunas(std::move(colunas))
{
}

Celula Colunas::NaColuna(std::size_t indice, Celula celula) const
{
    double posicao = 0;
    for (std::size_t i = 0; i < indice; ++i)
        posicao += m_colunas[i].largura;
    celula = celula.Em(posicao);
    celula = indice + 1 == m_colunas.size() ? celula.AteOFim() : celula.Largura(m_colunas[indice].largura);
    if (m_colunas[indice].centro)
        return celula.Centro();
    return m_colunas[indice].direita ? celula.Direita() : celula;
}

Linha Colunas::Cabecas() const
{
    std::vector<Celula> celulas;
    for (std::size_t i = 0; i < m_colunas.size(); ++i)
        celulas.push_back(NaColuna(i, Celula::Rotulo(m_colunas[i].cabeca).Negrito().Quebrando()));
    return Linha(std::move(celulas)).ReguaAbaixo();
}

Linha Colunas::Campos() const
{
    std::vector<Celula> celulas;
    for (std::size_t i = 0; i < m_colunas.size(); ++i) {
        Celula campo = Celula::Campo(m_colunas[i].campo);
        celulas.push_back(NaColuna(i, m_colunas[i].quebrando ? campo.Quebrando() : campo));
    }
    return Linha(std::move(celulas));
}

} // namespace zirk::relatorio
