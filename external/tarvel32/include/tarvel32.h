#pragma once

#include <stdint.h>

// The DARF-with-bar-code library. Every function has C linkage; every text is zero-terminated.
#if defined(__GNUC__)
#define TARVEL32_API __attribute__((visibility("default")))
#else
#define TARVEL32_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

// Prints one DARF with the bar code of its collection code: name, phone, period of assessment, CPF
// or CNPJ, revenue code, reference number, due date, principal, fine, interest, total, the issuing
// program, the quota text, the due date of the bar code, two free lines and the number of copies.
// Money in the form "1.234,56", dates in the form "dd/mm/aaaa". Returns 1 when printed; 0 when an
// argument is null, a value or date cannot be read, no printer is available or the printing failed.
TARVEL32_API int32_t DarfPreto(const char *nome, const char *telefone, const char *apuracao, const char *cpf,
                               const char *codigoReceita, const char *referencia, const char *vencimento,
                               const char *principal, const char *multa, const char *juros, const char *total,
                               const char *programa, const char *quota, const char *vencimentoCodigo,
                               const char *livre1, const char *livre2, const char *copias);

// Writes into `codigo` (room for 45 bytes) the 44 digits of the collection code of a DARF and a
// terminating zero: "8", segment "5", value kind "6" (check digits modulo 10), the general check
// digit, the total in cents over 11 digits, the agency "0064" and a free field of 25 digits (revenue
// code, CPF or CNPJ digits over 14, due date as ddmmaa, and "0"). Returns 1, or 0 (and writes an
// empty text) when an argument is null or cannot be read.
TARVEL32_API int32_t TarvelCodigoBarras(char *codigo, const char *cpf, const char *codigoReceita,
                                        const char *vencimento, const char *total);

// The modulo-10 check digit (weights 2, 1, 2, ... from the right, digits of each product added) of
// a text of digits, as a number 0 to 9; -1 for a null, empty or non-numeric text.
TARVEL32_API int32_t TarvelDigitoModulo10(const char *digitos);

// Writes into `linha` (room for 56 bytes) the typed line of a 44-digit collection code: four blocks
// of 11 digits, each followed by "-", its own check digit and, except the last, a blank. Returns 1,
// or 0 (and an empty text) when the code is not 44 digits.
TARVEL32_API int32_t TarvelLinhaDigitavel(char *linha, const char *codigo);

// Sends the next DARFs to that PDF file instead of the printer; a null or empty name goes back to the
// printer.
TARVEL32_API void TarvelDefinirSaida(const char *arquivoPdf);

// Sends the next DARFs to the printer of that name instead of the default printer; a null or empty
// name goes back to the default printer.
TARVEL32_API void TarvelDefinirImpressora(const char *nome);

#ifdef __cplusplus
}
#endif
