#pragma once

#include "printing/LinhaDeValor.h"

#include <string>
#include <utility>

namespace zirk {

class CalculosResumoCompleta;
class CalculosResumoSimples;
class CalculosTransporte;
class Conjuge;
class Declaracao;
class IFachadaZirk;
class IdDeclaracao;
class RendImpostoPago;
class RendIsentosNaoTributaveis;
class RendTribExclusiva;

// The captions and values of the declaration's summaries and boxes of values, one table each, in the
// text mode's order; the report (printing/declaration) and the text mode (printing/text) both print from
// them. The records they read are filled by the caller and must outlive the table.
class TabelasDeValores
{
public:
    static TabelaDeValores ResumoCompleta(const CalculosResumoCompleta &resumo, Declaracao &declaracao);
    static TabelaDeValores ResumoSimplificada(const CalculosResumoSimples &resumo, Declaracao &declaracao,
                                              IFachadaZirk &fachada, const IdDeclaracao &id);
    static TabelaDeValores Transportes(const CalculosTransporte &transporte);
    // The simplified model's other incomes and tax paid of the holder or of the dependants, with the
    // place of the profits list; a record the facade could not give reads as failed values.
    static TabelaDeValores DemaisRendimentos(const RendImpostoPago *rendimentos, bool dependentes);
    // The complete model's exempt incomes, with the place of the profits list, and its incomes taxed
    // exclusively; a record the facade could not give reads as failed values.
    static TabelaDeValores Isentos(const RendIsentosNaoTributaveis *isentos);
    static TabelaDeValores Exclusivos(const RendTribExclusiva *exclusivos, IFachadaZirk &fachada,
                                      const IdDeclaracao &id);

    // The spouse's values in the layout of the model the spouse filed.
    static TabelaDeValores Conjuge(const zirk::Conjuge *conjuge, bool simplificada);

    // The lines before the place of the list and those after it.
    static std::pair<TabelaDeValores, TabelaDeValores> AntesEDepoisDaLista(const TabelaDeValores &tabela);

    // A bank code and its check digit as both prints show them: "código-dígito", or empty when both
    // are.
    static std::string ComDigito(const std::string &codigo, const std::string &digito);
};

} // namespace zirk
