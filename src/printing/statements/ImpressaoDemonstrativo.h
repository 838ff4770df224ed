#pragma once

#include "printing/kit/IVisualizacaoImpressao.h"
#include "printing/kit/Papel.h"
#include "printing/kit/Relatorio.h"

#include <optional>
#include <string>

namespace zirk {

class GravacaoSegura;
class IFachadaZirk;
class IdDeclaracao;

// What the demonstrative reports share: the paper, the page header and document name of a
// declaration's report, and the two outputs. A report with nothing to show is not made, and then
// nothing is printed or written.
class ImpressaoDemonstrativo
{
public:
    // Carta (true) or A4 (false); A4 until chosen.
    void DefinirPapel(bool carta);
    const relatorio::Papel &GetPapel() const { return m_papel; }

protected:
    explicit ImpressaoDemonstrativo(IFachadaZirk &fachada);
    ~ImpressaoDemonstrativo() = default;

    // The report on the chosen paper, named "<CPF>-<nome>-ZIRK2007" (NomeDoDocumento), with the declaration's
    // page header.
    relatorio::Relatorio NovoRelatorio(const IdDeclaracao &id, const std::string &nomeDocumento,
                                       const std::string &titulo) const;
    // True when the pages reached the printer; false without a report.
    static bool Enviar(const std::optional<relatorio::Relatorio> &relatorio,
                       relatorio::IVisualizacaoImpressao &visualizacao);
    // The number of pages written; 0 (and no file) without a report.
    static int Gravar(const std::optional<relatorio::Relatorio> &relatorio, const std::string &caminho,
                      const GravacaoSegura &disco);

    IFachadaZirk &m_fachada;

private:
    relatorio::Papel m_papel = relatorio::Papel::A4();
};

} // namespace zirk
