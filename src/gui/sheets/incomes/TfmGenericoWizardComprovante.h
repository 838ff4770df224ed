#pragma once

#include "gui/controls/NovosControles.h"
#include "gui/controls/TCurrencyEdit.h"

#include <QGridLayout>
#include <QLabel>
#include <QWidget>

namespace zirk {

// A page of the income-statement wizard: a heading and rows of caption and field.
class TfmGenericoWizardComprovante : public QWidget
{
    Q_OBJECT

public:
    explicit TfmGenericoWizardComprovante(QWidget *pai = nullptr)
        : QWidget(pai)
        , m_grade(new QGridLayout(this))
    {
        m_grade->setColumnStretch(0, 1);
    }

protected:
    QLabel *Texto(const QString &texto, bool negrito = false)
    {
        auto *rotulo
            = new QLabel(negrito ? "<b>" + texto.toHtmlEscaped().replace("\n", "<br>") + "</b>" : texto);
        rotulo->setWordWrap(true);
        m_grade->addWidget(rotulo, m_linhas++, 0, 1, 2);
        return rotulo;
    }

    QLabel *Linha(const QString &legenda, QWidget *campo)
    {
        auto *rotulo = new QLabel(legenda);
        rotulo->setWordWrap(true);
        m_grade->addWidget(rotulo, m_linhas, 0);
        m_grade->addWidget(campo, m_linhas++, 1, Qt::AlignTop);
        return rotulo;
    }

    // A row whose caption is a widget of its own (a label and a description).
    void Linha(QWidget *legenda, QWidget *campo)
    {
        m_grade->addWidget(legenda, m_linhas, 0);
        m_grade->addWidget(campo, m_linhas++, 1, Qt::AlignTop);
    }

    void Fim() { m_grade->setRowStretch(m_linhas, 1); }

private:
    QGridLayout *m_grade;
    int m_linhas = 0;
};

} // namespace zirk
