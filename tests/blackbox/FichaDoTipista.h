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
    // A code box of a table kept as a number (a country): written without its leading zeros.
    CodigoNumerico,
    // A line: the text as typed.
    Linha,
    // A description of several lines: the text as typed.
    Memo,
    // A money field: the amount, written plainly ("1.234,50" kept as "1234,5").
    Moeda,
    // A CPF or a CNPJ: its digits, typed into its mask when the field has one.
    Numero,
    // A date typed as its eight digits (ddmmaaaa) into its mask: written dd/mm/aaaa.
    Data,
    // A question answered by its buttons ("Sim", "Não"): Tab comes into it on the answer chosen, or on
    // the first while none is; while none is, the arrows move between the answers and Space chooses,
    // once one is the arrows choose. Written as its answer's `opcoes`.
    Escolha,
    // A field filled in a window it opens as it is entered, or passed: nothing is typed into it.
    Janela
};

// One field of a list's item or of a record, in the order Tab walks them, or one value column of a grid.
struct CampoDaFicha
{
    std::string nome;
    // Where the file keeps it: an attribute of the item's element, or of an element below it
    // ("Endereco/Logradouro"); none for a field only passed.
    std::string atributo;
    TipoDeCampo tipo = TipoDeCampo::Moeda;
    // The mask a number is typed into, '9' for each digit ("999.999.999-99"); none for a line that
    // takes the digits alone. A date's is always "99/99/9999".
    std::string mascara;
    // The decimals a money field takes.
    int casas = 2;
    // A question's answers as the file writes them, in the order of their buttons, and the button Tab
    // comes into while none is chosen.
    std::vector<std::string> opcoes;
    size_t semEscolha = 0;
    // The characters a line takes (none: as many as a person types).
    size_t tamanho = 0;
    // Wizards: the page the field is on, from the first that takes typing.
    size_t pagina = 0;
    // The largest amount, in cents, a correction leaves in a money field.
    long long maximo = 100000000;
    // A number pasted with its punctuation (a CNPJ copied from another program) gives its digits.
    bool colaPontuado = false;
    // A money field that takes a loss: a minus typed or pasted.
    bool negativos = false;
    // A money field that takes any amount without a box (an asset's, a debt's balance): the largest it
    // holds, 99.999.999.999,99, is typed now and then (and `maximo` is that amount).
    bool maiorValor = false;
    // A date the file leaves out while it is empty (a dependant's birth date), where others write the
    // empty date.
    bool dataVaziaOmitida = false;
};

// The texts of one item's fields as they stand (a list's item, a record, a grid's row), by the fields'
// order: what a person typed, a masked field's digits alone; an empty text is a field left empty.
using Valores = std::vector<std::string>;

// What leaving a field with the text it holds brings: the boxes it shows, in order, and whether its
// text is refused (the focus stays in it) or taken out of it (a warning that empties the field, the
// focus going on).
struct Saida
{
    std::vector<CaixaPrevista> caixas;
    bool recusada = false;
    bool apagada = false;
    // A refusal whose value is stored as typed all the same (line 06 of the exempt incomes above its
    // limit): the focus comes back, and nothing is put back.
    bool guardada = false;
};

// The sheet a typing session is drawn for, as small as the program's own rules for it allow: its fields
// and where the file keeps them, the keys that reach it, the values a person types into each field, the
// mistakes a person makes there and the boxes each brings. One engine (Tipista) draws and types every
// sheet from it; the list and record sheets use the fields' part, the grids the cells' part.
struct FichaDoTipista
{
    enum class Forma { Lista, Registro, Grade, Assistente };

