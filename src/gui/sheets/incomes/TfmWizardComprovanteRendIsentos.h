/*
 * Builds a page of six amounts, the last with a description of its own. The controls are public
 * members made before the constructor body, which puts them in rows in the order of their numbers
 * and ends with Fim. The page neither adds up nor checks the amounts; code that holds it reads
 * them from the members.
 */
#pragma once

#include "gui/sheets/incomes/TfmGenericoWizardComprovante.h"

#include <QHBoxLayout>
#include <QLineEdit>

namespace zirk {

// Fourth page: the exempt and non-taxable incomes.
class TfmWizardComprovanteRendIsentos : public TfmGenericoWizardComprovante
{
    Q_OBJECT

public:
    explicit TfmWizardComprovanteRendIsentos(QWidget *pai = nullptr)
        : TfmGenericoWizardComprovante(pai)
    {
        Texto("4. RENDIMENTOS ISENTOS E NÃO-TRIBUTÁVEIS", true);
        Texto("Valores em Reais");
        // The limit is written into the caption as plain text and is not tied to the constant the
        // exempt-income sheet tests against, so a change of one doesn't reach the other.
        Linha(
            "01. Parcela isenta de proventos de aposentadoria, reserva, reforma e pensão (65 Anos ou Mais). "
            "Atenção: O valor desse campo está limitado a R$16.249,44 para a soma de todas as fontes "
            "pagadoras. Se ultrapassar esse limite ou tiver mais de uma fonte pagadora, clique no botão "
            "ajuda abaixo.",
            eParcelaIsentaAposentadoria);
        Linha("02. Diárias e ajuda de custo", eDiariasAjudaCusto);
        Linha(
            "03. Pensão, proventos de aposentadoria ou reforma por moléstia grave e aposentadoria ou reforma "
            "por acidente em serviço",
            ePensaoPorMolestiaGrave);
        Linha("04. Valores pagos ao titular ou sócio de microempresa ou empresa de pequeno porte, exceto pro "
              "labore, aluguéis e serviços prestados",
              eValoresPagosTitularMicroEmpresa);
        Linha(
            "05. Indenizações por rescisão de contrato de trabalho, inclusive a título de PDV e acidente de "
            "trabalho",
            eIndenizacoesRescisaoContrato);
        auto *outros = new QWidget;
        auto *outrosLayout = new QHBoxLayout(outros);
        // Without margins the joined caption adds no indent of its own to the row.
        outrosLayout->setContentsMargins(0, 0, 0, 0);
        outrosLayout->addWidget(Label5);
        // The stretch of 1 gives the spare width to the description, while the label keeps its
        // natural size.
        outrosLayout->addWidget(eIsentoDescricao, 1);
        Linha(outros, eOutrosRendIsentos);
        Fim();
    }

    TCurrencyEdit *eParcelaIsentaAposentadoria = NovosControles::Moeda("eParcelaIsentaAposentadoria");
    TCurrencyEdit *eDiariasAjudaCusto = NovosControles::Moeda("eDiariasAjudaCusto");
    TCurrencyEdit *ePensaoPorMolestiaGrave = NovosControles::Moeda("ePensaoPorMolestiaGrave");
    TCurrencyEdit *eValoresPagosTitularMicroEmpresa
        = NovosControles::Moeda("eValoresPagosTitularMicroEmpresa");
    TCurrencyEdit *eIndenizacoesRescisaoContrato = NovosControles::Moeda("eIndenizacoesRescisaoContrato");
    QLabel *Label5 = new QLabel("06. Outros (Especifique)");
    QLineEdit *eIsentoDescricao = NovosControles::Linha("eIsentoDescricao", 60);
    TCurrencyEdit *eOutrosRendIsentos = NovosControles::Moeda("eOutrosRendIsentos");
};

} // namespace zirk
