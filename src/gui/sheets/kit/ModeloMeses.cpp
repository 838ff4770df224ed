/*
 * Presents monthly values as a table without keeping a copy of them: each read goes through the
 * column's ler and each write through its gravar. An edit is parsed, checked by the column's
 * conferir, stored, announced to the views and only then reported to m_aoEditar. Rows count from 0
 * and months from 1, so row 0 is month 1, and row 12, when present, is the total, summed anew at
 * each read.
 */
#include "gui/sheets/kit/ModeloMeses.h"

#include "gui/controls/TCurrencyEdit.h"
#include "gui/controls/TGUITools.h"
#include "model/common/Excecoes.h"
#include "model/common/NumeroTexto.h"
#include "model/common/TClasseStr.h"
#include "model/common/TMsgErro.h"

namespace zirk {

ModeloMeses::ModeloMeses(std::vector<ColunaMeses> colunas, std::function<void()> aoEditar, bool linhaTotal,
                         TMsgErro mensagens, QObject *pai)
    : QAbstractTableModel(pai)
    , m_colunas(std::move(colunas))
    , m_aoEditar(std::move(aoEditar))
    , m_linhaTotal(linhaTotal)
    , m_mensagens(std::move(mensagens))
{
}

bool ModeloMeses::CabeNaCelula(const QString &texto)
{
    const std::string numero = TClasseStr::RetirarMascara(texto.trimmed().toStdString());
    try {
        // An empty text passes before the size check, so a cell can be cleared while typing.
        return numero.empty() || TClasseStr::VerificarTamanhoValor(numero);
    } catch (const EConvertError &) {
        return true;
    }
}

int ModeloMeses::rowCount(const QModelIndex &pai) const
{
    return pai.isValid() ? 0 : Meses + (m_linhaTotal ? 1 : 0);
}

int ModeloMeses::columnCount(const QModelIndex &pai) const
{
    return pai.isValid() ? 0 : static_cast<int>(m_colunas.size());
}

double ModeloMeses::Total(int coluna) const
{
    double total = 0;
    for (int mes = 1; mes <= Meses; ++mes)
        total += m_colunas[coluna].ler(mes);
    return total;
}

QVariant ModeloMeses::data(const QModelIndex &indice, int papel) const
{
    if (!indice.isValid())
        return {};
    if (papel == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (papel != Qt::DisplayRole && papel != Qt::EditRole)
        return {};
    const int coluna = indice.column();
    const double valor = LinhaTotal(indice.row()) ? Total(coluna) : m_colunas[coluna].ler(indice.row() + 1);
    // A zero opens the editor empty, so there is no 0 to erase before typing.
    if (papel == Qt::EditRole)
        return valor == 0 ? QString() : QString::fromStdString(NumeroTexto::FormatarPadrao(valor, "0.##"));
    return QString::fromStdString(NumeroTexto::FormatarNumero(valor, 2));
}

bool ModeloMeses::setData(const QModelIndex &indice, const QVariant &valor, int papel)
{
    // Asking flags here keeps out the total row and the columns without gravar, so the call to
    // gravar below always has a target.
    if (!indice.isValid() || papel != Qt::EditRole || !(flags(indice) & Qt::ItemIsEditable))
        return false;
    const auto numero = NumeroTexto::TextoParaReal(TCurrencyEdit::Limpar(valor.toString().toStdString()));
    if (!numero) {
        m_mensagens.MostrarErro(ValorInvalido);
        return false;
    }
    const ColunaMeses &coluna = m_colunas[indice.column()];
    // The rule runs before gravar, so a refused value leaves the stored one as it was. Only Ezirk
    // counts as a refusal; another exception goes on to the caller.
    if (coluna.conferir) {
        try {
            coluna.conferir(indice.row() + 1, *numero);
        } catch (const Ezirk &recusa) {
            m_mensagens.MostrarAtencao("%s", {std::string(recusa.what())});
            return false;
        }
    }
    coluna.gravar(indice.row() + 1, *numero);
    emit dataChanged(indice, indice);
    // The total depends on the month just written, and a view repaints only the cells it is told
    // have changed.
    if (m_linhaTotal)
        emit dataChanged(index(Meses, indice.column()), index(Meses, indice.column()));
    if (m_aoEditar)
        m_aoEditar();
    return true;
}

Qt::ItemFlags ModeloMeses::flags(const QModelIndex &indice) const
{
    if (!indice.isValid() || LinhaTotal(indice.row()))
        return Qt::NoItemFlags;
    Qt::ItemFlags marcas = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (m_colunas[indice.column()].gravar)
        marcas |= Qt::ItemIsEditable;
    return marcas;
}

QVariant ModeloMeses::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (papel != Qt::DisplayRole)
        return {};
    if (orientacao == Qt::Horizontal)
        return secao < static_cast<int>(m_colunas.size()) ? m_colunas[secao].titulo : QVariant();
    if (secao < Meses)
        return QString::fromLatin1(TGUITools::Meses[secao]);
    return QStringLiteral("Total");
}

void ModeloMeses::ZerarMes(int mes)
{
    // Columns without gravar keep their values, and conferir is not asked about the zero. The
    // month counts from 1: for month 3 the row announced below is 2. m_aoEditar runs once for the
    // whole month, after all its columns are written.
    for (const ColunaMeses &coluna : m_colunas)
        if (coluna.gravar)
            coluna.gravar(mes, 0);
    emit dataChanged(index(mes - 1, 0), index(mes - 1, columnCount() - 1));
    if (m_linhaTotal)
        emit dataChanged(index(Meses, 0), index(Meses, columnCount() - 1));
    if (m_aoEditar)
        m_aoEditar();
}

void ModeloMeses::Recarregar()
{
    // The reset makes the views read everything again, dropping their selection and current cell;
    // m_aoEditar is not called, as nothing was edited.
    beginResetModel();
    endResetModel();
}

} // namespace zirk
