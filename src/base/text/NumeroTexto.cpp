#include "base/text/NumeroTexto.h"

#include "base/runtime/Exception.h"
#include "base/text/Arredondamento.h"
#include "base/text/Texto.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace zirk {

namespace {

// Any decimal of up to 15 significant digits reads as a double and is written back the same.
constexpr size_t DigitosExatosNoDouble = 15;

// A finite value as sign, significant digits and exponent: value = 0.d1d2d3... x 10^expoente.
struct Expansao
{
    bool negativo = false;
    std::string digitos; // no leading zeros; empty for zero
    int expoente = 0;

    bool Zero() const { return digitos.empty(); }
};

// Enough significant digits for the exact decimal expansion of any double (the longest, of the
// smallest subnormal, has 767).
constexpr int DigitosExatos = 767;

// The value's first `digitos` significant digits, correctly rounded; with DigitosExatos, its exact
// decimal expansion: every rounding is then made once, on the true digits.
// A nonzero value as to_chars writes it in scientific form ("d.ddde+XX"), read as an expansion.
Expansao LerCientifico(std::string_view texto, bool negativo)
{
    Expansao e;
    e.negativo = negativo;
    auto posE = texto.find('e');
    // The first digit, then those after the point when there is one.
    e.digitos.assign(texto.substr(0, 1));
    if (posE > 2)
        e.digitos.append(texto.substr(2, posE - 2));
    std::string_view expoente = texto.substr(posE + 1);
    if (!expoente.empty() && expoente.front() == '+')
        expoente.remove_prefix(1);
    std::from_chars(expoente.data(), expoente.data() + expoente.size(), e.expoente);
    ++e.expoente;
    while (!e.digitos.empty() && e.digitos.back() == '0')
        e.digitos.pop_back();
    return e;
}

Expansao Expandir(double valor, int digitos = DigitosExatos)
{
    if (valor == 0 || !std::isfinite(valor))
        return {};
    char buf[DigitosExatos + 16];
    auto r
        = std::to_chars(buf, buf + sizeof buf, std::fabs(valor), std::chars_format::scientific, digitos - 1);
    return LerCientifico(std::string_view(buf, r.ptr - buf), valor < 0);
}

// The value rounded at `quantos` significant digits (up to 15) when its shortest digits that read back
// as it are no more: a normal double lies within half a unit of its 17th significant digit, well
// inside half a unit of the 15th, so those digits are then also the rounding of its exact expansion.
// Most stored values (money, counts) are so, and need neither the long expansion nor a rounding. A
// subnormal value has fewer bits, and its shortest digits may be far from it.
std::optional<Expansao> ExpandirCurta(double valor, int quantos)
{
    if (quantos > static_cast<int>(DigitosExatosNoDouble) || !std::isnormal(valor))
        return std::nullopt;
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(valor), std::chars_format::scientific);
    Expansao e = LerCientifico(std::string_view(buf, r.ptr - buf), valor < 0);
    if (static_cast<int>(e.digitos.size()) > quantos)
        return std::nullopt;
    return e;
}

// Digits enough to round the value at `quantos` significant digits exactly as its exact expansion
// rounds, without writing out the whole expansion: two more digits, correctly rounded, decide
// unless they read "50" (the true remainder may then be just below or just above one half). A
// rounding that carries into the kept digits shows them already carried, with "00" after them.
Expansao ExpandirParaArredondar(double valor, int quantos)
{
    if (quantos < 1 || quantos + 2 >= DigitosExatos)
        return Expandir(valor);
    Expansao e = Expandir(valor, quantos + 2);
    auto digito = [&e](int i) {
        return i < static_cast<int>(e.digitos.size()) ? e.digitos[i] : '0';
    };
    if (digito(quantos) == '5' && digito(quantos + 1) == '0')
        return Expandir(valor);
    return e;
}

// The largest value and count of decimals written in fixed notation in one step: at most 15
// integer digits and 15 + 2 decimals.
constexpr double LimiteFixo = 1e15;
constexpr int CasasFixas = 15;

