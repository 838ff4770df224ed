#pragma once

#include <QFont>
#include <QFontMetricsF>

#include <array>
#include <optional>
#include <string_view>

class QPaintDevice;

namespace zirk::relatorio {

// A cell's font resolved for the composition's device, with what tells the height of a text that
// surely takes one line without laying it out: the height of one line and the advance of each letter
// the font has for certain (the Latin-1 ones, which every text of the program uses).
class FonteMedida
{
public:
    FonteMedida(const QFont &fonte, QPaintDevice &dispositivo);

    const QFont &Fonte() const { return m_fonte; }

    // The height of the text laid out at that width (breaking it or not), when it surely takes one
    // line of this font: no line break of its own, only letters the font has, and, when it breaks,
    // well short of the width. Otherwise none: only laying it out tells.
    std::optional<double> AlturaNumaLinha(std::string_view texto, double largura, bool quebra) const;
    // How far below the top of its line a text of one line has its baseline.
    double Ascendente() const { return m_ascendente; }
    // The width of a text of one line as it is shaped: what a line aligned to the right or the centre
    // is moved by. A text of the letters of values (digits, separators, "-", the space) is the sum of their
    // advances, which this font was checked to keep beside one another; any other is shaped here.
    double AvancoNumaLinha(std::string_view texto) const;

private:
    // The letters from the space to ÿ, without the control characters between "~" and the no-break
    // space (their advance is negative here).
    static constexpr char32_t PrimeiraLetra = 0x20;
    static constexpr char32_t UltimaLetra = 0xFF;
    static constexpr std::size_t Letras = UltimaLetra - PrimeiraLetra + 1;

    // The letters values are written with: a text aligned to the right or the centre is mostly one.
    static constexpr std::string_view LetrasDeValores = " ,-./0123456789";

    // The advances of the text's letters added up, or none when a letter is not among them.
    std::optional<double> Avanco(std::string_view texto) const;
    // Which letters of values this font shapes to their own advance beside any other of them, without
    // kerning the pair: a line of those letters is as wide as their advances added up.
    void ConferirLetrasDeValores(QPaintDevice &dispositivo);

    QFont m_fonte;
    QFontMetricsF m_metricas;
    double m_alturaDaLinha = 0;
    double m_ascendente = 0;
    double m_maiorAvanco = 0;
    std::array<double, Letras> m_avancos {};
    std::array<bool, Letras> m_somaExata {};
};

} // namespace zirk::relatorio
