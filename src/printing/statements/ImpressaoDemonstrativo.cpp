/*
 * Gives the reports on a declaration their common paper, document name and page header, and passes
 * finished ones to the printer or to a PDF file. A derived class starts from NovoRelatorio, adds
 * its sections and hands the result, or an empty optional, to Enviar or Gravar.
 */
#include "printing/statements/ImpressaoDemonstrativo.h"

#include "model/common/IdDeclaracao.h"
#include "printing/common/ArquivoPdf.h"
#include "printing/common/CabecalhoImpresso.h"
#include "printing/common/NomeDoDocumento.h"
#include "printing/kit/SaidaImpressora.h"

namespace zirk {

using relatorio::Relatorio;

ImpressaoDemonstrativo::ImpressaoDemonstrativo(IFachadaZirk &fachada)
    : m_fachada(fachada)
{
}

void ImpressaoDemonstrativo::DefinirPapel(bool carta)
{
    m_papel = carta ? relatorio::Papel::Carta() : relatorio::Papel::A4();
}

Relatorio ImpressaoDemonstrativo::NovoRelatorio(const IdDeclaracao &id, const std::string &nomeDocumento,
                                                const std::string &titulo) const
{
    Relatorio relatorio;
    relatorio.DefinirPapel(m_papel);
    relatorio.DefinirNomeDocumento(
        NomeDoDocumento::De(id.GetCPFFormatado(), nomeDocumento, NomeDoDocumento::Programa::Junto));
    relatorio.DefinirCabecalhoPagina(CabecalhoImpresso(id, titulo));
    return relatorio;
}

bool ImpressaoDemonstrativo::Enviar(const std::optional<Relatorio> &relatorio,
                                    relatorio::IVisualizacaoImpressao &visualizacao)
{
    // The test on the left keeps an empty optional from being dereferenced; callers get the same
    // false as when printing fails.
    return relatorio && relatorio::SaidaImpressora::Imprimir(*relatorio, visualizacao);
}

int ImpressaoDemonstrativo::Gravar(const std::optional<Relatorio> &relatorio, const std::string &caminho,
                                   const GravacaoSegura &disco)
{
    return relatorio ? ArquivoPdf::Gravar(*relatorio, caminho, disco) : 0;
}

} // namespace zirk
