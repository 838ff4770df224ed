#pragma once

#include <QString>

#include <functional>

namespace zirk {

// One value column of a grid over the fixed rows of the declaration (the twelve months, the five
// species): its title and how the value of row n (from 1) is read and written. A column without a
// writer is shown only (a value the model computes).
struct ColunaGrade
{
    QString titulo;
    std::function<double(int linha)> ler;
    std::function<void(int linha, double valor)> gravar;
    // A rule a value must keep in its row; raises Ezirk with the message that refuses it.
    std::function<void(int linha, double valor)> conferir;
    // The rows in which a column with a writer is typed (all when not given); in the others the
    // column is shown as computed (a carried value typed only in January).
    std::function<bool(int linha)> editavel;
    // A minus sign typed is kept (a loss); in the other columns it is dropped when the cell is read.
    bool negativos = false;
    // How a computed value is shown when not as money ("20%").
    std::function<QString(int linha)> texto;

    // A column over the getter, the setter and the check of the entity of each row.
    template<class T>
    static ColunaGrade De(QString titulo, std::function<T *(int linha)> entidade, double (T::*get)() const,
                          void (T::*set)(double) = nullptr, void (T::*check)(double) const = nullptr)
    {
        ColunaGrade coluna {std::move(titulo), [=](int linha) { return (entidade(linha)->*get)(); }, {}, {}};
        if (set)
            coluna.gravar = [=](int linha, double valor) {
                (entidade(linha)->*set)(valor);
            };
        if (check)
            coluna.conferir = [=](int linha, double valor) {
                (entidade(linha)->*check)(valor);
            };
        return coluna;
    }
};

} // namespace zirk
