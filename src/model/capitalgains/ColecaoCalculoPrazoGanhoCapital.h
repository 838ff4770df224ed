#pragma once

#include "model/capitalgains/FamiliaCalculoPrazoGanhoCapital.h"

#include <memory>
#include <vector>

namespace zirk {

// The twelve monthly rows of an asset, one per month from 1 to 12, each row at its own month. Every
// month holds a row from construction on; the rows belong to the collection.
class ColecaoCalculoPrazoGanhoCapital
{
public:
    using Linhas = std::vector<std::unique_ptr<CalculoPrazoGanhoCapital>>;

    // Twelve rows of zeros, then the given rows placed by CarregarLista; rows not placed are dropped.
    explicit ColecaoCalculoPrazoGanhoCapital(Linhas lidas = {});

    // The row of a month from 1 to 12; raises EListError for any other month.
    CalculoPrazoGanhoCapital *GetItem(int mes) const;
    // Installs the row at a month from 1 to 12 in place of the one there; a row for any other month
    // is dropped and nothing changes.
    void SetItem(int mes, std::unique_ptr<CalculoPrazoGanhoCapital> linha);
    // Places rows by their month when the list holds 1 to 12 rows, a later row for a month winning;
    // a longer list, or a row outside 1 to 12, places nothing.
    void CarregarLista(Linhas lidas);

    // The twelve rows, month 1 first.
    std::vector<CalculoPrazoGanhoCapital *> Meses() const;
    // Sum of one value of the twelve rows, exact to the cent.
    double Somar(double (CalculoPrazoGanhoCapital::*valor)() const) const;

private:
    Linhas m_meses;
};

} // namespace zirk
