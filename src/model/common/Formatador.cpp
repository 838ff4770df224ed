#include "model/common/Formatador.h"

#include "base/text/NumeroTexto.h"
#include "base/text/Texto.h"
#include "model/common/TClasseStr.h"

#include <array>
#include <string_view>
#include <type_traits>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zirk {

namespace {

// Characters the delivery file takes as they are.
constexpr bool AceitoComoEsta(char32_t c)
{
    return c == U' ' || c == U'!' || c == U'#' || c == U'$' || c == U'%' || c == U'&'
        || (c >= U'(' && c <= U'<') || (c >= U'>' && c <= U'Z') || c == U'_';
}

// What each ASCII character becomes, looked up rather than tested: whole files of lines pass
// through these conversions, and nearly all their characters are ASCII.
using TabelaAscii = std::array<char, 0x80>;

constexpr TabelaAscii Tabela(bool comMinusculas, bool paraMaiusculas)
{
    TabelaAscii tabela {};
    for (char32_t c = 0; c < 0x80; ++c) {
        const bool minuscula = c >= U'a' && c <= U'z';
        if (AceitoComoEsta(c) || (minuscula && comMinusculas))
            tabela[c] = static_cast<char>(c);
        else if (minuscula && paraMaiusculas)
            tabela[c] = static_cast<char>(c - U'a' + U'A');
        else
            tabela[c] = ' ';
    }
    return tabela;
}

constexpr TabelaAscii Normalizados = Tabela(false, true);
constexpr TabelaAscii Validos = Tabela(true, false);

// The table's rule applied sixteen bytes at a time, for as long as the blocks are all ASCII: the
// characters taken as they are (from the blank to 'Z' but for the quote, the apostrophe and '=', and
// '_'), the small letters kept or put in capitals, everything else a blank. `origem` and `destino`
// are left after the last block converted.
void ConverterBlocos(const unsigned char *&origem, const unsigned char *fim, char *&destino,
                     bool paraMaiusculas)
{
#if defined(__SSE2__)
    const auto igual = [](__m128i bloco, char c) {
        return _mm_cmpeq_epi8(bloco, _mm_set1_epi8(c));
    };
    const auto entre = [](__m128i bloco, char de, char ate) {
        return _mm_and_si128(_mm_cmpgt_epi8(bloco, _mm_set1_epi8(static_cast<char>(de - 1))),
                             _mm_cmplt_epi8(bloco, _mm_set1_epi8(static_cast<char>(ate + 1))));
    };
    for (; fim - origem >= 16; origem += 16, destino += 16) {
        const __m128i bloco = _mm_loadu_si128(reinterpret_cast<const __m128i *>(origem));
        if (_mm_movemask_epi8(bloco) != 0)
            return;
        const __m128i recusados
            = _mm_or_si128(_mm_or_si128(igual(bloco, '"'), igual(bloco, '\'')), igual(bloco, '='));
        const __m128i aceitos
            = _mm_or_si128(_mm_andnot_si128(recusados, entre(bloco, ' ', 'Z')), igual(bloco, '_'));
        const __m128i minusculas = entre(bloco, 'a', 'z');
        const __m128i trocadas
            = paraMaiusculas ? _mm_sub_epi8(bloco, _mm_and_si128(minusculas, _mm_set1_epi8(' '))) : bloco;
        const __m128i mantidos = _mm_or_si128(aceitos, minusculas);
        const __m128i resultado
            = _mm_or_si128(_mm_and_si128(mantidos, trocadas), _mm_andnot_si128(mantidos, _mm_set1_epi8(' ')));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(destino), resultado);
    }
#else
    (void)origem, (void)fim, (void)destino, (void)paraMaiusculas;
#endif
}

// Each character through the table when ASCII, through `outro` otherwise, into `r` (its room
// kept) sized for one byte a character, which only a character that `outro` writes longer makes
// grow; an `outro` that gives back one byte (char(char32_t)) never does. `r` is not `texto`.
template<class Outro>
void ConverterEm(std::string_view texto, bool paraMaiusculas, Outro outro, std::string &r)
{
    const TabelaAscii &tabela = paraMaiusculas ? Normalizados : Validos;
    r.resize(texto.size());
    size_t escritos = 0;
    for (size_t i = 0; i < texto.size();) {
        // Through plain pointers: a store through the string's own would make every byte reload them.
        const auto *origem = reinterpret_cast<const unsigned char *>(texto.data()) + i;
        const auto *fim = reinterpret_cast<const unsigned char *>(texto.data()) + texto.size();
        char *destino = r.data() + escritos;
        const unsigned char *inicio = origem;
        ConverterBlocos(origem, fim, destino, paraMaiusculas);
        while (origem < fim && *origem < 0x80)
            *destino++ = tabela[*origem++];
        escritos += static_cast<size_t>(origem - inicio);
        i += static_cast<size_t>(origem - inicio);
        if (origem == fim)
            break;
        if constexpr (std::is_invocable_r_v<char, Outro, char32_t>) {
            // One byte for a character of one byte or more: it goes where it stands, within the
            // room the text's own length gave.
            r[escritos++] = outro(Texto::Proximo(texto, i));
            continue;
        } else {
            std::string trocado;
            outro(Texto::Proximo(texto, i), trocado);
            if (escritos + trocado.size() > r.size())
                r.resize(escritos + trocado.size() + texto.size() - i);
            r.replace(escritos, trocado.size(), trocado);
            escritos += trocado.size();
        }
    }
    r.resize(escritos);
}

