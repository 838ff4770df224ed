/*
 * Converts between the masked, padded or typed texts of the program and the digits, amounts, dates
 * and tri-state flags behind them, and also writes the log and moves through the cells of a grid.
 * The functions share no state, so they can be called in any order. Filters work byte by byte,
 * while masks and length tests work on decoded characters. An invalid date raises EDataInvalida,
 * whereas the flag conversions fall back to a fixed value.
 */
#include "model/common/TClasseStr.h"

#include "base/settings/TIni.h"
#include "base/text/Arredondamento.h"
#include "base/text/Cp1252.h"
#include "base/text/DataHora.h"
#include "base/text/NumeroTexto.h"
#include "base/text/Texto.h"
#include "model/common/Excecoes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace zirk {

namespace {

constexpr const char *NomeArquivoLog = "ZIRK.TXT";
constexpr std::uintmax_t TamanhoMaximoLog = 1000000;

// A '\0' in `c1` or `c2` means no extra character; '-' is accepted in any position.
bool Aceito(char c, char c1, char c2)
{
    return (c >= '0' && c <= '9') || c == '-' || (c1 != '\0' && c == c1) || (c2 != '\0' && c == c2);
}

} // namespace

// Rounds to four decimals and then cuts toward zero at two: 1.239 gives 1.23, but 1.23999 rounds
// to 1.2400 and gives 1.24. The rounding keeps binary noise from costing a cent, as with 0.29,
// which times 100 falls just below 29.
double TClasseStr::TruncarDuasCasas(double valor)
{
    // Most amounts of a declaration are zero, which the long way below would write out and read back.
    if (valor == 0)
        return 0.0;
    const std::optional<long long> centavos = CentavosCortados(std::fabs(valor));
    if (!centavos) {
        // Outside the range of CentavosCortados the same rule is applied to the text: four
        // decimals are written and the last two dropped.
        std::string texto = NumeroTexto::FormatarFixo(valor, 4);
        texto.resize(texto.size() - 2);
        return NumeroTexto::TextoParaRealOuErro(texto) + 0.0;
    }
    const double cortado = static_cast<double>(*centavos) / 100; // correctly rounded, as a text reads
    // Adding 0.0 turns a negative zero into a plain one: -0.001 is cut to zero cents and would
    // otherwise come out as -0.0.
    return (valor < 0 ? -cortado : cortado) + 0.0;
}

std::optional<long long> TClasseStr::CentavosCortados(double absoluto)
{
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(absoluto >= 1e-280 && absoluto < 1e11))
        return std::nullopt;
    // The same as through the text, without writing it: the value rounded at four decimals as its
    // exact expansion is, then cut to two.
    return *Arredondamento::Unidades(absoluto, 4) / 100;
}

std::string TClasseStr::RetirarEspacos(const std::string &texto)
{
    return RemoverCaractere(texto, ' ');
}

std::string TClasseStr::CompactarEspacos(const std::string &texto)
{
    std::string r;
    for (char c : Texto::Aparar(texto)) {
        // The test for an empty result protects back(), which needs at least one character.
        if (c == ' ' && !r.empty() && r.back() == ' ')
            continue;
        r += c;
    }
    return r;
}

// An empty text passes, and the position or number of '-' signs is not checked.
bool TClasseStr::VerificarNumerico(const std::string &texto, char c1, char c2)
{
    for (char c : texto)
        if (!Aceito(c, c1, c2))
            return false;
    return true;
}

std::string TClasseStr::FiltrarNumerico(const std::string &texto, char c1, char c2)
{
    std::string r;
    for (char c : texto)
        if (Aceito(c, c1, c2))
            r += c;
    return r;
}

