#include "textformat/kit/TCampoTXT.h"

#include "base/text/Arredondamento.h"
#include "base/text/NumeroTexto.h"
#include "base/text/Texto.h"
#include "model/common/Excecoes.h"
#include "model/common/Formatador.h"
#include "model/common/TClasseStr.h"
#include "model/common/Validador.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>

namespace zirk {

namespace {

constexpr char Decimal = NumeroTexto::SeparadorDecimal;
constexpr char Milhar = NumeroTexto::SeparadorMilhar;
const std::string Aspas = "\"";

// Trimmed where it stands, keeping its room: values are set by the thousand.
void ApararNoLugar(std::string &texto)
{
    const std::string_view aparado = Texto::Aparado(texto);
    const auto inicio = static_cast<size_t>(aparado.data() - texto.data());
    texto.erase(inicio + aparado.size());
    texto.erase(0, inicio);
}

// A width or a count of decimals of a typespec; anything else is the run time's conversion error.
int NumeroDoTipo(const std::string &texto)
{
    long long valor = NumeroTexto::TextoParaInteiroOuErro(texto);
    if (valor < 0 || valor > INT_MAX)
        throw EConvertError("'" + texto + "' não é um valor inteiro válido");
    return static_cast<int>(valor);
}

int ParaInteiro(const std::string &texto)
{
    long long valor = NumeroTexto::TextoParaInteiroOuErro(texto);
    if (valor < INT_MIN || valor > INT_MAX)
        throw EConvertError("'" + texto + "' não é um valor inteiro válido");
    return static_cast<int>(valor);
}

// Only a sign in front, digits and, in a field with decimals, one decimal separator: the forms that
// the field can write back into its columns as a line it reads again.
bool FormaNumerica(const std::string &texto, bool comDecimais)
{
    size_t i = (!texto.empty() && texto[0] == '-') ? 1 : 0;
    size_t digitos = 0;
    while (i < texto.size() && texto[i] >= '0' && texto[i] <= '9')
        ++i, ++digitos;
    if (digitos == 0)
        return false;
    if (i < texto.size() && texto[i] == Decimal && comDecimais)
        ++i;
    while (i < texto.size() && texto[i] >= '0' && texto[i] <= '9')
        ++i;
    return i == texto.size();
}

size_t DecimaisEscritos(const std::string &texto)
{
    size_t virgula = texto.find(Decimal);
    return virgula == std::string::npos ? 0 : texto.size() - virgula - 1;
}

} // namespace

TCampoTXT::TCampoTXT(std::string nome, const std::string &tipo, bool controle)
    : TCampoTXT(std::move(nome), LerTipo(tipo), controle)
{
}

TCampoTXT::TCampoTXT(std::string nome, const Tipo &tipo, bool controle)
    : m_nome(std::move(nome))
    , m_tamanho(tipo.tamanho)
    , m_decimais(tipo.decimais)
    , m_tipo(tipo.letra)
    , m_controle(controle)
{
}

TCampoTXT::Tipo TCampoTXT::LerTipo(const std::string &tipo)
{
    char letra = tipo.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(tipo[0])));
    if (letra != 'C' && letra != 'D' && letra != 'I' && letra != 'N')
        throw EInvalido("Tipo de Campo inválido! - " + Texto::Copiar(tipo, 0, 1));
    Tipo lido;
    lido.letra = letra;
    const std::string resto = tipo.substr(1);
    if (letra == 'I')
        lido.tamanho = 1;
    else if (letra == 'D')
        lido.tamanho = 8;
    else if (letra == 'C')
        lido.tamanho = NumeroDoTipo(resto);
    else {
        size_t virgula = resto.find(Decimal);
        lido.tamanho = NumeroDoTipo(resto.substr(0, virgula));
        if (virgula != std::string::npos)
            lido.decimais = NumeroDoTipo(resto.substr(virgula + 1, 2));
        if (lido.decimais > lido.tamanho)
            throw EInvalido("Quantidade de decimais( " + NumeroTexto::InteiroParaTexto(lido.decimais)
                            + " ) maior que o tamanho do campo ( "
                            + NumeroTexto::InteiroParaTexto(lido.tamanho) + " )");
    }
    return lido;
}

