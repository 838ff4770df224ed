// The rural-activity demonstrative of the declaration file, Brasil before Exterior in each family:
// explored properties ("50"), the Brazilian months ("51"), the result ("52"), herds ("53"), rural
// assets ("54") and debts ("55"), and revenue and expenses abroad by country ("56"); and what a new
// declaration takes over of them from last year's file.

#include "textformat/FabricaDeclaracaoCentralTXT.h"

#include "model/common/Texto.h"
#include "model/declaration/Declaracao.h"
#include "model/rural/AtividadeRural.h"
#include "model/rural/IIteratorRebanhoAR.h"
#include "model/rural/IIteratorReceitasDespesasExteriorAR.h"
#include "model/rural/ResultadoAR.h"

namespace zirk {

namespace {

// Turns the rural-activity data of a declaration into text records and back. One field table per
// record family binds columns to getters and setters, and the writer and readers of that family
// share it. Families kept by side are written by walking Lados and stamping IN_EXTERIOR on the
// records; their readers take one side per call and pick its records by that column. Months and
// revenue by country have no side, so they skip both steps. The ExercicioAnterior readers use the
// same tables but name the columns to carry over, so a new column stays behind until it is listed
// there too.
const std::string CodigoIdentificacao = "50";
const std::string CodigoReceitasDespesas = "51";
const std::string CodigoResultado = "52";
const std::string CodigoRebanho = "53";
const std::string CodigoBem = "54";
const std::string CodigoDivida = "55";
const std::string CodigoReceitasExterior = "56";
// This column is in none of the field tables: MarcarLado and GerarRegistrosResultadoAR write it,
// and LadoDoRegistro reads it. A family that gains a side has to use them explicitly.
const std::string CampoLado = "IN_EXTERIOR";
constexpr int PrimeiroMes = 1;
constexpr int UltimoMes = 12;
constexpr int PrimeiraEspecie = 1;
// The value is itself the "exterior" flag passed around below. False is visited first, and that
// order alone puts the Brasil records ahead in the output.
constexpr bool Lados[] = {false, true};

// Built once, on the first call, and handed out by reference, like the other tables here.
// LerIdentificacaoARExercicioAnterior picks columns by these names as text, so a column renamed
// here must be renamed there as well.
const CamposTXT<IdentificacaoAR> &CamposIdentificacao()
{
    using C = CampoTXT<IdentificacaoAR>;
    using I = IdentificacaoAR;
    static const CamposTXT<I> campos {
        C::Texto("CD_ATIV", &I::GetCodigo, &I::SetCodigo),
        C::Texto("NM_IMOVEL", &I::GetNomeImovel, &I::SetNomeImovel),
        C::Texto("NM_LOCAL", &I::GetLocalizacaoImovel, &I::SetLocalizacaoImovel),
        C::Valor("QT_AREA", &I::GetArea, &I::SetArea),
        C::Valor("PC_PARTIC", &I::GetParticipacao, &I::SetParticipacao),
        C::Texto("CD_EXPLOR", &I::GetCondicaoExploracao, &I::SetCondicaoExploracao),
        C::Texto("NR_INCRA", &I::GetNumeroDVN, &I::SetNumeroDVN),
    };
    return campos;
}

// NR_MES carries the limits 1 to 12 and is also read by itself in LerReceitasDespesasAR, to find
// the month the other two values belong to.
const CamposTXT<ReceitaDespesaAR> &CamposReceitasDespesas()
{
    using C = CampoTXT<ReceitaDespesaAR>;
    using R = ReceitaDespesaAR;
    static const CamposTXT<R> campos {
        C::Inteiro("NR_MES", &R::GetMes, &R::SetMes, PrimeiroMes, UltimoMes),
        C::Valor("VR_DESP", &R::GetDespesaCusteioInvestimento, &R::SetDespesaCusteioInvestimento),
        C::Valor("VR_REC", &R::GetReceitaBrutaMensal, &R::SetReceitaBrutaMensal),
    };
    return campos;
}

// One side's result as its record sees it: the typed values and the computation of that side.
struct LadoResultado
{
    // Borrowed, not owned. The field functions below follow it without a null check, so it must be
    // set before the struct reaches GravarCampos or LerCampos.
    ResultadoAR *resultado = nullptr;
    // Borrowed as well. The computed columns dereference it, so the default null is only a
    // starting state.
    const IdDeclaracao *id = nullptr;
    bool exterior = false;
};

// Wraps a ResultadoAR member function that needs the declaration's id and the side, which a plain
// getter could not receive. No setter is handed over, so a value found in the file has no way into
// the result.
template<class Calculo> CampoTXT<LadoResultado> CalculadoNoLado(const char *nome, Calculo calculo)
{
    return CampoTXT<LadoResultado>::Calculado(
        nome, [calculo](const LadoResultado &l) { return (l.resultado->*calculo)(*l.id, l.exterior); });
}

// Counterpart of CalculadoNoLado for typed values: get and set are plain ResultadoAR members that
// take no id or side, because the object already belongs to one side.
template<class G, class S> CampoTXT<LadoResultado> DigitadoNoLado(const char *nome, G get, S set)
{
    return CampoTXT<LadoResultado>::Valor(
        nome, [get](const LadoResultado &l) { return (l.resultado->*get)(); },
        [set](LadoResultado &l, double valor) { (l.resultado->*set)(valor); });
}

// The totals of revenue and expense are the months of Brasil; abroad they stay 0.
template<class Calculo> CampoTXT<LadoResultado> SoNoBrasil(const char *nome, Calculo calculo)
{
    return CampoTXT<LadoResultado>::Calculado(nome, [calculo](const LadoResultado &l) {
        // The side is tested before the call, so for Exterior the computation does not run at all.
        return l.exterior ? 0.0 : (l.resultado->*calculo)(*l.id, l.exterior);
    });
}

// Bound to LadoResultado instead of ResultadoAR because most columns are computations over an id
// and a side. Four columns have setters and can be restored by LerResultadoAR: VR_PREJEXERCANT,
// VR_OPCAO, VR_RECVENDAFUTURA and VR_ADIANT. The others are computed again from the model, so what
// the file says in them does not change the result.
const CamposTXT<LadoResultado> &CamposResultado()
{
    using R = ResultadoAR;
    static const CamposTXT<LadoResultado> campos {
        SoNoBrasil("VR_RECTOTAL", &R::CalcularReceitaTotal),
        SoNoBrasil("VR_DESPTOTAL", &R::CalcularDespesaTotal),
        CalculadoNoLado("VR_RES1REAL", &R::CalcularResultadoI),
        DigitadoNoLado("VR_PREJEXERCANT", &R::GetPrejuizoExercicioAnterior, &R::SetPrejuizoExercicioAnterior),
        CalculadoNoLado("VR_RESAPOS", &R::CalcularResultadoAposCompensacao),
        // Written as computed, read back as the value the set Exterior types.
        CampoTXT<LadoResultado>::Valor(
            "VR_OPCAO",
            [](const LadoResultado &l) { return l.resultado->CalcularOpcaoArbitramento(*l.id, l.exterior); },
            [](LadoResultado &l, double valor) { l.resultado->SetOpcaoArbitramento(valor); }),
        CalculadoNoLado("VR_RESTRIB", &R::CalcularResultadoTributavel),
        CalculadoNoLado("VR_PREJUIZO", &R::CalcularPrejuizoACompensar),
        DigitadoNoLado("VR_RECVENDAFUTURA", &R::GetReceitaRecebidaAnoAtualVendaEntregaFutura,
                       &R::SetReceitaRecebidaAnoAtualVendaEntregaFutura),
        DigitadoNoLado("VR_ADIANT", &R::GetValorAdiantamentoAteAnoAnterior,
                       &R::SetValorAdiantamentoAteAnoAnterior),
        CalculadoNoLado("VR_RESNAOTRIBAR", &R::CalcularResultadoNaoTributavel),
        CampoTXT<LadoResultado>::Calculado(
            "VR_RES1DOLAR",
            [](const LadoResultado &l) { return l.resultado->CalcularResultadoIDolar(*l.id); }),
    };
    return campos;
}

// CD_ESPEC is limited to 1 up to RebanhoAR::QuantidadeEspecies. QT_ESTFINAL is computed and has no
// setter, which is why last year's reader fetches that column with Decimal instead of through this
// table.
const CamposTXT<RebanhoAR> &CamposRebanho()
{
    using C = CampoTXT<RebanhoAR>;
    using R = RebanhoAR;
    static const CamposTXT<R> campos {
        C::Inteiro("CD_ESPEC", &R::GetCodigo, &R::SetCodigo, PrimeiraEspecie, RebanhoAR::QuantidadeEspecies),
        C::Valor("QT_INIC", &R::GetEstoqueInicial, &R::SetEstoqueInicial),
        C::Valor("QT_COMPRA", &R::GetAquisicoes, &R::SetAquisicoes),
        C::Valor("QT_NASCIM ", &R::GetNascidos, &R::SetNascidos),
        C::Valor("QT_PERDA", &R::GetConsumosPerdas, &R::SetConsumosPerdas),
        C::Valor("QT_VENDA", &R::GetVendas, &R::SetVendas),
        C::Calculado("QT_ESTFINAL", &R::GetEstoqueFinal),
    };
    return campos;
}

// A rural asset without a code leaves the code's columns blank.
const CamposTXT<BemAR> &CamposBem()
{
    using C = CampoTXT<BemAR>;
    // LerBensARExercicioAnterior names three of these four columns and leaves out VR_BEM. A column
    // added here is therefore not carried into a new declaration unless it is added to that list.
    static const CamposTXT<BemAR> campos {
        C::Texto("TX_BEM", &BemAR::GetDiscriminacao, &BemAR::SetDiscriminacao),
        C::NumeroOpcional("CD_BEMAR", &BemAR::GetCodigo, &BemAR::SetCodigo),
        C::Valor("VR_BEM", &BemAR::GetValorAnoAtual, &BemAR::SetValorAnoAtual),
        C::Inteiro("CD_PAIS", &BemAR::GetPaisBem, &BemAR::SetPaisBem),
    };
    return campos;
}

// VR_DIVATU and VR_DIVPAG have a second use: LerDividasARExercicioAnterior compares them to decide
// whether a debt is still open.
const CamposTXT<DividaAR> &CamposDivida()
{
    using C = CampoTXT<DividaAR>;
    using D = DividaAR;
    static const CamposTXT<D> campos {
        C::Texto("TX_DIVIDA", &D::GetDiscriminacao, &D::SetDiscriminacao),
        C::Valor("VR_DIVATE", &D::GetContraidaAnoAnterior, &D::SetContraidaAnoAnterior),
        C::Valor("VR_DIVATU", &D::GetContraidaAnoAtual, &D::SetContraidaAnoAtual),
        C::Valor("VR_DIVPAG", &D::GetPagaAnoAtual, &D::SetPagaAnoAtual),
    };
    return campos;
}

// RESORIGINAL has only a getter and is written as computed, while RESDOLAR is stored in the entity
// and comes back from the file.
const CamposTXT<ReceitaDespesaExteriorAR> &CamposReceitasExterior()
{
    using C = CampoTXT<ReceitaDespesaExteriorAR>;
    using R = ReceitaDespesaExteriorAR;
    static const CamposTXT<R> campos {
        C::Inteiro("CD_PAIS", &R::GetCodigoPais, &R::SetCodigoPais),
        C::Valor("RECEITABRUTA", &R::GetReceitaBrutaTotal, &R::SetReceitaBrutaTotal),
        C::Valor("DESPCUSTEIO", &R::GetDespesaCusteioInvestimento, &R::SetDespesaCusteioInvestimento),
        C::Calculado("RESORIGINAL", &R::GetResultadoIOriginal),
        C::Valor("RESDOLAR", &R::GetResultadoDolar, &R::SetResultadoDolar),
    };
    return campos;
}

// The side a record names: "0" Brasil, "1" Exterior; anything else is no side and is refused.
bool LadoDoRegistro(const TRegistroTXT &registro)
{
    // A blank column is neither "0" nor "1", so it throws too; it does not fall back to Brasil.
    // The message quotes the trimmed text, the column and the record code.
    const std::string lado = Texto::Aparar(registro.ObterCampo(CampoLado).GetConteudo());
    if (lado != "0" && lado != "1")
        throw EInvalido("Valor " + lado + " fora da faixa no campo " + CampoLado + " do registro "
                        + registro.GetCodigo() + ".");
    return lado == "1";
}

// The side of an entity is its set's name, whatever text the file gave it.
template<class T> auto NoLado(bool exterior)
{
    // A factory for the item readers: it makes an empty entity with its country already set, and
    // the field table fills in the rest. The record is ignored on purpose. The side is captured by
    // value, so the function stays valid after NoLado returns.
    return [exterior](const TRegistroTXT &) {
        auto item = std::make_unique<T>();
        item->SetPais(AtividadeRural::Pais(exterior));
        return item;
    };
}

// Makes the filter that goes with NoLado. Both must get the same flag, or records of one side
// would become entities of the other.
auto DoLado(bool exterior)
{
    // An invalid side is not simply filtered out: LadoDoRegistro throws through this function,
    // whichever side was asked for.
    return [exterior](const TRegistroTXT &registro) {
        return LadoDoRegistro(registro) == exterior;
    };
}

template<class Condicao> auto DoLadoSe(bool exterior, Condicao condicao)
{
    // The side is checked first and && stops there, so the condition looks at amounts only in
    // records of the wanted side. An unreadable amount on the other side does not disturb this
    // one.
    return [exterior, condicao](const TRegistroTXT &registro) {
        return LadoDoRegistro(registro) == exterior && condicao(registro);
    };
}

// Stamps the whole list it is given, overwriting what the column held, so the list must hold
// records of one side only.
void MarcarLado(ListaRegistros &registros, bool exterior)
{
    for (TRegistroTXT *registro : registros.Itens())
        registro->ObterCampo(CampoLado).SetConteudoInteiro(exterior ? 1 : 0);
}

// Moves the records from one list to the end of the other, keeping their order: [a] joined with
// [b, c] gives [a, b, c]. The source is taken over by the call and destroyed when it ends.
void Juntar(ListaRegistros &destino, std::unique_ptr<ListaRegistros> origem)
{
    // Itens() is asked again on each turn because Retirar changes the list; an iterator kept
    // across turns could be left dangling.
    while (!origem->Vazia())
        destino.Adicionar(origem->Retirar(origem->Itens().front()));
}

// Reads an amount straight from the record, without a field table or an entity. The carry-over
// rules need this for columns they test but do not load.
double Decimal(const TRegistroTXT &registro, const char *campo)
{
    return registro.ObterCampo(campo).GetConteudoDecimal();
}

} // namespace

// Common path of the families kept by side. Recuperar receives the side flag and its result is
// dereferenced unchecked, so it must not return null. If it returns an owning pointer, that
// temporary lives until GerarRegistrosPorItem has returned.
template<class T, class Recuperar>
std::unique_ptr<ListaRegistros>
FabricaDeclaracaoCentralTXT::GerarRegistrosDosLados(Declaracao &declaracao, const std::string &codigo,
                                                    const CamposTXT<T> &campos, Recuperar recuperar)
{
    auto registros = std::make_unique<ListaRegistros>();
    for (const bool exterior : Lados) {
        auto lado = GerarRegistrosPorItem(declaracao, codigo, campos, *recuperar(exterior));
        // Must come before Juntar. Stamping the joined list would mark it whole: with two Brasil
        // records and one Exterior record, the second turn would change the first two from 0 to 1.
        MarcarLado(*lado, exterior);
        Juntar(*registros, std::move(lado));
    }
    return registros;
}

std::unique_ptr<ListaRegistros>
FabricaDeclaracaoCentralTXT::GerarRegistrosIdentificacaoAR(Declaracao &declaracao)
{
    return GerarRegistrosDosLados(declaracao, CodigoIdentificacao, CamposIdentificacao(), [&](bool exterior) {
        return declaracao.RecuperarIdentificacoesAR(exterior);
    });
}

// Months have no side, so the records are generated directly and IN_EXTERIOR is not stamped.
std::unique_ptr<ListaRegistros>
FabricaDeclaracaoCentralTXT::GerarRegistrosReceitasDespesasAR(Declaracao &declaracao)
{
    return GerarRegistrosPorItem(declaracao, CodigoReceitasDespesas, CamposReceitasDespesas(),
                                 *declaracao.RecuperarReceitasDespesasAR());
}

// Writes one record per side, two in total, whether or not the side has any data. The result is a
// single object per side and not a list of items, so this repeats by hand what
// GerarRegistrosDosLados does for the others.
std::unique_ptr<ListaRegistros> FabricaDeclaracaoCentralTXT::GerarRegistrosResultadoAR(Declaracao &declaracao)
{
    auto registros = std::make_unique<ListaRegistros>();
    const IdDeclaracao &id = declaracao.GetIdDeclaracao();
    for (const bool exterior : Lados) {
        auto registro = CriarRegistroDaDeclaracao(declaracao, CodigoResultado, true);
        registro->ObterCampo(CampoLado).SetConteudoInteiro(exterior ? 1 : 0);
        // The temporary LadoResultado only points at the result and the id, so it is good for this
        // call and should not be stored.
        GravarCampos(*registro, CamposResultado(),
                     LadoResultado {declaracao.RecuperarResultadoAR(exterior), &id, exterior});
        registros->Adicionar(std::move(registro));
    }
    return registros;
}

std::unique_ptr<ListaRegistros> FabricaDeclaracaoCentralTXT::GerarRegistrosRebanhoAR(Declaracao &declaracao)
{
    return GerarRegistrosDosLados(declaracao, CodigoRebanho, CamposRebanho(),
                                  [&](bool exterior) { return declaracao.RecuperarRebanhosAR(exterior); });
}

std::unique_ptr<ListaRegistros> FabricaDeclaracaoCentralTXT::GerarRegistrosBensAR(Declaracao &declaracao)
{
    return GerarRegistrosDosLados(declaracao, CodigoBem, CamposBem(),
                                  [&](bool exterior) { return declaracao.RecuperarBensAR(exterior); });
}

std::unique_ptr<ListaRegistros> FabricaDeclaracaoCentralTXT::GerarRegistrosDividasAR(Declaracao &declaracao)
{
    return GerarRegistrosDosLados(declaracao, CodigoDivida, CamposDivida(),
                                  [&](bool exterior) { return declaracao.RecuperarDividasAR(exterior); });
}

// The country code in each record tells the entries apart, so there is no loop over sides and no
// IN_EXTERIOR here.
std::unique_ptr<ListaRegistros>
FabricaDeclaracaoCentralTXT::GerarRegistrosReceitasDespesasExteriorAR(Declaracao &declaracao)
{
    return GerarRegistrosPorItem(declaracao, CodigoReceitasExterior, CamposReceitasExterior(),
                                 *declaracao.RecuperarReceitasDespesasExteriorAR());
}

// Gives one side per call, so both sides need two calls over the same list. DoLado picks the
// records, NoLado makes the entity with its country, and the table fills it.
ItensLidos<IdentificacaoAR> FabricaDeclaracaoCentralTXT::LerIdentificacaoAR(const ListaRegistros &registros,
                                                                            bool exterior)
{
    return LerItens(registros, CamposIdentificacao(), NoLado<IdentificacaoAR>(exterior), DoLado(exterior));
}

// A record of either side goes to its month: only Brasil has months.
void FabricaDeclaracaoCentralTXT::LerReceitasDespesasAR(const ListaRegistros &registros,
                                                        IIteratorReceitasDespesasAR &meses)
{
    for (const TRegistroTXT *registro : registros.Itens()) {
        // A throwaway object that receives only NR_MES. The month object to fill is not known
        // until that number has been read.
        ReceitaDespesaAR lido;
        LerCampos(*registro, CamposReceitasDespesas(), lido, {"NR_MES"});
        // The second reading goes into the month found in meses, not into lido. A record with
        // NR_MES 3 is first read for the 3 alone, then its month, expense and revenue are read
        // into the entry MesDoRegistro returns for 3.
        LerCampos(*registro, CamposReceitasDespesas(), MesDoRegistro(*registro, meses, lido.GetMes()));
    }
}

// Fills an existing result and creates none: with no record of the side, the object stays as it
// was. If two records name the same side, the later one overwrites the earlier.
void FabricaDeclaracaoCentralTXT::LerResultadoAR(const ListaRegistros &registros, ResultadoAR &resultado,
                                                 const IdDeclaracao &id, bool exterior)
{
    for (const TRegistroTXT *registro : registros.Itens()) {
        if (LadoDoRegistro(*registro) != exterior)
            continue;
        resultado.SetPais(AtividadeRural::Pais(exterior));
        // Points at the caller's objects, so the setters in CamposResultado write straight into
        // resultado.
        LadoResultado lado {&resultado, &id, exterior};
        LerCampos(*registro, CamposResultado(), lado);
    }
}

ItensLidos<RebanhoAR> FabricaDeclaracaoCentralTXT::LerRebanhoAR(const ListaRegistros &registros,
                                                                bool exterior)
{
    return LerItens(registros, CamposRebanho(), NoLado<RebanhoAR>(exterior), DoLado(exterior));
}

ItensLidos<BemAR> FabricaDeclaracaoCentralTXT::LerBensAR(const ListaRegistros &registros, bool exterior)
{
    return LerItens(registros, CamposBem(), NoLado<BemAR>(exterior), DoLado(exterior));
}

ItensLidos<DividaAR> FabricaDeclaracaoCentralTXT::LerDividasAR(const ListaRegistros &registros, bool exterior)
{
    return LerItens(registros, CamposDivida(), NoLado<DividaAR>(exterior), DoLado(exterior));
}

// The one item reader of this group without a side: no filter and no factory are passed, so the
// records are taken as they come.
ItensLidos<ReceitaDespesaExteriorAR>
FabricaDeclaracaoCentralTXT::LerReceitasDespesasExteriorAR(const ListaRegistros &registros)
{
    return LerItens(registros, CamposReceitasExterior());
}

// Last year's properties; an area or share that no longer reads is left to be typed again.
ItensLidos<IdentificacaoAR>
FabricaDeclaracaoCentralTXT::LerIdentificacaoARExercicioAnterior(const ListaRegistros &registros,
                                                                 bool exterior)
{
    ItensLidos<IdentificacaoAR> itens;
    for (const TRegistroTXT *registro : registros.Itens()) {
        if (LadoDoRegistro(*registro) != exterior)
            continue;
        // NoLado returns a function; the second pair of parentheses calls it on the record to get
        // the empty entity.
        auto item = NoLado<IdentificacaoAR>(exterior)(*registro);
        LerCampos(*registro, CamposIdentificacao(), *item, {"CD_ATIV", "NM_IMOVEL", "NM_LOCAL"});
        for (const char *campo : {"QT_AREA", "PC_PARTIC"}) {
            // Each column has its own try, so one failure does not cost the other: with an
            // unreadable QT_AREA, PC_PARTIC is still read and the property is still kept.
            try {
                LerCampos(*registro, CamposIdentificacao(), *item, {campo});
            } catch (const std::exception &) {
            }
        }
        // These two are outside the try. If one of them cannot be read, the exception leaves the
        // method and no list is returned.
        LerCampos(*registro, CamposIdentificacao(), *item, {"CD_EXPLOR", "NR_INCRA"});
        itens.push_back(std::move(item));
    }
    return itens;
}

// Last year's closing stock opens this year's herd; a herd that ended empty is not carried.
ItensLidos<RebanhoAR>
FabricaDeclaracaoCentralTXT::LerRebanhoARExercicioAnterior(const ListaRegistros &registros, bool exterior)
{
    ItensLidos<RebanhoAR> rebanhos;
    // Zero and negative stocks both fail this test. A record with QT_ESTFINAL 0 is dropped even if
    // it had purchases and sales during the year.
    const auto comEstoque = [](const TRegistroTXT &r) {
        return Decimal(r, "QT_ESTFINAL") > 0;
    };
    for (const TRegistroTXT *registro : registros.Itens()) {
        if (!DoLadoSe(exterior, comEstoque)(*registro))
            continue;
        auto rebanho = NoLado<RebanhoAR>(exterior)(*registro);
        // Only the species is loaded through the table. Last year's opening stock, purchases,
        // births, losses and sales are left out, so they do not count as movements of the new
        // year.
        LerCampos(*registro, CamposRebanho(), *rebanho, {"CD_ESPEC"});
        // A herd that closed at 40 opens at 40. The value is copied by hand because the table ties
        // QT_ESTFINAL to a computed getter and QT_INIC to the opening stock.
        rebanho->SetEstoqueInicial(Decimal(*registro, "QT_ESTFINAL"));
        rebanhos.push_back(std::move(rebanho));
    }
    return rebanhos;
}

// Last year's rural assets come without their value, to be typed for this year.
ItensLidos<BemAR> FabricaDeclaracaoCentralTXT::LerBensARExercicioAnterior(const ListaRegistros &registros,
                                                                          bool exterior)
{
    ItensLidos<BemAR> bens;
    for (const TRegistroTXT *registro : registros.Itens()) {
        if (LadoDoRegistro(*registro) != exterior)
            continue;
        auto bem = NoLado<BemAR>(exterior)(*registro);
        // VR_BEM is left out of the list, so the asset keeps the value a newly made BemAR has.
        LerCampos(*registro, CamposBem(), *bem, {"TX_BEM", "CD_BEMAR", "CD_PAIS"});
        bens.push_back(std::move(bem));
    }
    return bens;
}

// Only what was still owed at the end of last year, with its description alone.
ItensLidos<DividaAR>
FabricaDeclaracaoCentralTXT::LerDividasARExercicioAnterior(const ListaRegistros &registros, bool exterior)
{
    // Open means a positive debt not fully paid. With VR_DIVATU 1000, a VR_DIVPAG of 400 keeps it,
    // while 1000 drops it because the comparison is strict; a VR_DIVATU of 0 drops it whatever was
    // paid. VR_DIVATE plays no part.
    const auto emAberto = [](const TRegistroTXT &r) {
        const double divida = Decimal(r, "VR_DIVATU");
        return divida > 0 && Decimal(r, "VR_DIVPAG") < divida;
    };
    ItensLidos<DividaAR> dividas;
    for (const TRegistroTXT *registro : registros.Itens()) {
        if (!DoLadoSe(exterior, emAberto)(*registro))
            continue;
        auto divida = NoLado<DividaAR>(exterior)(*registro);
        // The amounts served only for the choice above. In the case of 1000 owed and 400 paid, the
        // remaining 600 is not set on the new debt.
        LerCampos(*registro, CamposDivida(), *divida, {"TX_DIVIDA"});
        dividas.push_back(std::move(divida));
    }
    return dividas;
}

} // namespace zirk