// The result has exactly `tamanho` characters, a negative size counting as 0. A longer text loses
// its last characters, not its first.
std::string TClasseStr::PreencherComZeros(const std::string &texto, char c1, char c2, int tamanho)
{
    std::string r = FiltrarNumerico(texto, c1, c2);
    auto n = static_cast<size_t>(std::max(tamanho, 0));
    if (r.size() > n)
        r.resize(n);
    else
        r.insert(0, n - r.size(), '0');
    // Padding leaves the sign behind the zeros, so it is moved to the front: "-12" at size 5
    // becomes "00-12" and then "-0012". At size 0 there is no sign to find, so r[0] is not
    // touched.
    if (auto menos = r.find('-'); menos != std::string::npos) {
        r[menos] = '0';
        r[0] = '-';
    }
    return r;
}

// Characters other than digits, '-' and the given separator are dropped, thousands points
// included: "1.234,56" with ',' is read as 1234.56. A text that still is no number gives 0.
double TClasseStr::ConverterTextoParaValor(const std::string &texto, char separadorDecimal)
{
    if (texto.empty())
        return 0;
    std::string limpo;
    for (char c : texto) {
        if ((c >= '0' && c <= '9') || c == '-')
            limpo += c;
        else if (c == separadorDecimal)
            limpo += NumeroTexto::SeparadorDecimal;
    }
    return NumeroTexto::TextoParaReal(limpo).value_or(0.0);
}

// A separator is put in front when missing, so that counting separators counts fields: "a;b" and
// ";a;b" both have two, and "a;" has two as well, the last one empty.
int TClasseStr::ContarCampos(const std::string &texto, char separador)
{
    if (texto.empty())
        return 0;
    std::string lista = texto.front() == separador ? texto : separador + texto;
    return static_cast<int>(std::count(lista.begin(), lista.end(), separador));
}

// Fields are numbered from 1 over the same prefixed list as in ContarCampos, so the two agree.
// Field 2 of "a;b;c" is searched in ";a;b;c" and gives "b"; a number past the last field gives an
// empty text.
std::string TClasseStr::ObterCampo(const std::string &texto, char separador, int n)
{
    if (texto.empty() || n < 1)
        return "";
    std::string lista = texto.front() == separador ? texto : separador + texto;
    size_t pos = std::string::npos;
    size_t inicio = 0;
    for (int i = 0; i < n; ++i) {
        pos = lista.find(separador, inicio);
        if (pos == std::string::npos)
            return "";
        inicio = pos + 1;
    }
    size_t fim = lista.find(separador, inicio);
    return lista.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio);
}

long long TClasseStr::SomarBytes(std::string_view bytes, long long inicio)
{
    // Without the cast, bytes from 128 up would be subtracted where char is signed. Passing a
    // former result as `inicio` continues the sum over another block.
    for (char c : bytes)
        inicio += static_cast<unsigned char>(c);
    return inicio;
}

// The two areas must not overlap, and each must hold `n` bytes.
void TClasseStr::CopiarBytes(void *destino, const void *origem, size_t n)
{
    std::memcpy(destino, origem, n);
}

std::string TClasseStr::RetirarMascara(const std::string &texto)
{
    auto mascara = [](char c) {
        return c == '-' || c == '.' || c == '/' || c == '_';
    };
    // Most texts (every one read back from a file) hold no mask: copied at once.
    if (std::none_of(texto.begin(), texto.end(), mascara))
        return texto;
    std::string r;
    r.reserve(texto.size());
    for (char c : texto)
        if (!mascara(c))
            r += c;
    return r;
}

std::string TClasseStr::RemoverCaractere(const std::string &texto, char caractere)
{
    std::string r;
    for (char c : texto)
        if (c != caractere)
            r += c;
    return r;
}

// Each '9' of the pattern takes the next character, whatever it is, and the rest is copied
// literally. Missing characters become blanks and surplus ones are dropped: "123" in "99/99" gives
// "12/3 ".
std::string TClasseStr::AplicarMascara(const std::string &texto, const std::string &padrao)
{
    std::u32string caracteres = Texto::Decodificar(texto);
    std::string r;
    size_t i = 0;
    for (char p : padrao) {
        if (p == '9')
            r += i < caracteres.size() ? Texto::Codificar(caracteres[i++]) : std::string(" ");
        else
            r += p;
    }
    return r;
}

