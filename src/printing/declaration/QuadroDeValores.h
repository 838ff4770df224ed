#pragma once

#include "printing/common/LinhaDeValor.h"
#include "printing/kit/Linha.h"

#include <functional>
#include <string>
#include <vector>

namespace zirk {

// The shape of the declaration report's fixed income boxes: one caption per line, some continued on a
// second line, with its money value at the right margin, and a bold "TOTAL" under a rule. Each value
// is read on its own while the box is described: one whose reading fails prints an empty cell and
// the others are still filled, so a single broken value never costs the whole box.
class QuadroDeValores
{
public:
    using Leitura = std::function<double()>;

    QuadroDeValores &Item(std::string rotulo, Leitura valor);
    QuadroDeValores &Item(std::string rotulo, std::string continuacao, Leitura valor);
    // The closing line in bold under a rule.
    QuadroDeValores &Total(Leitura valor, std::string rotulo = "TOTAL");
    // A heading in bold over the lines that follow it.
    QuadroDeValores &Titulo(std::string titulo);
    // A caption with a value that is not money (a count), at the same right margin.
    QuadroDeValores &Texto(std::string rotulo, std::string texto);
    // Lines of another shape, in their place among the box's.
    QuadroDeValores &Acrescentar(const relatorio::Banda &linhas);
    // The lines of a table the report prints (the place of a list prints nothing); the bank block is
    // set by `banco`.
    QuadroDeValores &Acrescentar(const TabelaDeValores &tabela,
                                 const std::function<relatorio::Banda(const LinhaDeValor &)> &banco = {});

    // The lines of a table set as captions and values in pairs, each caption followed by ": ": a line the
    // table sets beside the one before it shares that line, at its right half.
    static relatorio::Banda EmPares(const TabelaDeValores &tabela);
    // The table's title with the money note at its right; none for a table without one.
    static relatorio::Banda Titulo(const TabelaDeValores &tabela);

    // The value the report prints on a line of a table: a negative one as 0 where the table says so.
    static Leitura ValorNoRelatorio(const LinhaDeValor &linha);

    // The lines of a table the report prints, in its order.
    static std::vector<const LinhaDeValor *> NoRelatorio(const TabelaDeValores &tabela);

    const relatorio::Banda &Linhas() const { return m_linhas; }

    // The value in the Brazilian form, or empty when reading it fails.
    static std::string Ler(const Leitura &valor);
    // The note at the right of every title that carries money.
    static constexpr const char *ValoresEmReais = "(Valores em Reais)";

private:
    relatorio::Banda m_linhas;
};

} // namespace zirk
