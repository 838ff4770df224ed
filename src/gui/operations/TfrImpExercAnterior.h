#pragma once

#include "base/messages/TMsgErro.h"
#include "base/settings/TIni.h"
#include "facade/IFachadaZirk.h"
#include "gui/common/TOpenDialogZirk.h"
#include "model/common/IdDeclaracao.h"

#include <QDialog>
#include <QPushButton>

#include <memory>
#include <optional>

namespace zirk {

class IJanelaComandos;

// The question whether to take last year's data into a new declaration, and the import it leads to.
class TfrImpExercAnterior : public QDialog
{
    Q_OBJECT

public:
    static constexpr const char *Caption = "Importação de dados da declaração do exercício de 2006";
    static constexpr int ContextoAjuda = 11506;
    static constexpr const char *Texto
        = "O programa permite a importação de determinados dados da Declaração de Ajuste Anual do exercício "
          "de "
          "2006, inclusive a declaração de bens.\n\nPara saber que  dados podem ser   importados,  clique  "
          "no "
          "botão <Ajuda> ou pressione a tecla F1.\n\nA  importação  é   feita  para  o  mesmo  modelo  de  "
          "declaração utilizado em 2006, Completo ou Simplificado.\n\nApós  a  importação  dos  dados,  se  "
          "desejar  mudar de modelo, escolha, no menu Ferramentas, a opção Converter para ...\n\nDeseja "
          "importar dados da declaração de 2006?";

    // The main window's command: the question tells what is taken from last year's file; the
    // declaration made is not opened.
    static void Comando(IJanelaComandos &janela);

    explicit TfrImpExercAnterior(QWidget *pai = nullptr);

    // True for "&Sim", false for "&Não", none when the window was closed otherwise.
    static std::optional<bool> PerguntarImportacao(QWidget *pai);
    // The import road with the program's file dialog, shown through `arquivos`, and its boxes shown
    // through `mensagens` (see ImportaExercicioAnterior::Importar).
    static std::optional<IdDeclaracao> Importar(const std::shared_ptr<IFachadaZirk> &fachada,
                                                const TIni &configuracao, const TOpenDialogZirk &arquivos,
                                                const TMsgErro &mensagens, bool comMensagem, QWidget *pai);

    QPushButton *bSim() const { return m_bSim; }
    QPushButton *bNao() const { return m_bNao; }

private:
    QPushButton *m_bSim = nullptr;
    QPushButton *m_bNao = nullptr;
};

} // namespace zirk
