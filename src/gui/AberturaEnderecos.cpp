/*
 * Opens http and https addresses through one process-wide replaceable opener, falling back to the
 * desktop's when that opener is empty.
 */
#include "gui/AberturaEnderecos.h"

#include <QDesktopServices>

#include <utility>

namespace zirk {

bool AberturaEnderecos::Abrir(const QUrl &endereco)
{
    if (endereco.scheme() != "http" && endereco.scheme() != "https")
        return false;
    const Abridor &abridor = Atual();
    return abridor ? abridor(endereco) : QDesktopServices::openUrl(endereco);
}

AberturaEnderecos::Abridor AberturaEnderecos::Substituir(Abridor abridor)
{
    return std::exchange(Atual(), std::move(abridor));
}

AberturaEnderecos::Abridor &AberturaEnderecos::Atual()
{
    // Starts empty, so the desktop's opener serves until Substituir sets another.
    static Abridor abridor;
    return abridor;
}

} // namespace zirk
