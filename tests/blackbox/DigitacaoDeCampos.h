#pragma once

#include "AreaDeTransferencia.h"
#include "CorrecaoDeCampo.h"
#include "FichaDoTipista.h"
#include "Roteiro.h"
#include "Sorteio.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace zirk::caixapreta {

// A text another program copied that a field refuses whole as it is pasted, and the boxes the paste
// brings.
struct ColagemRecusada
{
    std::string texto;
    std::vector<CaixaPrevista> caixas;
};

// The typing of the fields of a list's item or of a record, as a person types: the value, at times after
// a mistake that the sheet tells in a box (and the correction typed at once), at times after a few
// digits thrown away by Escape, a Page key now and then; a value held corrected with the editing keys,
// or a text copied from another field pasted; the key that leaves the field (Tab, or Enter, which does
// what Tab does) and the boxes leaving and entering fields bring. It follows where the focus is as the
// program's rules move it, so that every key goes where the session means it to.
class DigitacaoDeCampos
{
public:
    DigitacaoDeCampos(const FichaDoTipista &ficha, Sorteio &sorteio, Roteiro &roteiro,
                      AreaDeTransferencia &areaDeTransferencia);

    // The sheet shown again: the mistakes made in its fields before may be made again (the sheet tells a
    // warning once for a value, until it is shown anew).
    void NovaVisita()
    {
        m_errosDaVisita.clear();
        m_editou = false;
    }
    // Whether anything was typed into a field since the sheet was shown.
    bool Editou() const { return m_editou; }

    // The field has the focus, its text selected (or empty): types the value the item takes there, after
    // a mistake when `comErros` and the sheet lets one be made there, or corrects the value it holds.
    // `seguinte` is the field Tab goes to from it, none when Tab leaves the item; the focus is back in
    // `campo` when this returns.
    void Preencher(size_t campo, std::optional<size_t> seguinte, Valores &item,
                   const std::vector<Valores> &outros, bool comErros);
    // The field has the focus, its whole text selected: corrects what it holds with the editing keys (or
    // types a value over it), to a value `admissivel` takes besides the sheet; a field whose value no
    // correction keeps as the session means it is left as it was.
    void Corrigir(size_t campo, Valores &item, const std::vector<Valores> &outros,
                  const std::function<bool(const Valores &)> &admissivel = nullptr);
    // The field has the focus, its whole text selected: at times its text is copied (Ctrl+C), to be pasted
    // into another field of its kind.
    void TalvezCopiar(size_t campo, const Valores &item);
    // The field has the focus and is empty: the value typed plainly (a question answered).
    void DigitarValor(size_t campo, Valores &item, const std::string &valor);
    // Leaves the field by `tecla` (Tab, Enter or Shift+Tab) with the item as it stands, and expects the
    // boxes that brings; the text taken out by a warning is taken out of the item too.
    void Sair(size_t campo, const std::string &tecla, Valores &item, const std::vector<Valores> &outros);
    // The focus comes into the field: the boxes it shows as it is entered.
    void Entrar(size_t campo);
    // Whether the item, with the field's text as it stands, is one the sheet takes as the field is left
    // (no refusal, nothing taken out) and the session means.
    bool Aceito(size_t campo, const Valores &item, const std::vector<Valores> &outros) const;
    // Whether leaving the field with the item as it stands brings nothing at all.
    bool SaidaSilenciosa(size_t campo, const Valores &item, const std::vector<Valores> &outros) const;
    // Tab, or Enter at times: the key that goes on to the next field.
    std::string Adiante();
    // Whether a text typed into the field, as it comes into it by Tab or Shift+Tab, takes the place of
    // what it holds.
    bool Substitui(size_t campo) const;
    // The field has the focus, its whole text selected, and holds a value: now and then a mistake the sheet
    // refuses as the field is left (a number whose check digits are wrong, a code no row has, a name, a
    // date or an amount it does not take) is typed over it, and the sheet left at once for another, by the
    // "Fichas" menu or a click on the tree. The refusal is told once and holds the sheet, the keyboard back
    // in the field with the text told selected: what is typed at once (the value the item held typed
    // again, or another that `admissivel` takes besides the sheet) lands there, and the sheet is left by
    // its command, storing it. Whether it was (the sheet is then left).
    bool TalvezRecusarESair(size_t campo, Valores &item, const std::vector<Valores> &outros,
                            const std::function<bool(const Valores &)> &admissivel);

private:
    // Whether a mistake was made (and told), so that the correction must follow.
    bool Errar(size_t campo, std::optional<size_t> seguinte, Valores &item,
               const std::vector<Valores> &outros);
    std::optional<std::string> ErroNovo(size_t campo, const Valores &item);
    // A question given another answer.
    void Escolher(size_t campo, Valores &item);
    // The field's value changed, and what that does to the item's other fields.
    void Mudar(size_t campo, Valores &item, const std::string &valor);
    // The text the clipboard holds, when it was copied from a field of the kind of this one.
    std::optional<std::string> Copiado(size_t campo) const;
    // The value as another program shows it, for a person to copy it there and paste it into the field;
    // none for a field nothing is pasted into from outside.
    std::optional<std::string> ComoCopiado(size_t campo, const std::string &valor) const;
    // A text copied from another program that the field refuses pasted: an amount with its currency, a
    // plus sign or an exponent, or with more digits than it takes, a loss where none is taken; a number
    // with more digits than its field takes or a letter; none for a field of another kind.
    std::optional<ColagemRecusada> Recusada(size_t campo);
    // A value copied from another program and pasted into the field, when the field takes one: whether
    // it was.
    bool ColarDeFora(size_t campo, Valores &item, const std::vector<Valores> &outros);
    // What is typed into a field whose refusal held the sheet: the value it held, or another the sheet
    // takes, left without a box; none when no such value comes.
    std::optional<std::string> DepoisDaRecusa(size_t campo, const Valores &item,
                                              const std::vector<Valores> &outros,
                                              const std::function<bool(const Valores &)> &admissivel);

    const FichaDoTipista &m_ficha;
    Sorteio &m_sorteio;
    Roteiro &m_roteiro;
    // The mistakes made in each field since the sheet was shown.
    std::map<size_t, std::set<std::string>> m_errosDaVisita;
    AreaDeTransferencia &m_copia;
    bool m_editou = false;
};

} // namespace zirk::caixapreta
