/*
 * Reads PDFs by running command-line tools and parsing what they print. Every public method ends
 * up in Executar, which returns the whole output of a shell command or throws when the command
 * fails, so a missing tool or an unreadable file shows up as an exception and not as empty text.
 * Paths go through Aspas on their way into a command.
 */
#include "common/printing/LeitorPdf.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace zirk::teste {

namespace {

// Single quotes stop the shell from interpreting anything inside them. A quote in the text has to
// close the string, add an escaped quote and open it again: it's becomes 'it'\''s'.
std::string Aspas(const std::string &texto)
{
    std::string citado = "'";
    for (char c : texto) {
        citado += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return citado + "'";
}

} // namespace

std::string LeitorPdf::Texto(const std::string &caminho)
{
    return Executar("pdftotext -layout -enc UTF-8 " + Aspas(caminho) + " -");
}

std::string LeitorPdf::TextoDaPagina(const std::string &caminho, int pagina)
{
    const std::string numero = std::to_string(pagina);
    // First and last page are the same number, which limits the output to that page.
    return Executar("pdftotext -layout -enc UTF-8 -f " + numero + " -l " + numero + " " + Aspas(caminho)
                    + " -");
}

int LeitorPdf::Paginas(const std::string &caminho)
{
    return std::stoi(Info(caminho, "Pages:"));
}

std::string LeitorPdf::TamanhoEmPontos(const std::string &caminho)
{
    return EmPontos(Info(caminho, "Page size:"));
}

std::vector<std::string> LeitorPdf::TamanhosDasPaginas(const std::string &caminho)
{
    // Asked for a range of pages, pdfinfo gives a line "Page    N size: ..." for each.
    const std::string ultima = std::to_string(Paginas(caminho));
    std::istringstream info(Executar("pdfinfo -f 1 -l " + ultima + " " + Aspas(caminho)));
    const std::string marca = " size:";
    std::vector<std::string> tamanhos;
    for (std::string linha; std::getline(info, linha);) {
        const size_t tamanho = linha.find(marca);
        // The space in "Page " keeps the "Pages:" line out. From "Page    1 size: 612 x 792 pts"
        // only what follows the mark is passed on.
        if (linha.rfind("Page ", 0) == 0 && tamanho != std::string::npos)
            tamanhos.push_back(EmPontos(linha.substr(tamanho + marca.size())));
    }
    return tamanhos;
}

std::string LeitorPdf::EmPontos(const std::string &tamanho)
{
    std::istringstream medidas(tamanho);
    double largura = 0;
    double altura = 0;
    std::string x;
    // The lone "x" is read into a string to get past it, and the unit after the height is never
    // read. "595.276 x 841.89 pts" gives "595 x 842".
    medidas >> largura >> x >> altura;
    return std::to_string(std::lround(largura)) + " x " + std::to_string(std::lround(altura));
}

std::vector<std::string> LeitorPdf::CodigosDeBarras(const std::string &caminho)
{
    const std::string imagem = caminho + ".png";
    // With -singlefile the tool adds just ".png" to the name it is given, with no page number,
    // which is why the image is found at caminho + ".png". The image stays beside the PDF.
    Executar("pdftoppm -r 300 -gray -png -singlefile -f 1 -l 1 " + Aspas(caminho) + " " + Aspas(caminho));
    // zbarimg ends with 4 when it reads no bar code at all: that answer is an empty list, not a failure.
    std::istringstream lidos(Executar("zbarimg --quiet --raw -Sdisable -Si25.enable " + Aspas(imagem)
                                      + "; estado=$?; [ $estado -eq 0 ] || [ $estado -eq 4 ]"));
    std::vector<std::string> codigos;
    for (std::string linha; std::getline(lidos, linha);)
        if (!linha.empty())
            codigos.push_back(linha);
    return codigos;
}

std::string LeitorPdf::Info(const std::string &caminho, const std::string &campo)
{
    std::istringstream info(Executar("pdfinfo " + Aspas(caminho)));
    for (std::string linha; std::getline(info, linha);) {
        // The field must open the line, and callers include its colon, so "Pages:" cannot match a
        // longer name. The padding after it is skipped: "Pages:          3" gives "3", and a field
        // without a value gives an empty string.
        if (linha.rfind(campo, 0) == 0) {
            const auto inicio = linha.find_first_not_of(' ', campo.size());
            return inicio == std::string::npos ? std::string() : linha.substr(inicio);
        }
    }
    throw std::runtime_error("pdfinfo não deu " + campo + " de " + caminho);
}

std::string LeitorPdf::Executar(const std::string &comando)
{
    // The deleter closes the pipe if reading throws, for instance when the text cannot grow.
    std::unique_ptr<FILE, int (*)(FILE *)> saida(popen(comando.c_str(), "r"), pclose);
    if (!saida) {
        throw std::runtime_error("Não foi possível executar " + comando);
    }
    std::string texto;
    std::array<char, 4096> pedaco {};
    for (std::size_t lidos; (lidos = std::fread(pedaco.data(), 1, pedaco.size(), saida.get())) > 0;) {
        // Only the bytes just read are appended, as the last piece seldom fills the buffer.
        texto.append(pedaco.data(), lidos);
    }
    // Released first so that the pipe is closed once, here, where the exit status can be checked.
    if (pclose(saida.release()) != 0) {
        throw std::runtime_error("Falhou: " + comando);
    }
    return texto;
}

} // namespace zirk::teste
