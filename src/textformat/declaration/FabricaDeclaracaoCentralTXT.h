#pragma once

#include "model/common/IdDeclaracao.h"
#include "model/kit/IteradorItens.h"
#include "model/rural/IIteratorReceitasDespesasAR.h"
#include "model/variableincome/FamiliaRendaVariavel.h"
#include "model/variableincome/FamiliaRendaVariavelPlanilha.h"
#include "textformat/declaration/CalculosDaDeclaracao.h"
#include "textformat/declaration/DadosCabecalho.h"
#include "textformat/declaration/FamiliaRegistroTXT.h"
#include "textformat/declaration/IProvedorSistemaOperacional.h"
#include "textformat/declaration/TRegistroZirkTXT.h"
#include "textformat/kit/CamposNoLayout.h"

#include <memory>
#include <string>
#include <vector>

namespace zirk {

class ColecaoRendimentosPF;
class Contribuinte;
class Declaracao;
class DeclaracaoCompleta;
class DeclaracaoSimplificada;
class Inventariante;
class RendIsentosNaoTributaveis;
class RendTribExclusiva;
class ResultadoAR;

// Turns the open declaration into the records of a declaration file and records read from a file
// back into entities. It keeps no state: every operation is a class operation.
class FabricaDeclaracaoCentralTXT
{
public:
    FabricaDeclaracaoCentralTXT() = delete;

    // A record of that file kind with the layout of that code, every field empty.
    static std::unique_ptr<TRegistroZirkTXT> CriarRegistro(int tipo, const std::string &codigo);
    // The same record; an optional one leaves no line in the file while only its control fields
    // hold something.
    static std::unique_ptr<TRegistroZirkTXT> CriarRegistroOpcional(int tipo, const std::string &codigo,
                                                                   bool opcional);

    // The list of the one header record of a declaration file. The hash is left at zero: the
    // document puts it there once the other lines are known. The records that write the model's
    // shared figures take them computed once for the whole file (`calculos`); without them they
    // compute their own.
    static std::unique_ptr<ListaRegistros> GerarHeader(Declaracao &declaracao);
    static std::unique_ptr<ListaRegistros> GerarHeader(Declaracao &declaracao,
                                                       const CalculosDaDeclaracao &calculos);
    static std::unique_ptr<ListaRegistros> GerarHeader(const DadosCabecalho &dados);

    // ---- the declarant ("16"), the spouse ("29") and the estate's executor ("30")
    // Runs the quota computation first, so a declaration with tax to refund writes no quotas.
    static std::unique_ptr<ListaRegistros> GerarRegistroContribuinte(Declaracao &declaracao);
    static std::unique_ptr<ListaRegistros> GerarRegistroContribuinte(Declaracao &declaracao,
                                                                     const CalculosDaDeclaracao &calculos);
    // An optional record: a spouse with nothing informed leaves no line.
    static std::unique_ptr<ListaRegistros> GerarRegistroConjuge(Declaracao &declaracao);

    // Readers of a current-year file; each reads the first record of the list. A list without a
    // "16" is no declaration file; the spouse is optional. The executor is a family of its own
    // (RegistrosIdentificacaoTXT.h).
    static void LerContribuinte(const ListaRegistros &registros, Contribuinte &contribuinte);
    static void LerDadosDeclaracao(const ListaRegistros &registros, Declaracao &declaracao);
    static void LerInformacoesBancarias(const ListaRegistros &registros, Declaracao &declaracao);
    static void LerConjuge(const ListaRegistros &registros, Contribuinte &contribuinte);
    // What a new declaration takes over from last year's file: the declarant and the spouse's CPF
    // alone.
    static void LerContribuinteExercicioAnterior(const ListaRegistros &registros, Contribuinte &contribuinte);
    static void LerConjugeExercicioAnterior(const ListaRegistros &registros, Contribuinte &contribuinte);

    // ---- the incomes ("22" and "36" are the complete model's; the lists from legal entities, the
    // profits and the exempt and exclusive records are families of their own,
    // RegistrosRendimentosTXT.h). "22" gives the twelve
    // months of one side, or nothing when no month holds a value; "36" the CPFs of the dependants
    // whose incomes the dependants' months sum.
    static std::unique_ptr<ListaRegistros> GerarRegistrosRendPFExterior(DeclaracaoCompleta &declaracao,
                                                                        bool dependentes);
    static std::unique_ptr<ListaRegistros> GerarRegistrosCPFDependentesRendPF(DeclaracaoCompleta &declaracao);
    // Each record of that side goes to the month it names; a month outside 1 to 12 is refused.
    static void LerRendPFExterior(const ListaRegistros &registros, ColecaoRendimentosPF &colecao,
                                  bool dependentes);
    static std::vector<std::string> LerCPFDependentesRendPF(const ListaRegistros &registros);

    // ---- the variable-income demonstrative: "40" per month with operations or a loss still to carry,
    // "42" per month of the investment-fund worksheet with values, and the year's totals "41" and
    // "43", written only after months of their own. Only the months' typed values are read back, each
    // record into the month it names; a month outside 1 to 12 is refused.
    static std::unique_ptr<ListaRegistros> GerarRegistrosRendaVariavel(Declaracao &declaracao);
    static std::unique_ptr<ListaRegistros> GerarRegistroTotaisRendaVariavel(Declaracao &declaracao);
    static std::unique_ptr<ListaRegistros> GerarRegistrosRendaVariavelPlanilha(Declaracao &declaracao);
    static std::unique_ptr<ListaRegistros> GerarRegistroTotaisRendaVariavelPlanilha(Declaracao &declaracao);
    static void LerRendaVariavel(const ListaRegistros &registros, IIteratorRendaVariavel &meses);
    static void LerRendaVariavelPlanilha(const ListaRegistros &registros,
                                         IIteratorRendaVariavelPlanilha &meses);

