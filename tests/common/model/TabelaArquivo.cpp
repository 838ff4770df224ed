/*
 * Builds the bytes of a reference-table file in one pass over the lines and writes them into the
 * test's folder.
 */
#include "common/model/TabelaArquivo.h"

#include "base/text/Cp1252.h"
#include "base/text/Texto.h"
#include "model/common/TClasseStr.h"

namespace zirk::teste {

std::string ConteudoTabela(const std::vector<std::string> &linhas, bool trailerCorreto)
{
    std::string conteudo;
    long long soma = 0;
    for (const std::string &linha : linhas) {
        std::string bytes = Cp1252::DeUtf8(linha);
        // Summed after the conversion and before CR LF is appended: "é" counts as its single code
        // page 1252 byte, and line ends count for nothing.
        soma = TClasseStr::SomarBytes(bytes, soma);
        conteudo += bytes + "\r\n";
    }
    if (!trailerCorreto)
        ++soma;
    // A sum of 1234 is written as "0000001234" after the two marker bytes.
    return conteudo + "\x10\x0C" + Texto::PreencherEsquerda(std::to_string(soma), 10, '0');
}

void EscreverTabela(const PastaTemporaria &pasta, const std::string &nome,
                    const std::vector<std::string> &linhas, bool trailerCorreto)
{
    pasta.Escrever(nome + ".txt", ConteudoTabela(linhas, trailerCorreto));
}

} // namespace zirk::teste
