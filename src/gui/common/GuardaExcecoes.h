#pragma once

#include <QEvent>

#include <exception>

namespace zirk {

// The one place where an exception stops on its way to the Qt event loop, which must never see one.
// Slots and event handlers that can raise run through Executar; whatever escapes them anyway is caught
// by AplicacaoZirk::notify. Both send the exception to the application object as an EventoExcecao:
// the main window, which filters the application's events, handles it; with no window to handle it,
// the application object logs it in the program's settings.
class GuardaExcecoes
{
public:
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

    // Hands the exception to its handler; a failure of the handler itself goes no further.
    static void Tratar(const std::exception &excecao) noexcept;
    // Whether the exception is one the program tells the user of as its own message: a rule of the
    // declaration, a refused value, a failure of the store or of the tables. Any other that reaches a
    // handler is a fault of the program (a failed call, a broken invariant).
    static bool DoPrograma(const std::exception &excecao) noexcept;
    // Writes a fault of the program on its error output (the category "zirk.excecoes"), whatever the
    // settings' log keeps, where whoever drives the program reads it.
    static void AnunciarFalha(const std::exception &excecao) noexcept;

private:
    static void TratarDesconhecida() noexcept;
};

// An exception on its way to its handler. The handler accepts the event; one left unaccepted found
// no handler.
class EventoExcecao : public QEvent
{
public:
    static constexpr QEvent::Type Tipo = static_cast<QEvent::Type>(QEvent::User + 100);

    explicit EventoExcecao(const std::exception &excecao)
        : QEvent(Tipo)
        , m_excecao(excecao)
    {
        setAccepted(false);
    }

    const std::exception &Excecao() const { return m_excecao; }

private:
    const std::exception &m_excecao;
};

} // namespace zirk
