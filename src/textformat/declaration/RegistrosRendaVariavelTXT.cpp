// The variable-income demonstrative of the declaration file: one "40" per month with operations or a
// loss still to carry, the year's totals "41", one "42" per month of the investment-fund worksheet
// and its totals "43".

#include "textformat/declaration/FabricaDeclaracaoCentralTXT.h"

#include "model/declaration/Declaracao.h"
#include "model/variableincome/CadastroRendaVariavel.h"
#include "model/variableincome/CadastroRendaVariavelPlanilha.h"
#include "model/variableincome/CalculoRendaVariavel.h"

#include <array>
#include <memory>
#include <vector>

namespace zirk {

namespace {

const std::string CodigoMes = "40";
const std::string CodigoTotais = "41";
const std::string CodigoMesFundos = "42";
const std::string CodigoTotaisFundos = "43";
constexpr int Janeiro = 1;
constexpr int Dezembro = 12;
// The rates of the two kinds of operation, in whole percent.
constexpr int AliquotaOpComuns = 15;
// Both rates are only written out in each month's record. The tax comes from CalculoRendaVariavel,
// so changing a rate here alters what the file states and not what is computed.
constexpr int AliquotaDayTrade = 20;

// One month as its record sees it: the month's own values and what the months' computation gives
// for it (the declaration's, made once for every month written, so that each chain from January is
// walked once).
struct MesRendaVariavel
{
    // Set only when writing. Reading leaves it null, so the reading side of a field must not go
    // through it.
    const CalculoRendaVariavel *calculo = nullptr;
    RendaVariavel *mes = nullptr;
    // Kept beside the month because reading learns the number first and finds the month by it;
    // until then mes is null.
    int numero = 0;
};

using M = MesRendaVariavel;
using CampoMes = CampoTXT<M>;
using Mercado = GanhosLiquidosPerdas::Mercado;
using Operacao = CalculoRendaVariavel::Operacao;

// The thirteen markets in the order of every record "40", by the suffix of their field.
constexpr std::array<std::pair<const char *, Mercado>, GanhosLiquidosPerdas::QuantidadeMercados> Mercados {{
    {"MV_ACOES", GanhosLiquidosPerdas::MercVistaAcoes},
    {"MV_OURO", GanhosLiquidosPerdas::MercVistaOuro},
    {"MV_OUROFORA", GanhosLiquidosPerdas::MercVistaOuroFora},
    {"MO_ACOES", GanhosLiquidosPerdas::MercOpcoesAcoes},
    {"MO_OURO", GanhosLiquidosPerdas::MercOpcoesOuro},
    {"MO_OUROFORA", GanhosLiquidosPerdas::MercOpcoesForaBolsa},
    {"MO_OUTROS", GanhosLiquidosPerdas::MercOpcoesOutros},
    {"MF_DOLAR", GanhosLiquidosPerdas::MercFuturoDolarEUA},
    {"MF_INDICES", GanhosLiquidosPerdas::MercFuturoIndices},
    {"MF_JUROS", GanhosLiquidosPerdas::MercFuturoJuros},
    {"MF_OUTROS", GanhosLiquidosPerdas::MercFuturoOutros},
    {"MV_ACOESOURO", GanhosLiquidosPerdas::MercTermoAcoesOuro},
    {"MV_OUTROS", GanhosLiquidosPerdas::MercTermoOutros},
}};

// Comuns and DayTrade give a modifiable reference even from a const M, since the const covers the
// pointer and not the month it points to. That lets one function serve both the getter and the
// setter of a market's field.
GanhosLiquidosPerdas &Comuns(const M &m)
{
    return m.mes->GetGCComuns();
}

GanhosLiquidosPerdas &DayTrade(const M &m)
{
    return m.mes->GetGCDayTrade();
}

// The thirteen fields of one kind of operation.
void AcrescentarMercados(CamposTXT<M> &campos, const char *prefixo,
                         GanhosLiquidosPerdas &(*operacao)(const M &))
{
    // Prefix and suffix make the field's name: COM_ with MV_ACOES gives COM_MV_ACOES, and DTR_
    // gives DTR_MV_ACOES. Mercados is sized by QuantidadeMercados, so a market counted there needs
    // its row in the table too: a missing row would leave a null suffix, which cannot be joined to
    // the prefix. The lambdas copy operacao and mercado because they outlive this loop.
    for (const auto &[sufixo, mercado] : Mercados) {
        const std::string nome = std::string(prefixo) + sufixo;
        campos.push_back(CampoMes::Valor(
            nome.c_str(), [operacao, mercado = mercado](const M &m) { return operacao(m).GetValor(mercado); },
            [operacao, mercado = mercado](M &m, double valor) { operacao(m).SetValor(mercado, valor); }));
    }
}

// A computation for the record's month, of one kind of operation or of both.
CampoMes CalculadoNoMes(const char *nome, double (CalculoRendaVariavel::*calculo)(int, Operacao) const,
                        Operacao operacao)
{
    // The field keeps a pointer to the member function and applies it to the computation found in
    // the record's M, so a table built once serves every declaration. With BaseCalculo and
    // DayTrade, the record of March calls BaseCalculo(3, DayTrade) on its own computation.
    return CampoMes::Calculado(
        nome, [calculo, operacao](const M &m) { return (m.calculo->*calculo)(m.numero, operacao); });
}

// The same mechanism for computations that take the month alone; leaving out the Operacao argument
// selects this overload.
CampoMes CalculadoNoMes(const char *nome, double (CalculoRendaVariavel::*calculo)(int) const)
{
    return CampoMes::Calculado(nome, [calculo](const M &m) { return (m.calculo->*calculo)(m.numero); });
}

bool EmJaneiro(const M &m)
{
    // Looks at the number held in M, so that must be filled in before the carried losses are read.
    // On a fresh M it is 0 and the answer is no.
    return m.numero == Janeiro;
}

// The months' typed values are read back; the results, bases, losses and taxes are the model's to
// compute again. The results carried from before are typed in January only: in the later months the
// file holds what the months before them left, which no month keeps.
const CamposTXT<M> &CamposMes()
{
    using C = CalculoRendaVariavel;
    // Built by a lambda because the market fields are added in loops, which an initializer list
    // cannot do. It runs once, on the first call, and the writer and the reader then share the
    // same table.
    static const CamposTXT<M> campos = [] {
        // The month number is the one field stored in M itself. The setters of all the others go
        // through m.mes, which is why the reader can take this field alone while mes is still
        // null.
        CamposTXT<M> c {
            CampoMes::Inteiro(
                "RV_MES", [](const M &m) { return m.numero; }, [](M &m, int valor) { m.numero = valor; },
                Janeiro, Dezembro),
        };
        // The same markets twice, told apart by prefix and accessor: 26 fields in all.
        AcrescentarMercados(c, "COM_", Comuns);
        AcrescentarMercados(c, "DTR_", DayTrade);
        c.insert(
            c.end(),
            {
                CampoMes::Valor(
                    "RV_VR_FONTE_DAYTRADEANTERIORJANEIRO",
                    [](const M &m) { return m.mes->GetIRFonteDayTradeAnteriorJaneiro(); },
                    [](M &m, double v) { m.mes->SetIRFonteDayTradeAnteriorJaneiro(v); }),
                CampoMes::Valor(
                    "RV_VR_FONTE_DAYTRADE", [](const M &m) { return m.mes->GetIRFonteDayTradeMes(); },
                    [](M &m, double v) { m.mes->SetIRFonteDayTradeMes(v); }),
                CampoMes::Valor(
                    "RV_VR_IMPOSTOPAGO", [](const M &m) { return m.mes->GetImpostoPago(); },
                    [](M &m, double v) { m.mes->SetImpostoPago(v); }),
                CampoMes::Valor(
                    "RV_VR_IMPRENDAFONTE", [](const M &m) { return m.mes->GetImpostoRendaFonteLei(); },
                    [](M &m, double v) { m.mes->SetImpostoRendaFonteLei(v); }),
                CampoMes::Valor(
                    "RV_VRRESULT_NEG_COMUM",
                    [](const M &m) { return m.calculo->ResultNegAteMesAnterior(m.numero, Operacao::Comuns); },
                    [](M &m, double v) { m.mes->SetResultNegAteMesAnteriorOpComuns(v); })
                    .LidoSe(EmJaneiro),
                CampoMes::Valor(
                    "RV_VRRESULT_NEG_DAYTR",
                    [](const M &m) {
                        // Writing and reading do not mirror each other here: the value comes from
                        // the computation but goes back to the month's own field. If a loss of 500
                        // is carried into February, February's record shows the 500, yet reading
                        // passes over it and the computation finds it again from January's values.
                        return m.calculo->ResultNegAteMesAnterior(m.numero, Operacao::DayTrade);
                    },
                    [](M &m, double v) { m.mes->SetResultNegAteMesAnteriorOpDayTrade(v); })
                    .LidoSe(EmJaneiro),
                CampoMes::Calculado("RV_VR_RESULTADO_MES_OPCOMUNS",
                                    [](const M &m) { return Comuns(m).CalcularTotal(); }),
                CampoMes::Calculado("RV_VR_RESULTADO_MES_DAYTRADE",
                                    [](const M &m) { return DayTrade(m).CalcularTotal(); }),
                CalculadoNoMes("RV_VR_BASECALCULOIMP_MES_OPCOMUNS", &C::BaseCalculo, Operacao::Comuns),
                CalculadoNoMes("RV_VR_BASECALCULOIMP_MES_DAYTRADE", &C::BaseCalculo, Operacao::DayTrade),
                CalculadoNoMes("RV_VR_PREJACOMPENSAR_MES_OPCOMUNS", &C::PrejuizoCompensar, Operacao::Comuns),
                CalculadoNoMes("RV_VR_PREJACOMPENSAR_MES_DAYTRADE", &C::PrejuizoCompensar,
                               Operacao::DayTrade),
                CampoMes::Inteiro("RV_ALIQUOTA_IMPOSTO_OPCOMUNS", [](const M &) { return AliquotaOpComuns; }),
                CampoMes::Inteiro("RV_ALIQUOTA_IMPOSTO_DAYTRADE", [](const M &) { return AliquotaDayTrade; }),
                CalculadoNoMes("RV_IMPOSTODEVIDO_MES_OPCOMUNS", &C::ImpostoDevido, Operacao::Comuns),
                CalculadoNoMes("RV_IMPOSTODEVIDO_MES_DAYTRADE", &C::ImpostoDevido, Operacao::DayTrade),
                CalculadoNoMes("RV_TOTAL_IMPOSTODEVIDO", &C::TotalImpostoDevido),
                CalculadoNoMes("RV_IRFONTE_MESESANTERIORES_DAYTRADE", &C::IRFonteMesesAnteriores),
                CalculadoNoMes("RV_IRFONTE_DAYTRADE_ACOMPENSAR", &C::IRFonteACompensar),
                CalculadoNoMes("RV_IMPOSTOAPAGAR", &C::ImpostoAPagar),
            });
        return c;
    }();
    return campos;
}

// The worksheet keeps every value as the sheet filled it, the rate a fraction (0.2 for 20 %).
const CamposTXT<RendaVariavelPlanilha> &CamposMesFundos()
{
    using C = CampoTXT<RendaVariavelPlanilha>;
    using P = RendaVariavelPlanilha;
    // Each field has a getter and a setter on the worksheet's month, so bases, losses and taxes
    // come back exactly as they were stored. This differs from the record "40", whose bases and
    // taxes have no reading side.
    static const CamposTXT<P> campos {
        C::Inteiro("RV_MES", &P::GetMes, &P::SetMes, Janeiro, Dezembro),
        C::Valor("VR_RESLIQUIDO_MES_FI", &P::GetResutadoLiqMes, &P::SetResutadoLiqMes),
        C::Valor("VR_RESULT_NEG_MESANT_FI", &P::GetResutadoNegMesAnt, &P::SetResutadoNegMesAnt),
        C::Valor("VR_BASECALCULO_FI", &P::GetBaseCalculoImposto, &P::SetBaseCalculoImposto),
        C::Valor("VR_PREJACOMPENSAR_FI", &P::GetPrejuizoCompensar, &P::SetPrejuizoCompensar),
        C::Valor("VR_ALIQUOTA_IMPOSTO_FI", &P::GetAliquotaImposto, &P::SetAliquotaImposto),
        C::Valor("VR_IMPOSTODEVIDO_FI", &P::GetImpostoDevido, &P::SetImpostoDevido),
        C::Valor("VR_IMPOSTOPAGO_FI", &P::GetImpostoPago, &P::SetImpostoPago),
    };
    return campos;
}

// The year's totals of the months, each the registry's own.
const CamposTXT<CalculoDoCadastro<CadastroRendaVariavel>> &CamposTotais()
{
    using R = CadastroRendaVariavel;
    // Each entry joins a field name to a method of the registry, which is applied to the registry
    // and declaration id given at writing time. There are no setters, so nothing in "41" is read
    // back into the model. A new total needs a registry method first and then a line here.
    static const CamposTXT<CalculoDoCadastro<R>> campos {
        CalculadoPeloCadastro<R>("RV_VR_TOTALANUALRESULTADOLIQUIDOSRENDAVARIAVEL_COMUNSDT",
                                 &R::CalcularTotalResultado),
        CalculadoPeloCadastro<R>("RV_VR_TOTALANUALRESULTADONEGATIVOMESANTERIOR_COMUNSDT",
                                 &R::CalcularResultNegAteMesAnteriorDezembro),
        CalculadoPeloCadastro<R>("RV_VR_TOTALANUALBASECALCULOIMPOSTO_COMUNSDT", &R::CalcularTotalBaseCalculo),
        CalculadoPeloCadastro<R>("RV_VR_TOTALANUALPREJUIZOCOMPENSAR_COMUNSDT",
                                 &R::CalcularPrejuizoCompensarDezembro),
        CalculadoPeloCadastro<R>("RV_VR_TOTALANUALIMPOSTODEVIDO_CCOMUNSDT",
                                 &R::CalcularTotalImpostoDevidoMeses),
        CalculadoPeloCadastro<R>("RV_VR_TOTALANUALIMPOSTODEVIDOCONSOLIDACAO", &R::CalcularTotalImpostoDevido),
        CalculadoPeloCadastro<R>("RV_VR_TOTALANUALFONTEDAYTRADEMESESANTERIOR",
                                 &R::CalcularIRFonteMesesAnterioresDezembro),
        CalculadoPeloCadastro<R>("RV_VR_TOTALANUALFONTEDAYTRADECOMPENSAR",
                                 &R::CalcularIRFonteDayTradeACompensarDezembro),
        CalculadoPeloCadastro<R>("RV_VR_TOTALANUALIRFONTELEI11033", &R::CalcularTotalImpostoRendaFonteLei),
        CalculadoPeloCadastro<R>("RV_VR_TOTALANUALIMPOSTOPAGO", &R::CalcularTotalImpostoPagoRendaVariavel),
    };
    return campos;
}

// The year's totals of the worksheet's months.
const CamposTXT<CalculoDoCadastro<CadastroRendaVariavelPlanilha>> &CamposTotaisFundos()
{
    using R = CadastroRendaVariavelPlanilha;
    // Works as the table of the "41" does, over the worksheet's registry; these totals have no
    // reading side either.
    static const CamposTXT<CalculoDoCadastro<R>> campos {
        CalculadoPeloCadastro<R>("VR_TOTALANUALRESULTADOLIQUIDOSRENDAVARIAVEL_FI",
                                 &R::CalcularTotalResutadoLiqMes),
        CalculadoPeloCadastro<R>("VR_TOTALANUALRESULTADONEGATIVOMESANTERIOR_FI",
                                 &R::CalcularTotalResutadoNegMesAnt),
        CalculadoPeloCadastro<R>("VR_TOTALANUALBASECALCULOIMPOSTO_FI", &R::CalcularTotalBaseCalculoImposto),
        CalculadoPeloCadastro<R>("VR_TOTALANUALPREJUIZOCOMPENSAR_FI", &R::CalcularTotalPrejuizoCompensar),
        CalculadoPeloCadastro<R>("VR_TOTALANUALIMPOSTODEVIDO_FI", &R::CalcularTotalImpostoDevido),
        CalculadoPeloCadastro<R>("VR_TOTALANUALIMPOSTOPAGO_FI", &R::CalcularTotalImpostoPago),
    };
    return campos;
}

// Any value the month keeps, the taxes withheld that the sheet's own test leaves out included: a
// month not written loses them.
bool GuardaValores(const RendaVariavel &mes)
{
    // The two extra amounts are compared with zero for inequality, so a negative one counts as
    // well. A month whose sole value is 30 in GetImpostoRendaFonteLei is kept by the second test.
    // A value added to the month that TemValores does not look at needs its own test here.
    return mes.TemValores() || mes.GetImpostoRendaFonteLei() != 0
        || mes.GetIRFonteDayTradeAnteriorJaneiro() != 0;
}

// A month goes to the file when it keeps a value or carries a loss forward.
std::vector<RendaVariavel *> MesesComOperacoes(const std::shared_ptr<IIteratorRendaVariavel> &meses,
                                               const CalculoRendaVariavel &calculo)
{
    // Borrowed pointers: the months stay with the collection they came from, and the list must not
    // be used after it is gone.
    std::vector<RendaVariavel *> escritos;
    // Walking the numbers from 1 to 12, and not the collection as it is stored, puts the records
    // in calendar order.
    for (int numero = Janeiro; numero <= Dezembro; ++numero) {
        RendaVariavel *mes = meses->BuscarPorMes(numero);
        // The null test has to come first, as a month may be missing from the collection and the
        // tests after it dereference the pointer. The two loss tests keep a month without
        // operations: if January leaves 500 to offset and February is blank, February is still
        // written as long as the computation gives it a loss above zero. A loss in either kind of
        // operation is enough.
        if (mes
            && (GuardaValores(*mes) || calculo.PrejuizoCompensar(numero, Operacao::Comuns) > 0
                || calculo.PrejuizoCompensar(numero, Operacao::DayTrade) > 0))
            escritos.push_back(mes);
    }
    return escritos;
}

// Picks the worksheet's months by their own values alone. Unlike MesesComOperacoes it asks no
// computation, so a loss carried forward gets a month written only as far as TemValores takes it
// into account.
std::vector<RendaVariavelPlanilha *> MesesDeFundos(Declaracao &declaracao)
{
    const auto meses
        = declaracao.Cadastro<CadastroRendaVariavelPlanilha>().Recuperar(declaracao.GetIdDeclaracao());
    std::vector<RendaVariavelPlanilha *> escritos;
    // Goes by number here too, so the months come out from January to December; a missing one is
    // skipped by the null test before TemValores is called.
    for (int numero = Janeiro; numero <= Dezembro; ++numero)
        if (RendaVariavelPlanilha *mes = meses->BuscarPorMes(numero); mes && mes->TemValores())
            escritos.push_back(mes);
    return escritos;
}

} // namespace

std::unique_ptr<ListaRegistros>
FabricaDeclaracaoCentralTXT::GerarRegistrosRendaVariavel(Declaracao &declaracao)
{
    auto registros = std::make_unique<ListaRegistros>();
    // Prepared once, outside the loop, and used for up to twelve records of the same code.
    CamposNoLayout<M> campos(CamposMes());
    const auto meses = declaracao.Cadastro<CadastroRendaVariavel>().Recuperar(declaracao.GetIdDeclaracao());
    // One computation both chooses the months and supplies their figures, so the two cannot
    // disagree. It must outlive the loop, because each M holds its address.
    const CalculoRendaVariavel calculo(meses);
    for (RendaVariavel *mes : MesesComOperacoes(meses, calculo)) {
        auto registro = RegistroDaDeclaracao(declaracao, CodigoMes, true);
        // The number comes from the month itself and not from its place in the list, since skipped
        // months would shift the count: with only March and May written, the first record is still
        // month 3.
        campos.Gravar(*registro, M {&calculo, mes, mes->GetMes()});
        registros->Adicionar(std::move(registro));
    }
    return registros;
}

// The totals follow their own months: none without a month in the file.
std::unique_ptr<ListaRegistros>
FabricaDeclaracaoCentralTXT::GerarRegistroTotaisRendaVariavel(Declaracao &declaracao)
{
    const auto meses = declaracao.Cadastro<CadastroRendaVariavel>().Recuperar(declaracao.GetIdDeclaracao());
    // Applies the same choice of months as the "40" records, so a "41" exists exactly when there
    // is at least one "40". A change to that choice has to stay in MesesComOperacoes to keep the
    // two in step. The months found are not used further.
    if (MesesComOperacoes(meses, CalculoRendaVariavel(meses)).empty())
        return std::make_unique<ListaRegistros>();
    auto registro = RegistroDaDeclaracao(declaracao, CodigoTotais);
    // The totals are asked of the registry by declaration id; they are not added up from the
    // months chosen above.
    GravarCampos(*registro, CamposTotais(),
                 CalculoDoCadastro<CadastroRendaVariavel> {declaracao.Cadastro<CadastroRendaVariavel>(),
                                                           declaracao.GetIdDeclaracao()});
    return ListaCom(std::move(registro));
}

std::unique_ptr<ListaRegistros>
FabricaDeclaracaoCentralTXT::GerarRegistrosRendaVariavelPlanilha(Declaracao &declaracao)
{
    auto registros = std::make_unique<ListaRegistros>();
    CamposNoLayout<RendaVariavelPlanilha> campos(CamposMesFundos());
    for (RendaVariavelPlanilha *mes : MesesDeFundos(declaracao)) {
        auto registro = RegistroDaDeclaracao(declaracao, CodigoMesFundos, true);
        // The worksheet's fields act on the month directly, so no wrapper like M is needed: the
        // record depends on nothing outside its own month.
        campos.Gravar(*registro, *mes);
        registros->Adicionar(std::move(registro));
    }
    return registros;
}

std::unique_ptr<ListaRegistros>
FabricaDeclaracaoCentralTXT::GerarRegistroTotaisRendaVariavelPlanilha(Declaracao &declaracao)
{
    // Shares MesesDeFundos with the writer of the "42", which ties the totals to the presence of
    // at least one month. An empty list is returned, not null, so the caller can treat both
    // outcomes alike.
    if (MesesDeFundos(declaracao).empty())
        return std::make_unique<ListaRegistros>();
    auto registro = RegistroDaDeclaracao(declaracao, CodigoTotaisFundos);
    GravarCampos(*registro, CamposTotaisFundos(),
                 CalculoDoCadastro<CadastroRendaVariavelPlanilha> {
                     declaracao.Cadastro<CadastroRendaVariavelPlanilha>(), declaracao.GetIdDeclaracao()});
    return ListaCom(std::move(registro));
}

// Reads each record in two passes, because the month to fill is known only after its number has
// been read.
void FabricaDeclaracaoCentralTXT::LerRendaVariavel(const ListaRegistros &registros,
                                                   IIteratorRendaVariavel &meses)
{
    for (const TRegistroTXT *registro : registros.Itens()) {
        // A fresh M for each record, so that no number or month is left over from the one before.
        M lido;
        // Restricted to RV_MES because mes is still null: the setter of any other field would
        // write through it.
        LerCampos(*registro, CamposMes(), lido, {"RV_MES"});
        // From here on lido only points to the collection's month, so the second pass writes
        // straight into it and nothing has to be copied back.
        lido.mes = &MesDoRegistro(*registro, meses, lido.numero);
        // The whole table this time, the number included, which gives the same value again. With
        // the number known, EmJaneiro can decide whether the carried losses are taken.
        LerCampos(*registro, CamposMes(), lido);
    }
}

void FabricaDeclaracaoCentralTXT::LerRendaVariavelPlanilha(const ListaRegistros &registros,
                                                           IIteratorRendaVariavelPlanilha &meses)
{
    for (const TRegistroTXT *registro : registros.Itens()) {
        // A throwaway month that serves only to receive the number. The second pass then reads
        // every field into the collection's own month, and this one is dropped.
        RendaVariavelPlanilha lido(0);
        LerCampos(*registro, CamposMesFundos(), lido, {"RV_MES"});
        LerCampos(*registro, CamposMesFundos(), MesDoRegistro(*registro, meses, lido.GetMes()));
    }
}

} // namespace zirk
