#include "textformat/checksum/HashAdaptor.h"

#include "base/text/Cp1252.h"
#include "base/text/NumeroTexto.h"
#include "base/text/Texto.h"
#include "model/common/Excecoes.h"

#include <plixor32.h>
#include <zlib.h>

#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include <dlfcn.h>

namespace zirk {

namespace {

constexpr const char *NomeBiblioteca = "libplixor32.so";

struct FuncoesPlixor
{
    decltype(&::CRC32) crc32;
    decltype(&::VA5) va5;
    decltype(&::PlixorDefinirPasta) definirPasta;
};

template<class Funcao> Funcao Resolver(void *biblioteca, const char *nome)
{
    auto funcao = reinterpret_cast<Funcao>(::dlsym(biblioteca, nome));
    if (funcao == nullptr)
        throw Exception(std::string("A biblioteca ") + NomeBiblioteca + " não tem a função " + nome + ".");
    return funcao;
}

// The folders the loader looks in for the program's own libraries: its run path, then the system's.
std::vector<std::string> PastasDoPrograma()
{
    void *programa = ::dlopen(nullptr, RTLD_NOW);
    Dl_serinfo tamanho {};
    if (programa == nullptr || ::dlinfo(programa, RTLD_DI_SERINFOSIZE, &tamanho) != 0)
        return {};
    std::vector<char> memoria(tamanho.dls_size);
    auto *info = reinterpret_cast<Dl_serinfo *>(memoria.data());
    if (::dlinfo(programa, RTLD_DI_SERINFOSIZE, info) != 0 || ::dlinfo(programa, RTLD_DI_SERINFO, info) != 0)
        return {};
    std::vector<std::string> pastas;
    for (unsigned i = 0; i < info->dls_cnt; ++i)
        pastas.emplace_back(info->dls_serpath[i].dls_name);
    return pastas;
}

// Found by name as a linked library is. A tool that stands between the program and the loader (the
// address sanitizer's run-time library) makes the loader search that tool's folders instead of the
// program's: the program's own folders are then tried one by one.
void *AbrirBiblioteca()
{
    if (void *biblioteca = ::dlopen(NomeBiblioteca, RTLD_NOW | RTLD_LOCAL))
        return biblioteca;
    const std::string erro = ::dlerror();
    for (const std::string &pasta : PastasDoPrograma())
        if (void *biblioteca = ::dlopen((pasta + '/' + NomeBiblioteca).c_str(), RTLD_NOW | RTLD_LOCAL))
            return biblioteca;
    throw Exception(std::string("A biblioteca ") + NomeBiblioteca + " não pôde ser carregada: " + erro);
}

// The library is opened when first needed rather than linked to the program: its signature code carries
// some 16,000 relocations that every start paid before the first window, for the delivery file, the
// copies and the receipts only. It stays loaded; a failure is raised at each use until it loads.
const FuncoesPlixor &Plixor()
{
    static const FuncoesPlixor funcoes = [] {
        void *biblioteca = AbrirBiblioteca();
        return FuncoesPlixor {Resolver<decltype(&::CRC32)>(biblioteca, "CRC32"),
                              Resolver<decltype(&::VA5)>(biblioteca, "VA5"),
                              Resolver<decltype(&::PlixorDefinirPasta)>(biblioteca, "PlixorDefinirPasta")};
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
