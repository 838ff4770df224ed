#pragma once

#include "facade/IFachadaZirk.h"
#include "gui/operations/TfrListaId.h"
#include "operations/delivery/TransmissorTXT.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <memory>
#include <string>

namespace zirk {

// "Transmissão via Internet": the delivery files of a source (the program's folder of written
// declarations, or a folder the user picks) listed with their details, and one or several handed to
// the transmission program, with or without a digital certificate.
class TfrTransmitirDeclaracao : public QDialog
{
    Q_OBJECT

public:
    static constexpr const char *Caption = "Transmissão via Internet";
    static constexpr const char *Instrucao = "Selecione a unidade de onde será feita a transmissão. "
                                             "Selecione a declaração que será transmitida. "
                                             "Clique no botão Transmitir.";

    TfrTransmitirDeclaracao(std::shared_ptr<IFachadaZirk> fachada, QWidget *pai = nullptr);

    // A source chosen: GRAVADAS for the program's own button, or the folder picked.
    void sbDriveClick(bool pastas);
    void ListarDeclaracoes(const std::string &pasta);
    // The details of the listed file; false (after telling why) when it cannot be transmitted, and then
    // both transmit buttons are disabled.
    bool MostrarDetalhes(size_t indice);
    void btTransmitirClick() { Transmitir(0); }
    void btTransmCertClick() { Transmitir(1); }

    TfrListaId *Lista() const { return m_lista; }
    QPushButton *btTransmitir() const { return m_btTransmitir; }
    QPushButton *btTransmCert() const { return m_btTransmCert; }
    QPushButton *sbDriveC() const { return m_sbDriveC; }
    QPushButton *SbPastas() const { return m_sbPastas; }
    QLabel *LabelCPF() const { return m_labelCPF; }
    QLabel *LabelNome() const { return m_labelNome; }
    QLabel *LabelRetifica() const { return m_labelRetifica; }
    QLabel *lbRecibo() const { return m_lbRecibo; }

private:
    QWidget *MontarFontes();
    QWidget *MontarDetalhes();
    QWidget *MontarBotoes();
    void AoSelecionar();
    void LimparDetalhes();
    void HabilitarTransmissao(bool habilitada);
    void Transmitir(int certificado);
    void TransmitirItem(size_t indice, int certificado);

    std::shared_ptr<IFachadaZirk> m_fachada;
    TransmissorTXT m_transmissor;
    TfrListaId *m_lista = nullptr;
    QPushButton *m_sbDriveC = nullptr;
    QPushButton *m_sbPastas = nullptr;
    QLabel *m_labelCPF = nullptr;
    QLabel *m_labelNome = nullptr;
    QLabel *m_labelRetifica = nullptr;
    QLabel *m_lbRecibo = nullptr;
    QPushButton *m_btTransmitir = nullptr;
    QPushButton *m_btTransmCert = nullptr;
    QPushButton *m_btSair = nullptr;
};

} // namespace zirk
