#pragma once

#include "ConteudoEsperado.h"
#include "DigitacaoDeFicha.h"
#include "FichaDoTipista.h"
#include "Roteiro.h"
#include "Sorteio.h"

namespace zirk::caixapreta {

// A session on a grid: some cells typed first (one after the other by Tab or Enter, and the sheet left),
// then the sheet shown again, once or more, and the cursor walked at random by every key that leaves a
// typed cell (Tab, Enter, Shift+Tab, the arrows, Page Up and Down, Home and End; Tab, Enter and the arrows
// across alone where the sheet works some cells out) and by the keys that turn its pages, a value typed
// into each cell it comes to: over the text the cell shows, at times with a digit mistyped and taken back
// by Backspace, or after Delete or Backspace took the text away, or pasted from another program, or its
// end typed first and its start after Home (End then at times), or with a digit too many at its start
// taken away by Home and Delete; now and then the longest value the cell takes. Now and then a value
// the cell refuses, told in a box, the cursor staying on it for the value typed next, and now and then
// digits thrown away by Escape, the value typed then, or the walk going on from the value Escape gave
// back. A value stored is at times edited where it stands, as the cell shows it ("1.234,56"), the caret
// taken to its end by Ctrl+Right: its last digit taken back by Backspace and another typed, its first by
// Home and Delete, its decimals by Ctrl+Backspace; or Ctrl+Backspace over the text selected whole, which
// takes nothing, and a value typed; or a value typed over it and undone by Ctrl+Z; and at times the
// declaration is
// closed and opened again before a visit, so that the cells are the ones read back from the file. The
// file then holds every cell's last value.
class DigitacaoDeGrade : public DigitacaoDeFicha
{
public:
    // `abrirDeNovo` answers the list of declarations with the keys that choose this one.
    DigitacaoDeGrade(const FichaDoTipista &ficha, Sorteio &sorteio, Roteiro &roteiro,
                     std::vector<std::string> abrirDeNovo);

    void GuardarAntes() override;
    void Visitar() override;
    ConteudoEsperado Conteudo() const override;

private:
    // A cell as the sheet shows it.
    struct Posicao
    {
        size_t pagina = 0;
        size_t linha = 0;
        size_t coluna = 0;
        bool operator==(const Posicao &) const = default;
    };
    // Where a key (or a run of keys) takes the cursor from the cell it leaves.
    struct Movimento
    {
        std::vector<std::string> teclas;
        Posicao destino;
    };
    // Where the caret stands in the text of the cell being typed: Home and End leave the cell only where
    // it can go no further, else they move it first; where it is not known (after an undo), neither is
    // typed.
    enum class Ponto { Selecionado, Inicio, Meio, Fim, Incerto };

    void Abrir();
    // The keys that leave the cell the cursor is on, the caret standing at `ponto` in its text, and never
    // go round the page's first or last cell.
    std::vector<Movimento> Movimentos(Ponto ponto) const;
    // One of them typed, the cursor following it.
    void Andar(Ponto ponto);
    // The cells of a page that take a value, in the order Tab walks them.
    std::vector<Posicao> Digitaveis(size_t pagina) const;
    FichaDoTipista::Celula CelulaDe(const Posicao &posicao) const;
    size_t Linhas() const;
    size_t Colunas() const;
    // Whether every cell of the grid takes a value, so that every key moves the cursor as the table of
    // the grids says.
    bool Plena() const;
    void Errar();
    // Types the value into the cell the cursor is on, its text selected whole; gives where the caret is
    // left.
    Ponto DigitarValor(const std::string &valor);
    Ponto DigitarPorCima(const std::string &valor);
    std::string ValorDaCelula();
    // Now and then the longest value the cell takes, else a value drawn as ValorDaCelula draws it.
    std::string ValorOuMaior();
    // Now and then the value the cell holds edited where it stands; whether it was, and where the caret
    // is left.
    std::optional<Ponto> TalvezEditarNoLugar();
    // Now and then the declaration closed and opened again, once values are stored.
    void TalvezReabrir();
    // Whether the cell takes that text with the rows as they stand.
    bool Aceita(const std::string &texto) const;
    // A step's name, told once as it changes.
    void Etapa(const std::string &nome);

    const FichaDoTipista &m_ficha;
    Sorteio &m_sorteio;
    Roteiro &m_roteiro;
    std::vector<Valores> m_grade;
    Posicao m_cursor;
    std::string m_etapa;
    std::vector<std::string> m_abrirDeNovo;
};

} // namespace zirk::caixapreta
