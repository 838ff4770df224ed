/*
 * Computes chained CRC-32 values with zlib and makes and checks short receipt signatures with
 * OpenSSL's HMAC-SHA256. Signing and checking go through the same helper, which joins the values
 * into one text and fetches the key on each call, so both sides agree while key and values stay
 * the same. A key outside the current folder needs its folder set before either call.
 */
#include "plixor32.h"

#include "ChaveAssinatura.h"

#include "base/text/NumeroTexto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <zlib.h>

#include <cstring>
#include <string>

namespace {

constexpr size_t DigitosAssinatura = 10;

// The signed text: every value in a fixed form, separated so that no two sets of values give the
// same text.
std::string TextoAssinado(const char *ni, const char *valor, int32_t dia, int32_t mes, int32_t ano,
                          int32_t hora, int32_t minuto, int32_t segundo)
{
    std::string texto = std::string(ni) + '|' + valor;
    for (int32_t numero : {dia, mes, ano, hora, minuto, segundo})
        texto += '|' + zirk::NumeroTexto::InteiroParaTexto(numero);
    return texto;
}

// The first ten upper-case hexadecimal digits of the HMAC-SHA256 of the values; empty without a key.
std::string Assinatura(const char *ni, const char *valor, int32_t dia, int32_t mes, int32_t ano, int32_t hora,
                       int32_t minuto, int32_t segundo)
{
    const std::string chave = plixor32::ChaveAssinatura::Ler();
    if (chave.empty())
        return {};
    const std::string texto = TextoAssinado(ni, valor, dia, mes, ano, hora, minuto, segundo);
    unsigned char resumo[EVP_MAX_MD_SIZE];
    unsigned int tamanho = 0;
    if (HMAC(EVP_sha256(), chave.data(), static_cast<int>(chave.size()),
             reinterpret_cast<const unsigned char *>(texto.data()), texto.size(), resumo, &tamanho)
        == nullptr)
        return {};
    static constexpr char Hexa[] = "0123456789ABCDEF";
    std::string r;
    // Each byte gives two digits, high half first, so five bytes are enough: a first byte of 0xA7
    // yields "A7".
    for (unsigned int i = 0; i < tamanho && r.size() < DigitosAssinatura; ++i) {
        r += Hexa[resumo[i] >> 4];
        r += Hexa[resumo[i] & 0x0F];
    }
    return r.substr(0, DigitosAssinatura);
}

} // namespace

extern "C" {

uint32_t CRC32(const char *buffer, int32_t tamanho, uint32_t *semente)
{
    // Without a seed the checksum starts from 0, the initial value of zlib's crc32, and is only
    // returned.
    uint32_t valor = semente != nullptr ? *semente : 0;
    if (buffer != nullptr && tamanho > 0)
        valor = static_cast<uint32_t>(
            crc32(valor, reinterpret_cast<const Bytef *>(buffer), static_cast<uInt>(tamanho)));
    if (semente != nullptr)
        *semente = valor;
    return valor;
}

uint8_t VA5(const char *assinatura, const char *ni, const char *valor, int32_t dia, int32_t mes, int32_t ano,
            int32_t hora, int32_t minuto, int32_t segundo)
{
    if (assinatura == nullptr || ni == nullptr || valor == nullptr)
        return 0;
    const std::string esperada = Assinatura(ni, valor, dia, mes, ano, hora, minuto, segundo);
    // An empty expected text means that no signature could be made, and without this test an empty
    // argument would match it. Equal lengths also keep the comparison below inside both texts.
    if (esperada.empty() || std::strlen(assinatura) != esperada.size())
        return 0;
    // A comparison in constant time tells nothing of how many leading digits were right.
    return CRYPTO_memcmp(assinatura, esperada.data(), esperada.size()) == 0 ? 1 : 0;
}

int32_t PlixorAssinar(char *assinatura, const char *ni, const char *valor, int32_t dia, int32_t mes,
                      int32_t ano, int32_t hora, int32_t minuto, int32_t segundo)
{
    if (assinatura == nullptr)
        return 0;
    // Emptied before the other checks, so that each later failure leaves a terminated text in the
    // caller's buffer.
    assinatura[0] = '\0';
    if (ni == nullptr || valor == nullptr)
        return 0;
    const std::string r = Assinatura(ni, valor, dia, mes, ano, hora, minuto, segundo);
    if (r.empty())
        return 0;
    // The extra byte is the terminating zero: 10 digits and the zero take 11 bytes.
    std::memcpy(assinatura, r.c_str(), r.size() + 1);
    return 1;
}

void PlixorDefinirPasta(const char *pasta)
{
    plixor32::ChaveAssinatura::DefinirPasta(pasta != nullptr ? pasta : "");
}

} // extern "C"
