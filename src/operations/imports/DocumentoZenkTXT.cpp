#include "operations/imports/DocumentoZenkTXT.h"

#include "base/text/Texto.h"
#include "model/common/Excecoes.h"
#include "operations/imports/GanhoCapitalCRC.h"

namespace zirk {

DocumentoZenkTXT::DocumentoZenkTXT(std::string nomeArquivo)
    : DocumentoRegistrosTXT(TRegistroZenkTXT::Tipo, std::move(nomeArquivo))
{
}

void DocumentoZenkTXT::VerificarSistema() const
{
    // Only "SISTEMA" is read: the header's other columns are the exporting program's business.
    const std::string sistema = Sistema;
    if (QuantidadeLinhas() == 0 || Texto::Aparar(Texto::Copiar(Linha(0), 0, sistema.size())) != sistema)
        throw EInvalido(SistemaInvalido);
    // A header cut short is a file cut short; its columns are the exporting program's business.
    TRegistroZenkTXT(TRegistroZenkTXT::Tipo, TRegistroZenkTXT::CodigoCabecalho)
        .VerificarComprimento(std::string(Linha(0)));
}

void DocumentoZenkTXT::VerificarLinhas() const
{
    const size_t largura = GanhoCapitalCRC::Largura;
    for (size_t i = 1; i < QuantidadeLinhas(); ++i) {
        const std::string_view linha = Linha(i);
        const size_t tamanho = Texto::Comprimento(linha);
        if (tamanho <= largura
            || GanhoCapitalCRC::CalcularCrcLinha(Texto::Copiar(linha, 0, tamanho - largura))
                != Texto::Copiar(linha, tamanho - largura))
            throw EInvalido(Corrompido + Texto::Copiar(linha, 0, 2) + ".");
    }
}

} // namespace zirk
