/*
 * Builds a page with a heading and two text rows for the payer's name and number; the edits exist
 * before the constructor body places them, Fim closes the page, and the contents are not checked
 * here.
 */
#pragma once

#include "gui/sheets/incomes/TfmGenericoWizardComprovante.h"

#include <QLineEdit>

namespace zirk {

// Second page: the paying source.
class TfmWizardComprovanteDadosFonte : public TfmGenericoWizardComprovante
{
    Q_OBJECT

public:
    explicit TfmWizardComprovanteDadosFonte(QWidget *pai = nullptr)
        : TfmGenericoWizardComprovante(pai)
    {
        Texto("2. DADOS DA FONTE PAGADORA", true);
        Linha("01. Nome da fonte pagadora", leNomeFonte);
        Linha("02. CNPJ/CPF da fonte pagadora", leNIFonte);
        leNomeFonte->setMinimumWidth(360);
        Fim();
    }

    QLineEdit *leNomeFonte = NovosControles::Linha("leNomeFonte", 60);
    QLineEdit *leNIFonte = NovosControles::Linha("leNIFonte", 18);
};

} // namespace zirk
