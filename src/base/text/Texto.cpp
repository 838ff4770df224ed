#include "base/text/Texto.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zirk {

namespace {

// Length of the UTF-8 sequence that starts at s[i]; 1 for an invalid or truncated sequence.
size_t TamanhoSequencia(std::string_view s, size_t i)
{
    auto b = static_cast<unsigned char>(s[i]);
    size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
    if (i + n > s.size())
        return 1;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
            return 1;
    return n;
}

bool EhBrancoOuControle(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

// The character at s[i] when its sequence is well-formed UTF-8 (shortest form, no surrogate, at most
// U+10FFFF); -1 otherwise. `n` is the length TamanhoSequencia gives.
long CaractereEstrito(std::string_view s, size_t i, size_t n)
{
    auto b = static_cast<unsigned char>(s[i]);
    if (n == 1)
        return b < 0x80 ? b : -1;
    long c = n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
    for (size_t k = 1; k < n; ++k)
        c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    static constexpr long Minimo[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < Minimo[n] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
        return -1;
    return c;
}

bool PermitidoEmXML(long c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || c >= 0x10000;
}

// The bytes of a word that are not printable ASCII (0x20 to 0x7E) have their high bit set in the
// result: those below 0x20, those with the high bit, those equal to 0x7F. A borrow only spreads from
// a byte that is already marked, so the result is zero exactly when every byte is printable.
uint64_t NaoImprimiveis(uint64_t x)
{
    constexpr uint64_t Uns = 0x0101010101010101ULL;
    constexpr uint64_t Altos = 0x8080808080808080ULL;
    const uint64_t abaixoDoEspaco = (x - 0x20 * Uns) & ~x;
    const uint64_t del = x ^ (0x7F * Uns);
    const uint64_t igualDel = (del - Uns) & ~del;
    return (abaixoDoEspaco | igualDel | x) & Altos;
}

uint64_t Palavra(const char *p)
{
    uint64_t x = 0;
    std::memcpy(&x, p, sizeof x);
    return x;
}

// The offset of the first byte from `i` on that is not printable ASCII (the size when there is none),
// looking at whole blocks of sixteen (or eight) bytes, then at the last bytes one by one.
size_t PularImprimiveis(std::string_view s, size_t i)
{
#if defined(__SSE2__)
    // Signed bytes: those from 0x80 up are negative and fail the first comparison.
    const __m128i abaixoDoEspaco = _mm_set1_epi8(0x1F);
    const __m128i del = _mm_set1_epi8(0x7F);
    for (; i + sizeof(__m128i) <= s.size(); i += sizeof(__m128i)) {
        const __m128i bloco = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s.data() + i));
        const __m128i imprimiveis
            = _mm_and_si128(_mm_cmpgt_epi8(bloco, abaixoDoEspaco), _mm_cmplt_epi8(bloco, del));
        const auto outros = static_cast<unsigned>(~_mm_movemask_epi8(imprimiveis)) & 0xFFFFU;
        if (outros != 0)
            return i + static_cast<size_t>(std::countr_zero(outros));
    }
#endif
    for (; i + sizeof(uint64_t) <= s.size(); i += sizeof(uint64_t)) {
        const uint64_t marcas = NaoImprimiveis(Palavra(s.data() + i));
        if (marcas == 0)
            continue;
        if constexpr (std::endian::native == std::endian::little)
            return i + static_cast<size_t>(std::countr_zero(marcas)) / 8;
        break;
    }
    // Short texts (most values) are all tail: their bytes are passed here, not one call each.
    while (i < s.size() && static_cast<unsigned char>(s[i]) >= 0x20
           && static_cast<unsigned char>(s[i]) < 0x7F)
        ++i;
    return i;
}

// The bytes the XML check passes at once while they hold nothing out of the common.
constexpr size_t BlocoComum = 32;

#if defined(__SSE2__)
// The bytes of the 16 at `p` for which `marca` holds, one bit each.
template<class Marca> uint32_t Bits(const char *p, Marca marca)
{
    return static_cast<uint32_t>(
        _mm_movemask_epi8(marca(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p)))));
}
#endif

