#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zirk {

// The one door to the checksum and signature library. Texts are handed to it as their bytes in code
// page 1252, the bytes of the file's lines; control numbers are the 32-bit results written as exactly
// 10 digits.
class HashAdaptor
{
public:
    static uint32_t CRC32(const char *buffer, int tamanho, uint32_t &semente);
    // Non-zero when the receipt's signature belongs to the taxpayer number, the declaration hash and
    // the moment of reception. The library reads its key from `pastaChave`, the application folder.
    static uint8_t VA5(const std::string &pastaChave, const char *assinatura, const char *ni,
                       const char *valor, int dia, int mes, int ano, int hora, int minuto, int segundo);

    // The control number of the text with seed 0.
    static std::string NumeroControle(std::string_view texto);
    // The control number of the text seeded by the control number `anterior` (its low 32 bits); a
    // seed that is not a number raises EConvertError.
    static std::string NumeroControleEncadeado(std::string_view texto, const std::string &anterior);
    // The checksum of the text continued from `semente`, which then holds the result.
    static std::string Encadear(std::string_view texto, uint32_t &semente);
    // The same without writing the number, for a chain whose last number alone is wanted.
    static void Continuar(std::string_view texto, uint32_t &semente);
    // The checksum of a text of `tamanho` bytes continued from `semente`, given the text's own
    // checksum from seed 0 (its control number): the text is not read again. The library's checksum
    // is the standard CRC-32, which is linear: continuing from a seed adds to the text's own checksum
    // the seed carried past `tamanho` zero bytes. `avanco` is Avanco(tamanho), computed once for
    // every text of that length.
    static uint32_t Continuar(uint32_t semente, uint32_t crcDoTexto, uint32_t avanco);
    // The CRC-32 operator that carries a checksum past that many zero bytes.
    static uint32_t Avanco(size_t tamanho);
    static std::string FormatarNumeroControle(uint32_t valor);
    // The same ten digits written at `destino`, where a line holds them.
    static void EscreverNumeroControle(uint32_t valor, char *destino);
    static constexpr size_t DigitosControle = 10;
    // A control number given as text as the seed of a chain: its low 32 bits; a text that is not a
    // number raises EConvertError.
    static uint32_t Semente(const std::string &controle);
};

} // namespace zirk
