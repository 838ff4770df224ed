#include "gui/mainwindow/TraducaoDoQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace zirk {

QTranslator *TraducaoDoQt::Instalar(QCoreApplication &aplicacao)
{
    // Owned by the application, which keeps using it for every text it translates.
    auto *traducao = new QTranslator(&aplicacao);
    if (!traducao->load("qtbase_pt_BR", QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(traducao)) {
        delete traducao;
        return nullptr;
    }
    return traducao;
}

} // namespace zirk
