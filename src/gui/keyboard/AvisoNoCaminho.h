#pragma once

#include "base/messages/TMsgErro.h"

namespace zirk {

// The notices a field brings as it takes a key, which come between the field and the keys a person types
// on (MarcaDeJanela::Caixa::Aviso): the notice's answer typed at once answers it, and a key typed before it
// could be read that is no answer of its (a command, a Tab) is not lost in it nor taken by it for
// something else (a Tab to its help button): it waits, and reaches the field's window once the notice is
// answered, with the keys typed after it.
class AvisoNoCaminho
{
public:
    AvisoNoCaminho() = delete;

    // The same boxes as `mensagens`, each marked as such a notice as it shows.
    static TMsgErro Mensagens(const TMsgErro &mensagens);
};

} // namespace zirk
