#pragma once

class QWidget;

namespace zirk {

class AvisoComLink;

// The notices of the help menu and of the transmission command. Each is shown centred on the main
// window; the modal ones are freed when closed.
namespace fmMurbinho {
void MostrarMurbinho(QWidget *principal);
}

namespace fm80Anos {
void Mostrar80Anos(QWidget *principal);
}

namespace frNaoExisteVelixa {
void MostrarNaoExisteVelixa(QWidget *principal);
}

// What a digital certificate is, asked for from the transmission dialogs; modal, on top.
namespace frAjudaTransmissao {
void MostrarAjudaTransmissao(QWidget *pai);
}

// The tutorial is a Flash movie, and no Flash player can run here: asking for it always gives the
// warning that the player is missing, as when the player fails to start.
namespace FmTutorialU {
void MostrarTutorial();
}

// The memorial stays open beside the sheets: one window for the whole run, which closing only
// hides. Returns it, for whoever must find it.
namespace FrPrincipalMemoria {
AvisoComLink *MostrarMemoria(QWidget *principal);
}

} // namespace zirk
