/*
 * Creates the controls of the declarant's sheet and ties them to the records they edit. The
 * Contribuinte is handled by the base class, while the Declaracao is held here, with its own
 * binding. Carregar must find a declaration before Salvar has any effect. The private methods
 * split the work: two bind the fields, one lays them out, and the others adjust the sheet to the
 * answers.
 */
#pragma once

#include "gui/fichas/FichaRegistro.h"
#include "gui/fichas/NovosControles.h"
#include "model/declaration/Contribuinte.h"
#include "model/declaration/Declaracao.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>

namespace zirk {

// The declarant's identification and address: name and answers of the declaration, birth date and
// voter number of the declarant, street, contacts and the kind of address (in Brazil or abroad).
class TFMContribuinte : public FichaRegistro<Contribuinte>
{
public:
    explicit TFMContribuinte(QWidget *pai = nullptr);

    void Carregar(const IdDeclaracao &id) override;
    void CarregarPendencia(const IdDeclaracao &id, const Pendencia &pendencia) override;
    void Salvar() override;

    // Where a mask is given, the number equals its length, as 10 for 99/99/9999.
    QLineEdit *LBLEDTContribuinte = NovosControles::Linha("LBLEDTContribuinte", 60);
    QLineEdit *LBLEDTDataNascimento = NovosControles::Linha("LBLEDTDataNascimento", 10, "99/99/9999;_");
    QLineEdit *LBLEDTTituloEleitoral = NovosControles::Linha("LBLEDTTituloEleitoral", 13, "9999999999999;_");
    QGroupBox *RGTipoEndereco = new QGroupBox;
    QLineEdit *LBLEDTEndereco = NovosControles::Linha("LBLEDTEndereco", 40);
    QLineEdit *LBLEDTNumero = NovosControles::Linha("LBLEDTNumero", 6);
    QLineEdit *LBLEDTComplemento = NovosControles::Linha("LBLEDTComplemento", 21);
    QLineEdit *LBLEDTBairro = NovosControles::Linha("LBLEDTBairro", 19);
    QLineEdit *LBLEDTCidade = NovosControles::Linha("LBLEDTCidade", 40);
    // Has no mask here because the mask depends on the kind of address; nine characters fit both
    // 99999-999 and a foreign code.
    QLineEdit *LBLEDTCEP = NovosControles::Linha("LBLEDTCEP", 9);
    QLabel *LCEP = new QLabel("CEP");
    // Four characters fit the longer mask, the one used abroad.
    QLineEdit *LBLEDTDDDTelefone = NovosControles::Linha("LBLEDTDDDTelefone", 4);
    QLabel *LDDDTelefone = new QLabel("DDD 0xx");
    QLineEdit *LBLEDTTelefone = NovosControles::Linha("LBLEDTTelefone", 8);
    QGroupBox *RGEnderecoDiferente = new QGroupBox;
    QGroupBox *RGDeclaracaoRetificadora = new QGroupBox;
    QLineEdit *MENumeroReciboDeclaracaoAnter
        = NovosControles::Linha("MENumeroReciboDeclaracaoAnter", 12, "999999999999;_");
    QLineEdit *MENumeroReciboUltimaDeclaracao
        = NovosControles::Linha("MENumeroReciboUltimaDeclaracao", 12, "999999999999;_");

private:
    void LigarContribuinte();
    void LigarDeclaracao();
    void Dispor();
    void AplicarTipoEndereco(int tipo);
    void MostrarRecibos();
    // The answers are checked in the order the user meets them; they only inform.
    void ConferirRespostas() const;

    // A button group is no widget and no layout adopts it, so the sheet is made its parent and
    // deletes it.
    QButtonGroup *m_tipoEndereco = new QButtonGroup(this);
    QButtonGroup *m_enderecoDiferente = new QButtonGroup(this);
    QButtonGroup *m_retificadora = new QButtonGroup(this);
    QLabel *m_rotuloReciboAnterior = new QLabel("Nº do recibo da declaração anterior do exercício de 2007");
    QLabel *m_rotuloReciboUltima
        = new QLabel("Nº do recibo da última declaração entregue do exercício de 2006 ");
    // Null until Carregar sets it, and replaced at each load. The sheet does not delete it.
    Declaracao *m_declaracao = nullptr;
    LigacaoCampos<Declaracao> m_camposDeclaracao;
};

} // namespace zirk
