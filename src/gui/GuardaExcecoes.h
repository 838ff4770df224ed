#pragma once

#include <exception>
#include <functional>

namespace zirk {

// The one place where an exception stops on its way to the Qt event loop, which must never see one.
// Slots and event handlers that can raise run through Executar; whatever escapes them anyway is caught
// by AplicacaoZirk::notify. Both hand the exception to the handler that the main window installs.
class GuardaExcecoes
{
public:
    using Tratador = std::function<void(const std::exception &)>;

    // Returns the handler it replaces.
    static Tratador InstalarTratador(Tratador tratador);

    template<class Acao> static void Executar(Acao &&acao) noexcept
    {
        try {
            acao();
        } catch (const std::exception &excecao) {
            Tratar(excecao);
        } catch (...) {
            TratarDesconhecida();
        }
    }

    // Hands the exception to the installed handler, or only logs it when there is none; a failure of
    // the handler itself is logged and goes no further.
    static void Tratar(const std::exception &excecao) noexcept;

private:
    static void TratarDesconhecida() noexcept;
    static Tratador &TratadorInstalado();
};

} // namespace zirk
