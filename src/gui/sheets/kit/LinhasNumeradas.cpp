/*
 * Fills a grid one row per call. The two public methods differ only in the widget they build for
 * the text column; both hand it to Linha, which places the row at m_linha and then advances it, so
 * the rows stand in the order of the calls.
 */
#include "gui/sheets/kit/LinhasNumeradas.h"

#include <QHBoxLayout>
#include <QLabel>

namespace zirk {

LinhasNumeradas::LinhasNumeradas(QGridLayout *grade)
    : m_grade(grade)
{
    m_grade->setColumnStretch(1, 1);
}

void LinhasNumeradas::Acrescentar(const char *numero, const QString &texto, QWidget *campo, QWidget *botao)
{
    auto *rotulo = new QLabel(texto);
    rotulo->setWordWrap(true);
    Linha(numero, rotulo, campo, botao);
}

void LinhasNumeradas::AcrescentarOutros(const char *numero, QLineEdit *descricao, QWidget *campo,
                                        QWidget *botao)
{
    auto *outros = new QWidget;
    auto *layout = new QHBoxLayout(outros);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel("Outros (especifique)"));
    // The stretch of 1 gives the description all the width the label leaves.
    layout->addWidget(descricao, 1);
    Linha(numero, outros, campo, botao);
}

void LinhasNumeradas::Linha(const char *numero, QWidget *texto, QWidget *campo, QWidget *botao)
{
    m_grade->addWidget(new QLabel(numero), m_linha, 0, Qt::AlignTop);
    m_grade->addWidget(texto, m_linha, 1);
    m_grade->addWidget(campo, m_linha, 2, Qt::AlignTop);
    if (botao)
        m_grade->addWidget(botao, m_linha, 3, Qt::AlignTop);
    ++m_linha;
}

} // namespace zirk
