/*
 * Tests the lines of an export file in two separate passes, one over the header and one over the
 * control number that ends each other line. Both rest on the same look at the first line, so a
 * file without a header has that line checked as a record.
 */
#include "operations/imports/DocumentoVCTXT.h"

#include "base/text/Texto.h"
#include "model/common/Excecoes.h"
#include "model/common/Formatador.h"
#include "textformat/checksum/HashAdaptor.h"
#include "textformat/foreigncurrency/LayoutsVC.h"

namespace zirk {

namespace {

constexpr size_t TamanhoControle = 10;
constexpr size_t TamanhoSistema = 8;
constexpr size_t TamanhoReconhecido = 2;

} // namespace

DocumentoVCTXT::DocumentoVCTXT(std::string nomeArquivo)
    : DocumentoRegistrosTXT(Tipo, std::move(nomeArquivo))
{
}

bool DocumentoVCTXT::TemCabecalho() const
{
    // Two characters are enough to tell a header from a record starting "70". A first line
    // "TAXX2006" still counts as a header, so VerificarSistema refuses it.
    return QuantidadeLinhas() > 0
        && Texto::Copiar(Linha(0), 0, TamanhoReconhecido) == Texto::Copiar(Sistema, 0, TamanhoReconhecido);
}

void DocumentoVCTXT::VerificarSistema() const
{
    if (!TemCabecalho())
        return;
    if (Texto::Aparar(Texto::Copiar(Linha(0), 0, TamanhoSistema)) != Sistema)
        throw EInvalido(SistemaInvalido);
    // A header cut short is a file cut short; its columns are the exporting program's business.
    TRegistroVCTXT(Tipo, std::string(LayoutsVC::CodigoCabecalho)).VerificarComprimento(std::string(Linha(0)));
}

void DocumentoVCTXT::VerificarLinhas() const
{
    std::string linha;
    for (size_t i = TemCabecalho() ? 1 : 0; i < QuantidadeLinhas(); ++i) {
        const std::string_view lida = Linha(i);
        Formatador::NormalizarTextoEm(lida, linha);
        const size_t tamanho = Texto::Comprimento(linha);
        // The length test must come first: the sizes are unsigned, so on a shorter line the
        // subtraction would wrap.
        if (tamanho <= TamanhoControle
            || HashAdaptor::NumeroControle(Texto::Copiar(linha, 0, tamanho - TamanhoControle))
                != Texto::Copiar(linha, tamanho - TamanhoControle))
            throw EInvalido(Corrompido + Texto::Copiar(lida, 0, 2) + ".");
    }
}

} // namespace zirk
