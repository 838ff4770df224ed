#pragma once

namespace zirk::teste {

// The one Qt application of a test run, created on first use on the offscreen platform (unless the
// environment names another), so that fonts, painting and dialogs work without a display.
class AplicacaoQt
{
public:
    static void Garantir();
};

} // namespace zirk::teste
