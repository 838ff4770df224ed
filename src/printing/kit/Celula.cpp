/*
 * Builds cells in a chain: a factory fixes the type and what the text comes from, and each
 * modifier returns an altered copy. Texto later resolves the text by type, once a record and its
 * source are known. Because the modifiers leave the original untouched, their result must be used.
 */
#include "printing/kit/Celula.h"

#include "printing/kit/FonteDados.h"

namespace zirk::relatorio {

Celula::Celula(Tipo tipo, std::string texto, FuncaoValor valor)
    : m_tipo(tipo)
    , m_texto(std::move(texto))
    , m_valor(std::move(valor))
{
}

Celula Celula::Rotulo(std::string texto)
{
    return Celula(Tipo::Rotulo, std::move(texto), {});
}

Celula Celula::Campo(std::string nome)
{
    return Celula(Tipo::Campo, std::move(nome), {});
}

Celula Celula::Valor(std::function<std::string()> valor)
{
    // Wrapped to fit the signature taking a record, which it ignores: the same function answers
    // for every record.
    return Celula(Tipo::Valor, {}, [valor = std::move(valor)](int) { return valor(); });
}

Celula Celula::PaginaDePaginas()
{
    return Celula(Tipo::Paginas, {}, {});
}

Celula Celula::Em(double percentual) const
{
    Celula copia = *this;
    // Zero is a real position, the left margin; a negative value reads as no position at all.
    copia.m_posicao = percentual;
    return copia;
}

Celula Celula::Largura(double percentual) const
{
    Celula copia = *this;
    copia.m_largura = percentual;
    return copia;
}

Celula Celula::AteOFim() const
{
    // The negative width is a mark, not a measure: the compositor replaces it with the room left.
    return Largura(-1);
}

Celula Celula::Direita() const
{
    Celula copia = *this;
    copia.m_alinhamento = Alinhamento::Direita;
    return copia;
}

Celula Celula::Centro() const
{
    Celula copia = *this;
    copia.m_alinhamento = Alinhamento::Centro;
    return copia;
}

Celula Celula::Justificada() const
{
    Celula copia = *this;
    copia.m_alinhamento = Alinhamento::Justificado;
    return copia;
}

Celula Celula::Negrito() const
{
    Celula copia = *this;
    copia.m_negrito = true;
    return copia;
}

Celula Celula::Tamanho(double pontos) const
{
    Celula copia = *this;
    copia.m_tamanho = pontos;
    return copia;
}

Celula Celula::Quebrando() const
{
    Celula copia = *this;
    copia.m_quebra = true;
    return copia;
}

Celula Celula::Reduzindo() const
{
    Celula copia = *this;
    copia.m_reduz = true;
    return copia;
}

Celula Celula::Moldura() const
{
    Celula copia = *this;
    copia.m_moldura = true;
    return copia;
}

std::string Celula::Texto(int registro, const FonteDados *fonte) const
{
    switch (m_tipo) {
    case Tipo::Rotulo:
        return m_texto;
    case Tipo::Campo:
        // Here m_texto holds the field's name, not text to print. Without a source the cell is
        // empty.
        return fonte ? fonte->Valor(registro, m_texto) : std::string();
    case Tipo::Valor:
        return m_valor(registro);
    case Tipo::Paginas:
        // The page numbers are not known here; the compositor calls TextoPaginas for this type
        // instead.
        return {};
    }
    return {};
}

std::string Celula::TextoPaginas(int pagina, int paginas)
{
    return "Página " + std::to_string(pagina) + " de " + std::to_string(paginas);
}

} // namespace zirk::relatorio
