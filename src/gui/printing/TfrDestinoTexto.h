#pragma once

#include "base/messages/TMsgErro.h"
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
// print preview comes chosen until the person chooses another place; a plain-text file takes the text in
// the code page 1252 or in UTF-8, and replaces a file of that name only when the person says so, as Qt's
// print dialog asks before it replaces a PDF; a printer that takes text as it is (a spooler's raw queue,
// a line printer's port) takes it unchanged.
class TfrDestinoTexto : public QDialog
{
    Q_OBJECT

public:
    static constexpr const char *Caption = "ZIRK 2007 - Impressão em modo texto";
    static constexpr const char *Texto = "Escolha para onde enviar a impressão em modo texto:";
    // The text file of a job that has no name of its own.
    static constexpr const char *NomeArquivo = "ZIRK 2007 - modo texto.txt";
    static constexpr const char *ExtensaoArquivo = ".txt";
    // After the file's path, as Qt's print dialog asks it of a PDF file.
    static constexpr const char *JaExiste = " já existe.\nDeseja sobrescrevê-lo?";

    // `arquivo`: the text file proposed. The question before a file is replaced shows through `mensagens`.
    TfrDestinoTexto(const std::vector<DestinoTexto> &brutos, const std::string &arquivo, TMsgErro mensagens,
                    QWidget *pai = nullptr);

    // The program's choice: this dialog over the window in use. Each printout is proposed its own text
    // file, named as the printout is (NomeDoDocumento), in the folder the program runs in; once the person
    // chose a place, for as long as the choice lives (the program's run), the dialog comes back on that
    // place, with the file last chosen for that printout (or its own name in the folder of the last file
    // chosen) and the characters last chosen.
    static SistemaImpressaoQt::EscolhaDestino DoPrograma(TMsgErro mensagens);
    // The file proposed in `pasta` to the printout named `documento`; NomeArquivo for a printout without
    // a name.
    static std::string ArquivoProposto(const std::string &pasta, const std::string &documento);
    // The characters proposed for the text file.
    void SetCodificacao(DestinoTexto::Codificacao codificacao);
    // The place that comes chosen: the one offered that is `destino` (a queue or a port by its path); the
    // preview when none is.
    void SetDestino(const DestinoTexto &destino);

    // Shows the dialog; none when the person cancelled.
    std::optional<DestinoTexto> Escolher();
    DestinoTexto Escolhido() const;

private:
    void AcrescentarArquivo(QVBoxLayout &layout, const std::string &arquivo);
    void Marcar(int escolha);
    // OK: a text file that is there already is replaced only when the person says so; else the dialog
    // stays, on the file's name, for another.
    void Confirmar();
    bool PodeSubstituir(const std::string &caminho) const;

    TMsgErro m_mensagens;
    std::vector<DestinoTexto> m_destinos;
    QButtonGroup *m_destino = nullptr;
    QLineEdit *m_eArquivo = nullptr;
    QComboBox *m_cbCodificacao = nullptr;
};

} // namespace zirk