// Whether the 32 bytes at `p` are printable ASCII and whole two-byte characters (lead C2 to DF, then
// one continuation byte, both in the block), all of which XML allows: the blocks of a Portuguese
// text, accented letters included. A character cut by the block's edge, or any other byte, leaves
// the block to the character-by-character check.
bool BlocoComumEmXML(const char *p)
{
#if defined(__SSE2__)
    // Signed bytes after adding 0x60: printable ASCII (0x20 to 0x7E) is -128 to -34, so one
    // comparison marks every other byte.
    const auto naoImprimivel = [](__m128i b) {
        return _mm_cmpgt_epi8(_mm_add_epi8(b, _mm_set1_epi8(0x60)), _mm_set1_epi8(-34));
    };
    const uint32_t outros = Bits(p, naoImprimivel) | Bits(p + 16, naoImprimivel) << 16;
    if (outros == 0)
        return true;
    // Signed bytes as they are: a lead is -62 to -33, a continuation (80 to BF) -128 to -65.
    const auto lider = [](__m128i b) {
        return _mm_and_si128(_mm_cmpgt_epi8(b, _mm_set1_epi8(-63)), _mm_cmplt_epi8(b, _mm_set1_epi8(-32)));
    };
    const auto continuacao = [](__m128i b) {
        return _mm_cmplt_epi8(b, _mm_set1_epi8(-64));
    };
    const uint64_t l = Bits(p, lider) | Bits(p + 16, lider) << 16;
    const uint64_t c = Bits(p, continuacao) | Bits(p + 16, continuacao) << 16;
    // Each lead followed by a continuation and each continuation preceded by a lead (a lead in the
    // last byte shifts out of the block and fails), and nothing else besides printable ASCII.
    return (l << 1) == c && (outros & ~(l | c)) == 0;
#else
    (void)p;
    return false;
#endif
}

// Walks at most `limite` characters from the start: the byte offset reached (the size when the text
// ends first), with the characters passed in `caracteres`.
size_t Percorrer(std::string_view s, size_t limite, size_t &caracteres)
{
    size_t i = 0;
    caracteres = 0;
    while (caracteres < limite && i < s.size()) {
        // A run of printable ASCII is as many characters as bytes.
        const size_t passo = std::min(PularImprimiveis(s, i) - i, limite - caracteres);
        caracteres += passo;
        i += passo;
        // The byte that stopped the blocks, and the last bytes that fill none, one character at a
        // time here rather than one call of the block walk each.
        while (caracteres < limite && i < s.size()) {
            i += TamanhoSequencia(s, i);
            ++caracteres;
            if (s.size() - i >= sizeof(uint64_t))
                break;
        }
    }
    return i;
}

// Byte offset of the character number `indice` (or the size when past the end).
size_t Deslocamento(std::string_view s, size_t indice)
{
    size_t passados = 0;
    return Percorrer(s, indice, passados);
}

} // namespace

bool Texto::EhUtf8(std::string_view s)
{
    for (size_t i = 0; i < s.size();) {
        const size_t n = TamanhoSequencia(s, i);
        if (CaractereEstrito(s, i, n) < 0)
            return false;
        i += n;
    }
    return true;
}

bool Texto::EhValidoParaXML(std::string_view s)
{
    bool brancosDeControle = false;
    return EhValidoParaXML(s, brancosDeControle);
}

bool Texto::EhValidoParaXML(std::string_view s, bool &brancosDeControle)
{
    brancosDeControle = false;
    for (size_t i = 0; i < s.size();) {
        // Whole blocks at once, as long as they are printable ASCII and accented letters: a whole
        // document is checked on every load. From the block that stops them, printable ASCII is
        // passed and the byte that stops it is read as a character below.
        while (i + BlocoComum <= s.size() && BlocoComumEmXML(s.data() + i))
            i += BlocoComum;
        i = PularImprimiveis(s, i);
        if (i >= s.size())
            break;
        auto b = static_cast<unsigned char>(s[i]);
        // Printable ASCII, tab, line feed and carriage return: by far the most common bytes. The
        // blocks above pass none of the three, so each is seen here.
        if (b >= 0x20 && b < 0x7F) {
            ++i;
            continue;
        }
        if (b == '\t' || b == '\n' || b == '\r') {
            brancosDeControle = true;
            ++i;
            continue;
        }
        // Next most common, the accented letters: a two-byte sequence (lead C2 to DF, as C0 and C1
        // would be overlong, then one continuation byte) is U+0080 to U+07FF, all allowed in XML.
        if (b >= 0xC2 && b <= 0xDF && i + 1 < s.size()
            && (static_cast<unsigned char>(s[i + 1]) & 0xC0) == 0x80) {
            i += 2;
            continue;
        }
        size_t n = TamanhoSequencia(s, i);
        long c = CaractereEstrito(s, i, n);
        if (c < 0 || !PermitidoEmXML(c))
            return false;
        i += n;
    }
    return true;
}

std::string Texto::ValidoParaXML(std::string_view s)
{
    if (EhValidoParaXML(s))
        return std::string(s);
    std::string r;
    r.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        size_t n = TamanhoSequencia(s, i);
        long c = CaractereEstrito(s, i, n);
        if (c < 0)
            r += "\xEF\xBF\xBD"; // U+FFFD, the replacement character
        else if (PermitidoEmXML(c))
            r.append(s.substr(i, n));
        i += n;
    }
    return r;
}

