#pragma once

namespace zirk {

// Runs the step and then `salvar`, also when the step fails, so that what was taken in before the
// failure stays stored. The step's own error is the one the caller hears of: a save that fails on
// the way out of a failure is not reported over it.
template<class Passo, class Salvar> void ExecutarESalvar(Passo &&passo, Salvar &&salvar)
{
    try {
        passo();
    } catch (...) {
        try {
            salvar();
        } catch (...) {
        }
        throw;
    }
    salvar();
}

} // namespace zirk