// The value written with two decimals more than `casas`, correctly rounded, as an expansion; none
// when those two read "50", where the true remainder may be just below or just above one half, or
// when the value is too large or too small to be written so. The two decimals decide the rounding
// at `casas` as the exact expansion would, so an amount is formatted in one conversion.
std::optional<Expansao> ExpandirFixo(double valor, int casas)
{
    if (casas < 0 || casas > CasasFixas || !(std::fabs(valor) < LimiteFixo))
        return std::nullopt;
    char buf[64];
    const auto r
        = std::to_chars(buf, buf + sizeof buf, std::fabs(valor), std::chars_format::fixed, casas + 2);
    if (r.ec != std::errc())
        return std::nullopt;
    const std::string_view texto(buf, static_cast<size_t>(r.ptr - buf));
    if (texto.substr(texto.size() - 2) == "50")
        return std::nullopt;
    Expansao e;
    e.negativo = valor < 0;
    const size_t ponto = texto.find('.');
    const size_t primeiro = texto.find_first_not_of("0.");
    if (primeiro == std::string_view::npos)
        return e;
    // 0.d1d2... x 10^expoente: the integer digits from the first significant one, or the zeros
    // between the point and it.
    e.expoente = primeiro < ponto ? static_cast<int>(ponto - primeiro)
                                  : static_cast<int>(ponto + 1) - static_cast<int>(primeiro);
    for (char c : texto.substr(primeiro))
        if (c != '.')
            e.digitos += c;
    while (!e.digitos.empty() && e.digitos.back() == '0')
        e.digitos.pop_back();
    return e;
}

// Digits enough to round the value at `casas` decimal places as its exact expansion rounds.
Expansao ExpandirParaCasas(double valor, int casas)
{
    if (auto fixo = ExpandirFixo(valor, casas))
        return *fixo;
    Expansao inicio = Expandir(valor, 17);
    // The exact value has the exponent of its first 17 digits unless rounding them carried into a new
    // leading digit (they then read "1"); a rounding at or above the leading digit is left exact too.
    if (inicio.Zero() || inicio.digitos == "1" || inicio.expoente + casas < 1)
        return Expandir(valor);
    return ExpandirParaArredondar(valor, inicio.expoente + casas);
}

// Keeps `quantos` leading digits, rounding half away from zero at the first digit dropped.
void ArredondarDigitos(Expansao &e, int quantos)
{
    if (quantos >= static_cast<int>(e.digitos.size()))
        return;
    if (quantos < 0) {
        e.digitos.clear();
        return;
    }
    bool sobe = e.digitos[quantos] >= '5';
    e.digitos.resize(quantos);
    if (sobe) {
        int i = quantos - 1;
        while (i >= 0 && e.digitos[i] == '9') {
            e.digitos[i] = '0';
            --i;
        }
        if (i >= 0)
            ++e.digitos[i];
        else {
            e.digitos.insert(e.digitos.begin(), '1');
            ++e.expoente;
        }
    }
    while (!e.digitos.empty() && e.digitos.back() == '0')
        e.digitos.pop_back();
    if (e.digitos.empty())
        e.expoente = 0;
}

// Keeps `quantos` leading digits, dropping the rest without rounding.
void CortarDigitos(Expansao &e, int quantos)
{
    if (quantos < static_cast<int>(e.digitos.size()))
        e.digitos.resize(static_cast<size_t>(std::max(quantos, 0)));
    while (!e.digitos.empty() && e.digitos.back() == '0')
        e.digitos.pop_back();
    if (e.digitos.empty())
        e.expoente = 0;
}

// A count of decimals below zero would make the digit helpers read before their texts.
void ConferirCasas(int casas)
{
    if (casas < 0)
        throw EConvertError("Número de casas decimais inválido: " + std::to_string(casas));
}

void ArredondarCasas(Expansao &e, int casas)
{
    if (!e.Zero())
        ArredondarDigitos(e, e.expoente + casas);
}

