#pragma once

#include "printing/text/SaidaArquivo.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zirk {

// The spool file of one text print job: a file of unique name ("~" and six random characters) in
// the user's temporary folder, readable by the user only, that collects the job's lines and is
// removed with the object, also when the job ends in an exception.
class ArquivoTemporario
{
public:
    // The user's temporary folder, ending in '/'. Raises EInOutError with the system's text when
    // it is not a usable folder.
    static std::string Pasta();

    // Creates the file; raises EInOutError with the system's text when it cannot.
    ArquivoTemporario();
    ~ArquivoTemporario();
    ArquivoTemporario(const ArquivoTemporario &) = delete;
    ArquivoTemporario &operator=(const ArquivoTemporario &) = delete;

    const std::string &Caminho() const { return m_caminho; }

    // Appends one line; raises EInOutError when the disk refuses it (also after LerLinhas).
    void EscreverLinha(std::string_view bytes);
    // Ends the writing and gives the lines written, in order, without their line ends; a line that
    // held a line break inside comes back as two.
    std::vector<std::string> LerLinhas();

private:
    std::string m_caminho;
    std::unique_ptr<SaidaArquivo> m_escrita;
};

} // namespace zirk
