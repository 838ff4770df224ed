#pragma once

#include "printing/text/ISaidaImpressao.h"
#include "printing/text/TabelaAcentos.h"

#include <memory>
#include <string>
#include <vector>

class QPagedPaintDevice;

namespace zirk {

// A text job painted on a printer of the system as a line printer would print it: a monospaced
// font sized so that a line printer's page (80 columns, 66 lines) fills the printable area, a
// form-feed line ending the page, a backspace striking the next character over the one before, and
// a line or page that runs out of room going on in the next one, so that no text is lost.
//
// The lines are kept until Fechar, which paints them all: a job that fails half way prints nothing.
class SaidaImpressoraTexto : public ISaidaImpressao
{
public:
    static constexpr int ColunasPorLinha = 80;
    static constexpr int LinhasPorPagina = 66;
    static constexpr const char *FamiliaFonte = "DejaVu Sans Mono";
    static constexpr const char *FalhaImpressora = "A impressora não aceitou a impressão.";

    // The device is the printer (a PDF writer in tests); the job is painted on it in its own
    // coordinates, inside the margins of its page layout. The job's bytes are read in the code page
    // its accent mode wrote.
    SaidaImpressoraTexto(std::unique_ptr<QPagedPaintDevice> dispositivo, TabelaAcentos::Modo acentuacao);
    ~SaidaImpressoraTexto() override;

    // Takes the bytes as the engine writes them.
    void EscreverLinha(std::string_view bytes) override;
    // Paints the pages and ends the job; raises EInOutError with FalhaImpressora when the printer
    // refuses it. A job without a line of text prints no page.
    bool Fechar() override;

    // The job's lines painted on a device as a line printer prints them, in its coordinates, inside the
    // margins of its page layout; raises EInOutError with FalhaImpressora when the device refuses.
    static void Pintar(QPagedPaintDevice &dispositivo, const std::vector<std::string> &linhas,
                       TabelaAcentos::Modo acentuacao);
    // Whether the lines hold any text to print: a job of form feeds alone prints no page.
    static bool TemTexto(const std::vector<std::string> &linhas);

private:
    std::unique_ptr<QPagedPaintDevice> m_dispositivo;
    TabelaAcentos::Modo m_acentuacao;
    std::vector<std::string> m_linhas;
};

} // namespace zirk
