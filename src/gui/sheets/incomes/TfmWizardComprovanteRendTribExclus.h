/*
 * Builds a page with two amounts, the second with a description, followed by a closing note that
 * has no input. The controls are public members created before the constructor body places them,
 * and Fim comes after the last text.
 */
#pragma once

#include "gui/sheets/incomes/TfmGenericoWizardComprovante.h"

#include <QHBoxLayout>
#include <QLineEdit>

namespace zirk {

// Fifth page: the incomes taxed exclusively at source.
class TfmWizardComprovanteRendTribExclus : public TfmGenericoWizardComprovante
{
    Q_OBJECT

public:
    explicit TfmWizardComprovanteRendTribExclus(QWidget *pai = nullptr)
        : TfmGenericoWizardComprovante(pai)
    {
        Texto("5. RENDIMENTOS SUJEITOS À TRIBUTAÇÃO EXCLUSIVA\n    (RENDIMENTO LÍQUIDO)", true);
        Texto("Valores em Reais");
        Linha("01. Décimo terceiro salário", eDecimoTerceiro);
        auto *outros = new QWidget;
        auto *outrosLayout = new QHBoxLayout(outros);
        outrosLayout->setContentsMargins(0, 0, 0, 0);
        outrosLayout->addWidget(lIsentoAposentadoria);
        outrosLayout->addWidget(eDescOutros, 1);
        Linha(outros, eOutrosRendTribExclusiva);
        // Section 6 is text alone: it sends the user to another sheet and stores nothing.
        Texto("6. INFORMAÇÕES COMPLEMENTARES", true);
        Texto(
            "Se, neste campo do comprovante de rendimentos, constar valor, verifique se o mesmo é  passível "
            "de "
            "ser considerado dedução. Se for e se declaração completa, informe o valor e outras informações "
            "na ficha Pagamentos e Doações Efetuados.");
        Fim();
    }

    TCurrencyEdit *eDecimoTerceiro = NovosControles::Moeda("eDecimoTerceiro");
    QLabel *lIsentoAposentadoria = new QLabel("02. Outros (Especifique)");
    QLineEdit *eDescOutros = NovosControles::Linha("eDescOutros", 40);
    TCurrencyEdit *eOutrosRendTribExclusiva = NovosControles::Moeda("eOutrosRendTribExclusiva");
};

} // namespace zirk
