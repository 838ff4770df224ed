#pragma once

#include "gui/common/Escolhedores.h"
#include "gui/operations/DialogoEntregas.h"
#include "gui/operations/ResultadoTransmissao.h"

#include <QLabel>
#include <QPushButton>

#include <memory>
#include <string>

namespace zirk {

class IJanelaComandos;

// "Transmissão via Internet": the delivery files of a source (the program's folder of written
// declarations, or a folder the user picks) listed with their details, and one or several handed to
// the transmission program, with or without a digital certificate.
class TfrTransmitirDeclaracao : public DialogoEntregas
{
    Q_OBJECT

public:
    static constexpr const char *Caption = "Transmissão via Internet";
    static constexpr const char *Instrucao = "Selecione a unidade de onde será feita a transmissão. "
                                             "Selecione a declaração que será transmitida. "
                                             "Clique no botão Transmitir.";

    // The main window's command, over the stored declarations (the open one is closed first); without
    // the transmission program the user is told where to get it.
    static void Comando(IJanelaComandos &janela);

    // "&Imprimir Recibo" after a delivery prints through `imprimir` (none: nothing is printed);
    // "Pasta" asks `escolhas` for the folder of the files, and the help's link opens through them.
    TfrTransmitirDeclaracao(std::shared_ptr<IFachadaZirk> fachada, TIni configuracao, TMsgErro mensagens,
                            ResultadoTransmissao::Impressao imprimir = {}, QWidget *pai = nullptr,
                            Escolhedores escolhas = {});

    void sbDriveClick(bool pastas) override;
    void ListarDeclaracoes(const std::string &pasta);
    // The details of the listed file; false (after telling why) when it cannot be transmitted, and then
    // both transmit buttons are disabled.
    bool MostrarDetalhes(size_t indice);
    void btTransmitirClick() { Transmitir(0); }
    void btTransmCertClick() { Transmitir(1); }

    QPushButton *btTransmitir() const { return m_btTransmitir; }
    QPushButton *btTransmCert() const { return m_btTransmCert; }
    // Shows what a digital certificate is.
    QPushButton *BitBtn1() const { return m_bitBtn1; }
    QLabel *lbRecibo() const { return m_lbRecibo; }

private:
    QWidget *MontarBotoes();
    void AoSelecionar() override;
    void HabilitarTransmissao(bool habilitada);
    void Transmitir(int certificado);
    void TransmitirItem(size_t indice, int certificado);

    QLabel *m_lbRecibo = nullptr;
    QPushButton *m_btTransmitir = nullptr;
    QPushButton *m_btTransmCert = nullptr;
    QPushButton *m_btSair = nullptr;
    QPushButton *m_bitBtn1 = nullptr;
    ResultadoTransmissao::Impressao m_imprimir;
    Escolhedores m_escolhas;
};

} // namespace zirk
