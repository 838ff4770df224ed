#pragma once

#include <exception>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace zirk::teste {

// The message of the exception of class E that the call raises, so that a table of cases can
// compare class and text in one expectation. A call that raises nothing gives "<aceito>"; one that
// raises another class gives "<outra exceção: ...>" with its type and message.
template<class E, class F> std::string MensagemDaFalha(F &&chamada)
{
    try {
        chamada();
    } catch (const std::exception &e) {
        // One handler, so that E may be std::exception itself.
        if constexpr (std::is_same_v<E, std::exception>)
            return e.what();
        else if (const auto *esperada = dynamic_cast<const E *>(&e))
            return esperada->what();
        return std::string("<outra exceção: ") + typeid(e).name() + ": " + e.what() + ">";
    }
    return "<aceito>";
}

inline const std::string Aceito = "<aceito>";

} // namespace zirk::teste