void TCampoTXT::CompartilharNome(const std::string &nome)
{
    m_nomeCompartilhado = &nome;
    m_nome.clear();
}

void TCampoTXT::SetConteudo(const std::string &texto)
{
    // A text field refuses only a text longer than its columns, and normalising never lengthens a
    // text (each character becomes one byte): one that fits in bytes is normalised straight into
    // the field, whose room serves every item a record is refilled with.
    if (m_tipo == 'C' && texto.size() <= static_cast<size_t>(m_tamanho) && &texto != &m_conteudo) {
        Formatador::NormalizarTextoEm(texto, m_conteudo);
        ApararNoLugar(m_conteudo);
        m_emColunas = false;
        return;
    }
    // Digits that a number field keeps as they stand: the codes, the CPF and every number of a line
    // read, with nothing to check.
    if (DigitosQueCabem(texto)) {
        Guardar(texto, texto.size() == static_cast<size_t>(m_tamanho));
        return;
    }
    // Digits are as the file holds them: the codes and the CPF set on every record, numbers.
    const bool digitos = Texto::SoDigitos(texto);
    std::string normalizado = digitos ? texto : Formatador::NormalizarTexto(texto);
    // Moved into the field at the end.
    ApararNoLugar(normalizado);
    // A normalised text is ASCII: its bytes are its characters.
    if (normalizado.size() > static_cast<size_t>(m_tamanho))
        throw EInvalido("Erro atribuindo conteúdo (" + texto + ") maior que o tamanho do campo (" + GetNome()
                        + ")");
    if (SoSimOuNao()) {
        if (normalizado != "S" && normalizado != "N" && !normalizado.empty())
            throw EInvalido("Erro na atribuição de " + Aspas + texto + Aspas + " ao campo " + GetNome());
        Guardar(normalizado.empty() ? std::string(" ") : std::move(normalizado));
        return;
    }
    if (Numerico())
        ConferirNumero(texto, normalizado);
    // A number's digits that fill its columns, as a line read gives them, are the columns already.
    const bool colunas = Numerico() && digitos && normalizado.size() == static_cast<size_t>(m_tamanho);
    Guardar(std::move(normalizado), colunas);
}

void TCampoTXT::TomarConteudo(const TCampoTXT &modelo)
{
    m_conteudo = modelo.m_conteudo;
    m_emColunas = modelo.m_emColunas;
}

bool TCampoTXT::DigitosQueCabem(std::string_view texto) const
{
    // Up to 18 digits always read as a number.
    constexpr size_t MaisLongoSemConferir = 18;
    return Numerico() && !texto.empty() && texto.size() <= std::min<size_t>(m_tamanho, MaisLongoSemConferir)
        && Texto::SoDigitos(texto);
}

void TCampoTXT::ConferirNumero(const std::string &texto, const std::string &normalizado) const
{
    if (normalizado.empty())
        throw ENumericoNaoPreenchido("Campo " + GetNome() + " (numérico) em branco.");
    const bool comDecimais = m_decimais > 0;
    const bool converte = comDecimais ? NumeroTexto::TextoParaReal(normalizado).has_value()
                                      : NumeroTexto::TextoParaInteiro(normalizado).has_value();
    if (!FormaNumerica(normalizado, comDecimais) || !converte)
        throw EInvalido("Erro na atribuicao de " + Aspas + texto + Aspas + " ao campo " + GetNome());
    const size_t decimais = DecimaisEscritos(normalizado);
    if (decimais > static_cast<size_t>(m_decimais))
        throw EInvalido("Quantidade de decimais maior que o permitido no campo " + GetNome());
    // Written decimals are completed up to the field's own, so the columns must hold them too.
    long long colunas = static_cast<long long>(normalizado.size());
    if (normalizado.find(Decimal) != std::string::npos)
        colunas += m_decimais - static_cast<long long>(decimais) - 1;
    if (colunas > m_tamanho)
        throw EInvalido("Erro atribuindo conteúdo (" + texto + ") maior que o tamanho do campo (" + GetNome()
                        + ")");
}

