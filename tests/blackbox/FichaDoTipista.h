#pragma once

#include "Roteiro.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zirk::caixapreta {

class Sorteio;

// How a field takes what is typed into it, and how the declaration's file keeps it.
enum class TipoDeCampo {
    // A code box: the code as typed.
    Codigo,
    // A line: the text as typed; Tab into it selects it whole.
    Linha,
    // A description of several lines: the text as typed; Tab into it selects nothing, so that it is
    // typed only while empty.
    Memo,
    // A money field: the amount, written plainly ("1.234,50" kept as "1234,5").
    Moeda,
    // A CPF or a CNPJ: its digits.
    Numero,
    // A date typed as its eight digits (ddmmaaaa) into its mask: written dd/mm/aaaa.
    Data,
    // A field filled in a window it opens as it is entered: nothing is typed into it.
    Janela
};

// One field of a list's item or of a record, in the order Tab walks them, or one value column of a grid.
struct CampoDaFicha
{
    std::string nome;
    // Where the file keeps it, an attribute of the item's element; none for a field only passed.
    std::string atributo;
    TipoDeCampo tipo = TipoDeCampo::Moeda;
};

// The texts of one item's fields as they stand (a list's item, a record, a grid's row), by the fields'
// order; an empty text is a field left empty.
using Valores = std::vector<std::string>;

// What leaving a field with the text it holds brings: the boxes it shows, in order, and whether its
// text is refused (the focus stays in it) or taken out of it (a warning that empties the field, the
// focus going on).
struct Saida
{
    std::vector<CaixaPrevista> caixas;
    bool recusada = false;
    bool apagada = false;
};

// The sheet a typing session is drawn for, as small as the program's own rules for it allow: its fields
// and where the file keeps them, the keys that reach it, the values a person types into each field, the
// mistakes a person makes there and the boxes each brings. One engine (Tipista) draws and types every
// sheet from it; the list and record sheets use the fields' part, the grids the cells' part.
struct FichaDoTipista
{
    enum class Forma { Lista, Registro, Grade };

    std::string nome;
    Forma forma = Forma::Lista;
    // The keys that show the sheet, from another sheet of the declaration, and those that leave it for
    // another one, which stores what it holds.
    std::vector<std::string> abrir;
    std::vector<std::string> sair;
    // Where the file keeps the sheet: the element under which its items (rows, the record) are, and
    // their name.
    std::string caminho;
    std::string item;
    std::vector<CampoDaFicha> campos;

    // Lists and records.
    //
    // A value a person types into the field, one the sheet takes; `item` holds what the item holds so
    // far, `outros` the other items of the list.
    std::function<std::string(Sorteio &, size_t campo, const Valores &item,
                              const std::vector<Valores> &outros)>
        valor;
    // A mistake a person makes in the field: a text that the sheet refuses or warns about
    // (DigitadoNoCampo or AoSair tell its box); none where the field has none.
    std::function<std::optional<std::string>(Sorteio &, size_t campo, const Valores &item)> erro;
    // The box a text brings as it is typed (a whole code that has no row), none when it brings none.
    std::function<std::optional<CaixaPrevista>(size_t campo, const std::string &texto)> aoDigitar;
    // What leaving the field brings, whatever key leaves it, with the item as it stands.
    std::function<Saida(size_t campo, const Valores &item, const std::vector<Valores> &outros)> aoSair;
    // The boxes the field shows each time the focus comes into it.
    std::function<std::vector<CaixaPrevista>(size_t campo)> aoEntrar;
    // The fields Tab walks in an item holding these values (its code decides some); all of them when not
    // given.
    std::function<std::vector<size_t>(const Valores &item)> visitados;
    // Lists: the items are shown in the order of their code (the first field), not in the order typed.
    bool porCodigo = false;
    // Lists: the keys from the first field of the item shown to the first field of a new item (the record
    // navigator's "new"); the new items are then reached by Tab alone when none are given.
    std::vector<std::string> novoItem;

    // Grids.
    //
    // The rows, and the keys that bring the cursor to the first cell as the sheet is shown (none when the
    // sheet puts it there itself).
    size_t linhas = 0;
    std::vector<std::string> inicioDaGrade;
    // The box the sheet shows as it opens, told whether the grid holds any value.
    std::function<std::vector<CaixaPrevista>(bool comValores)> aoAbrir;
    // A value the cell takes, with the rows as they stand.
    std::function<std::string(Sorteio &, size_t linha, size_t coluna, const std::vector<Valores> &grade)>
        valorDaCelula;
    // A value the cell refuses, as a person mistypes it; none where the cell refuses nothing.
    std::function<std::optional<std::string>(Sorteio &, size_t linha, size_t coluna,
                                             const std::vector<Valores> &grade)>
        erroDaCelula;
    // The box of a value the cell refuses, none when it takes it.
    std::function<std::optional<CaixaPrevista>(size_t linha, size_t coluna, const std::string &texto,
                                               const std::vector<Valores> &grade)>
        recusaDaCelula;
};

} // namespace zirk::caixapreta