// Integer digits (at least "0" when minimoInteiro is 1) and all decimal digits of an expansion.
// The digits at positions [inicio, fim) of the expansion, '0' where it has none.
std::string DigitosEntre(const Expansao &e, int inicio, int fim)
{
    std::string s;
    if (fim <= inicio)
        return s;
    s.reserve(static_cast<size_t>(fim - inicio));
    const int tamanho = static_cast<int>(e.digitos.size());
    const int comeco = std::clamp(inicio, 0, tamanho), termino = std::clamp(fim, comeco, tamanho);
    s.append(static_cast<size_t>(std::clamp(comeco - inicio, 0, fim - inicio)), '0');
    s.append(e.digitos, static_cast<size_t>(comeco), static_cast<size_t>(termino - comeco));
    s.append(static_cast<size_t>(fim - inicio) - s.size(), '0');
    return s;
}

std::string DigitosInteiros(const Expansao &e)
{
    return DigitosEntre(e, 0, e.expoente);
}

std::string DigitosDecimais(const Expansao &e, int casas)
{
    return DigitosEntre(e, e.expoente, e.expoente + casas);
}

std::string AgruparMilhares(const std::string &inteiros)
{
    std::string s;
    int n = static_cast<int>(inteiros.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            s += NumeroTexto::SeparadorMilhar;
        s += inteiros[i];
    }
    return s;
}

std::string Montar(const Expansao &e, int minimoInteiro, int casasObrigatorias, int casasOpcionais,
                   bool milhares)
{
    std::string inteiros = DigitosInteiros(e);
    if (static_cast<int>(inteiros.size()) < minimoInteiro)
        inteiros.insert(0, static_cast<size_t>(minimoInteiro) - inteiros.size(), '0');
    if (milhares)
        inteiros = AgruparMilhares(inteiros);
    std::string decimais = DigitosDecimais(e, casasObrigatorias + casasOpcionais);
    while (static_cast<int>(decimais.size()) > casasObrigatorias && decimais.back() == '0')
        decimais.pop_back();
    if (decimais.empty())
        return inteiros;
    inteiros.reserve(inteiros.size() + 1 + decimais.size());
    inteiros += NumeroTexto::SeparadorDecimal;
    inteiros += decimais;
    return inteiros;
}

// The general form of an expansion already cut to its significant digits: with an exponent once
// the integer part has more digits than that.
std::string FormaGeral(const Expansao &e, int significativos)
{
    std::string sinal = e.negativo ? "-" : "";
    if (e.expoente > significativos || e.expoente < -4) {
        std::string s = sinal + e.digitos.substr(0, 1);
        if (e.digitos.size() > 1)
            s += NumeroTexto::SeparadorDecimal + e.digitos.substr(1);
        return s + "E" + std::to_string(e.expoente - 1);
    }
    // Every significant digit is shown, also those past the 15th decimal of a small value.
    int decimais = std::max(0, static_cast<int>(e.digitos.size()) - e.expoente);
    return sinal.empty() ? Montar(e, 1, 0, decimais, false) : sinal + Montar(e, 1, 0, decimais, false);
}

std::vector<std::string_view> Secoes(std::string_view padrao)
{
    std::vector<std::string_view> secoes;
    size_t inicio = 0;
    char aspas = 0;
    for (size_t i = 0; i < padrao.size(); ++i) {
        char c = padrao[i];
        if (aspas) {
            if (c == aspas)
                aspas = 0;
        } else if (c == '"' || c == '\'') {
            aspas = c;
        } else if (c == ';') {
            secoes.push_back(padrao.substr(inicio, i - inicio));
            inicio = i + 1;
        }
    }
    secoes.push_back(padrao.substr(inicio));
    return secoes;
}

// One section of a pattern: the literal text before and after the digit placeholders.
struct SecaoPadrao
{
    std::string prefixo, sufixo;
    int minimoInteiro = 0, casasObrigatorias = 0, casasOpcionais = 0;
    bool milhares = false;
};