std::string TCampoTXT::GetConteudoFormatado() const
{
    std::string colunas;
    AcrescentarFormatado(colunas);
    return colunas;
}

void TCampoTXT::AcrescentarFormatado(std::string &linha) const
{
    const size_t inicio = linha.size();
    linha.resize(inicio + static_cast<size_t>(m_tamanho));
    if (EscreverColunas(linha.data() + inicio))
        return;
    linha.resize(inicio);
    linha += m_emColunas ? m_conteudo : FormatarNumero();
}

bool TCampoTXT::EscreverColunas(char *destino) const
{
    if (Numerico())
        return EscreverNumeroSimples(destino);
    // The content is ASCII, whichever setter wrote it: its bytes are its characters, cut to the
    // field's columns and filled with blanks.
    const std::string_view texto = Texto::Aparado(m_conteudo).substr(0, static_cast<size_t>(m_tamanho));
    std::memcpy(destino, texto.data(), texto.size());
    std::memset(destino + texto.size(), ' ', static_cast<size_t>(m_tamanho) - texto.size());
    return true;
}

bool TCampoTXT::EscreverNumeroSimples(char *destino) const
{
    // The form every setter writes: an optional sign in front, digits with thousands separators and
    // at most one decimal separator. Its columns are the sign, the zeros that fill the field, the
    // digits and the decimals completed: FormatarNumero's result, written without a copy in between.
    // A value the setters wrote as the columns themselves, or read from a line, is copied as it is.
    const size_t tamanho = static_cast<size_t>(m_tamanho);
    if (m_emColunas) {
        if (m_conteudo.size() != tamanho)
            return false;
        std::memcpy(destino, m_conteudo.data(), tamanho);
        return true;
    }
    // Digits alone (a number set as an integer) are the last columns, after the zeros.
    if (!m_conteudo.empty() && m_conteudo.size() <= tamanho && Texto::SoDigitos(m_conteudo)) {
        std::memset(destino, '0', tamanho - m_conteudo.size());
        std::memcpy(destino + tamanho - m_conteudo.size(), m_conteudo.data(), m_conteudo.size());
        return true;
    }
    const std::string_view texto = Texto::Aparado(m_conteudo);
    const bool negativo = !texto.empty() && texto[0] == '-';
    size_t digitos = 0;
    size_t decimais = 0;
    bool virgula = false;
    for (size_t i = negativo ? 1 : 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c >= '0' && c <= '9') {
            ++digitos;
            decimais += virgula ? 1 : 0;
        } else if (c == Decimal && !virgula) {
            virgula = true;
        } else if (c != Milhar || virgula) {
            return false;
        }
    }
    const size_t completar = virgula && decimais < static_cast<size_t>(m_decimais)
        ? static_cast<size_t>(m_decimais) - decimais
        : 0;
    const size_t colunas = (negativo ? 1 : 0) + digitos + completar;
    if (colunas > tamanho)
        return false;
    std::memset(destino, '0', tamanho);
    if (negativo)
        *destino = '-';
    char *coluna = destino + tamanho - digitos - completar;
    for (const char c : texto)
        if (c >= '0' && c <= '9')
            *coluna++ = c;
    return true;
}

bool TCampoTXT::ColunasDeUnidades(long long unidades, bool negativo)
{
    // The digits from the last one back, counted as the text of the value counts them, with the
    // zeros in front of the decimals ("0,05" is three); a value that is not zero takes its sign in
    // the first column.
    char digitos[std::numeric_limits<unsigned long long>::digits10 + 1];
    char *const fim = std::end(digitos);
    char *inicio = fim;
    for (auto resto = static_cast<unsigned long long>(unidades); resto > 0; resto /= 10)
        *--inicio = static_cast<char>('0' + resto % 10);
    const auto escritos = static_cast<size_t>(fim - inicio);
    const size_t quantos = std::max(escritos, static_cast<size_t>(m_decimais) + 1);
    const bool sinal = negativo && unidades != 0;
    const size_t tamanho = static_cast<size_t>(m_tamanho);
    if (quantos + (sinal ? 1 : 0) > tamanho)
        return false;
    // Copied over the zeros that fill the field.
    m_conteudo.assign(tamanho, '0');
    std::copy(inicio, fim, m_conteudo.data() + tamanho - escritos);
    if (sinal)
        m_conteudo[0] = '-';
    m_emColunas = true;
    return true;
}

