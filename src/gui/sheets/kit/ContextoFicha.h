#pragma once

#include "base/messages/TMsgErro.h"
#include "base/settings/TIni.h"
#include "facade/IFachadaZirk.h"
#include "gui/common/Escolhedores.h"

#include <memory>

namespace zirk {

// What a sheet works with, handed to it when it is made: the main window makes one for the sheets of
// the tree it builds, so that a sheet and every part it builds have all of it from the start. One
// made empty has none of it, as a sheet made on its own in a test: no facade (loading raises, naming
// the sheet), settings with no file (every preference off, no log), dialogs that ask nothing, and
// message boxes written on the error output.
struct ContextoFicha
{
    // The facade the sheet reads and writes through.
    std::shared_ptr<IFachadaZirk> fachada;
    // The program's settings the sheet reads its preferences from and logs by.
    TIni configuracao;
    // The dialogs the sheet asks the person through (a folder to import from).
    Escolhedores escolhedores;
    // The program's message boxes, which the sheet, its parts, its dialogs and its money fields show
    // theirs through.
    TMsgErro mensagens;
};

} // namespace zirk
