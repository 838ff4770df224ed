#include "printing/kit/SuporteImpressao.h"

#include <QCoreApplication>
#include <QDir>

#include <stdexcept>
#include <string>

#include <dlfcn.h>

namespace zirk::relatorio {

namespace {

constexpr const char *NomeModulo = "libzirk_suporte_impressao.so";

// Beside the program only, wherever its folder is: the module is one of the program's own files, never one
// of the folder it was built in.
std::string CaminhoDoModulo()
{
    // Without the application there is no program folder, and a bare name would be looked for anywhere.
    if (!QCoreApplication::instance())
        throw std::runtime_error(std::string("O módulo de impressão ") + NomeModulo
                                 + " só é aberto com o programa em execução.");
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(NomeModulo).toStdString();
}

SuporteImpressao &Abrir()
{
    const std::string caminho = CaminhoDoModulo();
    // Not closed: the module stays with the program after the first print.
    void *modulo = ::dlopen(caminho.c_str(), RTLD_NOW | RTLD_LOCAL);
    using Entrada = SuporteImpressao *(*)();
    auto entrada
        = modulo ? reinterpret_cast<Entrada>(::dlsym(modulo, ZIRK_ENTRADA_SUPORTE_IMPRESSAO)) : nullptr;
    if (entrada == nullptr) {
        const char *erro = ::dlerror();
        throw std::runtime_error("O módulo de impressão " + caminho
                                 + " não pôde ser carregado: " + (erro ? erro : ""));
    }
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