void TCampoTXT::Guardar(std::string conteudo, bool emColunas)
{
    m_conteudo = std::move(conteudo);
    m_emColunas = emColunas;
}

std::string TCampoTXT::FormatarNumero() const
{
    std::string texto(Texto::Aparado(m_conteudo));
    // "12,5" in a field of two decimals means 12,50: the missing decimals are zeros, not the
    // integer digits moved to the right.
    size_t virgula = texto.find(Decimal);
    if (virgula != std::string::npos) {
        size_t escritos = texto.size() - virgula - 1;
        texto.erase(virgula, 1);
        if (escritos < static_cast<size_t>(m_decimais))
            texto.append(static_cast<size_t>(m_decimais) - escritos, '0');
    }
    std::erase(texto, Milhar);
    // The content is ASCII, whichever setter wrote it: its bytes are its characters.
    if (texto.size() > static_cast<size_t>(m_tamanho + m_decimais))
        throw EInvalido("Erro atribuindo conteúdo (" + texto + ") maior que o tamanho do campo (" + GetNome()
                        + ")");
    if (texto.size() < static_cast<size_t>(m_tamanho))
        texto.insert(0, static_cast<size_t>(m_tamanho) - texto.size(), '0');
    size_t menos = texto.find('-');
    if (menos != std::string::npos) {
        texto.erase(menos, 1);
        texto.insert(texto.begin(), '-');
    }
    return texto;
}

void TCampoTXT::SetConteudoBooleano(bool valor)
{
    if (m_tipo == 'I' || m_tipo == 'C')
        Guardar(valor ? "S" : "N");
    else
        Guardar(valor ? "1" : "0");
}

bool TCampoTXT::GetConteudoBooleano() const
{
    if (m_conteudo == "S" || m_conteudo == "1")
        return true;
    if (m_conteudo == "N" || m_conteudo == "0")
        return false;
    throw EInvalido("Erro acessando campo tipo " + std::string(1, m_tipo)
                    + " como booleano - conteúdo = " + m_conteudo);
}

void TCampoTXT::SetConteudoDecimal(double valor)
{
    if (m_tipo == 'I') {
        if (valor != 0 && valor != 1)
            throw EInvalido("Erro atribuindo valor decimal diferente de 0 e 1 para campo indicador ("
                            + GetNome() + ")");
        Guardar(valor == 1 ? "S" : "N");
        return;
    }
    // The message is made only for a refusal: values are set by the thousand.
    const auto tamanhoMaior = [&] {
        return EInvalido("Erro atribuindo campo decimal com tamanho maior que o definido - " + GetNome());
    };
    if (!std::isfinite(valor))
        throw tamanhoMaior();
    // Money and every value of a number field: rounded to the field's decimals and written as its
    // columns at once, the form a line read back gives the field, rather than as a text with
    // separators that the line would take apart again. Values past the exact range of whole units
    // take the text's path.
    if (Numerico()) {
        if (const std::optional<long long> unidades = Arredondamento::Unidades(valor, m_decimais)) {
            if (!ColunasDeUnidades(*unidades, valor < 0))
                throw tamanhoMaior();
            return;
        }
    }
    std::string formatado = NumeroTexto::FormatarNumero(valor, m_decimais);
    // The number is written in ASCII: its bytes are its characters.
    const auto separadores = std::count_if(formatado.begin(), formatado.end(),
                                           [](char c) { return c == Decimal || c == Milhar; });
    if (formatado.size() - static_cast<size_t>(separadores) > static_cast<size_t>(m_tamanho))
        throw tamanhoMaior();
    if (DecimaisEscritos(formatado) > static_cast<size_t>(m_decimais))
        throw EInvalido("Tamanho de campos decimais maior que o definido no campo " + GetNome());
    Guardar(std::move(formatado));
}

