#pragma once

#include "facade/IFachadaZirk.h"
#include "model/common/IdDeclaracao.h"

#include <QWidget>

#include <functional>

namespace zirk {

// An import of a sibling program's file into the open declaration, asked for by a sheet. The sheets
// hand it to the main window, which runs it; the import dialogs make it without knowing the sheets.
using PassoImportacao = std::function<void(IFachadaZirk &fachada, const IdDeclaracao &id, QWidget *pai)>;

} // namespace zirk
