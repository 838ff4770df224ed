#pragma once

#include "base/messages/TMsgErro.h"
#include "gui/common/AberturaEnderecos.h"

class QWidget;

namespace zirk {

class AvisoComLink;

// The notices of the help menu and of the transmission command. Each is shown centred on the main
// window, its link opened by `enderecos`; the modal ones are freed when closed.
namespace fmMurbinho {
void MostrarMurbinho(QWidget *principal, const AberturaEnderecos &enderecos);
}

namespace fm80Anos {
void Mostrar80Anos(QWidget *principal, const AberturaEnderecos &enderecos);
}

namespace frNaoExisteVelixa {
void MostrarNaoExisteVelixa(QWidget *principal, const AberturaEnderecos &enderecos);
}

// What a digital certificate is, asked for from the transmission dialogs; modal, on top.
namespace frAjudaTransmissao {
void MostrarAjudaTransmissao(QWidget *pai, const AberturaEnderecos &enderecos);
}

// The tutorial is a Flash movie, and no Flash player can run here: asking for it always gives the
// warning that the player is missing, as when the player fails to start.
namespace FmTutorialU {
void MostrarTutorial(const TMsgErro &mensagens);
}

// The memorial stays open beside the sheets: one window for the whole run, which closing only
// hides; the first `enderecos` stays its opener. Returns it, for whoever must find it.
namespace FrPrincipalMemoria {
AvisoComLink *MostrarMemoria(QWidget *principal, const AberturaEnderecos &enderecos);
}

} // namespace zirk
