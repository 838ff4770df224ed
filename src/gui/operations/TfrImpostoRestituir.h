#pragma once

#include "facade/IFachadaZirk.h"
#include "gui/controls/TBevelLabel.h"
#include "gui/sheets/summaries/DadosBancarios.h"
#include "model/declaration/InformacoesBancarias.h"

#include <QDialog>
#include <QPushButton>

namespace zirk {

// "Dados da Restituição": before a declaration with tax to refund is written, the user confirms the
// bank account of the refund, on the bank fields of the summaries. "&OK" is enabled only while the
// bank's code is one of the table's; it stores the account. Cancelling gives the declaration its
// account back and stops the write. The code has the window's own warnings, as it is typed and as it
// is left, in place of the summaries' refusal.
class TfrImpostoRestituir : public QDialog
{
    Q_OBJECT

    // First: the bank fields below keep a reference to it.
    TMsgErro m_mensagens;
    RecusasDaFicha m_recusas;

public:
    static constexpr const char *Caption = "Dados da Restituição";
    static constexpr int ContextoAjuda = 7006;
    static constexpr const char *AvisoExterior
        = "Os declarantes no exterior receberão sua restituição por meio da Agência Nova York do Banco do "
          "Brasil.%lBanco 001%lAgência 0686 DV 6";
    static constexpr const char *TituloBanco = "Informe o código do banco (3 algarismos)";
    static constexpr const char *TituloAgencia
        = "Informe o código da agência onde deseja receber sua restituição. Indique também o dígito "
          "verificador (DV), se houver.\n\nExemplo : 123-4, sendo 123 o código da agência e 4 o  dígito  "
          "verificador. Neste caso, informe, no campo agência 123 e, no campo DV, 4.";
    static constexpr const char *TituloConta
        = "Para autorizar o crédito automático na conta bancária, informe o n° da conta para crédito, "
          "inclusive o DV, se houver.";
    static constexpr const char *BancoInvalido = "Código de Banco Inválido";
    static constexpr const char *BancoVazio = "O código do banco deve ter 3 dígitos";

    // The notices of the bank fields show through `mensagens`.
    TfrImpostoRestituir(IFachadaZirk &fachada, const IdDeclaracao &id, TMsgErro mensagens,
                        QWidget *pai = nullptr);

    // A taxpayer living abroad is told where the refund goes and gets that account stored; any other
    // confirms the account in this window. False when the user cancelled: the write stops.
    static bool ConfirmarDadosRestituicao(IFachadaZirk &fachada, const IdDeclaracao &id,
                                          const TMsgErro &mensagens, QWidget *pai);

    void reject() override;

    DadosBancarios *bancos;
    TBevelLabel *bvlNomeBanco;
    QPushButton *bOK() const { return m_bOK; }
    QPushButton *bCancelar() const { return m_bCancelar; }

protected:
    // The bank's code has the keyboard as the window opens, selected whole: the code typed at once
    // replaces the one stored.
    void showEvent(QShowEvent *evento) override;

private:
    QWidget *MontarBotoes();
    // Looks the code shown up in the table: a bank found is named and taken, and "&OK" is enabled only
    // then. True when found.
    bool LocalizarBanco();
    // A code typed or picked: looked up, and a whole code not in the table told at once.
    void BancoAlterado();
    // Leaving the code: an empty code, or a new one not in the table, told.
    void SairDoBanco();
    void Confirmar();

    IFachadaZirk &m_fachada;
    Declaracao *m_declaracao;
    InformacoesBancarias m_anteriores;
    QPushButton *m_bOK = nullptr;
    QPushButton *m_bCancelar = nullptr;
};

} // namespace zirk
