#pragma once

#include "printing/common/LinhaDeValor.h"

#include <cstddef>
#include <string>
#include <utility>

namespace zirk {

class CalculosResumoCompleta;
class CalculosResumoSimples;
class CalculosTransporte;
class Conjuge;
class Declaracao;
class DeclaracaoCompleta;
class IFachadaZirk;
class IdDeclaracao;
class InformacoesBancarias;
class RendImpostoPago;
class RendIsentosNaoTributaveis;
class RendTribExclusiva;
class ResultadoAR;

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
    static TabelaDeValores Isentos(const RendIsentosNaoTributaveis *isentos, IFachadaZirk &fachada,
                                   const IdDeclaracao &id);
    static TabelaDeValores Exclusivos(const RendTribExclusiva *exclusivos, IFachadaZirk &fachada,
                                      const IdDeclaracao &id);

    // The complete model's tax paid, two values on the report's first line; a declaration that is not of
    // the complete model reads as failed values.
    static TabelaDeValores ImpostoPago(const DeclaracaoCompleta *declaracao);

    // The result of the rural activity in Brasil or abroad; a result the facade could not give reads as
    // failed values. The text mode prints it with a label width of its own (`LarguraNoTextoDoRural`).
    static TabelaDeValores ResultadoRural(const ResultadoAR *resultado, IFachadaZirk &fachada,
                                          const IdDeclaracao &id, bool exterior);
    static constexpr std::size_t LarguraNoTextoDoRural = 56;

    // The spouse's values in the layout of the model the spouse filed.
    static TabelaDeValores Conjuge(const zirk::Conjuge *conjuge, bool simplificada);

    // The bank block of a summary: the account is the one to debit when there is tax to pay
    // (`aPagar` above 0), which the text mode follows with the automatic debit's answer and the report
    // only when it is chosen. The text mode runs each caption into its value, or pads the captions to
    // the label width (`preenchida`, the simplified summary's form).
    static TabelaDeValores InformacoesBancarias(const zirk::InformacoesBancarias &banco, double aPagar,
                                                bool preenchida);

    // The lines before the place of the list and those after it.
    static std::pair<TabelaDeValores, TabelaDeValores> AntesEDepoisDaLista(const TabelaDeValores &tabela);

    // A bank code and its check digit as both prints show them: "código-dígito", or empty when both
    // are.
    static std::string ComDigito(const std::string &codigo, const std::string &digito);
};

} // namespace zirk