template<class Outro> std::string Converter(const std::string &texto, bool paraMaiusculas, Outro outro)
{
    std::string r;
    ConverterEm(texto, paraMaiusculas, outro, r);
    return r;
}

char LetraOuBranco(char32_t c)
{
    const char letra = Formatador::LetraBase(c);
    return letra ? letra : ' ';
}

std::string Filtrar(const std::string &texto, std::u32string_view aceitos)
{
    std::string r;
    for (char c : texto)
        if ((c >= '0' && c <= '9') || aceitos.find(static_cast<char32_t>(c)) != std::u32string_view::npos)
            r += c;
    return r;
}

std::string LimparValorCom(const std::string &texto, std::u32string_view aceitos)
{
    std::string r = Filtrar(texto, aceitos);
    return NumeroTexto::TextoParaReal(r) ? r : std::string("0,00");
}

} // namespace

namespace {

// The accented letters and the signs that stand for a letter, each with the letter it is written as.
constexpr std::pair<std::u32string_view, char> LetrasAcentuadas[]
    = {{U"ÀÁÂÃÄÅÆàáâãäåæª", 'A'}, {U"Çç¢", 'C'},      {U"ÈÉÊËèéêë", 'E'}, {U"ÌÍÎÏìíîï", 'I'}, {U"Ññ", 'N'},
       {U"ÒÓÔÕÖòóôõöº", 'O'},     {U"ÙÚÛÜùúûü", 'U'}, {U"ÝýÿŸ", 'Y'}};

// The same for the first 256 code points, looked up rather than searched: every accented letter of a
// text being normalised goes through it.
using TabelaLatin1 = std::array<char, 0x100>;

constexpr TabelaLatin1 LetrasLatin1()
{
    TabelaLatin1 tabela {};
    for (const auto &[letras, letra] : LetrasAcentuadas)
        for (const char32_t c : letras)
            if (c < tabela.size())
                tabela[c] = letra;
    return tabela;
}

constexpr TabelaLatin1 Latin1 = LetrasLatin1();

} // namespace

char Formatador::LetraBase(char32_t c)
{
    if (c < Latin1.size())
        return Latin1[c];
    for (const auto &[letras, letra] : LetrasAcentuadas)
        if (letras.find(c) != std::u32string_view::npos)
            return letra;
    return 0;
}

std::string Formatador::FormatarNI(const std::string &numero)
{
    std::string limpo = TClasseStr::RetirarMascara(numero);
    size_t n = Texto::Comprimento(limpo);
    if (n == 11)
        return FormatarCPF(limpo);
    if (n == 14)
        return FormatarCNPJ(limpo);
    return limpo;
}

std::string Formatador::FormatarCPF(const std::string &cpf)
{
    return TClasseStr::AplicarMascara(Texto::AjustarDireita(TClasseStr::RetirarMascara(cpf), 11),
                                      "999.999.999-99");
}

std::string Formatador::FormatarCNPJ(const std::string &cnpj)
{
    std::u32string c = Texto::Decodificar(TClasseStr::RetirarMascara(cnpj));
    std::u32string r;
    for (size_t i = 0; i < c.size(); ++i) {
        if (i == 2 || i == 5)
            r += U'.';
        else if (i == 8)
            r += U'/';
        else if (i == 12)
            r += U'-';
        r += c[i];
    }
    return Texto::Codificar(r);
}

std::string Formatador::FormatarValor(double valor)
{
    return NumeroTexto::FormatarNumero(valor, 2);
}

std::string Formatador::FormatarValor4Casas(double valor)
{
    return NumeroTexto::FormatarNumero(valor, 4);
}

std::string Formatador::LimparValor(const std::string &texto)
{
    return LimparValorCom(texto, U",");
}

std::string Formatador::LimparValorComSinal(const std::string &texto)
{
    return LimparValorCom(texto, U",-");
}

std::string Formatador::NormalizarTexto(const std::string &texto)
{
    return Converter(texto, true, LetraOuBranco);
}

void Formatador::NormalizarTextoEm(std::string_view texto, std::string &destino)
{
    ConverterEm(texto, true, LetraOuBranco, destino);
}

std::string Formatador::TrocarInvalidos(const std::string &texto)
{
    return Converter(texto, false, [](char32_t c, std::string &r) {
        if (LetraBase(c))
            r += Texto::Codificar(c);
        else
            r += ' ';
    });
}

} // namespace zirk
