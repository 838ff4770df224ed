#include "printing/kit/SuporteImpressao.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include <stdexcept>

namespace zirk::relatorio {

namespace {

constexpr const char *NomeModulo = "libzirk_suporte_impressao.so";

// Beside the program only, wherever its folder is: the module is one of the program's own files, never one
// of the folder it was built in.
QString CaminhoDoModulo()
{
    // Without the application there is no program folder, and a bare name would be looked for anywhere.
    if (!QCoreApplication::instance())
        throw std::runtime_error(std::string("O módulo de impressão ") + NomeModulo
                                 + " só é aberto com o programa em execução.");
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(NomeModulo);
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
