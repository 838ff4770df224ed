#pragma once

#include <QUrl>

#include <functional>

namespace zirk {

// Opens a web page. The composition root makes the one of the desktop's default action for web
// addresses; tests hand their own to the window they make, so that nothing outside the test starts.
class AberturaEnderecos
{
public:
    using Abridor = std::function<bool(const QUrl &)>;

    // None opens nothing.
    AberturaEnderecos() = default;
    explicit AberturaEnderecos(Abridor abridor)
        : m_abridor(std::move(abridor))
    {
    }
    // The desktop's.
    static AberturaEnderecos DoSistema();

    // Only web addresses are opened; anything else is refused (false).
    bool Abrir(const QUrl &endereco) const;

private:
    Abridor m_abridor;
};

} // namespace zirk
