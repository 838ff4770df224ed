#pragma once

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace zirk {

// The folder chooser of the program. The windows ask it for a folder; tests install an answer in
// place of the system's dialog, as they do for the message boxes, so that nothing waits for a person.
class EscolhaPasta
{
public:
    // The folder chosen (no trailing separator), or none when cancelled.
    using Escolhedor = std::function<std::optional<std::string>(QWidget *pai, const std::string &titulo,
                                                                const std::string &inicial)>;

    static std::optional<std::string> Escolher(QWidget *pai, const std::string &titulo,
                                               const std::string &inicial);
    // Returns the chooser it replaces; none puts the system's dialog back.
    static Escolhedor Instalar(Escolhedor escolhedor);

private:
    static Escolhedor &Instalado();
};

} // namespace zirk
