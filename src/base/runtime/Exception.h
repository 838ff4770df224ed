#pragma once

#include <stdexcept>
#include <string>

namespace zirk {

// Base of every failure of the program: an exception that carries one message and nothing else.
class Exception : public std::exception
{
public:
    explicit Exception(std::string mensagem)
        : m_mensagem(std::move(mensagem))
    {
    }
    const char *what() const noexcept override { return m_mensagem.c_str(); }
    const std::string &Mensagem() const noexcept { return m_mensagem; }

private:
    std::string m_mensagem;
};

// Declares an exception class that only adds a name to its base.
#define ZIRK_DECLARAR_EXCECAO(Nome, Base)                                                                    \
    class Nome : public Base                                                                                 \
    {                                                                                                        \
    public:                                                                                                  \
        using Base::Base;                                                                                    \
    }

// Failures of the run-time services themselves.
ZIRK_DECLARAR_EXCECAO(EConvertError, Exception); // a text that is not a number or a date
ZIRK_DECLARAR_EXCECAO(EListError, Exception); // a position outside a list
ZIRK_DECLARAR_EXCECAO(EAbstractError, Exception); // an operation that the object's class leaves out

class EInOutError : public Exception
{
public:
    explicit EInOutError(std::string mensagem, int codigoErro = 0)
        : Exception(std::move(mensagem))
        , m_codigoErro(codigoErro)
    {
    }
    int CodigoErro() const noexcept { return m_codigoErro; }

private:
    int m_codigoErro;
};

} // namespace zirk
