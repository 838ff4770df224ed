#pragma once

#include "model/common/IdDeclaracao.h"
#include "model/declaration/Alimentando.h"
#include "model/declaration/Bem.h"
#include "model/declaration/Dependente.h"
#include "model/declaration/Divida.h"
#include "model/declaration/Eleicao.h"
#include "model/declaration/IteradorItens.h"
#include "model/declaration/Pagamento.h"
#include "model/declaration/RendLucrosDividendos.h"
#include "model/declaration/RendPJ.h"
#include "model/rural/BemAR.h"
#include "model/rural/DividaAR.h"
#include "model/rural/IIteratorReceitasDespesasAR.h"
#include "model/rural/IdentificacaoAR.h"
#include "model/rural/RebanhoAR.h"
#include "model/rural/ReceitaDespesaExteriorAR.h"
#include "model/variableincome/FamiliaRendaVariavel.h"
#include "model/variableincome/FamiliaRendaVariavelPlanilha.h"
#include "textformat/CampoTXT.h"
#include "textformat/DadosCabecalho.h"
#include "textformat/IProvedorSistemaOperacional.h"
#include "textformat/TRegistroZirkTXT.h"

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

    // ---- the incomes. The holder's from legal entities are "21" in the complete model and "31" in
    // the simplified one; the dependants' "32" are written even when empty. "22" gives the twelve
    // months of one side, or nothing when no month holds a value; "36" the CPFs of the dependants
    // whose incomes the dependants' months sum. "22" to "24" and "36" are the complete model's.
    static std::unique_ptr<ListaRegistros> GerarRegistrosRendPJTitular(Declaracao &declaracao);
    static std::unique_ptr<ListaRegistros> GerarRegistrosRendPJDependentes(Declaracao &declaracao);
    static std::unique_ptr<ListaRegistros> GerarRegistrosRendPFExterior(DeclaracaoCompleta &declaracao,
                                                                        bool dependentes);
    static std::unique_ptr<ListaRegistros> GerarRegistrosCPFDependentesRendPF(DeclaracaoCompleta &declaracao);
    static std::unique_ptr<ListaRegistros> GerarRegistroIsentos(DeclaracaoCompleta &declaracao);
    static std::unique_ptr<ListaRegistros> GerarRegistroExclusivos(DeclaracaoCompleta &declaracao);
    static std::unique_ptr<ListaRegistros> GerarRegistrosLucrosDividendos(Declaracao &declaracao);
    static ItensLidos<RendPJ> LerRendPJTitular(const ListaRegistros &registros);
    static ItensLidos<RendPJ> LerRendPJTitularSimplificada(const ListaRegistros &registros);
    static ItensLidos<RendPJ> LerRendPJDependentes(const ListaRegistros &registros);
    // Each record of that side goes to the month it names; a month outside 1 to 12 is refused.
    static void LerRendPFExterior(const ListaRegistros &registros, ColecaoRendimentosPF &colecao,
                                  bool dependentes);
    static std::vector<std::string> LerCPFDependentesRendPF(const ListaRegistros &registros);
    // The typed values of the first record; the computed ones are the model's to compute again.
    static void LerIsentos(const ListaRegistros &registros, RendIsentosNaoTributaveis &isentos);
    static void LerExclusivos(const ListaRegistros &registros, RendTribExclusiva &exclusiva);
    static ItensLidos<RendLucrosDividendos> LerLucrosDividendos(const ListaRegistros &registros);

    // ---- the dependants ("25"), the alimony beneficiaries ("35", complete model), the payments
    // ("26", complete model, in ascending code) and the electoral donations ("34"). The simplified
    // model's dependants go only to the backup copy. A key outside the keys a list hands out is
    // refused when read.
    static std::unique_ptr<ListaRegistros> GerarRegistrosDependentes(Declaracao &declaracao);
    static std::unique_ptr<ListaRegistros> GerarRegistrosDependentesSimplificada(Declaracao &declaracao);
    static std::unique_ptr<ListaRegistros> GerarRegistrosAlimentandos(DeclaracaoCompleta &declaracao);
    static std::unique_ptr<ListaRegistros> GerarRegistrosPagamentos(DeclaracaoCompleta &declaracao);
    static std::unique_ptr<ListaRegistros> GerarRegistrosDoacoes(Declaracao &declaracao);
    static ItensLidos<Dependente> LerDependentes(const ListaRegistros &registros);
    static ItensLidos<Dependente> LerDependentesSimplificada(const ListaRegistros &registros);
    // Last year's dependants, numbered anew from 1; into a complete declaration without their
    // relation code.
    static ItensLidos<Dependente> LerDependentesExercicioAnterior(const ListaRegistros &registros);
    static ItensLidos<Dependente> LerDependentesExercicioAnteriorCompleta(const ListaRegistros &registros);
    static ItensLidos<Alimentando> LerAlimentandos(const ListaRegistros &registros);
    static ItensLidos<Pagamento> LerPagamentos(const ListaRegistros &registros);
    static ItensLidos<Eleicao> LerDoacoes(const ListaRegistros &registros);

    // ---- the assets ("27") and debts ("28"), in the order of entry. Last year's readers take only
    // what was still held or owed at the end of last year, its closing value as this year's opening.
    static std::unique_ptr<ListaRegistros> GerarRegistrosBens(Declaracao &declaracao);
    static std::unique_ptr<ListaRegistros> GerarRegistrosDividas(Declaracao &declaracao);
    static ItensLidos<Bem> LerBens(const ListaRegistros &registros);
    static ItensLidos<Bem> LerBensExercicioAnterior(const ListaRegistros &registros);
    static ItensLidos<Divida> LerDividas(const ListaRegistros &registros);
    static ItensLidos<Divida> LerDividasExercicioAnterior(const ListaRegistros &registros);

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

    // ---- the rural activity, Brasil before Exterior in each family: properties "50", the Brazilian
    // months "51", the results "52", herds "53", assets "54", debts "55" and the countries abroad
    // "56". The side travels as 0 or 1 in "IN_EXTERIOR" and comes back as the set's name; a side,
    // month or species outside its range is refused naming the record.
    static std::unique_ptr<ListaRegistros> GerarRegistrosIdentificacaoAR(Declaracao &declaracao);
    static std::unique_ptr<ListaRegistros> GerarRegistrosReceitasDespesasAR(Declaracao &declaracao);
    static std::unique_ptr<ListaRegistros> GerarRegistrosResultadoAR(Declaracao &declaracao);
    static std::unique_ptr<ListaRegistros> GerarRegistrosRebanhoAR(Declaracao &declaracao);
    static std::unique_ptr<ListaRegistros> GerarRegistrosBensAR(Declaracao &declaracao);
    static std::unique_ptr<ListaRegistros> GerarRegistrosDividasAR(Declaracao &declaracao);
    static std::unique_ptr<ListaRegistros> GerarRegistrosReceitasDespesasExteriorAR(Declaracao &declaracao);
    static ItensLidos<IdentificacaoAR> LerIdentificacaoAR(const ListaRegistros &registros, bool exterior);
    static void LerReceitasDespesasAR(const ListaRegistros &registros, IIteratorReceitasDespesasAR &meses);
    // Only the typed values of that side; the rest is computed again.
    static void LerResultadoAR(const ListaRegistros &registros, ResultadoAR &resultado,
                               const IdDeclaracao &id, bool exterior);
    // The herds read, each for the declaration's herd of its species.
    static ItensLidos<RebanhoAR> LerRebanhoAR(const ListaRegistros &registros, bool exterior);
    static ItensLidos<BemAR> LerBensAR(const ListaRegistros &registros, bool exterior);
    static ItensLidos<DividaAR> LerDividasAR(const ListaRegistros &registros, bool exterior);
    static ItensLidos<ReceitaDespesaExteriorAR>
    LerReceitasDespesasExteriorAR(const ListaRegistros &registros);
    // What a new declaration takes over from last year's file: the properties, the herds that ended
    // with heads (last year's closing stock as the opening one), the assets without value and the
    // debts still open, with their description alone.
    static ItensLidos<IdentificacaoAR> LerIdentificacaoARExercicioAnterior(const ListaRegistros &registros,
                                                                           bool exterior);
    static ItensLidos<RebanhoAR> LerRebanhoARExercicioAnterior(const ListaRegistros &registros,
                                                               bool exterior);
    static ItensLidos<BemAR> LerBensARExercicioAnterior(const ListaRegistros &registros, bool exterior);
    static ItensLidos<DividaAR> LerDividasARExercicioAnterior(const ListaRegistros &registros, bool exterior);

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
    // One record per item, in the iterator's order, each filled through the table.
    template<class T>
    static std::unique_ptr<ListaRegistros>
    GerarRegistrosPorItem(Declaracao &declaracao, const std::string &codigo, const CamposTXT<T> &campos,
                          const IIteradorItens<T> &itens, bool opcional = true);
    // The records of both sides' lists, Brasil first, each marked with its side.
    template<class T, class Recuperar>
    static std::unique_ptr<ListaRegistros>
    GerarRegistrosDosLados(Declaracao &declaracao, const std::string &codigo, const CamposTXT<T> &campos,
                           Recuperar recuperar);
    // The row of the month a record names; a month the collection does not hold is refused.
    template<class T>
    static T &MesDoRegistro(const TRegistroTXT &registro, const IIteradorMeses<T> &meses, int mes);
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

template<class T>
std::unique_ptr<ListaRegistros>
FabricaDeclaracaoCentralTXT::GerarRegistrosPorItem(Declaracao &declaracao, const std::string &codigo,
                                                   const CamposTXT<T> &campos, const IIteradorItens<T> &itens,
                                                   bool opcional)
{
    auto registros = std::make_unique<ListaRegistros>();
    for (int i = 0; i < itens.Quantidade(); ++i) {
        auto registro = CriarRegistroDaDeclaracao(declaracao, codigo, opcional);
        GravarCampos(*registro, campos, *itens.GetItem(i));
        registros->Adicionar(std::move(registro));
    }
    return registros;
}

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
