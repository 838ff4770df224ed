#pragma once

#include <string>
#include <vector>

namespace zirk::teste {

// A PDF read back as a person would read it, through poppler's command-line tools.
class LeitorPdf
{
public:
    // The text of every page (pdftotext -layout), pages parted by form feeds.
    static std::string Texto(const std::string &caminho);
    // The text of one page, counted from 1.
    static std::string TextoDaPagina(const std::string &caminho, int pagina);
    static int Paginas(const std::string &caminho);
    // "612 x 792" for a Letter page: the page size in points, as pdfinfo gives it, rounded.
    static std::string TamanhoEmPontos(const std::string &caminho);
    // The same for every page, in their order.
    static std::vector<std::string> TamanhosDasPaginas(const std::string &caminho);
    // The digits of the Interleaved 2 of 5 bar codes printed on the first page, as a scanner reads the
    // page (poppler's pdftoppm draws it at 300 dots an inch, zbar's zbarimg reads the bars); none when
    // no bars are read.
    static std::vector<std::string> CodigosDeBarras(const std::string &caminho);

private:
    static std::string Executar(const std::string &comando);
    static std::string Info(const std::string &caminho, const std::string &campo);
    // A size as pdfinfo gives it ("612 x 792 pts (letter)") in whole points ("612 x 792").
    static std::string EmPontos(const std::string &tamanho);
};

} // namespace zirk::teste
