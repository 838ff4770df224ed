#pragma once

#include "gui/common/AberturaEnderecos.h"
#include "gui/common/EscolhaPasta.h"
#include "gui/common/TOpenDialogZirk.h"

namespace zirk {

// What asks the person through the desktop: a folder, files, a web page opened. The composition
// root makes the system's; the main window hands them to its sheets, dialogs and commands, and a
// test hands its own answers to what it makes. None of them asks anything: every question is
// cancelled and no page opens.
struct Escolhedores
{
    EscolhaPasta pasta;
    TOpenDialogZirk arquivos;
    AberturaEnderecos enderecos;

    static Escolhedores DoSistema()
    {
        return {EscolhaPasta::DoSistema(), TOpenDialogZirk::DoSistema(), AberturaEnderecos::DoSistema()};
    }
};

} // namespace zirk
