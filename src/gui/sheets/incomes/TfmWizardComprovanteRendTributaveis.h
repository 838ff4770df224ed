#pragma once

#include "gui/sheets/incomes/TfmGenericoWizardComprovante.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zirk {

// Third page: the taxable income, the deductions and the tax withheld.
class TfmWizardComprovanteRendTributaveis : public TfmGenericoWizardComprovante
{
    Q_OBJECT

public:
    static constexpr int PrevidenciaPrivada = 0;
    static constexpr int FAPI = 1;

    explicit TfmWizardComprovanteRendTributaveis(QWidget *pai = nullptr)
        : TfmGenericoWizardComprovante(pai)
    {
        Texto("3. RENDIMENTOS TRIBUTÁVEIS, DEDUÇÕES E IMPOSTO RETIDO NA FONTE", true);
        Texto("Valores em reais");
        Linha("01. Total dos rendimentos (inclusive férias)", eTotalRendimentos);
        Linha("02. Contribuição previdenciária oficial", eContribuicaoPrevidenciaOficial);
        Linha(
            "03. Contribuição à previdência privada e ao Fundo de Aposentadoria Programada Individual - FAPI "
            "(informe o beneficiário na ficha de Pagamentos e Doações)",
            eContribuicaoPrevidenciaPrivada);
        rgPrevidenciaPrivFAPI->setObjectName("rgPrevidenciaPrivFAPI");
        auto *tipos = new QHBoxLayout(rgPrevidenciaPrivFAPI);
        tipos->addWidget(rbPrevidencia);
        tipos->addWidget(rbFAPI);
        // The ids are the class constants, so TipoPrevidencia gives 0 or 1. Neither button is
        // checked here, so the page starts with no type chosen.
        m_tipos->addButton(rbPrevidencia, PrevidenciaPrivada);
        m_tipos->addButton(rbFAPI, FAPI);
        Linha("", rgPrevidenciaPrivFAPI);
        Linha("04. Pensão alimentícia (informe o beneficiário na ficha de Pagamentos e Doações)",
              ePensaoAlimenticia);
        Linha("05. Imposto de renda retido", eImpostoRetidoFonte);
        lAvisoSimplificda
            = Texto("Na Declaração Simplificada, as linhas 02, 03 e 04 estão inibidas, porque o "
                    "desconto simplificado substitui as deduções.");
        // The rows are finished before the tab order is set, because Qt chains only widgets that
        // belong to the same window.
        Fim();
        // The type of the private pension is chosen after the lines are typed: the lines keep the
        // order of the printed statement, which the user copies from.
        setTabOrder(eContribuicaoPrevidenciaPrivada, ePensaoAlimenticia);
        setTabOrder(ePensaoAlimenticia, eImpostoRetidoFonte);
        setTabOrder(eImpostoRetidoFonte, rbPrevidencia);
        setTabOrder(rbPrevidencia, rbFAPI);
    }

    // The type chosen for the private pension, -1 when none.
    int TipoPrevidencia() const { return m_tipos->checkedId(); }
    // Hands out the group itself, for instance to connect to its signals. The page stays its
    // owner, so callers must not delete it.
    QButtonGroup *Tipos() const { return m_tipos; }

    TCurrencyEdit *eTotalRendimentos = NovosControles::Moeda("eTotalRendimentos");
    TCurrencyEdit *eContribuicaoPrevidenciaOficial = NovosControles::Moeda("eContribuicaoPrevidenciaOficial");
    TCurrencyEdit *eContribuicaoPrevidenciaPrivada = NovosControles::Moeda("eContribuicaoPrevidenciaPrivada");
    QGroupBox *rgPrevidenciaPrivFAPI = new QGroupBox("Tipo de Dedução");
    QRadioButton *rbPrevidencia = new QRadioButton("Previd. Priv.");
    QRadioButton *rbFAPI = new QRadioButton("FAPI");
    TCurrencyEdit *ePensaoAlimenticia = NovosControles::Moeda("ePensaoAlimenticia");
    TCurrencyEdit *eImpostoRetidoFonte = NovosControles::Moeda("eImpostoRetidoFonte");
    QLabel *lAvisoSimplificda;

private:
    // A child of the page, and deleted with it. It is separate from the group box, which is a
    // widget and has no ids for its buttons.
    QButtonGroup *m_tipos = new QButtonGroup(this);
};

} // namespace zirk
