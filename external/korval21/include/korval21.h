#pragma once

#include <stdint.h>

// Stand-in for the transmission program's library. It never opens a network connection: it checks
// the delivery file, writes the receipt file beside it as the tax authority would, and answers as the
// transmission program does. Every function has C linkage.
#if defined(__GNUC__)
#define KORVAL21_API __attribute__((visibility("default")))
#else
#define KORVAL21_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

// The room of each buffer, terminating zero included.
enum { KORVAL21_TAMANHO_ARQUIVO = 260, KORVAL21_TAMANHO_MENSAGEM = 1024, KORVAL21_TAMANHO_SEGUNDO = 128 };

// Results.
enum { KORVAL21_ENTREGUE = 0, KORVAL21_RECUSADA = 1, KORVAL21_ENTREGUE_COM_MULTA = 2 };

// "Transmits" the delivery file named in `arquivo` (zero-terminated, at most 260 bytes with the zero).
// `mensagem` (1024 bytes) receives a text for the user; `segundo` (128 bytes) the number of the
// transmission. Both are always zero-terminated within their room. `janela` is accepted and not used;
// with `certificado` 1 the receipt names the CPF as the holder of the certificate that signed the
// declaration, otherwise it names none.
//
// The stand-in is steered by the file KORVAL21.INI beside the library, section Korval: `Data`
// ("dd/mm/aaaa hh:mm:ss") is its clock (the system's when missing), and `Recusar`, when present, is
// the message of a refusal. The receipt is signed with the key of PLIXOR32.INI beside the library.
KORVAL21_API int32_t EnviarDeclaracaoEx(void *janela, char *arquivo, int32_t certificado, char *mensagem,
                                        char *segundo);

#ifdef __cplusplus
}
#endif