char32_t Texto::ProximoLongo(std::string_view s, size_t &i)
{
    auto b = static_cast<unsigned char>(s[i]);
    size_t n = TamanhoSequencia(s, i);
    char32_t c = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
    for (size_t k = 1; k < n; ++k)
        c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += n;
    return c;
}

std::u32string Texto::Decodificar(std::string_view s)
{
    std::u32string r;
    r.reserve(s.size());
    for (size_t i = 0; i < s.size();)
        r += Proximo(s, i);
    return r;
}

std::string Texto::Codificar(char32_t c)
{
    std::string r;
    if (c < 0x80) {
        r += static_cast<char>(c);
    } else if (c < 0x800) {
        r += static_cast<char>(0xC0 | (c >> 6));
        r += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        r += static_cast<char>(0xE0 | (c >> 12));
        r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        r += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        r += static_cast<char>(0xF0 | (c >> 18));
        r += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        r += static_cast<char>(0x80 | (c & 0x3F));
    }
    return r;
}

std::string Texto::Codificar(std::u32string_view caracteres)
{
    std::string r;
    for (char32_t c : caracteres)
        r += Codificar(c);
    return r;
}

size_t Texto::Comprimento(std::string_view s)
{
    size_t caracteres = 0;
    Percorrer(s, std::string_view::npos, caracteres);
    return caracteres;
}

std::string Texto::Copiar(std::string_view s, size_t inicio, size_t quantos)
{
    size_t de = Deslocamento(s, inicio);
    if (quantos == std::string::npos)
        return std::string(s.substr(de));
    size_t ate = de + Deslocamento(s.substr(de), quantos);
    return std::string(s.substr(de, ate - de));
}

std::string Texto::PreencherDireita(std::string_view s, size_t tamanho, char preenchimento)
{
    size_t n = Comprimento(s);
    std::string r(s);
    if (n < tamanho)
        r.append(tamanho - n, preenchimento);
    return r;
}

std::string Texto::PreencherEsquerda(std::string_view s, size_t tamanho, char preenchimento)
{
    size_t n = Comprimento(s);
    std::string r(s);
    if (n < tamanho)
        r.insert(0, tamanho - n, preenchimento);
    return r;
}

std::string Texto::AjustarDireita(std::string_view s, size_t tamanho)
{
    std::string r;
    AcrescentarAjustado(r, s, tamanho);
    return r;
}

void Texto::AcrescentarAjustado(std::string &destino, std::string_view s, size_t tamanho)
{
    size_t caracteres = 0;
    const size_t fim = Percorrer(s, tamanho, caracteres);
    destino.append(s.data(), fim);
    destino.append(tamanho - caracteres, ' ');
}

std::string Texto::Aparar(std::string_view s)
{
    return std::string(Aparado(s));
}

std::string_view Texto::Aparado(std::string_view s)
{
    size_t f = s.size();
    while (f > 0 && EhBrancoOuControle(s[f - 1]))
        --f;
    size_t i = 0;
    while (i < f && EhBrancoOuControle(s[i]))
        ++i;
    return s.substr(i, f - i);
}

std::string Texto::ApararDireita(std::string_view s)
{
    size_t f = s.size();
    while (f > 0 && EhBrancoOuControle(s[f - 1]))
        --f;
    return std::string(s.substr(0, f));
}

std::string Texto::Maiusculas(std::string_view s)
{
    std::string r(s);
    for (char &c : r)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return r;
}

bool Texto::IguaisSemCaixa(std::string_view a, std::string_view b)
{
    auto maiuscula = [](char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
               return maiuscula(x) == maiuscula(y);
           });
}

bool Texto::SoAscii(std::string_view s)
{
    // Whole lines of a file are checked before they are cut, hashed or written: sixty-four bytes at
    // a time, then eight.
    size_t i = 0;
#if defined(__SSE2__)
    constexpr size_t Bloco = 4 * sizeof(__m128i);
    __m128i altosBlocos = _mm_setzero_si128();
    for (; i + Bloco <= s.size(); i += Bloco) {
        const auto *p = reinterpret_cast<const __m128i *>(s.data() + i);
        altosBlocos
            = _mm_or_si128(altosBlocos,
                           _mm_or_si128(_mm_or_si128(_mm_loadu_si128(p), _mm_loadu_si128(p + 1)),
                                        _mm_or_si128(_mm_loadu_si128(p + 2), _mm_loadu_si128(p + 3))));
    }
    if (_mm_movemask_epi8(altosBlocos) != 0)
        return false;
#endif
    uint64_t altos = 0;
    for (; i + sizeof(uint64_t) <= s.size(); i += sizeof(uint64_t))
        altos |= Palavra(s.data() + i);
    for (; i < s.size(); ++i)
        altos |= static_cast<unsigned char>(s[i]);
    return (altos & 0x8080808080808080ULL) == 0;
}

bool Texto::SoDigitos(std::string_view s)
{
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace zirk
