/*
 * Runs a desk calculator that works strictly left to right, without precedence. Keys reach it
 * through Tecla or directly through the command methods; digits build the text m_entrada, which
 * Converter turns into m_atual. Operacao keeps m_atual as the first operand, and Igual or the next
 * Operacao has Calcular combine the two. Mostrar rebuilds the display text from m_atual, and tape
 * lines are mostly copies of that text, so each shows what the display held at that moment.
 * m_novaEntrada tells whether the next digit starts a number or extends the one typed.
 */
#include "gui/calculator/Calculadora.h"

#include "base/text/NumeroTexto.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <charconv>
#include <cmath>

namespace zirk {

namespace {

constexpr char Decimal = NumeroTexto::SeparadorDecimal;
// The display keeps at most this many digits, and never more than nine decimals.
constexpr int DigitosDoVisor = 12;
constexpr int DecimaisDoVisor = 9;
// Ten integer digits leave two of the twelve cells for decimals; a longer integer part is shown as
// TextoErro.
constexpr size_t MaximoInteiros = 10;

// The entry read in extended precision, as the program reads typed numbers (only digits, '-' and the
// decimal comma count; a text that is no number gives 0): read as a double, 1234567890,12 would show
// 1.234.567.890,11.
long double Converter(const std::string &entrada)
{
    std::string numero;
    for (char c : entrada) {
        if ((c >= '0' && c <= '9') || c == '-')
            numero += c;
        else if (c == Decimal)
            numero += '.';
    }
    // from_chars ignores the locale and wants '.' as the point, hence the swap above. It must
    // consume the whole text: an empty entry or a lone '-' gives 0, while "12," reads as 12.
    long double valor = 0;
    const char *fim = numero.data() + numero.size();
    const auto [lido, erro] = std::from_chars(numero.data(), fim, valor, std::chars_format::fixed);
    return erro == std::errc() && lido == fim ? valor : 0;
}

// The shortest decimal text that reads back as the number, without exponent.
std::string TextoCurto(long double valor)
{
    // Without an exponent an 80-bit extended number can take close to five thousand characters;
    // to_chars fails when the buffer is too small.
    std::string texto(6000, '\0');
    const auto fim
        = std::to_chars(texto.data(), texto.data() + texto.size(), valor, std::chars_format::fixed).ptr;
    texto.resize(static_cast<size_t>(fim - texto.data()));
    std::replace(texto.begin(), texto.end(), '.', Decimal);
    return texto;
}

// The number with the given decimals, rounded there, '.' as the point, whatever the locale.
std::string Fixo(long double valor, int casas)
{
    std::string texto(6000, '\0');
    const auto fim
        = std::to_chars(texto.data(), texto.data() + texto.size(), valor, std::chars_format::fixed, casas)
              .ptr;
    texto.resize(static_cast<size_t>(fim - texto.data()));
    return texto;
}

// A separator goes in where the digits left are a multiple of three: "1234567" gets one at i = 1
// (six left) and i = 4 (three left), giving 1.234.567.
std::string Agrupar(const std::string &inteiros)
{
    std::string agrupado;
    for (size_t i = 0; i < inteiros.size(); ++i) {
        if (i > 0 && (inteiros.size() - i) % 3 == 0)
            agrupado += NumeroTexto::SeparadorMilhar;
        agrupado += inteiros[i];
    }
    return agrupado;
}

// "500000000" becomes "5"; nine zeros become an empty text, which lets Mostrar leave out the
// comma.
void SemZerosFinais(std::string &decimais)
{
    while (!decimais.empty() && decimais.back() == '0')
        decimais.pop_back();
}

// Cuts without rounding, so 1,239 at two decimals shows 1,23. The min keeps resize from padding a
// shorter text with null characters.
void CortarEm(std::string &decimais, size_t casas)
{
    decimais.resize(std::min(decimais.size(), casas));
}

} // namespace

Calculadora::Calculadora()
{
    Mostrar(false);
}

// The number with nine decimals (rounded there), its digits cut to what twelve cells hold, the
// decimals the user typed or the choice of decimals, right-aligned in the cells; a minus takes the
// first cell.
void Calculadora::Mostrar(bool digitando)
{
    // A memory summed past the extended range reaches the display as no number.
    const std::string texto = std::isfinite(m_atual) ? Fixo(std::fabs(m_atual), DecimaisDoVisor) : "";
    const auto ponto = texto.find('.');
    const std::string inteiros = texto.substr(0, ponto);
    std::string decimais = ponto == std::string::npos ? "" : texto.substr(ponto + 1);
    if (texto.empty() || inteiros.size() > MaximoInteiros) {
        m_visor = TextoErro;
        m_negativo = false;
        // The next digit starts a fresh number instead of extending one that does not fit.
        m_novaEntrada = true;
        return;
    }
    // Three integer digits leave room for all nine decimals, ten leave two: 1234567890,12 fills
    // the display.
    CortarEm(decimais, std::min<size_t>(DecimaisDoVisor, DigitosDoVisor - inteiros.size()));
    bool comVirgula = true;
    if (digitando) {
        // While typing, the decimals follow the entry: "1,50" keeps its zero and "1," already
        // shows the comma.
        const auto virgula = m_entrada.find(Decimal);
        if (virgula == std::string::npos)
            SemZerosFinais(decimais);
        else
            CortarEm(decimais, m_entrada.size() - virgula - 1);
        comVirgula = virgula != std::string::npos || !decimais.empty();
    } else {
        if (m_casas == Casas::Livres)
            SemZerosFinais(decimais);
        else
            CortarEm(decimais, m_casas == Casas::Duas ? 2 : 4);
        comVirgula = !decimais.empty();
    }
    std::string visor = Agrupar(inteiros);
    if (comVirgula)
        visor += Decimal + decimais;
    // Separators take no cell of their own, so the text is widened by their number: "1.234.567,5"
    // has three and is padded to fifteen characters. The digits were limited to twelve above, so
    // the erase below finds nothing to remove.
    const auto separadores = std::count_if(
        visor.begin(), visor.end(), [](char c) { return c == Decimal || c == NumeroTexto::SeparadorMilhar; });
    const size_t largura = Celulas + static_cast<size_t>(separadores);
    if (visor.size() < largura)
        visor.insert(0, largura - visor.size(), ' ');
    else
        visor.erase(0, visor.size() - largura);
    m_negativo = m_atual < 0;
    if (m_negativo) {
        if (visor.front() == ' ')
            visor.front() = '-';
        else
            visor = '-' + visor.substr(0, visor.size() - 1);
    }
    m_visor = visor;
}

// Rewrites the entry as text of m_atual after it changed other than by typing, so that a later
// digit, comma or CE works on the number shown.
void Calculadora::EntradaDoAtual()
{
    m_entrada = TextoCurto(m_atual);
}

void Calculadora::Digito(int digito)
{
    if (m_novaEntrada) {
        m_entrada.clear();
        m_atual = 0;
        m_novaEntrada = false;
    } else {
        const bool temVirgula = m_entrada.find(Decimal) != std::string::npos;
        // Counts characters, with any minus and the comma included. A key past the limit is
        // ignored.
        if (m_entrada.size() >= (temVirgula ? 14u : 10u))
            return;
    }
    m_entrada += static_cast<char>('0' + digito);
    m_atual = Converter(m_entrada);
    Mostrar(true);
}

// The value needs no new conversion, as a comma alone does not change it. A new entry starts from
// "0", so that it reads "0,".
void Calculadora::Virgula()
{
    if (m_novaEntrada) {
        m_entrada = "0";
        m_atual = 0;
        m_novaEntrada = false;
    } else if (m_entrada.size() >= 11 || m_entrada.find(Decimal) != std::string::npos) {
        return;
    }
    m_entrada += Decimal;
    Mostrar(true);
}

void Calculadora::Operacao(char operacao)
{
    // Only a second operand already entered is worked out here: 2 + 3 x gives 5 first, then waits
    // with 5 as the first operand. Pressing another operator straight after one merely replaces
    // it.
    if (m_pendente && !m_novaEntrada) {
        Anotar(m_visor + m_pendente);
        if (!Calcular())
            return;
        Anotar(m_visor + "=");
    }
    m_primeiro = m_atual;
    m_pendente = operacao;
    Anotar(m_visor + operacao);
    m_operacaoIndicada = operacao;
    m_novaEntrada = true;
    Mostrar(false);
}

void Calculadora::Igual()
{
    // The second operand is whatever m_atual holds, so 5 + = adds 5 to itself and gives 10. The
    // operation is then forgotten, and a further "=" does not repeat it.
    if (m_pendente) {
        Anotar(m_visor + " ");
        if (!Calcular())
            return;
        Anotar(m_visor + "=");
    }
    m_pendente = '\0';
    m_novaEntrada = true;
    Mostrar(false);
}

// The operation waiting, in extended precision; a failure clears every number but the memory.
bool Calculadora::Calcular()
{
    m_operacaoIndicada = '\0';
    long double resultado = 0;
    switch (m_pendente) {
    case '+':
        resultado = m_primeiro + m_atual;
        break;
    case '-':
        resultado = m_primeiro - m_atual;
        break;
    case 'x':
        resultado = m_primeiro * m_atual;
        break;
    case '/':
        // Tested before dividing, since 5 / 0 would give infinity and be reported as an overflow.
        if (m_atual == 0) {
            Falhar(TextoDivisaoPorZero);
            return false;
        }
        resultado = m_primeiro / m_atual;
        break;
    default:
        break;
    }
    if (std::isinf(resultado)) {
        Falhar(TextoOverflow);
        return false;
    }
    if (std::isnan(resultado)) {
        Falhar(TextoErro);
        return false;
    }
    // An exact zero, as from 5 - 5, is a good result; only a nonzero one below the smallest normal
    // number counts as underflow.
    if (resultado != 0 && std::fabs(resultado) < LDBL_MIN) {
        Falhar(TextoUnderflow);
        return false;
    }
    m_atual = resultado;
    EntradaDoAtual();
    Mostrar(false);
    return true;
}

// Sets m_visor directly, because Mostrar would write the number over the message. The memory
// stays, and the next digit starts a clean entry.
void Calculadora::Falhar(const char *texto)
{
    m_visor = texto;
    m_negativo = false;
    m_novaEntrada = true;
    m_entrada.clear();
    m_atual = 0;
    m_primeiro = 0;
    m_pendente = '\0';
    Anotar(LinhaErro);
}

void Calculadora::LimparTudo()
{
    // This is the state a first AC leaves behind, which is how a second one is recognised.
    if (m_entrada.empty() && m_primeiro == 0 && !m_pendente) {
        m_memoria = 0;
        m_memoriaIndicada = false;
    }
    m_entrada.clear();
    m_atual = 0;
    m_primeiro = 0;
    m_pendente = '\0';
    m_novaEntrada = false;
    m_operacaoIndicada = '\0';
    // Written without Mostrar, so AC shows a bare 0 whatever decimals are chosen.
    m_visor = std::string(Celulas - 1, ' ') + "0";
    m_negativo = false;
    Anotar("0C");
}

void Calculadora::Limpar()
{
    // Nothing is being typed: CE cancels the waiting operation and keeps the number, or acts as AC
    // when none waits.
    if (m_novaEntrada) {
        if (!m_pendente) {
            LimparTudo();
            return;
        }
        m_pendente = '\0';
        m_operacaoIndicada = '\0';
        return;
    }
    if (m_entrada.empty())
        return;
    m_entrada.pop_back();
    m_atual = Converter(m_entrada);
    Mostrar(false);
}

// m_novaEntrada stays as it was. After AC the entry becomes "-0", so typing 5 gives "-05", read as
// -5.
void Calculadora::TrocarSinal()
{
    m_atual = -m_atual;
    EntradaDoAtual();
    Mostrar(true);
    Anotar(m_visor + "=");
}

void Calculadora::LimparMemoria()
{
    m_memoria = 0;
    m_memoriaIndicada = false;
}

void Calculadora::OperarMemoria(char sinal)
{
    m_memoria += sinal == '-' ? -m_atual : m_atual;
    m_memoriaIndicada = true;
}

// Recalling the number the display already shows clears the memory instead.
void Calculadora::RecuperarMemoria()
{
    if (m_atual != m_memoria) {
        m_atual = m_memoria;
        EntradaDoAtual();
        m_novaEntrada = true;
        Mostrar(false);
    } else {
        LimparMemoria();
    }
    Anotar(m_visor + "M");
}

// Changes only how the number is shown, not its value; tape lines noted later follow the new
// decimals.
void Calculadora::SetCasas(Casas casas)
{
    m_casas = casas;
    Mostrar(false);
}

void Calculadora::Tecla(char tecla)
{
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF.
    tecla = static_cast<char>(std::toupper(static_cast<unsigned char>(tecla)));
    // The key after "M" is used up here whatever it is, so an unknown one does nothing, not even
    // its usual command.
    if (m_teclaMemoria) {
        m_teclaMemoria = false;
        switch (tecla) {
        case '+':
        case '-':
            OperarMemoria(tecla);
            break;
        case 'C':
            LimparMemoria();
            break;
        case 'R':
            RecuperarMemoria();
            break;
        default:
            break;
        }
        return;
    }
    switch (tecla) {
    case '\b':
        Limpar();
        break;
    case '\r':
    case '=':
        Igual();
        break;
    case '*':
        Operacao('x');
        break;
    case '+':
    case '-':
    case '/':
        Operacao(tecla);
        break;
    case ',':
    case '.':
        Virgula();
        break;
    case 'C':
        LimparTudo();
        break;
    case 'M':
        m_teclaMemoria = true;
        break;
    case 'S':
        TrocarSinal();
        break;
    default:
        if (tecla >= '0' && tecla <= '9')
            Digito(tecla - '0');
        break;
    }
}

// The numbers, the memory and an operation waiting survive from one window to the next, even
// though their indicators are hidden.
void Calculadora::Reabrir()
{
    m_fita.clear();
    m_memoriaIndicada = false;
    m_operacaoIndicada = '\0';
    Mostrar(false);
}

} // namespace zirk
