#pragma once

#include "model/common/IApresentadorMensagens.h"

#include <memory>
#include <string>
#include <vector>

namespace zirk::teste {

// The program's own message boxes for one test, in place of the recording presenter of the unit
// tests: each box is shown by the program's presenter, takes the focus and the keys typed while it is
// open, and gives the focus back as it closes; its text is kept for the test to read.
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

private:
    class Apresentador;
    std::shared_ptr<Apresentador> m_apresentador;
    std::shared_ptr<IApresentadorMensagens> m_anterior;
};

} // namespace zirk::teste
