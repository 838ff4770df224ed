#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zirk {

// One column of a list of the declaration (dependants, payments, assets...) as both prints read it:
// the report sets the items in a grid, a column under its head, and the text mode prints each item as
// lines of caption and value, one per column, in the table's order. Where the two layouts differ,
// the column says how.
template<class T> struct ColunaDaLista
{
    using Leitura = std::function<std::string(const T &)>;
    // A value of the text mode; none leaves the line out.
    using LeituraNoTexto = std::function<std::optional<std::string>(const T &)>;

    // How the text mode prints the column.
    enum class NoTexto {
        // The caption padded to the label width, then the value; the lines of a caption parted by "\n"
        // before its last print alone.
        Rotulo,
        // The caption and the value right after it ("Nome: ...").
        EmLinha,
        // The value alone, a line for each text parted by "\n".
        Linhas,
        // The caption (a column's rule, "|"), then the value padded to `larguraNoTexto`, on one line
        // with the columns of this kind that follow it: a line of the form's fixed columns.
        EmColuna,
        // A dashed rule across the line; the column has no value.
        Tracejado,
        // A rule across the line between two items, left out after the list's last one.
        ReguaEntreItens,
        Nada,
    };

    // Where the report places the column: in its grid, in the source only (a line of the section's
    // own reads it), on a line of its own with its head at the left (a record's card) or nowhere.
    enum class NoRelatorio { Grade, SoNaFonte, Ficha, Nada };

    // The report's head (a "\n" starts its second line) and field, the field's width (the last one of
    // the grid runs to the margin), alignment and wrapping, and the head's type size (0: the usual).
    std::string cabeca;
    std::string campo;
    double largura = 0;
    bool direita = false;
    bool quebrando = false;
    double tamanhoCabeca = 0;
    NoRelatorio noRelatorio = NoRelatorio::Grade;
    // On a card: the line the column sits on, where columns share one (their heads and values follow
    // one another, in the table's order), and its value's width when another column follows it there
    // (the line's last value runs to the margin); line 0 is the one after the previous column's. A
    // column without a head sets its value alone, beside the one before it.
    int linhaNaFicha = 0;
    double larguraNaFicha = 0;
    bool moldura = false;

    NoTexto noTexto = NoTexto::Rotulo;
    std::string rotuloNoTexto;
    // The label width of the text mode's line; 0 for the usual one.
    std::size_t larguraNoTexto = 0;
    // The line the text mode prints in place of an empty value, where it has one.
    std::optional<std::string> vazioNoTexto;

    Leitura valor;
    // The text mode's value where it differs from the report's.
    LeituraNoTexto valorNoTexto;

    std::optional<std::string> NoTextoDe(const T &item) const
    {
        return valorNoTexto ? valorNoTexto(item) : std::optional<std::string>(valor(item));
    }
};

template<class T> using ColunasDaLista = std::vector<ColunaDaLista<T>>;

} // namespace zirk
