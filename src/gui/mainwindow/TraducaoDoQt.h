#pragma once

class QCoreApplication;
class QTranslator;

namespace zirk {

// Qt's own dialogs, buttons and context menus (the folder chooser, the print preview, the Undo, Cut,
// Copy and Paste of every edit) speak the program's language: the Portuguese translation of Qt's base
// module, from Qt's translations folder, installed on the application for the whole run.
class TraducaoDoQt
{
public:
    // The translation installed, owned by the application; none when it is not there: Qt's texts then
    // stay in English and the program runs on.
    static QTranslator *Instalar(QCoreApplication &aplicacao);
};

} // namespace zirk
