#pragma once

#include "gui/sheets/kit/ColunaGrade.h"
#include "model/common/TMsgErro.h"

#include <QAbstractTableModel>

#include <functional>
#include <vector>

namespace zirk {

// A column of a month grid: the month is its row.
using ColunaMeses = ColunaGrade;

// The grid of the twelve months (rows "Jan" to "Dez", and "Total" when asked for) by the columns
// given, read from and written to the rows of the declaration. Values are shown with two decimals
// and thousands separators; a typed value that is not a number is refused with "Valor Inválido!";
// a value its column's rule refuses is not stored and its message is shown; every accepted value is
// followed by `aoEditar` (the sheet stores and marks itself modified). The "Total" row is shown only:
// it can be neither selected nor typed into, so that the keys pass it by.
class ModeloMeses : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr const char *ValorInvalido = "Valor Inválido!";
    static constexpr int Meses = 12;

    // Whether a money text being typed keeps within 11 integer and 2 decimal digits, its thousands
    // points and sign aside. A text that is no number yet passes: it is refused when the cell is left.
    static bool CabeNaCelula(const QString &texto);

    // A refused value is told through `mensagens`.
    ModeloMeses(std::vector<ColunaMeses> colunas, std::function<void()> aoEditar, bool linhaTotal,
                TMsgErro mensagens, QObject *pai = nullptr);

    int rowCount(const QModelIndex &pai = QModelIndex()) const override;
    int columnCount(const QModelIndex &pai = QModelIndex()) const override;
    QVariant data(const QModelIndex &indice, int papel) const override;
    bool setData(const QModelIndex &indice, const QVariant &valor, int papel) override;
    Qt::ItemFlags flags(const QModelIndex &indice) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;

    // The rows read again (another declaration, an import).
    void Recarregar();
    double Total(int coluna) const;
    // Every value of the month that can be written becomes 0 (the sheet stores it as an edit).
    void ZerarMes(int mes);

private:
    bool LinhaTotal(int linha) const { return m_linhaTotal && linha == Meses; }

    std::vector<ColunaMeses> m_colunas;
    std::function<void()> m_aoEditar;
    bool m_linhaTotal;
    TMsgErro m_mensagens;
};

} // namespace zirk
