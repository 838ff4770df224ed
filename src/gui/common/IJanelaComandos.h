#pragma once

#include "base/messages/TMsgErro.h"
#include "base/settings/TIni.h"
#include "facade/IFachadaZirk.h"
#include "gui/common/Escolhedores.h"
#include "gui/common/IMostraCampos.h"
#include "model/common/IdDeclaracao.h"
#include "printing/text/ExecucaoImpTexto.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QWidget;

namespace zirk {

class FmPendenciaU;

// What a command of the menus and tool bars may ask of the main window, which hands itself to the
// command: each command lives beside its dialog and never knows the window's class.
class IJanelaComandos : public IMostraCampos
{
public:
    // The owner of the command's dialogs.
    virtual QWidget *Janela() = 0;
    // The window's facade; none when the store could not start with the window.
    virtual std::shared_ptr<IFachadaZirk> FachadaDaJanela() const = 0;
    // The window's facade or, when the store could not start with the window, a new try at the
    // program's, which raises when it fails again and becomes the window's when it starts.
    virtual std::shared_ptr<IFachadaZirk> FachadaDoPrograma() = 0;
    // The program's settings, which a dialog of the command reads or keeps a copy of.
    virtual const TIni &Configuracao() const = 0;
    // The program's message boxes, which the command and its dialogs show theirs through.
    virtual const TMsgErro &Mensagens() const = 0;
    virtual const std::optional<IdDeclaracao> &DeclaracaoAtual() const = 0;
    // The declaration open when the running command was asked for; a command that closes it first still
    // names it here, and its dialog starts on it.
    virtual const std::optional<IdDeclaracao> &DeclaracaoDoComando() const = 0;
    // Opens a declaration (closing the one open first) or, with none, closes it.
    virtual void AtivarDeclaracao(const std::optional<IdDeclaracao> &id) = 0;
    // What the window does each time it becomes active again, for instance after a modal dialog.
    virtual void FormActivate() = 0;
    // Runs an import on the open declaration, closed meanwhile, and opens it again on the sheet that
    // was shown, also after a failure.
    virtual void Importar(const std::function<void(const IdDeclaracao &)> &importacao) = 0;
    // Runs the step with the sheet shown saved and left before it and loaded again after it, so that
    // the sheet shows what the step changed.
    virtual void ComFichaRecarregada(const std::function<void()> &passo) = 0;
    // The window's pending-issue window, which the commands check and show through.
    virtual FmPendenciaU &Pendencias() = 0;
    // Prints the receipt of a delivery file (the CPF formatted, the file's full path), as the program
    // prints receipts; true when it reached the printer or its file. A failure raises.
    virtual bool ImprimirRecibo(const std::string &cpf, const std::string &arquivo) = 0;
    // The folder and file dialogs and the opening of web pages of the command's dialogs.
    virtual const Escolhedores &Escolhas() const = 0;
    // The run the command's text prints go on.
    virtual std::shared_ptr<ExecucaoImpTexto> ImpressaoTexto() const = 0;
};

} // namespace zirk
