#pragma once

#include "base/messages/TMsgErro.h"
#include "gui/common/EscolhaPasta.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <functional>
#include <string>
#include <vector>

namespace zirk {

// The file-selection screen of an import: a folder (typed or chosen) and the files in it that the
// import looks for, several of which may be selected; "&Importar" imports them one after the other.
// A folder without such files shows the screen's explanation over the list. An import that fails gives
// the keyboard back to the folder's box.
class TFMImportacaoTelaSelecaoGenerica : public QDialog
{
    Q_OBJECT

public:
    static constexpr int ResultadoFechar = 3;

    // Imports one file; false when the file was left aside (the user declined to replace data).
    using ImportarArquivo = std::function<bool(const std::string &caminho)>;

    struct Configuracao
    {
        std::string caption, cabecalho, painel, sucesso;
        // The exact names looked for, compared without regard to letter case.
        std::vector<std::string> mascaras;
        int contextoAjuda = 0;
        // "&Importar" starts enabled when the folder holds a file the import looks for.
        bool importarComArquivos = false;
        ImportarArquivo importar;
    };

    // "&Pasta..." asks `escolhaPasta` for the folder; the failure or success of the import is told
    // through `mensagens`.
    TFMImportacaoTelaSelecaoGenerica(Configuracao configuracao, EscolhaPasta escolhaPasta, TMsgErro mensagens,
                                     QWidget *pai = nullptr);

    // The entry routine: the screen shown modally; its result (1 when something was imported).
    static int SelecionarArquivo(Configuracao configuracao, const EscolhaPasta &escolhaPasta,
                                 const TMsgErro &mensagens, QWidget *pai);

    // Lists the folder's files that the import looks for.
    void MudarPasta(const std::string &pasta);
    void bbImportarClick();

    const std::string &Pasta() const { return m_pasta; }
    QLabel *lbCabecalho() const { return m_lbCabecalho; }
    QLineEdit *edPasta() const { return m_edPasta; }
    QPushButton *bbPasta() const { return m_bbPasta; }
    QListWidget *FileListBox() const { return m_fileListBox; }
    QWidget *PanelHide() const { return m_panelHide; }
    QLabel *lbPanel() const { return m_lbPanel; }
    QPushButton *bbImportar() const { return m_bbImportar; }
    QPushButton *bbRetorna() const { return m_bbRetorna; }
    QPushButton *bbAjuda() const { return m_bbAjuda; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    bool Procurado(const QString &nome) const;
    void FileListBoxChange();
    void FileListBoxClick();
    // The selected files in list order; how many were imported, not counting those left aside. A file
    // refused ends the walk: of several selected, the failure names it and the files imported before it.
    int ImportarSelecionados();
    void EscolherPasta();

    Configuracao m_configuracao;
    EscolhaPasta m_escolhaPasta;
    TMsgErro m_mensagens;
    std::string m_pasta;
    QLabel *m_lbCabecalho;
    QLineEdit *m_edPasta;
    QPushButton *m_bbPasta;
    QListWidget *m_fileListBox;
    QWidget *m_panelHide;
    QLabel *m_lbPanel;
    QPushButton *m_bbImportar;
    QPushButton *m_bbRetorna;
    QPushButton *m_bbAjuda;
};

} // namespace zirk