// The number must come without its mask: only the length picks the pattern, and a masked CPF has
// 14 characters too.
std::string TClasseStr::FormatarNI(const std::string &numero)
{
    size_t n = Texto::Comprimento(numero);
    if (n == 11)
        return AplicarMascara(numero, "999.999.999-99");
    if (n == 14)
        return AplicarMascara(numero, "99.999.999/9999-99");
    return numero;
}

std::string TClasseStr::FormatarCNPJ(const std::string &numero)
{
    return Texto::Comprimento(numero) == 14 ? AplicarMascara(numero, "99.999.999/9999-99") : numero;
}

std::string TClasseStr::FormatarNIT(const std::string &numero)
{
    return Texto::Comprimento(numero) == 11 ? AplicarMascara(numero, "999.99999.99-9") : numero;
}

std::string TClasseStr::NormalizarData(const std::string &texto)
{
    if (texto == "__/__/____")
        return texto;
    std::string semMascara = RemoverCaractere(texto, '_');
    auto data = DataHora::TextoParaData(semMascara);
    if (!data)
        throw EDataInvalida("Data inválida");
    DataDecomposta d = DataHora::Decompor(*data);
    // The year as typed, after the second '/': the conversion puts a short year in the current
    // century, while a typed year from 7 to 99 belongs to the last one. Without a year the
    // conversion's own (the current year) stands.
    long long ano = d.ano;
    // With no '/' at all, npos + 1 wraps to 0 and the second search fails as well, so the
    // converted year stands.
    if (auto barra = semMascara.find('/', semMascara.find('/') + 1); barra != std::string::npos) {
        auto digitado = NumeroTexto::TextoParaInteiro(semMascara.substr(barra + 1));
        if (!digitado)
            throw EDataInvalida("Data inválida");
        ano = *digitado;
    }
    // So 6 becomes 2006, 7 becomes 1907 and 98 becomes 1998; a year from 100 up stays as typed.
    if (ano <= 6)
        ano += 2000;
    else if (ano <= 99)
        ano += 1900;
    auto doisDigitos = [](int n) {
        return (n < 10 ? "0" : "") + std::to_string(n);
    };
    return doisDigitos(d.dia) + "/" + doisDigitos(d.mes) + "/"
        + Texto::PreencherEsquerda(std::to_string(ano), 4, '0');
}

std::string TClasseStr::FormatarNumero13(const std::string &texto)
{
    std::string r = Texto::PreencherEsquerda(Texto::Aparar(texto), 13, '0');
    // A number made only of zeros, which is also what an empty text is padded to, counts as not
    // filled in.
    return r == std::string(13, '0') ? std::string() : r;
}

std::string TClasseStr::ConverterLogicoParaSN(int logico)
{
    switch (logico) {
    case 1:
        return "S";
    case 0:
        return "N";
    case 255:
        return " ";
    default:
        return "";
    }
}

// Anything but the four known letters, an empty text included, means not informed (255).
int TClasseStr::ConverterSNParaLogico(const std::string &texto)
{
    std::string t = Texto::Maiusculas(texto);
    if (t == "N" || t == "F")
        return 0;
    if (t == "S" || t == "V")
        return 1;
    return 255;
}

// Index 0 is yes and index 1 is no, the reverse of the stored flag. ConverterLogicoParaIndice is
// the inverse, with -1 (nothing selected) standing for 255.
int TClasseStr::ConverterIndiceParaLogico(int indice)
{
    return indice == 0 ? 1 : indice == 1 ? 0 : 255;
}

int TClasseStr::ConverterLogicoParaIndice(int logico)
{
    return logico == 0 ? 1 : logico == 1 ? 0 : -1;
}

