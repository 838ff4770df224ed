#include "printing/kit/SuporteImpressao.h"

#include "base/runtime/BibliotecaDinamica.h"

#include <QCoreApplication>
#include <QDir>

#include <stdexcept>
#include <string>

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
    try {
        // Kept loaded: the module's object serves the program from the first print on.
        const BibliotecaDinamica modulo
            = BibliotecaDinamica::Abrir(caminho, BibliotecaDinamica::Permanencia::ComOPrograma);
        return *modulo.Exigir<SuporteImpressao *(*)()>(ZIRK_ENTRADA_SUPORTE_IMPRESSAO)();
    } catch (const EBibliotecaDinamica &falha) {
        throw std::runtime_error("O módulo de impressão " + caminho
                                 + " não pôde ser carregado: " + falha.Motivo());
    }
}

} // namespace

SuporteImpressao &SuporteImpressao::Modulo()
{
    // A failed opening leaves the static unset, so the next print tries again.
    static SuporteImpressao &modulo = Abrir();
    return modulo;
}

} // namespace zirk::relatorio
