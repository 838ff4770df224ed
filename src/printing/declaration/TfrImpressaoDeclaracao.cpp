/*
 * Assembles the whole declaration report and sends it to the printer or to a PDF file. Both
 * outputs go through Montar, so they have the same pages for the same declaration, selection and
 * paper. The report is built anew on each call, which means that changes in the model show up the
 * next time.
 */
#include "printing/declaration/TfrImpressaoDeclaracao.h"

#include "printing/common/CabecalhoImpresso.h"

#include "model/common/IdDeclaracao.h"
#include "printing/common/ArquivoPdf.h"
#include "printing/common/NomeDoDocumento.h"
#include "printing/declaration/ParteDaDeclaracao.h"
#include "printing/declaration/SecoesDaDeclaracao.h"
#include "printing/kit/SaidaImpressora.h"

namespace zirk {

using namespace relatorio;

TfrImpressaoDeclaracao::TfrImpressaoDeclaracao(IFachadaZirk &fachada)
    : m_fachada(fachada)
{
}

void TfrImpressaoDeclaracao::DefinirPapel(bool carta)
{
    // Affects reports built after this call; until the first one the paper is Carta.
    m_papel = carta ? Papel::Carta() : Papel::A4();
}

Relatorio TfrImpressaoDeclaracao::Montar(const IdDeclaracao &id, const SrVisible *selecao)
{
    // The model decides both the title in the page header and the parts that are printed.
    const bool completa = id.GetCompleta();
    Relatorio relatorio;
    relatorio.DefinirPapel(m_papel);
    relatorio.DefinirNomeDocumento(NomeDoDocumento::De(id.GetCPFFormatado(), NomeDoDocumento::Declaracao));
    relatorio.DefinirCabecalhoPagina(CabecalhoImpresso(
        id, completa ? "DECLARAÇÃO DE AJUSTE ANUAL" : "DECLARAÇÃO DE AJUSTE ANUAL SIMPLIFICADA"));

    // The parts of the model in print order; one that the selection leaves out is hidden and takes no
    // room.
    const SecoesDaDeclaracao secoes(m_fachada, id);
    for (const ParteDaDeclaracao &parte : ParteDaDeclaracao::Partes(completa)) {
        // A null selection chooses everything and is tested first, so it is not dereferenced.
        const bool escolhida = !selecao || parte.Escolhida(*selecao);
        for (Secao &secao : parte.descrever(secoes)) {
            // One part may describe several sections, and they are hidden together. They are still
            // added to the report.
            if (!escolhida)
                secao.Mostrar(false);
            relatorio.Adicionar(std::move(secao));
        }
    }
    return relatorio;
}

bool TfrImpressaoDeclaracao::Imprimir(const IdDeclaracao &id, const SrVisible *selecao,
                                      IVisualizacaoImpressao &visualizacao)
{
    const Relatorio relatorio = Montar(id, selecao);
    return SaidaImpressora::Imprimir(relatorio, visualizacao);
}

int TfrImpressaoDeclaracao::GravarPdf(const IdDeclaracao &id, const SrVisible *selecao,
                                      const std::string &caminho, const GravacaoSegura &disco)
{
    const Relatorio relatorio = Montar(id, selecao);
    return ArquivoPdf::Gravar(relatorio, caminho, disco);
}

} // namespace zirk
