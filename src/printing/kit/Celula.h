#pragma once

#include <functional>
#include <string>

namespace zirk::relatorio {

class FonteDados;

enum class Alinhamento { Esquerda, Centro, Direita, Justificado };

// One piece of a line: a fixed caption, a field of the section's data asked for by name, a value
// computed when the line is laid out, or the page-of-pages text of a page footer. Positions and widths
// are percentages of the width between the margins, so one layout serves every paper; a cell without
// a width is as wide as its text. Cells follow one another from left to right.
class Celula
{
public:
    enum class Tipo { Rotulo, Campo, Valor, Paginas };
    using FuncaoValor = std::function<std::string(int registro)>;

    static Celula Rotulo(std::string texto);
    static Celula Campo(std::string nome);
    static Celula Valor(std::function<std::string()> valor);
    // "Página n de m".
    static Celula PaginaDePaginas();

    // Starts at that position instead of right after the cell before it.
    Celula Em(double percentual) const;
    Celula Largura(double percentual) const;
    // As wide as the room left up to the right margin.
    Celula AteOFim() const;
    Celula Direita() const;
    Celula Centro() const;
    // Both edges straight, for the paragraphs of a legal text; meant for a cell that breaks its text.
    Celula Justificada() const;
    Celula Negrito() const;
    Celula Tamanho(double pontos) const;
    // Breaks its text into as many lines as its width asks for; the line grows with it.
    Celula Quebrando() const;
    // A text wider than the cell's width is set in a smaller type, as much smaller as it takes to fit:
    // a column of values whose largest would run into the next column.
    Celula Reduzindo() const;
    Celula Moldura() const;

    Tipo GetTipo() const { return m_tipo; }
    bool TemPosicao() const { return m_posicao >= 0; }
    double GetPosicao() const { return m_posicao; }
    // 0: as wide as the text; negative: up to the right margin.
    double GetLargura() const { return m_largura; }
    Alinhamento GetAlinhamento() const { return m_alinhamento; }
    bool GetNegrito() const { return m_negrito; }
    double GetTamanho() const { return m_tamanho; }
    bool GetQuebra() const { return m_quebra; }
    bool GetReduz() const { return m_reduz; }
    bool GetMoldura() const { return m_moldura; }

    // The text of a caption, field or value for that record; a page-of-pages cell gets its text from
    // the page being painted.
    std::string Texto(int registro, const FonteDados *fonte) const;
    static std::string TextoPaginas(int pagina, int paginas);

    static constexpr double TamanhoPadrao = 8.0;

private:
    Celula(Tipo tipo, std::string texto, FuncaoValor valor);

    Tipo m_tipo;
    std::string m_texto;
    FuncaoValor m_valor;
    double m_posicao = -1;
    double m_largura = 0;
    Alinhamento m_alinhamento = Alinhamento::Esquerda;
    bool m_negrito = false;
    double m_tamanho = TamanhoPadrao;
    bool m_quebra = false;
    bool m_reduz = false;
    bool m_moldura = false;
};

} // namespace zirk::relatorio