    // ---- the rural activity's months "51" (Brasil only) and results "52", Brasil before Exterior;
    // its lists are families of their own (RegistrosAtividadeRuralTXT.h). The side travels as 0 or 1
    // in "IN_EXTERIOR"; a side or month outside its range is refused naming the record.
    static std::unique_ptr<ListaRegistros> GerarRegistrosResultadoAR(Declaracao &declaracao);
    static void LerReceitasDespesasAR(const ListaRegistros &registros, IIteratorReceitasDespesasAR &meses);
    // Only the typed values of that side; the rest is computed again.
    static void LerResultadoAR(const ListaRegistros &registros, ResultadoAR &resultado,
                               const IdDeclaracao &id, bool exterior);

    // ---- the totals: "19" and "20" of the complete model, "17" and "18" of the simplified one.
    // Snapshots of the model's computations; only the typed values of "19" and "17" are read back,
    // each in a step of its own, so one unreadable value does not lose the others.
    static std::unique_ptr<ListaRegistros> GerarRegistroComplementoCompleta(DeclaracaoCompleta &declaracao);
    static std::unique_ptr<ListaRegistros> GerarRegistroTotaisCompleta(DeclaracaoCompleta &declaracao);
    static std::unique_ptr<ListaRegistros> GerarRegistroTotaisCompleta(DeclaracaoCompleta &declaracao,
                                                                       const CalculosDaDeclaracao &calculos);
    static void LerComplementoCompleta(const ListaRegistros &registros, DeclaracaoCompleta &declaracao);
    static std::unique_ptr<ListaRegistros>
    GerarRegistroImpostoPagoSimplificada(DeclaracaoSimplificada &declaracao);
    static std::unique_ptr<ListaRegistros>
    GerarRegistroTotaisSimplificada(DeclaracaoSimplificada &declaracao);
    static std::unique_ptr<ListaRegistros>
    GerarRegistroTotaisSimplificada(DeclaracaoSimplificada &declaracao, const CalculosDaDeclaracao &calculos);
    static void LerImpostoPagoSimplificada(const ListaRegistros &registros,
                                           DeclaracaoSimplificada &declaracao);

    // ---- the receipt summary of the delivery file: "HR", "DR" with what the delivery receipt prints,
    // and "R9", whose hash the document fills in.
    static std::unique_ptr<ListaRegistros> GerarRegistrosRecibo(Declaracao &declaracao);
    static std::unique_ptr<ListaRegistros> GerarRegistrosRecibo(Declaracao &declaracao,
                                                                const CalculosDaDeclaracao &calculos);

    // The key of a current-year file, from the first of its header records. The CPF names the
    // declaration's folder, so only a valid CPF becomes a key, in both readers: anything else raises
    // the EInvalido of the CPF check.
    static IdDeclaracaoPtr LerIdDeclaracao(const ListaRegistros &registros);
    // The key of last year's file, from the first of its header records; never marked as delivered.
    static IdDeclaracaoPtr LerIdDeclaracaoExercicioAnterior(const ListaRegistros &registros);
    // Last year's receipt of a new declaration: the hash of last year's header, completed with its
    // check digits.
    static void LerReciboExercicioAnterior(const ListaRegistros &registros, Declaracao &declaracao);

    // The system's name in the tax authority's table ("Windows XP"), empty for a system outside it
    // and "SO não identificado" when the version is unknown. The header names the running system
    // (ProvedorSistemaOperacionalLocal).
    static std::string ObterNomeSistemaOperacional(const IProvedorSistemaOperacional &provedor);
    // Major and minor version side by side without padding (5.1 gives "51"); empty when unknown.
    static std::string ObterVersaoSistemaOperacional(const IProvedorSistemaOperacional &provedor);

    // Receipts travel without their two check digits.
    static constexpr size_t TamanhoReciboSemDigitos = 10;
    // The declaration's taxpayer; EInvalido when it has none.
    static Contribuinte &ObterContribuinte(Declaracao &declaracao);

private:
    static std::unique_ptr<ListaRegistros> ListaCom(std::unique_ptr<TRegistroTXT> registro);
    // The row of the month a record names; a month the collection does not hold is refused.
    template<class T>
    static T &MesDoRegistro(const TRegistroTXT &registro, const IIteradorMeses<T> &meses, int mes);
    static const TRegistroTXT &PrimeiroRegistro(const ListaRegistros &registros);
};

template<class T>
T &FabricaDeclaracaoCentralTXT::MesDoRegistro(const TRegistroTXT &registro, const IIteradorMeses<T> &meses,
                                              int mes)
{
    T *encontrado = meses.BuscarPorMes(mes);
    if (!encontrado)
        throw EInvalido("Mês " + std::to_string(mes) + " ausente da declaração no registro "
                        + registro.GetCodigo() + ".");
    return *encontrado;
}

} // namespace zirk
