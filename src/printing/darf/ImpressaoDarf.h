#pragma once

#include <string>

namespace zirk {

class IFachadaZirk;
class IdDeclaracao;

namespace relatorio {
class IVisualizacaoImpressao;
}

// A quota's DARF printed with its bar code by the DARF library of the program's folder.
class ImpressaoDarf
{
public:
    // The library is looked for in that folder; by default the program's own.
    explicit ImpressaoDarf(IFachadaZirk &fachada, std::string pastaBiblioteca = PastaDoPrograma());

    // True when the library printed the DARF; false when it did not or could not be called (the
    // reason, when there is one beyond the library's answer, in GetErro), or when the person chose no
    // printer. The person chooses the printer or a PDF file in the print dialog of `visualizacao`, as
    // for every other report.
    bool ImprimirDarfCodigoBarras(int quota, const IdDeclaracao &id,
                                  relatorio::IVisualizacaoImpressao &visualizacao);
    const std::string &GetErro() const { return m_erro; }
    // Whether the last DARF was not printed because the person chose no printer.
    bool Cancelada() const { return m_cancelada; }

    static std::string PastaDoPrograma();
    // "<CPF>-Darf com código de barras-<n>ª quota-ZIRK 2007": never the name of the quota's DARF drawn by the
    // program, which a PDF of it would replace.
    static std::string NomeDocumento(const IdDeclaracao &id, int quota);

    static constexpr const char *Programa = "ZIRK 2007";
    static constexpr const char *ValorGrandeDemais
        = "O valor da quota (R$ %s) é maior que o valor que o código de barras do Darf comporta (R$ "
          "999.999.999,99). Imprima o Darf sem código de barras.";

private:
    IFachadaZirk &m_fachada;
    std::string m_pasta;
    std::string m_erro;
    bool m_cancelada = false;
};

} // namespace zirk
