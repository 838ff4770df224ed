#pragma once

#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

namespace zirk {

// One argument of a message text: a text (%s), an integer (%d) or an amount (%m).
class ArgumentoMensagem
{
public:
    ArgumentoMensagem(std::string texto)
        : m_valor(std::move(texto))
    {
    }
    ArgumentoMensagem(const char *texto)
        : m_valor(std::string(texto))
    {
    }
    ArgumentoMensagem(int inteiro)
        : m_valor(static_cast<long long>(inteiro))
    {
    }
    ArgumentoMensagem(long inteiro)
        : m_valor(static_cast<long long>(inteiro))
    {
    }
    ArgumentoMensagem(long long inteiro)
        : m_valor(inteiro)
    {
    }
    ArgumentoMensagem(double valor)
        : m_valor(valor)
    {
    }

    const std::string *Texto() const { return std::get_if<std::string>(&m_valor); }
    const long long *Inteiro() const { return std::get_if<long long>(&m_valor); }
    const double *Real() const { return std::get_if<double>(&m_valor); }

private:
    std::variant<std::string, long long, double> m_valor;
};

using ArgumentosMensagem = std::vector<ArgumentoMensagem>;

// Fills the placeholders %s, %d, %m and %% of a message text. The text is never handed to a
// printf-style routine; a placeholder without its argument, with an argument of another kind, or
// one that is not known raises EConvertError.
class FormatadorMensagem
{
public:
    static std::string Formatar(const std::string &texto, const ArgumentosMensagem &argumentos);
};

} // namespace zirk
