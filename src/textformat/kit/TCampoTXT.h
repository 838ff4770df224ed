#pragma once

#include "base/text/DataHora.h"

#include <string>
#include <string_view>

namespace zirk {

// One typed field of a fixed-width record: its value as text, written into its columns of a line and
// taken back from them. A typespec gives the type letter and the width: "C60" text, "N13,2" a number
// of 13 columns whose last two are decimals, "I1" an indicator, "D" a date as ddmmyyyy. Every setter
// checks before it assigns, so a refused value leaves the previous content.
class TCampoTXT
{
public:
    // A typespec read: the type letter, the columns and the decimals.
    struct Tipo
    {
        char letra = 'C';
        int tamanho = 0;
        int decimais = 0;
    };

    // Raises EInvalido for an unknown type letter or more decimals than columns, EConvertError for a
    // width that is not a number.
    TCampoTXT(std::string nome, const std::string &tipo, bool controle = false);
    // A typespec read once serves every field made from it (LayoutRegistro).
    TCampoTXT(std::string nome, const Tipo &tipo, bool controle = false);
    // The typespec's parts, with the errors of the constructor.
    static Tipo LerTipo(const std::string &tipo);

    const std::string &GetNome() const { return m_nomeCompartilhado ? *m_nomeCompartilhado : m_nome; }
    // The field takes its name from `nome` rather than keeping a copy, as do its copies: a compiled
    // layout's fields are copied into every record of the layout, by the thousand. `nome` must
    // outlive the field and every copy of it.
    void CompartilharNome(const std::string &nome);
    int GetTamanho() const { return m_tamanho; }
    int GetDecimais() const { return m_decimais; }
    char GetTipo() const { return m_tipo; }
    // A control field never makes its record count as filled.
    bool GetControle() const { return m_controle; }

    // The path of every value read from a line: normalised for the file, trimmed and checked. Digits
    // that fit a number field (a code, a CPF, a control number) are taken as they stand.
    void SetConteudo(const std::string &texto);
    const std::string &GetConteudo() const { return m_conteudo; }
    // The content of `modelo`, a field of the same layout (same name, type and columns), taken as it
    // stands: how a record refilled for another item gets back its layout's values.
    void TomarConteudo(const TCampoTXT &modelo);
    // Exactly the text of the field's columns.
    std::string GetConteudoFormatado() const;
    // The same appended to `linha`, where the record builds its line.
    void AcrescentarFormatado(std::string &linha) const;
    // The same written over the field's columns at `destino`, which has room for GetTamanho()
    // bytes; false, with those bytes undefined, for a number only its text can write, which may take
    // more columns (AcrescentarFormatado writes it).
    bool EscreverColunas(char *destino) const;

    void SetConteudoBooleano(bool valor);
    bool GetConteudoBooleano() const;
    void SetConteudoDecimal(double valor);
    // Money: the value cut to cents, never rounded (TClasseStr::TruncarDuasCasas), then set as
    // SetConteudoDecimal sets it.
    void SetConteudoValor(double valor);
    double GetConteudoDecimal() const;
    void SetConteudoInteiro(int valor);
    int GetConteudoInteiro() const;
    void SetConteudoData(TDateTime data);
    TDateTime GetConteudoData() const;
    // The tri-state of the model: 1 yes, 0 no, anything else not answered.
    void SetConteudoLogico(int valor);
    int GetConteudoLogico() const;

    bool TemConteudo() const;

private:
    bool Numerico() const { return m_tipo == 'N'; }
    // Indicator and date fields take only "S", "N" or a blank from text.
    bool SoSimOuNao() const { return m_tipo == 'I' || m_tipo == 'D'; }
    // Digits that fit a number field's columns and always read as a number: what SetConteudo would
    // keep as they are, after its checks.
    bool DigitosQueCabem(std::string_view texto) const;
    void ConferirNumero(const std::string &texto, const std::string &normalizado) const;
    std::string FormatarNumero() const;
    // So many units of the last decimal as the field's columns, counted as the value's text would
    // count them; false, with the content as it was, when they do not fit.
    bool ColunasDeUnidades(long long unidades, bool negativo);
    // Every content is kept through here, with whether it is exactly the number's columns (as many
    // characters, digits and at most a sign in front), which then go into the line as they stand.
    void Guardar(std::string conteudo, bool emColunas = false);
    // FormatarNumero's columns written at `destino` for the forms the setters write; false for any
    // other (left to FormatarNumero and its refusals).
    bool EscreverNumeroSimples(char *destino) const;

    std::string m_nome;
    // The name shared with the field's layout, when set; then m_nome is empty.
    const std::string *m_nomeCompartilhado = nullptr;
    int m_tamanho = 0;
    int m_decimais = 0;
    char m_tipo = 'C';
    // ASCII whatever the setter: texts arrive normalised, numbers and dates are written in digits.
    std::string m_conteudo;
    bool m_emColunas = false;
    bool m_controle = false;
};

} // namespace zirk
