/*
 * Builds the opening page: an explanation, a choice between holder and dependant, and a CPF edit.
 * The choice is read through the button group, whose ids are the two constants of the class, and
 * the page itself doesn't tie the CPF row to it.
 */
#pragma once

#include "gui/sheets/incomes/TfmGenericoWizardComprovante.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QRadioButton>

namespace zirk {

// First page: whose statement it is, and the dependant's CPF.
class TfmWizardComprovanteInicial : public TfmGenericoWizardComprovante
{
    Q_OBJECT

public:
    static constexpr int Titular = 0;
    static constexpr int Dependente = 1;

    explicit TfmWizardComprovanteInicial(QWidget *pai = nullptr)
        : TfmGenericoWizardComprovante(pai)
    {
        Texto("Os dados dos comprovantes de rendimentos podem ser informados diretamente nas respectivas "
              "fichas OU por meio dos quadros a seguir. Se utilizar esta última opção, os valores são "
              "digitados nos quadros e transportados para as fichas pelo próprio programa.");
        Texto("COMPROVANTE DE RENDIMENTOS - FONTE PAGADORA", true);
        auto *tipo = new QWidget;
        auto *tipoLayout = new QHBoxLayout(tipo);
        tipoLayout->setContentsMargins(0, 0, 0, 0);
        tipoLayout->addWidget(rbTitular);
        tipoLayout->addWidget(rbDependente);
        tipoLayout->addStretch();
        // Explicit ids make checkedId() return 0 for the holder and 1 for the dependant, instead
        // of the negative ids Qt hands out by itself.
        rgTipoRendimento->addButton(rbTitular, Titular);
        rgTipoRendimento->addButton(rbDependente, Dependente);
        // One button starts checked, so the group has an answer from the beginning.
        rbTitular->setChecked(true);
        Linha("Rendimentos", tipo);
        lCpfDependente = Linha("CPF do dependente", leCpfDependente);
        Fim();
    }

    QButtonGroup *rgTipoRendimento = new QButtonGroup(this);
    QRadioButton *rbTitular = new QRadioButton("Titular");
    QRadioButton *rbDependente = new QRadioButton("Dependente");
    // The mask yields 14 characters: eleven digits, two dots and a hyphen. Blanks show as
    // underscores.
    QLineEdit *leCpfDependente = NovosControles::Linha("leCpfDependente", 14, "999.999.999-99;_");
    QLabel *lCpfDependente;
};

} // namespace zirk
