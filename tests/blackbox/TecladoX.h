#pragma once

#include "TelaX.h"
#include "common/x11/TeclasX.h"

namespace zirk::caixapreta {

// Keys pressed on the test's display as a keyboard would press them (XTEST), through the test's own
// connection: the keys of the suites that press real keys (Digitar, Pressionar), under the name the
// journeys know.
class TecladoX : public teste::TeclasX
{
public:
    explicit TecladoX(Display *conexao)
        : TeclasX(conexao)
    {
    }
};

} // namespace zirk::caixapreta