void TCampoTXT::SetConteudoValor(double valor)
{
    // In a field of cents the cut and the columns come from one count of the value's units: the
    // cents the cut keeps are the units the columns would count again from the value cut.
    const std::optional<long long> centavos
        = Numerico() && m_decimais == 2 ? TClasseStr::CentavosCortados(std::fabs(valor)) : std::nullopt;
    if (centavos) {
        if (!ColunasDeUnidades(*centavos, valor < 0))
            throw EInvalido("Erro atribuindo campo decimal com tamanho maior que o definido - " + GetNome());
        return;
    }
    SetConteudoDecimal(TClasseStr::TruncarDuasCasas(valor));
}

double TCampoTXT::GetConteudoDecimal() const
{
    if (Numerico()) {
        // Read from the columns, so that a value set with separators reads back like one read from a line.
        double valor = static_cast<double>(NumeroTexto::TextoParaInteiroOuErro(FormatarNumero()));
        return m_decimais == 0 ? valor : valor / std::pow(10.0, m_decimais);
    }
    if (m_tipo == 'C') {
        if (auto valor = NumeroTexto::TextoParaReal(m_conteudo))
            return *valor;
        throw EInvalido("Erro acessando campo (" + GetNome() + ") " + Aspas + "C" + Aspas + " como decimal.");
    }
    return m_conteudo == "S" ? 1 : 0;
}

void TCampoTXT::SetConteudoInteiro(int valor)
{
    if (m_tipo == 'I') {
        if (valor != 0 && valor != 1)
            throw EInvalido("Erro atribuindo valor diferente de 0 e 1 para campo indicador (" + GetNome()
                            + ")");
        Guardar(valor == 1 ? "S" : "N");
        return;
    }
    std::string texto = NumeroTexto::InteiroParaTexto(valor);
    if (texto.size() > static_cast<size_t>(m_tamanho))
        throw EInvalido("Erro atribuindo campo inteiro com tamanho maior que o definido (" + GetNome() + ")");
    Guardar(texto);
}

int TCampoTXT::GetConteudoInteiro() const
{
    if (Numerico())
        return ParaInteiro(FormatarNumero());
    if (m_tipo == 'C') {
        std::string texto = Texto::Aparar(m_conteudo);
        if (texto.empty())
            throw ENumericoNaoPreenchido("Campo numérico (" + GetNome() + ") em branco.");
        try {
            return ParaInteiro(texto);
        } catch (const EConvertError &) {
            throw EInvalido("Erro acessando campo " + Aspas + "C" + Aspas + " (" + GetNome()
                            + ") como inteiro.");
        }
    }
    return m_conteudo == "S" ? 1 : 0;
}

void TCampoTXT::SetConteudoData(TDateTime data)
{
    Guardar(Validador::DataInformada(data) ? DataHora::DataParaTextoDDMMAAAA(data) : std::string(8, ' '));
}

TDateTime TCampoTXT::GetConteudoData() const
{
    std::string texto = Texto::Copiar(m_conteudo, 0, 2) + "/" + Texto::Copiar(m_conteudo, 2, 2) + "/"
        + Texto::Copiar(m_conteudo, 4, 8);
    return DataHora::TextoParaData(texto).value_or(DataVazia);
}

void TCampoTXT::SetConteudoLogico(int valor)
{
    Guardar(valor == 1 ? "S" : valor == 0 ? "N" : " ");
}

int TCampoTXT::GetConteudoLogico() const
{
    return m_conteudo == "S" ? 1 : m_conteudo == "N" ? 0 : 255;
}

bool TCampoTXT::TemConteudo() const
{
    if (m_controle || m_conteudo.empty())
        return false;
    if (!Numerico())
        return true;
    const auto algarismo = [](char c) {
        return c >= '1' && c <= '9';
    };
    // A number kept as its columns is read where it stands.
    if (m_emColunas)
        return std::any_of(m_conteudo.begin(), m_conteudo.end(), algarismo);
    std::string colunas(static_cast<size_t>(m_tamanho), '0');
    if (!EscreverNumeroSimples(colunas.data()))
        colunas = FormatarNumero();
    return std::any_of(colunas.begin(), colunas.end(), algarismo);
}

} // namespace zirk
