#pragma once

#include "base/messages/IApresentadorMensagens.h"
#include "base/messages/TMsgErro.h"

#include <memory>
#include <string>
#include <vector>

namespace zirk::teste {

// The program's own message boxes for one test, in place of the recording presenter of the unit
// tests, handed to the windows the test makes (it converts to the boxes): each box is shown by the
// program's presenter, takes the focus and the keys typed while it is open, and gives the focus back
// as it closes; its text is kept for the test to read. Only while it lives: a box the window asks
// after it (the test's window destroyed with a field still to be checked) is neither shown nor kept,
// and is answered Ok as the recorded boxes answer one the test did not script.
class CaixasDoPrograma
{
public:
    CaixasDoPrograma();
    ~CaixasDoPrograma();
    CaixasDoPrograma(const CaixasDoPrograma &) = delete;
    CaixasDoPrograma &operator=(const CaixasDoPrograma &) = delete;

    // The texts of the boxes shown so far, in order.
    const std::vector<std::string> &Textos() const;
    void Esquecer();

    // The message boxes that show here.
    operator TMsgErro() const;

private:
    class Apresentador;
    std::shared_ptr<Apresentador> m_apresentador;
};

} // namespace zirk::teste