SecaoPadrao LerSecao(std::string_view secao)
{
    SecaoPadrao s;
    bool emDigitos = false, depoisDigitos = false, decimal = false;
    char aspas = 0;
    for (char c : secao) {
        if (aspas) {
            if (c == aspas)
                aspas = 0;
            else
                (depoisDigitos ? s.sufixo : s.prefixo) += c;
            continue;
        }
        bool marcador = c == '0' || c == '#' || c == '.' || c == ',';
        if (marcador && !depoisDigitos) {
            emDigitos = true;
            if (c == '.')
                decimal = true;
            else if (c == ',')
                s.milhares = !decimal || s.milhares;
            else if (!decimal && c == '0')
                ++s.minimoInteiro;
            else if (decimal)
                (c == '0' ? s.casasObrigatorias : s.casasOpcionais) += 1;
            continue;
        }
        if (emDigitos)
            depoisDigitos = true;
        if (c == '"' || c == '\'')
            aspas = c;
        else
            (depoisDigitos ? s.sufixo : s.prefixo) += c;
    }
    return s;
}

} // namespace

std::string NumeroTexto::FormatarPadrao(double valor, std::string_view padrao)
{
    auto secoes = Secoes(padrao);
    size_t indice = valor == 0 || !std::isfinite(valor) ? 2 : (valor < 0 ? 1 : 0);
    if (indice >= secoes.size() || secoes[indice].empty())
        indice = 0;
    SecaoPadrao s = LerSecao(secoes[indice]);
    Expansao e = ExpandirParaCasas(valor, s.casasObrigatorias + s.casasOpcionais);
    ArredondarCasas(e, s.casasObrigatorias + s.casasOpcionais);
    std::string numero = Montar(e, s.minimoInteiro, s.casasObrigatorias, s.casasOpcionais, s.milhares);
    std::string sinal = (indice == 0 && e.negativo && !e.Zero()) ? "-" : "";
    return s.prefixo + sinal + numero + s.sufixo;
}

namespace {

// The units written with `casas` decimals after the separator (up to 4, as Arredondamento gives
// them), the integer part grouped by thousands when asked, the sign only for a value that stays
// nonzero: as Montar writes the rounded expansion. Written from the last digit back into a buffer
// of the stack, and copied once.
std::string EscreverUnidades(long long unidades, bool negativo, int casas, bool milhares)
{
    const bool zero = unidades == 0;
    char texto[64];
    char *fim = texto + sizeof texto;
    char *p = fim;
    for (int i = 0; i < casas; ++i, unidades /= 10)
        *--p = static_cast<char>('0' + unidades % 10);
    if (casas > 0)
        *--p = NumeroTexto::SeparadorDecimal;
    int inteiros = 0;
    do {
        if (milhares && inteiros > 0 && inteiros % 3 == 0)
            *--p = NumeroTexto::SeparadorMilhar;
        *--p = static_cast<char>('0' + unidades % 10);
        unidades /= 10;
        ++inteiros;
    } while (unidades > 0);
    if (negativo && !zero)
        *--p = '-';
    return std::string(p, fim);
}

// Most stored values are amounts: the double nearest to a whole number of cents, below 10^13. Such a
// value lies far closer to those cents than half a unit of its 15th significant digit, so its
// general form shows them: written as at two decimals, without the zeros that end them, and without
// the value's expansion.
std::optional<std::string> FormaGeralDeCentavos(double valor, int significativos)
{
    const double absoluto = std::fabs(valor);
    if (significativos != static_cast<int>(DigitosExatosNoDouble) || valor == 0 || !(absoluto < 1e13))
        return std::nullopt;
    const double centavos = std::round(absoluto * 100);
    if (centavos / 100 != absoluto)
        return std::nullopt;
    std::string texto = EscreverUnidades(static_cast<long long>(centavos), valor < 0, 2, false);
    // "1234,50" loses its last zero, "1234,00" its decimals.
    if (texto.back() == '0') {
        texto.pop_back();
        if (texto.back() == '0')
            texto.resize(texto.size() - 2);
    }
    return texto;
}

} // namespace

