#pragma once

#include <QUrl>

#include <functional>

namespace zirk {

// Opens a web page with the desktop's default action for web addresses. Tests put their own opener
// in place, so that nothing outside the test starts.
class AberturaEnderecos
{
public:
    using Abridor = std::function<bool(const QUrl &)>;

    // Only web addresses are opened; anything else is refused (false).
    static bool Abrir(const QUrl &endereco);
    // Returns the opener it replaces; an empty one puts the desktop's back.
    static Abridor Substituir(Abridor abridor);

private:
    static Abridor &Atual();
};

} // namespace zirk
