#pragma once

#include "FichaDoTipista.h"
#include "Roteiro.h"
#include "Sorteio.h"

#include <optional>
#include <string>

namespace zirk::caixapreta {

// A correction typed over what a field holds, the focus just come into it by Tab (its whole text
// selected): the keys a person presses, and the field's text afterwards as Valores keeps it.
struct Correcao
{
    Roteiro teclas;
    std::string texto;
};

// The corrections a person makes in a field that holds a value, with the editing keys alone: the value
// typed over; End and Backspace, Home and Delete, Home and a few characters typed before; the whole text
// selected by Shift+End or Shift+Home and typed over, or deleted first; a text copied from another field
// pasted over it or after it; a money field's correction given up by Escape. A plain line inserts what
// is typed where the cursor stands; a mask (a date, a CPF) types over its positions, and Backspace and
// Delete leave blanks there.
class CorrecaoDeCampo
{
public:
    CorrecaoDeCampo(const CampoDaFicha &campo, Sorteio &sorteio);

    // The text the field shows as the focus comes into it, from what Valores keeps: a money field its
    // amount plainly ("1234,5", nothing for zero), a mask its digits in their places.
    std::string Exibido(const std::string &guardado) const;
    // What Valores keeps of a text the field shows: a mask's digits; a mask with a blank left is no
    // value (none).
    std::optional<std::string> Guardado(const std::string &exibido) const;

    // A correction of `guardado` drawn at random: `novo` is a value the field takes, which some
    // corrections type whole; `copiado` is the text the clipboard holds, copied from a field of the
    // same kind, when it holds one. The text afterwards may be one the sheet refuses: the caller
    // draws again.
    Correcao Sortear(const std::string &guardado, const std::string &novo,
                     const std::optional<std::string> &copiado);
    // Whether the text is one a person leaves in the field: a line with no blanks at its ends nor two in a
    // row, an amount, a code of its size, a whole mask.
    bool Plausivel(const std::string &texto) const;

private:
    bool Mascarado() const { return !Mascara().empty(); }
    std::string Mascara() const;
    // How many digits the mask holds.
    size_t PosicoesDaMascara() const;
    Correcao DeLinha(const std::string &exibido, const std::string &novo,
                     const std::optional<std::string> &copiado);
    Correcao DeMascara(const std::string &guardado, const std::string &novo,
                       const std::optional<std::string> &copiado);
    // What is typed after the text kept by End and Backspace, and before the text kept by Home and
    // Delete.
    std::string Final(const std::string &mantido);
    std::string Inicial();

    const CampoDaFicha &m_campo;
    Sorteio &m_sorteio;
};

} // namespace zirk::caixapreta
