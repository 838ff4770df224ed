#pragma once

#include "model/common/Excecoes.h"

namespace zirk {

// A failure of the store that keeps the declarations, as the facade's callers see it: whatever the
// store is made of, its message tells why. The store's own errors derive from it, so that the windows
// know them without knowing the store.
class ERepositorio : public Exception
{
public:
    // What the failure leaves of the open declaration. Most end it: what the store holds of it can no
    // longer be trusted. A save refused because the declaration's files are no longer this program's to
    // write (another program changed them, or holds the declaration now) leaves it whole in memory, with
    // what was typed since the last save, and the person may keep working on it. A save that was made,
    // whose message tells of something beside the declaration's files that could not follow it (the
    // list of declarations), leaves it open with nothing held in memory alone.
    enum class Efeito { Encerra, Mantem, Gravada };

    explicit ERepositorio(std::string mensagem, Efeito efeito = Efeito::Encerra)
        : Exception(std::move(mensagem))
        , m_efeito(efeito)
    {
    }
    bool MantemDeclaracao() const noexcept { return m_efeito != Efeito::Encerra; }
    // Whether the save was refused: what was typed since the last save is in memory only.
    bool GravacaoRecusada() const noexcept { return m_efeito == Efeito::Mantem; }

private:
    Efeito m_efeito;
};

} // namespace zirk
