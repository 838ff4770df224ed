#pragma once

#include "model/common/IdDeclaracao.h"
#include "textformat/DadosCabecalho.h"
#include "textformat/IProvedorSistemaOperacional.h"
#include "textformat/TRegistroZirkTXT.h"

#include <memory>
#include <string>

namespace zirk {

class Contribuinte;
class Declaracao;
class DeclaracaoCompleta;
class DeclaracaoSimplificada;
class Inventariante;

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
    // document puts it there once the other lines are known.
    static std::unique_ptr<ListaRegistros> GerarHeader(Declaracao &declaracao);
    static std::unique_ptr<ListaRegistros> GerarHeader(const DadosCabecalho &dados);

    // ---- the declarant ("16"), the spouse ("29") and the estate's executor ("30")
    // Runs the quota computation first, so a declaration with tax to refund writes no quotas.
    static std::unique_ptr<ListaRegistros> GerarRegistroContribuinte(Declaracao &declaracao);
    // An optional record: a spouse with nothing informed leaves no line.
    static std::unique_ptr<ListaRegistros> GerarRegistroConjuge(Declaracao &declaracao);
    // Empty when the executor has no name, address or CPF; otherwise one optional record.
    static std::unique_ptr<ListaRegistros> GerarRegistroInventariante(Declaracao &declaracao);

    // Readers of a current-year file; each reads the first record of the list. A list without a
    // "16" is no declaration file; the spouse and the executor are optional.
    static void LerContribuinte(const ListaRegistros &registros, Contribuinte &contribuinte);
    static void LerDadosDeclaracao(const ListaRegistros &registros, Declaracao &declaracao);
    static void LerInformacoesBancarias(const ListaRegistros &registros, Declaracao &declaracao);
    static void LerConjuge(const ListaRegistros &registros, Contribuinte &contribuinte);
    static void LerInventariante(const ListaRegistros &registros, Inventariante &inventariante);
    // What a new declaration takes over from last year's file: the declarant, the spouse's CPF
    // alone, the executor.
    static void LerContribuinteExercicioAnterior(const ListaRegistros &registros, Contribuinte &contribuinte);
    static void LerConjugeExercicioAnterior(const ListaRegistros &registros, Contribuinte &contribuinte);
    static void LerInventarianteExercicioAnterior(const ListaRegistros &registros,
                                                  Inventariante &inventariante);

    // ---- the totals: "19" and "20" of the complete model, "17" and "18" of the simplified one.
    // Snapshots of the model's computations; only the typed values of "19" and "17" are read back,
    // each in a step of its own, so one unreadable value does not lose the others.
    static std::unique_ptr<ListaRegistros> GerarRegistroComplementoCompleta(DeclaracaoCompleta &declaracao);
    static std::unique_ptr<ListaRegistros> GerarRegistroTotaisCompleta(DeclaracaoCompleta &declaracao);
    static void LerComplementoCompleta(const ListaRegistros &registros, DeclaracaoCompleta &declaracao);
    static std::unique_ptr<ListaRegistros>
    GerarRegistroImpostoPagoSimplificada(DeclaracaoSimplificada &declaracao);
    static std::unique_ptr<ListaRegistros>
    GerarRegistroTotaisSimplificada(DeclaracaoSimplificada &declaracao);
    static void LerImpostoPagoSimplificada(const ListaRegistros &registros,
                                           DeclaracaoSimplificada &declaracao);

    // ---- the receipt summary of the delivery file: "HR", "DR" with what the delivery receipt prints,
    // and "R9", whose hash the document fills in.
    static std::unique_ptr<ListaRegistros> GerarRegistrosRecibo(Declaracao &declaracao);

    // The key of a current-year file, from the first of its header records. The CPF names the
    // declaration's folder, so only a valid CPF becomes a key, in both readers: anything else raises
    // the EInvalido of the CPF check.
    static IdDeclaracaoPtr LerIdDeclaracao(const ListaRegistros &registros);
    // The key of last year's file, from the first of its header records; never marked as delivered.
    static IdDeclaracaoPtr LerIdDeclaracaoExercicioAnterior(const ListaRegistros &registros);
    // Last year's receipt of a new declaration: the hash of last year's header, completed with its
    // check digits.
    static void LerReciboExercicioAnterior(const ListaRegistros &registros, Declaracao &declaracao);

    // The running system's name in the tax authority's table ("Windows XP"), empty for a system
    // outside it and "SO não identificado" when the version is unknown.
    static std::string ObterNomeSistemaOperacional();
    // Major and minor version side by side without padding (5.1 gives "51"); empty when unknown.
    static std::string ObterVersaoSistemaOperacional();
    // Where both come from; nullptr gives back the running system's own.
    static void
    DefinirProvedorSistemaOperacional(std::shared_ptr<const IProvedorSistemaOperacional> provedor);

private:
    // Receipts travel without their two check digits.
    static constexpr size_t TamanhoReciboSemDigitos = 10;

    // A record of the declaration file whose frame names the declarant.
    static std::unique_ptr<TRegistroZirkTXT>
    CriarRegistroDaDeclaracao(Declaracao &declaracao, const std::string &codigo, bool opcional = false);
    static std::unique_ptr<ListaRegistros> ListaCom(std::unique_ptr<TRegistroTXT> registro);
    static Contribuinte &ObterContribuinte(Declaracao &declaracao);
    static DadosCabecalho LerDadosCabecalho(Declaracao &declaracao);
    // What only the complete or the simplified model computes.
    static void LerDadosDoModelo(Declaracao &declaracao, DadosCabecalho &dados);
    static void PreencherIdentificacao(TRegistroTXT &cabecalho, const DadosCabecalho &dados);
    static void PreencherSituacao(TRegistroTXT &cabecalho, const DadosCabecalho &dados);
    static void PreencherClassificacoes(TRegistroTXT &cabecalho, const DadosCabecalho &dados);
    static const TRegistroTXT &PrimeiroRegistro(const ListaRegistros &registros);
    static IdDeclaracaoPtr CriarId(const TRegistroTXT &cabecalho);
};

} // namespace zirk
