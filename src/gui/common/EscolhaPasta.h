#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QFileDialog;
class QWidget;

namespace zirk {

// The folder chooser the windows ask for a folder. The composition root makes the system's dialog;
// tests hand their own answer to the window they make, so that nothing waits for a person.
class EscolhaPasta
{
public:
    // The texts of the OK button: a folder chosen to write into, or to read from.
    static constexpr const char *Salvar = "&Salvar";
    static constexpr const char *Selecionar = "&Selecionar";

    // The folder chosen (no trailing separator), or none when cancelled.
    using Escolhedor = std::function<std::optional<std::string>(
        QWidget *pai, const std::string &titulo, const std::string &inicial, const std::string &textoOK)>;

    // None answers every question as cancelled.
    EscolhaPasta() = default;
    explicit EscolhaPasta(Escolhedor escolhedor)
        : m_escolhedor(std::move(escolhedor))
    {
    }
    // The dialog of Montar, shown modally.
    static EscolhaPasta DoSistema();
    // Qt's folder dialog with the program's captions, not yet shown.
    static std::unique_ptr<QFileDialog> Montar(QWidget *pai, const std::string &titulo,
                                               const std::string &inicial, const std::string &textoOK);
    // The captions the program's file and folder dialogs share: where to look, the OK button's text and
    // the cancel button's; the rest is Qt's own, in the translation installed.
    static void Legendas(QFileDialog &dialogo, const std::string &textoOK);

    // `textoOK` names what the choice is for: Salvar or Selecionar.
    std::optional<std::string> Escolher(QWidget *pai, const std::string &titulo, const std::string &inicial,
                                        const std::string &textoOK) const;

private:
    Escolhedor m_escolhedor;
};

} // namespace zirk
