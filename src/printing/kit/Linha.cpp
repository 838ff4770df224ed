/*
 * Builds the lines that make up a band, treating each one as a value: a modifier copies the line,
 * changes the copy and returns it.
 */
#include "printing/kit/Linha.h"

namespace zirk::relatorio {

Linha::Linha(std::initializer_list<Celula> celulas)
    : m_celulas(celulas)
{
}

Linha::Linha(std::vector<Celula> celulas)
    : m_celulas(std::move(celulas))
{
}

Linha Linha::Titulo(const std::string &titulo, const std::string &notaADireita)
{
    std::vector<Celula> celulas {Celula::Rotulo(titulo).Negrito().Tamanho(9).Quebrando().Largura(80)};
    if (!notaADireita.empty()) {
        celulas.push_back(Celula::Rotulo(notaADireita).Em(80).AteOFim().Direita());
    }
    return Linha(std::move(celulas)).ReguaAbaixo();
}

Linha Linha::ReguaAcima() const
{
    // Rules and a condition set earlier travel with the copy, so calls can be chained; the result
    // must be kept, since this line stays as it was.
    Linha copia = *this;
    copia.m_reguaAcima = true;
    return copia;
}

Linha Linha::ReguaAbaixo() const
{
    Linha copia = *this;
    copia.m_reguaAbaixo = true;
    return copia;
}

Linha Linha::VisivelSe(Condicao condicao) const
{
    Linha copia = *this;
    copia.m_condicao = std::move(condicao);
    return copia;
}

} // namespace zirk::relatorio
