#pragma once

#include "printing/common/SrVisible.h"
#include "printing/kit/IVisualizacaoImpressao.h"
#include "printing/kit/Papel.h"
#include "printing/kit/Relatorio.h"

#include <string>

namespace zirk {

class GravacaoSegura;
class IFachadaZirk;
class IdDeclaracao;

// The declaration report: the page header of every page and the parts of the declaration's model in
// print order, as the table of parts lists them (ParteDaDeclaracao), each hidden when the selection
// leaves it out. Everything it reads comes through the facade.
class TfrImpressaoDeclaracao
{
public:
    explicit TfrImpressaoDeclaracao(IFachadaZirk &fachada);

    // Carta (true) or A4 (false).
    void DefinirPapel(bool carta);
    const relatorio::Papel &GetPapel() const { return m_papel; }

    // The report of the declaration; selecao null prints every section of its model.
    relatorio::Relatorio Montar(const IdDeclaracao &id, const SrVisible *selecao);
    // Sends it to the printer through the preview; true when it was printed.
    bool Imprimir(const IdDeclaracao &id, const SrVisible *selecao,
                  relatorio::IVisualizacaoImpressao &visualizacao);
    // Writes it to a PDF file; answers the number of pages.
    int GravarPdf(const IdDeclaracao &id, const SrVisible *selecao, const std::string &caminho,
                  const GravacaoSegura &disco);

private:
    IFachadaZirk &m_fachada;
    relatorio::Papel m_papel = relatorio::Papel::Carta();
};

} // namespace zirk