std::string NumeroTexto::FormatarFixo(double valor, int casas)
{
    ConferirCasas(casas);
    if (const std::optional<long long> unidades = Arredondamento::Unidades(valor, casas))
        return EscreverUnidades(*unidades, valor < 0, casas, false);
    Expansao e = ExpandirParaCasas(valor, casas);
    ArredondarCasas(e, casas);
    std::string sinal = e.negativo && !e.Zero() ? "-" : "";
    return sinal + Montar(e, 1, casas, 0, false);
}

std::string NumeroTexto::FormatarNumero(double valor, int casas)
{
    ConferirCasas(casas);
    if (const std::optional<long long> unidades = Arredondamento::Unidades(valor, casas))
        return EscreverUnidades(*unidades, valor < 0, casas, true);
    Expansao e = ExpandirParaCasas(valor, casas);
    ArredondarCasas(e, casas);
    std::string sinal = e.negativo && !e.Zero() ? "-" : "";
    return sinal + Montar(e, 1, casas, 0, true);
}

std::string NumeroTexto::FormatarMoeda(double valor)
{
    std::string numero = FormatarNumero(std::fabs(valor), 2);
    bool negativo = valor < 0 && numero != "0,00";
    return (negativo ? "-" : "") + std::string(SimboloMoeda) + numero;
}

std::string NumeroTexto::RealParaTexto(double valor, int significativos)
{
    if (std::optional<std::string> centavos = FormaGeralDeCentavos(valor, significativos))
        return std::move(*centavos);
    if (std::optional<Expansao> curta = ExpandirCurta(valor, significativos))
        return FormaGeral(*curta, significativos);
    Expansao arredondada = ExpandirParaArredondar(valor, significativos);
    if (arredondada.Zero())
        return "0";
    ArredondarDigitos(arredondada, significativos);
    std::string texto = FormaGeral(arredondada, significativos);
    if (TextoParaReal(texto))
        return texto;
    // Next to the largest double, rounding up passes it and the text would not read back: there the
    // digits are cut instead.
    Expansao exata = Expandir(valor);
    CortarDigitos(exata, significativos);
    return FormaGeral(exata, significativos);
}

