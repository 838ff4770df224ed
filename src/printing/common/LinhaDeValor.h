#pragma once

#include "model/common/IdDeclaracao.h"

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zirk {

class InformacoesBancarias;

// One line of a summary or of a box of values, as both prints of the declaration read it, the report
// and the text mode: a heading, a caption with its value, a total, a blank line, the bank block or the
// place of a list. Where the two layouts differ, its `diferencas` say how.
struct LinhaDeValor
{
    enum class Tipo {
        Cabeca,
        Valor,
        // A value the report sets in bold (under a rule in a box); the text mode prints it as a value.
        Total,
        Branco,
        // The bank block: the account is the one to debit when `valor` (the tax to pay) is above 0.
        Banco,
        // Where the report sets the section's list; the text mode prints its list there on its own.
        Lista,
        // The text mode's rule across the line; the report rules its totals itself.
        Regua,
        // The text mode's dashed rule across the line.
        Tracejado,
        // The section's title, first in its table: the report sets it over the box with the money
        // note; the text mode prints it between rules, kept with the line under it, or, padded to the
        // line (`PreenchidaNoTexto`), between rules over a blank line.
        Titulo,
    };

    // How the two layouts differ on this line; flags that add up.
    enum Diferenca : unsigned {
        Nenhuma = 0,
        SoNoRelatorio = 1,
        SoNoTexto = 2,
        // The report prints a negative value as 0.
        ZeroNoRelatorio = 4,
        // The complete model's summary sets it in the report's right column.
        NaDireita = 8,
        // The text mode pads the heading, a caption's first lines or the bank captions to the label
        // width.
        PreenchidaNoTexto = 16,
        // The report sets it at the right of the line before it, two captions and values on one line.
        AoLadoNoRelatorio = 32,
        // The report sets it before the line it follows in the text mode.
        AntesNoRelatorio = 64,
        // The report sets the caption in bold with the value right after it, on a line of their own.
        EmLinhaNoRelatorio = 128,
        // With `EmLinhaNoRelatorio`: the caption in plain type.
        SimplesNoRelatorio = 256,
        // The text mode sets the caption (where there is one, padded to the label width), then the
        // value padded to `larguraNoTexto`, on one line with the lines of this kind that follow it: a
        // line of the form's fixed columns.
        EmColunaNoTexto = 512,
        // The text mode prints the title over a rule only, the lines before it ending in one.
        SoReguaAbaixoNoTexto = 1024,
    };

    Tipo tipo = Tipo::Valor;
    // The report's caption; a "\n" starts the second line it prints on.
    std::string rotulo;
    // The text mode's caption where it differs, one text per printed line parted by "\n".
    std::string rotuloNoTexto;
    // Money, read when the line is printed.
    std::function<double()> valor;
    // A value that is not money (a count), in its place when given.
    std::function<std::string()> texto;
    unsigned diferencas = Nenhuma;
    const InformacoesBancarias *banco = nullptr;
    // The width of the value in the text mode's fixed columns (`EmColunaNoTexto`).
    std::size_t larguraNoTexto = 0;

    bool NoRelatorio() const { return !(diferencas & SoNoTexto); }
    bool NoTexto() const { return !(diferencas & SoNoRelatorio); }
    bool Tem(Diferenca diferenca) const { return (diferencas & diferenca) != 0; }
    // The caption of each layout, one text per printed line.
    std::vector<std::string> LinhasNoRelatorio() const { return Linhas(rotulo); }
    std::vector<std::string> LinhasNoTexto() const
    {
        return Linhas(rotuloNoTexto.empty() ? rotulo : rotuloNoTexto);
    }
    static std::vector<std::string> Linhas(const std::string &rotulo);

    // Makes the readers of a sheet's values for its box: each one reads when the box is printed, and
    // a sheet the facade could not give reads as a failed value, so its lines print empty.
    template<class T> static auto LeitoresDe(T *registro)
    {
        return [registro](double (T::*leitura)() const) {
            return [registro, leitura] {
                if (!registro)
                    throw std::runtime_error("Ficha da declaração indisponível.");
                return (registro->*leitura)();
            };
        };
    }
    // The same for the lines of the sheet that its registry `cadastro` computes for the declaration
    // `id`; they read as failed values too when the facade could not give the sheet.
    template<class T, class C>
    static auto LeitoresDoCadastro(T *registro, C &cadastro, const IdDeclaracao &id)
    {
        return [registro, &cadastro, id](double (C::*calculo)(const IdDeclaracao &)) {
            return [registro, &cadastro, id, calculo] {
                if (!registro)
                    throw std::runtime_error("Ficha da declaração indisponível.");
                return (cadastro.*calculo)(id);
            };
        };
    }
};

using TabelaDeValores = std::vector<LinhaDeValor>;

} // namespace zirk
