#include "printing/kit/Colunas.h"

#include <algorithm>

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

Celula Colunas::Cabeca(std::size_t indice, const std::string &texto) const
{
    const Celula cabeca = Celula::Rotulo(texto).Negrito();
    // A head in a type of its own was made small to keep to its line.
    if (m_colunas[indice].tamanhoCabeca > 0)
        return NaColuna(indice, cabeca.Tamanho(m_colunas[indice].tamanhoCabeca));
    return NaColuna(indice, cabeca.Quebrando());
}

std::vector<Celula> Colunas::PrimeirasLinhasDasCabecas() const
{
    std::vector<Celula> celulas;
    for (std::size_t i = 0; i < m_colunas.size(); ++i)
        celulas.push_back(Cabeca(i, m_colunas[i].cabeca));
    return celulas;
}

Linha Colunas::Cabecas() const
{
    return Linha(PrimeirasLinhasDasCabecas()).ReguaAbaixo();
}

Banda Colunas::CabecasEmLinhas() const
{
    const bool algumaContinua = std::any_of(m_colunas.begin(), m_colunas.end(),
                                            [](const Coluna &coluna) { return !coluna.continuacao.empty(); });
    if (!algumaContinua)
        return {Cabecas()};
    // The columns without a second line leave an empty cell in the usual type there, so that the
    // line is as tall as a line of the usual type whatever the size of the heads.
    std::vector<Celula> continuacoes;
    for (std::size_t i = 0; i < m_colunas.size(); ++i)
        continuacoes.push_back(m_colunas[i].continuacao.empty() ? NaColuna(i, Celula::Rotulo(""))
                                                                : Cabeca(i, m_colunas[i].continuacao));
    return {Linha(PrimeirasLinhasDasCabecas()), Linha(std::move(continuacoes)).ReguaAbaixo()};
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