    std::string nome;
    Forma forma = Forma::Lista;
    // The keys that show the sheet, from another sheet of the declaration, and those that leave it for
    // another one, which stores what it holds.
    std::vector<std::string> abrir;
    std::vector<std::string> sair;
    // What the sheet needs typed elsewhere before it is typed (the dependants whose incomes it takes),
    // typed once in each declaration, from the declaration's first sheet and back to it; what it types
    // is no point of the session.
    std::function<void(Sorteio &, Roteiro &)> preparar;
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
    // Whether the session may leave the item so (a correction of a stored value that the sheet takes but
    // the session would not mean, as an amount paid below the part of it not deducted); any item the
    // sheet takes as it is left when not given.
    std::function<bool(size_t campo, const Valores &item)> aceito;
    // What a change of the field's value does to the item's other fields (a question answered anew that
    // empties the values it governs).
    std::function<void(size_t campo, Valores &item)> aoMudar;
    // Fields whose stored value a person does not correct here (a code whose item would move in the
    // list's order, a choice made in a window).
    std::function<bool(size_t campo)> corrigivel;

    // Lists: the items are shown in the order of their code (the first field), not in the order typed.
    bool porCodigo = false;
    // Lists: the record navigator, reached from the first field of the item shown (`aoNavegador`, which
    // leaves its marker on its first button, "first"), and the keys from it to the first field of the
    // item it shows (`doNavegador`); the box that asks before a deletion. No navigator is reached when
    // none is given.
    std::vector<std::string> aoNavegador;
    std::vector<std::string> doNavegador;
    std::string perguntaExcluir;
    // Lists: new items come from the navigator only; Tab out of an item's last field leaves the sheet's
    // fields.
    bool novoSoPeloNavegador = false;

    // Records: what the record holds before the session types into it (the taxpayer's name); empty fields
    // when not given.
    Valores inicial;
    // Records: the boxes leaving the sheet brings, once something was typed into it since it was shown.
    std::function<std::vector<CaixaPrevista>(const Valores &registro)> aoDeixar;
    // The boxes the sheet shows as it opens, with the items (the grid's rows) it holds.
    std::function<std::vector<CaixaPrevista>(const std::vector<Valores> &itens)> aoAbrir;

    // Wizards: the window that opens, the keys that turn its page and that finish it, the box that tells
    // the data carried to the sheets; each run adds its item to the list (`caminho`, `item`), and to the
    // records' lines named here the sum of the fields given.
    std::string janela;
    std::string proximaPaginaDoAssistente;
    std::string concluir;
    std::string concluido;
    struct Soma
    {
        std::string caminho;
        std::string item;
        std::string atributo;
        std::vector<size_t> campos;
    };
    std::vector<Soma> somas;

    // Grids.
    //
    // The rows (the file's items), and the keys that bring the cursor to the first cell as the sheet is
    // shown (none when the sheet puts it there itself).
    size_t linhas = 0;
    std::vector<std::string> inicioDaGrade;
    // A grid whose cells are not its rows' fields laid out in order (the months across, a page for each
    // month): its pages, the rows and columns of a page, the item and field of each cell (none for a cell
    // the sheet works out, which the cursor passes over), and the keys that turn to the next and the
    // previous page, with the cursor on its first cell. None for a plain grid.
    struct Celula
    {
        size_t item;
        size_t campo;
    };
    size_t paginas = 1;
    size_t linhasDaPagina = 0;
    size_t colunasDaPagina = 0;
    std::function<std::optional<Celula>(size_t pagina, size_t linha, size_t coluna)> celula;
    std::string proximaPagina;
    std::string paginaAnterior;
    // A value the cell takes, with the rows as they stand (`linha` is the cell's item, `coluna` its field).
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
    // The longest value the cell takes, as a person types it (its thousands points or none, a loss where
    // the cell takes one), with the rows as they stand; none where such a value would break the sheet's
    // rule with the other cells, or take the declaration's balance beyond what closing it takes without a
    // question. None at all when not given.
    std::function<std::optional<std::string>(Sorteio &, size_t linha, size_t coluna,
                                             const std::vector<Valores> &grade)>
        maiorDaCelula;
    // The integer digits a cell takes.
    size_t inteirosDaCelula = 11;
};

} // namespace zirk::caixapreta
