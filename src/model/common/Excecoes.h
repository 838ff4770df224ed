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

// Rules of the entities: what the user typed breaks a rule of the declaration.
ZIRK_DECLARAR_EXCECAO(Ezirk, Exception);
ZIRK_DECLARAR_EXCECAO(EErroZirk, Ezirk); // blocking error
ZIRK_DECLARAR_EXCECAO(EAvisoZirk, Ezirk); // warning

// A blocking error whose box offers the help topic that explains the rule.
class EErroZirkComAjuda : public EErroZirk
{
public:
    EErroZirkComAjuda(std::string mensagem, int contextoAjuda)
        : EErroZirk(std::move(mensagem))
        , m_contextoAjuda(contextoAjuda)
    {
    }
    int ContextoAjuda() const noexcept { return m_contextoAjuda; }

private:
    int m_contextoAjuda;
};

// Field checks and malformed input.
ZIRK_DECLARAR_EXCECAO(EInvalido, Exception);
ZIRK_DECLARAR_EXCECAO(ENIInvalido, EInvalido);
ZIRK_DECLARAR_EXCECAO(ECpfInvalido, ENIInvalido);
ZIRK_DECLARAR_EXCECAO(ECNPJInvalido, ENIInvalido);
ZIRK_DECLARAR_EXCECAO(ETituloEleitorInvalido, ENIInvalido);
ZIRK_DECLARAR_EXCECAO(ENomeInvalido, EInvalido);
ZIRK_DECLARAR_EXCECAO(ENomeEspolioInvalido, ENomeInvalido);
ZIRK_DECLARAR_EXCECAO(EDataInvalida, EInvalido);
ZIRK_DECLARAR_EXCECAO(EDDDInvalido, EInvalido);
ZIRK_DECLARAR_EXCECAO(EEmail, EInvalido);
ZIRK_DECLARAR_EXCECAO(ECepInvalido, EInvalido);
ZIRK_DECLARAR_EXCECAO(EValorMonetarioInvalido, EInvalido);
ZIRK_DECLARAR_EXCECAO(EValorMonetarioNegativo, EValorMonetarioInvalido);
ZIRK_DECLARAR_EXCECAO(ECadastroTabelas, EInvalido);
ZIRK_DECLARAR_EXCECAO(ENumericoNaoPreenchido, EInvalido);
ZIRK_DECLARAR_EXCECAO(ENumeroReciboInvalido, EInvalido);

// The nature of occupation is estate (code 81): a signal for the identification sheet.
class ENaturezaOcupacaoEspolio : public Exception
{
public:
    ENaturezaOcupacaoEspolio();
    using Exception::Exception;
};

// A code is not among the rows of its reference table.
class ElementoTabelaInvalidoException : public Exception
{
public:
    ElementoTabelaInvalidoException();
};

// A reference-table file is damaged: its trailer sum does not match.
class EInOutBasesError : public EInOutError
{
public:
    using EInOutError::EInOutError;
    // "Erro de checksum ao ler o arquivo <nome>."
    static EInOutBasesError ErroChecksum(const std::string &nomeArquivo);
    // "O arquivo <nome> não foi encontrado ou está vazio."
    static EInOutBasesError ArquivoAusente(const std::string &nomeArquivo);
};

namespace mensagens {
inline constexpr const char *CadastroTabelasNaoConfigurado
    = "Singleton do Cadastro de Tabelas não configurado.";
inline constexpr const char *OcupacaoNaoPermitidaEspolio
    = "Código de Ocupação Principal não é permitido quando a natureza da ocupação é Espólio (código 81 )";
inline constexpr const char *ElementoNaoEncontrado = "Elemento não encontrado na tabela";
inline constexpr const char *ErroChecksum = "Erro de checksum ao ler o arquivo %s";
inline constexpr const char *ArquivoTabelaAusente = "O arquivo %s não foi encontrado ou está vazio";
} // namespace mensagens

} // namespace zirk
