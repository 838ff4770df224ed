#pragma once

#include <string>

// The keys of a journey written as one text: text typed as it stands, "<Key>" pressed ("<Shift+Home>"),
// "<caixa:text>" a box holding the text, answered by Enter, or by the key after a bar
// ("<caixa:text|Escape>"). The tables of keys that the black-box journeys type, and the tests that hold those
// tables against the program's sheets, write them this way.
namespace zirk::teste {

// The key pressed that many times.
inline std::string Vezes(const std::string &tecla, int vezes)
{
    std::string teclas;
    for (int i = 0; i < vezes; ++i)
        teclas += "<" + tecla + ">";
    return teclas;
}

// The sheet at that position of the "Fichas" menu, which lists the sheets of the group shown.
inline std::string FichaPeloMenu(int posicao)
{
    return "<Alt+F>" + Vezes("Down", posicao) + "<Return>";
}

// The sheet at that position of the complete declaration's group, from any sheet (the menu lists the
// sheets of the group shown, which a sheet chosen in the tree does not change).
inline std::string FichaDaDeclaracao(int posicao)
{
    return "<Alt+P>c" + FichaPeloMenu(posicao);
}

} // namespace zirk::teste
