#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zirk {

class RendaVariavel;

// One line of a month of the variable income as both prints read it: the report sets each month as
// a block of captions with the common operations' and the day-trade's columns (or one value), the
// text mode prints it as lines of its caption and the values in columns of their own.
struct LinhaDaRendaVariavel
{
    // A value of the month (1 to 12).
    using Leitura = std::function<double(const RendaVariavel &mes, int numero)>;

    // The part of the month's block the line belongs to: the month's title (its field the month's
    // name), the columns' heads (the first column's in the caption, the others' in the fixed texts),
    // the markets, their results (the report rules them off the markets) and the month's
    // consolidation, which a line without a value heads.
    enum class Parte { Titulo, Cabecas, Mercado, Resultado, Consolidacao };

    Parte parte;
    // The report's caption and field: a line of two columns reads "OC" and "DT" before the field.
    std::string rotulo;
    std::string campo;
    // The text mode's caption as it prints, padded to the values' column; a caption's lines before
    // its last (a group's heading) print alone.
    std::string rotuloNoTexto;
    // The common operations' value, or the line's only one.
    Leitura comuns;
    // The day-trade's value; none on a line of one value.
    Leitura dayTrade;
    // Fixed texts in place of values, where both prints show them: the rates the law fixes, or the
    // columns' heads.
    std::string textoComuns;
    std::string textoDayTrade;

    bool DuasColunas() const { return bool(dayTrade) || !textoDayTrade.empty(); }
    // A heading of its part: a line with neither a value nor a fixed text.
    bool Cabeca() const { return !comuns && textoComuns.empty(); }
};

using TabelaDaRendaVariavel = std::vector<LinhaDaRendaVariavel>;

} // namespace zirk
