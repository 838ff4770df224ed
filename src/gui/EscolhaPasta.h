#pragma once

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace zirk {

// The folder chooser the windows ask for a folder. The composition root makes the system's dialog;
// tests hand their own answer to the window they make, so that nothing waits for a person.
class EscolhaPasta
{
public:
    // The folder chosen (no trailing separator), or none when cancelled.
    using Escolhedor = std::function<std::optional<std::string>(QWidget *pai, const std::string &titulo,
                                                                const std::string &inicial)>;

    // None answers every question as cancelled.
    EscolhaPasta() = default;
    explicit EscolhaPasta(Escolhedor escolhedor)
        : m_escolhedor(std::move(escolhedor))
    {
    }
    // The system's folder dialog.
    static EscolhaPasta DoSistema();

    std::optional<std::string> Escolher(QWidget *pai, const std::string &titulo,
                                        const std::string &inicial) const;

private:
    Escolhedor m_escolhedor;
};

} // namespace zirk
