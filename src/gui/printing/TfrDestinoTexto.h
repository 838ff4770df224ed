#pragma once

#include "printing/text/DestinoTexto.h"
#include "printing/text/SistemaImpressaoQt.h"

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QVBoxLayout;

namespace zirk {

// "Impressão em modo texto": where a text print goes when the default printer is no line printer. The
// print preview comes chosen, as every report goes there; a plain-text file takes the text in the code
// page 1252 or in UTF-8; a printer that takes text as it is (a spooler's raw queue, a line printer's
// port) takes it unchanged.
class TfrDestinoTexto : public QDialog
{
    Q_OBJECT

public:
    static constexpr const char *Caption = "ZIRK 2007 - Impressão em modo texto";
    static constexpr const char *Texto = "Escolha para onde enviar a impressão em modo texto:";
    static constexpr const char *NomeArquivo = "ZIRK 2007 - modo texto.txt";

    // `arquivo`: the text file proposed.
    TfrDestinoTexto(const std::vector<DestinoTexto> &brutos, const std::string &arquivo,
                    QWidget *pai = nullptr);

    // The program's choice: this dialog over the window in use, proposing a file of the folder the
    // program runs in; once a text file is chosen, that file and its characters, for as long as the choice
    // lives (the program's run).
    static SistemaImpressaoQt::EscolhaDestino DoPrograma();
    // The characters proposed for the text file.
    void SetCodificacao(DestinoTexto::Codificacao codificacao);

    // Shows the dialog; none when the person cancelled.
    std::optional<DestinoTexto> Escolher();
    DestinoTexto Escolhido() const;

private:
    void AcrescentarArquivo(QVBoxLayout &layout, const std::string &arquivo);

    std::vector<DestinoTexto> m_destinos;
    QButtonGroup *m_destino = nullptr;
    QLineEdit *m_eArquivo = nullptr;
    QComboBox *m_cbCodificacao = nullptr;
};

} // namespace zirk
