#pragma once

#include "base/messages/TMsgErro.h"
#include "base/settings/TIni.h"
#include "facade/IFachadaZirk.h"
#include "gui/common/Escolhedores.h"
#include "gui/keyboard/TecladoDoPrograma.h"
#include "gui/mainwindow/CatalogoFichas.h"
#include "gui/mainwindow/OfertasDeImportacao.h"
#include "printing/text/ExecucaoImpTexto.h"

#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace zirk {

// What the composition root hands the main window, which hands on to each sheet, dialog and command
// what it uses: nothing in the windows reaches for a process-wide service of ours.
struct ServicosPrograma
{
    // Prints the receipt of a delivery file (the CPF formatted, the file's full path) over a window;
    // true when it reached the printer or its file.
    using ImpressaoRecibo
        = std::function<bool(const std::string &cpf, const std::string &arquivo, QWidget *pai)>;

    // Where the program's facade comes from: called when the main window starts and again by a
    // command when the store could not start then.
    FonteFachada fachada;
    // The program's settings, made once by the composition root; the windows keep copies, which read
    // and write the same file.
    TIni configuracao;
    ImpressaoRecibo imprimirRecibo;
    // The sheets of the tree.
    std::shared_ptr<CatalogoFichas> catalogo;
    // Whether the sheets' own offers of an import are taken now.
    std::shared_ptr<OfertasDeImportacao> ofertasImportacao;
    // The folder and file dialogs and the opening of web pages the windows ask the person through.
    Escolhedores escolhedores;
    // The run of the text prints: the system's printers and what one print leaves to the next.
    std::shared_ptr<ExecucaoImpTexto> impressaoTexto;
    // The program's message boxes, shown by its one presenter.
    TMsgErro mensagens;
    // The program's keyboard, the application's: the main window says there what it asks of every event
    // of the application while it lives.
    TecladoDoPrograma *teclado;

    // The program's services over that facade, those settings, those message boxes and that keyboard: the
    // receipts printed through the print preview, the program's sheets, the system's dialogs, the text
    // prints on Qt's printers.
    static ServicosPrograma DoPrograma(FonteFachada fachada, TIni configuracao, TMsgErro mensagens,
                                       TecladoDoPrograma &teclado);
};

} // namespace zirk
