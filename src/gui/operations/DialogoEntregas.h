#pragma once

#include "base/messages/TMsgErro.h"
#include "facade/IFachadaZirk.h"
#include "gui/operations/TfrListaId.h"
#include "operations/delivery/TransmissorTXT.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace zirk {

// The dialogs over delivery files: the instruction, the two sources (the program's folder of written
// declarations, or a folder the user picks), the files of the source in a list where several rows may be
// selected, and the panel with the selected file's details. Each dialog adds its own buttons below and
// says what a source chosen and a selection do. The sources answer Alt+G ("&GRAVADAS") and Alt+P
// ("&Pastas"); Tab walks the controls in the order they are shown.
class DialogoEntregas : public QDialog
{
    Q_OBJECT

public:
    // A source chosen: GRAVADAS for the program's own button, or the folder picked.
    virtual void sbDriveClick(bool pastas) = 0;

    TfrListaId *Lista() const { return m_lista; }
    QPushButton *SbDriveC() const { return m_sbDriveC; }
    QPushButton *SbPastas() const { return m_sbPastas; }
    QLabel *LabelCPF() const { return m_labelCPF; }
    QLabel *LabelNome() const { return m_labelNome; }
    QLabel *LabelRetifica() const { return m_labelRetifica; }

protected:
    // The dialog, its list and its own boxes show theirs through `mensagens`. Without `listaDeDeclaracoes`
    // the dialog lists the files in a list of its own, placed after the sources (PosicaoDaLista), and
    // Lista() gives none.
    DialogoEntregas(std::shared_ptr<IFachadaZirk> fachada, TIni configuracao, TMsgErro mensagens,
                    const char *titulo, const char *instrucao, QWidget *pai, bool listaDeDeclaracoes = true);

    // The place of the list in the dialog's column, after the instruction and the sources.
    static constexpr int PosicaoDaLista = 2;

    // The first showing sets the Tab order to the order the layout shows the controls in.
    void showEvent(QShowEvent *evento) override;

    // Called whenever the selection of the list changes.
    virtual void AoSelecionar() = 0;

    // A further line of the details panel, cleared with the others.
    QLabel *AcrescentarDetalhe(const char *nome);
    // The CPF, name and kind (original or rectifying) of a declaration in the details panel.
    void MostrarIdentificacao(const IdDeclaracao &id);
    void LimparDetalhes();

    QVBoxLayout *Layout() const { return m_layout; }
    const std::shared_ptr<IFachadaZirk> &Fachada() const { return m_fachada; }
    const TIni &Configuracao() const { return m_configuracao; }
    const TMsgErro &Mensagens() const { return m_mensagens; }
    TransmissorTXT &Transmissor() { return m_transmissor; }
    const TransmissorTXT &Transmissor() const { return m_transmissor; }

private:
    QWidget *MontarFontes();
    QWidget *MontarLista();
    QWidget *MontarDetalhes();

    std::shared_ptr<IFachadaZirk> m_fachada;
    TIni m_configuracao;
    TMsgErro m_mensagens;
    TransmissorTXT m_transmissor;
    QVBoxLayout *m_layout = nullptr;
    TfrListaId *m_lista = nullptr;
    QPushButton *m_sbDriveC = nullptr;
    QPushButton *m_sbPastas = nullptr;
    QVBoxLayout *m_layoutDetalhes = nullptr;
    std::vector<QLabel *> m_detalhes;
    QLabel *m_labelCPF = nullptr;
    QLabel *m_labelNome = nullptr;
    QLabel *m_labelRetifica = nullptr;
    bool m_tabulado = false;
};

} // namespace zirk
