/*
 * Shows delivered declarations as lines of text in a multiple-selection list, with a legend below.
 * The owner fills it with Carregar, is told of selection changes through SelecaoMudou and then
 * asks for the row numbers with LinhasSelecionadas. Those numbers are the positions of the keys
 * given to Carregar, so the rows must never be sorted or removed here on their own.
 */
#include "gui/operations/ListaDeRecibos.h"

#include "model/common/Formatador.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace zirk {

namespace {

// The GetRetificadora value shown as "R"; any other value is shown as "O".
constexpr int Retificadora = 1;

} // namespace

ListaDeRecibos::ListaDeRecibos(QWidget *pai)
    : QWidget(pai)
    , m_lista(new QListWidget(this))
    , m_original(new QLabel(QString::fromUtf8(LegendaOriginal), this))
    , m_retificadora(new QLabel(QString::fromUtf8(LegendaRetificadora), this))
{
    setObjectName("ListaDeRecibos");
    m_lista->setObjectName("lbImprimir");
    m_lista->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The names start in one column, past the CPF and the letter.
    m_lista->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_original->setObjectName("lCompleta");
    m_retificadora->setObjectName("lSimplificada");
    auto *coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->addWidget(m_lista, 1);
    auto *legenda = new QHBoxLayout;
    legenda->addWidget(m_original);
    legenda->addSpacing(24);
    legenda->addWidget(m_retificadora);
    legenda->addStretch();
    coluna->addLayout(legenda);
    m_original->hide();
    m_retificadora->hide();
    connect(m_lista, &QListWidget::itemSelectionChanged, this, &ListaDeRecibos::SelecaoMudou);
}

std::string ListaDeRecibos::Entrada(const IdDeclaracao &id)
{
    return Formatador::FormatarCPF(id.GetCPF()) + "   " + (id.GetRetificadora() == Retificadora ? "R" : "O")
        + "   " + id.GetNome();
}

// Clears first, so a second call replaces the rows instead of adding to them. Each pointer is
// dereferenced and must not be null.
void ListaDeRecibos::Carregar(const std::vector<IdDeclaracaoPtr> &chaves)
{
    m_lista->clear();
    for (const IdDeclaracaoPtr &chave : chaves)
        m_lista->addItem(QString::fromStdString(Entrada(*chave)));
    m_original->show();
    m_retificadora->show();
}

// The legend stays as it is, visible once something was loaded.
void ListaDeRecibos::Limpar()
{
    m_lista->clear();
}

// Walks the rows by number, which gives ascending order whatever order they were clicked in.
std::vector<std::size_t> ListaDeRecibos::LinhasSelecionadas() const
{
    std::vector<std::size_t> linhas;
    for (int linha = 0; linha < m_lista->count(); ++linha)
        if (m_lista->item(linha)->isSelected())
            linhas.push_back(static_cast<std::size_t>(linha));
    return linhas;
}

void ListaDeRecibos::Desmarcar(std::size_t linha)
{
    // item() returns null for a row out of range, which is then ignored.
    if (QListWidgetItem *item = m_lista->item(static_cast<int>(linha)))
        item->setSelected(false);
}

} // namespace zirk
