#pragma once

#include "printing/text/ISaidaImpressao.h"

#include <string>

namespace zirk {

// Lines written to a file, each ended by carriage return and line feed as line printers expect:
// the device file of a printer port, or a regular file.
class SaidaArquivo : public ISaidaImpressao
{
public:
    // A device is opened as it is and never created; a regular file is created or emptied.
    enum class Abertura { Dispositivo, ArquivoNovo };

    // Raises EInOutError with the system's text when the file cannot be opened.
    SaidaArquivo(const std::string &caminho, Abertura abertura);
    // Takes over a descriptor that is already open for writing.
    explicit SaidaArquivo(int descritor);
    ~SaidaArquivo() override;
    SaidaArquivo(const SaidaArquivo &) = delete;
    SaidaArquivo &operator=(const SaidaArquivo &) = delete;

    void EscreverLinha(std::string_view bytes) override;
    bool Fechar() override;

private:
    int m_descritor = -1;
};

} // namespace zirk
