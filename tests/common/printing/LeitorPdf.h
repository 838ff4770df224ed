#pragma once

#include <string>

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

private:
    static std::string Executar(const std::string &comando);
    static std::string Info(const std::string &caminho, const std::string &campo);
};

} // namespace zirk::teste
