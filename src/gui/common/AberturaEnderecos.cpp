/*
 * Passes web addresses to a replaceable opener function and returns its answer.
 */
#include "gui/common/AberturaEnderecos.h"

#include <QDesktopServices>

namespace zirk {

AberturaEnderecos AberturaEnderecos::DoSistema()
{
    return AberturaEnderecos([](const QUrl &endereco) { return QDesktopServices::openUrl(endereco); });
}

bool AberturaEnderecos::Abrir(const QUrl &endereco) const
{
    if (endereco.scheme() != "http" && endereco.scheme() != "https")
        return false;
    return m_abridor && m_abridor(endereco);
}

} // namespace zirk