namespace {

// Up to 15 digits and 22 decimals both the digits and the power of ten are exact doubles, so one
// division gives the correctly rounded value.
constexpr double PotenciasExatas[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The end of a text given with its size, and of one that ends at a NUL (an attribute's value), which
// is read without measuring it first.
struct FimDoTamanho
{
    const char *fim;
    bool operator()(const char *p) const { return p == fim; }
};
struct FimNulo
{
    bool operator()(const char *p) const { return *p == '\0'; }
};

// The digits from `p` on, taken into `mantissa`, up to the first byte that is not one or the end
// `fim` tells (for a text that ends at a NUL, the NUL itself stops them, with no other test of the end).
template<class Fim> const char *LerDigitos(const char *p, Fim fim, unsigned long long &mantissa)
{
    for (; std::is_same_v<Fim, FimNulo> || !fim(p); ++p) {
        const unsigned digito = static_cast<unsigned char>(*p) - static_cast<unsigned>('0');
        if (digito >= 10)
            break;
        mantissa = mantissa * 10 + digito;
    }
    return p;
}

// The form almost every stored value has: an optional sign, up to 15 digits and at most one ','
// among them, nothing else. The digits on each side of the ',' in a tight pass each and one
// division; any other text (blanks, an exponent, more digits) is left to the whole reading below,
// which gives the same value for this form.
template<class Fim> std::optional<double> RealCurto(const char *p, Fim fim)
{
    const bool negativo = !fim(p) && *p == '-';
    if (!fim(p) && (*p == '-' || *p == '+'))
        ++p;
    unsigned long long mantissa = 0;
    const char *inicio = p;
    p = LerDigitos(p, fim, mantissa);
    size_t digitos = static_cast<size_t>(p - inicio), decimais = 0;
    if (!fim(p) && *p == NumeroTexto::SeparadorDecimal) {
        const char *primeiro = p + 1;
        p = LerDigitos(primeiro, fim, mantissa);
        decimais = static_cast<size_t>(p - primeiro);
        digitos += decimais;
    }
    if (!fim(p) || digitos == 0 || digitos > DigitosExatosNoDouble)
        return std::nullopt;
    // A whole number (most stored values are 0) is its digits, without the wait of a division.
    const double valor = decimais == 0 ? static_cast<double>(mantissa)
                                       : static_cast<double>(mantissa) / PotenciasExatas[decimais];
    return negativo ? -valor : valor;
}

// Digits alone (a code, a year, most stored integers): up to eighteen, which always fit.
template<class Fim> std::optional<long long> InteiroCurto(const char *p, Fim fim)
{
    unsigned long long valor = 0;
    const char *fimDosDigitos = LerDigitos(p, fim, valor);
    if (fimDosDigitos == p || !fim(fimDosDigitos) || fimDosDigitos - p > 18)
        return std::nullopt;
    return static_cast<long long>(valor);
}

// Any other form: blanks around, an exponent, more digits. Apart from the short form, so that the
// short form's call sets up none of the buffers this one needs.
[[gnu::noinline]] std::optional<double> RealLongo(std::string_view texto)
{
    constexpr char SeparadorDecimal = NumeroTexto::SeparadorDecimal;
    while (!texto.empty() && (texto.front() == ' ' || texto.front() == '\t'))
        texto.remove_prefix(1);
    while (!texto.empty() && (texto.back() == ' ' || texto.back() == '\t'))
        texto.remove_suffix(1);
    // The text in the form from_chars reads ('.' decimal, no '+'), in a buffer on the stack for the
    // usual short numbers; the digits are also gathered as an integer for the exact short path.
    char local[64];
    std::string longo;
    char *c = local;
    if (texto.size() >= sizeof local) {
        longo.resize(texto.size() + 1);
        c = longo.data();
    }
    size_t n = 0, i = 0;
    bool negativo = false;
    auto sinal = [&] {
        bool menos = false;
        if (i < texto.size() && (texto[i] == '+' || texto[i] == '-'))
            if ((menos = texto[i++] == '-'))
                c[n++] = '-';
        return menos;
    };
    unsigned long long mantissa = 0;
    size_t digitosMantissa = 0;
    auto digitos = [&](bool daMantissa) {
        size_t inicio = i;
        for (; i < texto.size() && texto[i] >= '0' && texto[i] <= '9'; ++i) {
            c[n++] = texto[i];
            if (daMantissa && ++digitosMantissa <= 19)
                mantissa = mantissa * 10 + static_cast<unsigned>(texto[i] - '0');
        }
        return i - inicio;
    };
    negativo = sinal();
    size_t quantos = digitos(true);
    size_t decimais = 0;
    if (i < texto.size() && texto[i] == SeparadorDecimal) {
        c[n++] = '.';
        ++i;
        decimais = digitos(true);
        quantos += decimais;
    }
    if (quantos == 0)
        return std::nullopt;
    bool expoente = i < texto.size() && (texto[i] == 'E' || texto[i] == 'e');
    if (expoente) {
        c[n++] = 'e';
        ++i;
        sinal();
        if (digitos(false) == 0)
            return std::nullopt;
    }
    if (i != texto.size())
        return std::nullopt;
    if (!expoente && digitosMantissa <= DigitosExatosNoDouble && decimais <= 22) {
        double valor = static_cast<double>(mantissa) / PotenciasExatas[decimais];
        return negativo ? -valor : valor;
    }
    double valor = 0;
    auto r = std::from_chars(c, c + n, valor);
    if (r.ec != std::errc() || r.ptr != c + n || !std::isfinite(valor))
        return std::nullopt;
    return valor;
}

// Any other integer: blanks around, a sign, more digits.
[[gnu::noinline]] std::optional<long long> InteiroLongo(std::string_view texto)
{
    while (!texto.empty() && (texto.front() == ' ' || texto.front() == '\t'))
        texto.remove_prefix(1);
    while (!texto.empty() && (texto.back() == ' ' || texto.back() == '\t'))
        texto.remove_suffix(1);
    if (!texto.empty() && texto.front() == '+')
        texto.remove_prefix(1);
    if (texto.empty() || texto == "-")
        return std::nullopt;
    long long valor = 0;
    auto r = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    if (r.ec != std::errc() || r.ptr != texto.data() + texto.size())
        return std::nullopt;
    return valor;
}

} // namespace

std::optional<double> NumeroTexto::TextoParaReal(std::string_view texto)
{
    if (std::optional<double> curto = RealCurto(texto.data(), FimDoTamanho {texto.data() + texto.size()}))
        return curto;
    return RealLongo(texto);
}

std::optional<double> NumeroTexto::NumeroDigitado(std::string texto)
{
    const size_t sinal = !texto.empty() && texto.front() == '-' ? 1 : 0;
    // A minus alone, where a loss may be typed, is a value begun and never written: zero.
    if (sinal == 1 && texto.size() == 1)
        texto += '0';
    if (texto.size() > sinal && texto[sinal] == SeparadorDecimal)
        texto.insert(sinal, 1, '0');
    if (!texto.empty() && texto.back() == SeparadorDecimal)
        texto += '0';
    std::optional<double> numero = TextoParaReal(texto);
    if (numero && *numero == 0)
        numero = 0.0;
    return numero;
}

bool NumeroTexto::PontosDeMilhar(std::string_view texto)
{
    const size_t virgula = std::min(texto.find(SeparadorDecimal), texto.size());
    if (texto.find(SeparadorMilhar, virgula) != std::string_view::npos)
        return false;
    std::string_view inteiro = texto.substr(0, virgula);
    if (!inteiro.empty() && inteiro.front() == '-')
        inteiro.remove_prefix(1);
    size_t ponto = inteiro.find(SeparadorMilhar);
    if (ponto == std::string_view::npos)
        return true;
    if (ponto == 0 || ponto > 3 || !Texto::SoDigitos(inteiro.substr(0, ponto)))
        return false;
    while (ponto != std::string_view::npos) {
        const size_t proximo = inteiro.find(SeparadorMilhar, ponto + 1);
        const std::string_view grupo
            = inteiro.substr(ponto + 1, std::min(proximo, inteiro.size()) - ponto - 1);
        if (grupo.size() != 3 || !Texto::SoDigitos(grupo))
            return false;
        ponto = proximo;
    }
    return true;
}

std::optional<double> NumeroTexto::TextoParaReal(const char *texto)
{
    if (std::optional<double> curto = RealCurto(texto, FimNulo {}))
        return curto;
    return RealLongo(texto);
}

double NumeroTexto::TextoParaRealOuErro(std::string_view texto)
{
    if (auto v = TextoParaReal(texto))
        return *v;
    throw EConvertError("'" + std::string(texto) + "' não é um valor de ponto flutuante válido");
}

std::optional<long long> NumeroTexto::TextoParaInteiro(std::string_view texto)
{
    // The form almost every stored integer has, digits alone ("0", a code, a year): read in one pass.
    // Anything else goes to the whole reading below.
    if (std::optional<long long> curto
        = InteiroCurto(texto.data(), FimDoTamanho {texto.data() + texto.size()}))
        return curto;
    return InteiroLongo(texto);
}

std::optional<long long> NumeroTexto::TextoParaInteiro(const char *texto)
{
    if (std::optional<long long> curto = InteiroCurto(texto, FimNulo {}))
        return curto;
    return InteiroLongo(texto);
}

long long NumeroTexto::TextoParaInteiroOuErro(std::string_view texto)
{
    if (auto v = TextoParaInteiro(texto))
        return *v;
    throw EConvertError("'" + std::string(texto) + "' não é um valor inteiro válido");
}

std::string NumeroTexto::InteiroParaTexto(long long valor)
{
    return std::to_string(valor);
}

double NumeroTexto::Arredondar(double valor, int casas)
{
    return TextoParaRealOuErro(FormatarFixo(valor, casas));
}

} // namespace zirk
