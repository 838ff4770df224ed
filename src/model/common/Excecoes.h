#pragma once

#include "base/runtime/Exception.h"

#include <string>

namespace zirk {

// The declaration's own failures. Their base and the run-time services' failures, which the pieces that
// know nothing of the declaration raise too, are in base/runtime/Exception.h.

// Rules of the entities: what the user typed breaks a rule of the declaration.
ZIRK_DECLARAR_EXCECAO(Ezirk, Exception);
ZIRK_DECLARAR_EXCECAO(EErroZirk, Ezirk); // blocking error
ZIRK_DECLARAR_EXCECAO(EAvisoZirk, Ezirk); // warning
// Someone of the declaration (a dependant, the spouse, a paying source, a beneficiary) given the
// declarant's own CPF: the sheets of the dependants and of the spouse take the CPF out as they tell it.
ZIRK_DECLARAR_EXCECAO(ECpfDoDeclarante, EErroZirk);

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
