#pragma once

#include "printing/SrVisible.h"
#include "printing/kit/IVisualizacaoImpressao.h"
#include "printing/kit/Papel.h"
#include "printing/kit/Relatorio.h"

#include <string>

namespace zirk {

class IFachadaZirk;
class IdDeclaracao;

// The declaration report: the page header of every page, the sections in print order with the
// model that shows each, the selection of parts and the substitute boxes of empty lists. Everything
// it reads comes through the facade.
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
    int GravarPdf(const IdDeclaracao &id, const SrVisible *selecao, const std::string &caminho);

    // "NN.NNN-NNN": "." after the second and "-" after the fifth character; empty stays empty.
    static std::string FormatarCEP(const std::string &cep);

private:
    void AdicionarIdentificacao(relatorio::Relatorio &relatorio, const IdDeclaracao &id);
    void AdicionarImpostoPago(relatorio::Relatorio &relatorio, const IdDeclaracao &id);
    relatorio::Secao RendJuridica(const IdDeclaracao &id, bool dependentes, bool simplificada,
                                  const std::string &titulo, relatorio::Secao substituta);

    IFachadaZirk &m_fachada;
    relatorio::Papel m_papel = relatorio::Papel::Carta();
};

} // namespace zirk
