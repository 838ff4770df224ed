#include "textformat/HashAdaptor.h"

#include "model/common/Cp1252.h"
#include "model/common/NumeroTexto.h"
#include "model/common/TIni.h"
#include "model/common/Texto.h"

#include <plixor32.h>

#include <climits>
#include <string_view>

namespace zirk {

uint32_t HashAdaptor::CRC32(const char *buffer, int tamanho, uint32_t &semente)
{
    return ::CRC32(buffer, tamanho, &semente);
}

uint8_t HashAdaptor::VA5(const char *assinatura, const char *ni, const char *valor, int dia, int mes, int ano,
                         int hora, int minuto, int segundo)
{
    PlixorDefinirPasta(TIni::Create().GetDirAplicacao().c_str());
    return ::VA5(assinatura, ni, valor, dia, mes, ano, hora, minuto, segundo);
}

std::string HashAdaptor::NumeroControle(const std::string &texto)
{
    uint32_t semente = 0;
    return Encadear(texto, semente);
}

std::string HashAdaptor::NumeroControleEncadeado(const std::string &texto, const std::string &anterior)
{
    uint32_t semente = Semente(anterior);
    return Encadear(texto, semente);
}

uint32_t HashAdaptor::Semente(const std::string &controle)
{
    return static_cast<uint32_t>(NumeroTexto::TextoParaInteiroOuErro(controle));
}

std::string HashAdaptor::Encadear(const std::string &texto, uint32_t &semente)
{
    Continuar(texto, semente);
    return FormatarNumeroControle(semente);
}

void HashAdaptor::Continuar(const std::string &texto, uint32_t &semente)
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

std::string HashAdaptor::FormatarNumeroControle(uint32_t valor)
{
    return Texto::PreencherEsquerda(NumeroTexto::InteiroParaTexto(valor), 10, '0');
}

} // namespace zirk
