#include "textformat/checksum/HashAdaptor.h"

#include "base/runtime/BibliotecaDinamica.h"
#include "base/text/Cp1252.h"
#include "base/text/NumeroTexto.h"
#include "base/text/Texto.h"
#include "model/common/Excecoes.h"

#include <plixor32.h>
#include <zlib.h>

#include <climits>
#include <string>
#include <string_view>

namespace zirk {

namespace {

constexpr const char *NomeBiblioteca = "libplixor32.so";

struct FuncoesPlixor
{
    decltype(&::CRC32) crc32;
    decltype(&::VA5) va5;
    decltype(&::PlixorDefinirPasta) definirPasta;
};

// The library is opened when first needed rather than linked to the program: its signature code carries
// some 16,000 relocations that every start paid before the first window, for the delivery file, the
// copies and the receipts only. It stays loaded, found by name as a linked library is; a failure is
// raised at each use until it loads.
const FuncoesPlixor &Plixor()
{
    static const FuncoesPlixor funcoes = [] {
        const BibliotecaDinamica biblioteca = BibliotecaDinamica::AbrirPeloNome(
            NomeBiblioteca, BibliotecaDinamica::Permanencia::ComOPrograma);
        return FuncoesPlixor {biblioteca.Exigir<decltype(&::CRC32)>("CRC32"),
                              biblioteca.Exigir<decltype(&::VA5)>("VA5"),
                              biblioteca.Exigir<decltype(&::PlixorDefinirPasta)>("PlixorDefinirPasta")};
    }();
    return funcoes;
}

} // namespace

uint32_t HashAdaptor::CRC32(const char *buffer, int tamanho, uint32_t &semente)
{
    return Plixor().crc32(buffer, tamanho, &semente);
}

uint8_t HashAdaptor::VA5(const std::string &pastaChave, const char *assinatura, const char *ni,
                         const char *valor, int dia, int mes, int ano, int hora, int minuto, int segundo)
{
    const FuncoesPlixor &plixor = Plixor();
    plixor.definirPasta(pastaChave.c_str());
    return plixor.va5(assinatura, ni, valor, dia, mes, ano, hora, minuto, segundo);
}

std::string HashAdaptor::NumeroControle(std::string_view texto)
{
    uint32_t semente = 0;
    return Encadear(texto, semente);
}

std::string HashAdaptor::NumeroControleEncadeado(std::string_view texto, const std::string &anterior)
{
    uint32_t semente = Semente(anterior);
    return Encadear(texto, semente);
}

uint32_t HashAdaptor::Semente(const std::string &controle)
{
    return static_cast<uint32_t>(NumeroTexto::TextoParaInteiroOuErro(controle));
}

std::string HashAdaptor::Encadear(std::string_view texto, uint32_t &semente)
{
    Continuar(texto, semente);
    return FormatarNumeroControle(semente);
}

void HashAdaptor::Continuar(std::string_view texto, uint32_t &semente)
{
    // The whole text is handed over with its own length: a line from outside may be longer than any
    // record, and no fixed buffer stands between it and the library.
    // An ASCII text, as every normalised line is, is already its own bytes in code page 1252.
    std::string convertido;
    std::string_view bytes = texto;
    if (!Texto::SoAscii(texto)) {
        convertido = Cp1252::DeUtf8(texto);
        bytes = convertido;
    }
    const int tamanho
        = bytes.size() > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(bytes.size());
    semente = CRC32(bytes.data(), tamanho, semente);
}

uint32_t HashAdaptor::Avanco(size_t tamanho)
{
    return static_cast<uint32_t>(::crc32_combine_gen(static_cast<z_off_t>(tamanho)));
}

uint32_t HashAdaptor::Continuar(uint32_t semente, uint32_t crcDoTexto, uint32_t avanco)
{
    return static_cast<uint32_t>(::crc32_combine_op(semente, crcDoTexto, avanco));
}

std::string HashAdaptor::FormatarNumeroControle(uint32_t valor)
{
    std::string numero(DigitosControle, '0');
    EscreverNumeroControle(valor, numero.data());
    return numero;
}

void HashAdaptor::EscreverNumeroControle(uint32_t valor, char *destino)
{
    // Ten columns hold any 32-bit value: every column is written, from the last one back, once for
    // every line of a file.
    for (char *coluna = destino + DigitosControle; coluna != destino; valor /= 10)
        *--coluna = static_cast<char>('0' + valor % 10);
}

} // namespace zirk
