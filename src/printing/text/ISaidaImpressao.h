#pragma once

#include <string_view>

namespace zirk {

// Where a text print job goes: a line printer's port or a printer of the system. It takes the job's
// lines in order, as the bytes the printer understands; a line holding only the form-feed character
// starts a new page. Failures raise EInOutError with the system's text.
class ISaidaImpressao
{
public:
    virtual ~ISaidaImpressao() = default;
    virtual void EscreverLinha(std::string_view bytes) = 0;
    // Ends the job; what was written is handed over before it returns. False when the person let the
    // job go without printing it (a print preview closed).
    virtual bool Fechar() = 0;
};

} // namespace zirk