bool TClasseStr::VerificarTamanhoValor(const std::string &texto)
{
    double valor = NumeroTexto::TextoParaRealOuErro(texto);
    std::string inteiro = NumeroTexto::FormatarPadrao(std::trunc(valor), "0");
    auto virgula = texto.find(NumeroTexto::SeparadorDecimal);
    // Decimals are counted in the text as typed, because the number no longer shows trailing
    // zeros: with ',' as separator, "1,500" has three and is refused.
    size_t decimais = virgula == std::string::npos ? 0 : texto.size() - virgula - 1;
    return inteiro.size() <= 11 && decimais <= 2;
}

void TClasseStr::GravarLog(const TIni &ini, const std::string &texto)
{
    try {
        if (!ini.GetEfetuarLog())
            return;
        std::string nome = ini.GetDirAplicacao() + NomeArquivoLog;
        std::string agora = DataHora::DataHoraParaTexto(DataHora::Agora());
        std::error_code erro;
        auto tamanho = std::filesystem::file_size(nome, erro);
        std::string cabecalho;
        std::ios::openmode modo = std::ios::binary | std::ios::app;
        // Any failure to get the size is taken as a file that does not exist yet. The size is
        // tested before writing, so the log can pass the limit by one entry before the next call
        // starts it over.
        if (erro) {
            cabecalho = agora + ", Arquivo de log CRIADO\r\n\r\n";
        } else if (tamanho > TamanhoMaximoLog) {
            cabecalho = agora + ", Arquivo de log ZERADO\r\n\r\n";
            modo = std::ios::binary | std::ios::trunc;
        }
        std::ofstream arquivo(nome, modo);
        if (!arquivo)
            return;
        std::string entrada = texto.empty() ? std::string() : agora + ", " + texto;
        arquivo << Cp1252::DeUtf8(cabecalho + entrada) << "\r\n";
    } catch (...) {
        // Logging never raises.
    }
}

// Moves along the row, then to the start of the next one, and from the last cell back to the
// first. With columns 1 to 3 and rows 1 to 2, column 3 of row 1 leads to column 1 of row 2.
CelulaGrade TClasseStr::AvancarCelulaHorizontal(int coluna, int linha, int primeiraColuna, int ultimaColuna,
                                                int primeiraLinha, int ultimaLinha)
{
    if (coluna < ultimaColuna)
        return {coluna + 1, linha};
    if (linha < ultimaLinha)
        return {primeiraColuna, linha + 1};
    return {primeiraColuna, primeiraLinha};
}

// The exact reverse of AvancarCelulaHorizontal, so the first cell leads to the last.
CelulaGrade TClasseStr::RecuarCelulaHorizontal(int coluna, int linha, int primeiraColuna, int ultimaColuna,
                                               int primeiraLinha, int ultimaLinha)
{
    if (coluna > primeiraColuna)
        return {coluna - 1, linha};
    if (linha > primeiraLinha)
        return {ultimaColuna, linha - 1};
    return {ultimaColuna, ultimaLinha};
}

// Goes down the column first, then to the top of the next column.
CelulaGrade TClasseStr::AvancarCelulaVertical(int coluna, int linha, int primeiraColuna, int ultimaColuna,
                                              int primeiraLinha, int ultimaLinha)
{
    if (linha < ultimaLinha)
        return {coluna, linha + 1};
    if (coluna < ultimaColuna)
        return {coluna + 1, primeiraLinha};
    return {primeiraColuna, primeiraLinha};
}

// Undoes AvancarCelulaVertical: from the top of a column it goes to the bottom of the one before.
CelulaGrade TClasseStr::RecuarCelulaVertical(int coluna, int linha, int primeiraColuna, int ultimaColuna,
                                             int primeiraLinha, int ultimaLinha)
{
    if (linha > primeiraLinha)
        return {coluna, linha - 1};
    if (coluna > primeiraColuna)
        return {coluna - 1, ultimaLinha};
    return {ultimaColuna, ultimaLinha};
}

} // namespace zirk
