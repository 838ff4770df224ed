#pragma once

#include <array>
#include <string>

namespace zirk {

// The 17 texts of a DARF handed to the DARF-with-bar-code library, in the order its function
// "DarfPreto" takes them. The library is looked for only in the given folder (the program's own),
// never on the system's search path.
class DarfAdaptor
{
public:
    static constexpr std::size_t QuantidadeTextos = 17;
    static constexpr const char *NomeBiblioteca = "libtarvel32.so";
    static constexpr const char *NomeFuncao = "DarfPreto";

    explicit DarfAdaptor(std::string pastaBiblioteca);

    // Loads the library, finds "DarfPreto" and calls it with the texts; its answer, or 0 (with the
    // reason in GetErro) when the library or the function is missing. The DARF goes to the PDF file
    // `arquivoPdf` names when it is set (the library must then offer its "TarvelDefinirSaida"), else
    // to the printer `impressora` names when the library offers its "TarvelDefinirImpressora", else to
    // the library's default printer.
    int ChamarDarfPreto();

    const std::string &GetErro() const { return m_erro; }
    std::string CaminhoBiblioteca() const;

    // 1 name, 2 phone, 3 period, 4 CPF, 5 revenue code, 6 reference, 7 due date, 8 principal,
    // 9 fine, 10 interest, 11 total, 12 program, 13 quota, 14 due date, 15 and 16 free, 17 copies.
    std::array<std::string, QuantidadeTextos> textos;
    std::string arquivoPdf;
    std::string impressora;

private:
    std::string m_pasta;
    std::string m_erro;
};

} // namespace zirk
