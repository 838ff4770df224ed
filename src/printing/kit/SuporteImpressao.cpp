#include "printing/kit/SuporteImpressao.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <stdexcept>

namespace zirk::relatorio {

namespace {

constexpr const char *NomeModulo = "libzirk_suporte_impressao.so";

// Beside the program when a program folder holds the module, else the file this build made (the tests
// and the built program run from the build folder).
QString CaminhoDoModulo()
{
    if (QCoreApplication::instance()) {
        const QString aoLado = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(NomeModulo);
        if (QFileInfo::exists(aoLado))
            return aoLado;
    }
    return QStringLiteral(ZIRK_MODULO_IMPRESSAO);
}

SuporteImpressao &Abrir()
{
    // Not unloaded: the module stays with the program after the first print.
    QLibrary modulo(CaminhoDoModulo());
    using Entrada = SuporteImpressao *(*)();
    auto entrada = reinterpret_cast<Entrada>(modulo.resolve(ZIRK_ENTRADA_SUPORTE_IMPRESSAO));
    if (entrada == nullptr)
        throw std::runtime_error("O módulo de impressão " + modulo.fileName().toStdString()
                                 + " não pôde ser carregado: " + modulo.errorString().toStdString());
    return *entrada();
}

} // namespace

SuporteImpressao &SuporteImpressao::Modulo()
{
    // A failed opening leaves the static unset, so the next print tries again.
    static SuporteImpressao &modulo = Abrir();
    return modulo;
}

} // namespace zirk::relatorio
