#pragma once

#include <stdint.h>

// The checksum and receipt-signature library. Every function has C linkage.
#if defined(__GNUC__)
#define PLIXOR32_API __attribute__((visibility("default")))
#else
#define PLIXOR32_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

// CRC-32 of `tamanho` bytes of `buffer`, continued from `*semente`; the result is also stored in
// `*semente`, so that consecutive calls chain. A null buffer or a length below 1 leaves the seed as
// it is and returns it.
PLIXOR32_API uint32_t CRC32(const char *buffer, int32_t tamanho, uint32_t *semente);

// 1 when `assinatura` is the signature of the taxpayer number `ni` ("000" and the CPF), the
// declaration hash `valor` and the moment of reception; 0 when it is not, when an argument is null
// or when no signing key is set.
PLIXOR32_API uint8_t VA5(const char *assinatura, const char *ni, const char *valor, int32_t dia, int32_t mes,
                         int32_t ano, int32_t hora, int32_t minuto, int32_t segundo);

// Writes into `assinatura` (room for 11 bytes) the signature that VA5 accepts for the same values,
// as 10 upper-case hexadecimal digits and a terminating zero. Returns 1, or 0 (and writes an empty
// text) when no signing key is set or an argument is null. Used by the transmission.
PLIXOR32_API int32_t PlixorAssinar(char *assinatura, const char *ni, const char *valor, int32_t dia,
                                   int32_t mes, int32_t ano, int32_t hora, int32_t minuto, int32_t segundo);

// The folder whose settings file PLIXOR32.INI holds the signing key (section Assinatura, key
// Chave); until it is set, the current folder. The key is read anew at every signature.
PLIXOR32_API void PlixorDefinirPasta(const char *pasta);

#ifdef __cplusplus
}
#endif
