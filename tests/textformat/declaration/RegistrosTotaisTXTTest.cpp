/*
 * Checks the records that carry the totals of a declaration, in both models, and the two readers
 * that restore typed amounts from "17" and "19". Amounts are entered through the in-memory
 * fixture, a record is generated, and its fields are compared by name with totals worked out by
 * hand. The round trips read the record into a second declaration, so nothing left in the first
 * can hide a loss. Damaged records are built by hand to show that one unreadable value does not
 * stop the rest from being restored.
 */
#include "textformat/declaration/FabricaDeclaracaoCentralTXT.h"

#include "../DeclaracaoEmMemoria.h"
#include "../RegistroDeTeste.h"
#include "model/declaration/ColecaoRendimentosPF.h"
#include "model/declaration/FamiliaRendimentosPF.h"
#include "model/declaration/RendImpostoPago.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

using Fabrica = FabricaDeclaracaoCentralTXT;
using teste::Campo;
using teste::PelaLinha;

using Valores = std::vector<std::pair<std::string, double>>;

// Looks only at the first record, so the list must not be empty. Failures do not stop the loop:
// each wrong field is reported under its own name.
void ConferirValores(const ListaRegistros &lista, const Valores &esperados)
{
    for (const auto &[nome, valor] : esperados)
        EXPECT_DOUBLE_EQ(lista[0]->ObterCampo(nome).GetConteudoDecimal(), valor) << nome;
}

// A record of that code whose one field holds text where a value should be, as a damaged file would.
std::unique_ptr<ListaRegistros> ComValorIlegivel(const std::string &codigo,
                                                 const std::vector<std::string> &campos,
                                                 const std::string &ilegivel)
{
    // The two identifying fields come first, then the given ones in order. The damaged one is
    // declared as text, because it has to hold letters where the others hold amounts.
    std::vector<teste::RegistroDeTeste::Campo> layout = {{"NR_REG", "C2", true}, {"NR_CPF", "C11", true}};
    for (const std::string &campo : campos)
        layout.push_back({campo, campo == ilegivel ? "C13" : "N13,2"});
    auto registro = std::make_unique<teste::RegistroDeTeste>(codigo, layout);
    // Each readable field gets its position counted from 1. With CamposComplemento and VR_IMPCOMP
    // damaged, VR_IMPEXT holds 1, VR_IMPCOMP holds "abc" and VR_IRFONTELEI11033 holds 3.
    for (size_t i = 0; i < campos.size(); ++i) {
        if (campos[i] == ilegivel)
            registro->ObterCampo(campos[i]).SetConteudo("abc");
        else
            registro->ObterCampo(campos[i]).SetConteudoDecimal(static_cast<double>(i + 1));
    }
    auto lista = std::make_unique<ListaRegistros>();
    lista->Adicionar(std::move(registro));
    return lista;
}

// GoogleTest builds a new fixture for each test, so amounts set in one never reach another. Tests
// choose the model with cadastros.id.SetCompleta before generating totals.
class RegistrosTotaisTXTTest : public ::testing::Test, protected teste::DeclaracaoEmMemoria
{
};

// ---- the simplified model

const std::vector<std::string> CamposImpostoPago = {
    "VR_RENDPFEXT",        "VR_LEAO",
    "VR_LUCROSTIT",        "VR_ISENTOS",
    "VR_EXCLUSIVOS",       "VR_TOTAL13",
    "VR_IRFONTELEI11033",  "VR_TOTAL13DEPEND",
    "VR_LUCROSDEPEND",     "VR_ISENTOSDEPEND",
    "VR_EXCLUSIVOSDEPEND", "VR_RENDPFEXTDEPEND",
    "VR_LEAODEPEND",       "VR_IRFONTELEI11033_DEP",
};

// The setter and getter behind each field of "17", in the order of CamposImpostoPago.
struct ValorImpostoPago
{
    // Pointers to members let one loop set, and later read, all the amounts of the sheet without
    // naming them.
    void (RendImpostoPago::*definir)(double);
    double (RendImpostoPago::*obter)() const;
};
// Paired with CamposImpostoPago by index alone: an entry added, removed or moved in one table
// needs the same change in the other, or a field will be compared with another one's amount.
const std::vector<ValorImpostoPago> ValoresImpostoPago = {
    {&RendImpostoPago::SetRendTribPFImpPago, &RendImpostoPago::GetRendTribPFImpPago},
    {&RendImpostoPago::SetImpComplementarPFImpPago, &RendImpostoPago::GetImpComplementarPFImpPago},
    {&RendImpostoPago::SetLucrosDividendos, &RendImpostoPago::GetLucrosDividendos},
    {&RendImpostoPago::SetRendTribIsenNTribPFImpPago, &RendImpostoPago::GetRendTribIsenNTribPFImpPago},
    {&RendImpostoPago::SetRendTribExclPFImpPago, &RendImpostoPago::GetRendTribExclPFImpPago},
    {&RendImpostoPago::SetRendTribExcl13Titular, &RendImpostoPago::GetRendTribExcl13Titular},
    {&RendImpostoPago::SetImpRendFonteTit, &RendImpostoPago::GetImpRendFonteTit},
    {&RendImpostoPago::SetRendTribExcl13Dependentes, &RendImpostoPago::GetRendTribExcl13Dependentes},
    {&RendImpostoPago::SetLucrosDividendosDependentes, &RendImpostoPago::GetLucrosDividendosDependentes},
    {&RendImpostoPago::SetRendTribIsenNTribDependentes, &RendImpostoPago::GetRendTribIsenNTribDependentes},
    {&RendImpostoPago::SetRendTribExclDependentes, &RendImpostoPago::GetRendTribExclDependentes},
    {&RendImpostoPago::SetRendTribPFImpPagoDependentes, &RendImpostoPago::GetRendTribPFImpPagoDependentes},
    {&RendImpostoPago::SetImpComplementarPFImpPagoDependentes,
     &RendImpostoPago::GetImpComplementarPFImpPagoDependentes},
    {&RendImpostoPago::SetImpRendFonteDep, &RendImpostoPago::GetImpRendFonteDep},
};

// Each field of "17" a value of its own: 10.01, 20.02, ...
double ValorDoCampo(size_t i)
{
    // Starting from i + 1 keeps the first amount away from zero, so a field never written cannot
    // pass, and distinct amounts expose two swapped fields. The last one, i = 13, gets 140.14.
    return static_cast<double>(i + 1) * 10.01;
}

// Goes both ways with the same amounts: first from the setters to the fields of the record, then
// from the record to the getters of another declaration.
TEST_F(RegistrosTotaisTXTTest, ImpostoPagoSimplificadaCampoACampoEIdaEVolta)
{
    cadastros.id.SetCompleta(false);
    for (size_t i = 0; i < ValoresImpostoPago.size(); ++i)
        (ImpostoPago().*ValoresImpostoPago[i].definir)(ValorDoCampo(i));

    auto lista = Fabrica::GerarRegistroImpostoPagoSimplificada(simplificada);
    ASSERT_EQ(lista->Quantidade(), 1u);
    // The length of the whole line, so a field added, dropped or resized shows up even if no value
    // check covers it.
    EXPECT_EQ(lista->Itens()[0]->GerarLinha().size(), 205u);
    EXPECT_EQ(Campo(*lista, "NR_CPF"), Cpf);
    for (size_t i = 0; i < CamposImpostoPago.size(); ++i)
        EXPECT_DOUBLE_EQ(lista->Itens()[0]->ObterCampo(CamposImpostoPago[i]).GetConteudoDecimal(),
                         ValorDoCampo(i))
            << CamposImpostoPago[i];

    // A separate declaration, so the amounts compared below can only have come from the record.
    teste::DeclaracaoEmMemoria restaurada;
    Fabrica::LerImpostoPagoSimplificada(*PelaLinha(*lista), restaurada.simplificada);
    for (size_t i = 0; i < ValoresImpostoPago.size(); ++i)
        EXPECT_DOUBLE_EQ((restaurada.ImpostoPago().*ValoresImpostoPago[i].obter)(), ValorDoCampo(i))
            << CamposImpostoPago[i];
}

// The damaged field must keep what the declaration already had, while those before and after it
// are still read. With index 2 damaged, VR_LUCROSTIT stays at 7, the first field becomes 1 and the
// last becomes 14.
TEST_F(RegistrosTotaisTXTTest, ImpostoPagoComUmValorIlegivelRestauraOsOutros)
{
    // First, third and last position: a reader that gave up at the first bad value would lose the
    // later fields in the first two cases. The 7 set beforehand differs from 1, 3 and 14, the
    // numbers these positions would otherwise hold.
    for (size_t ilegivel : {size_t {0}, size_t {2}, CamposImpostoPago.size() - 1}) {
        teste::DeclaracaoEmMemoria restaurada;
        (restaurada.ImpostoPago().*ValoresImpostoPago[ilegivel].definir)(7);
        Fabrica::LerImpostoPagoSimplificada(
            *ComValorIlegivel("17", CamposImpostoPago, CamposImpostoPago[ilegivel]), restaurada.simplificada);
        for (size_t i = 0; i < ValoresImpostoPago.size(); ++i)
            EXPECT_DOUBLE_EQ((restaurada.ImpostoPago().*ValoresImpostoPago[i].obter)(),
                             i == ilegivel ? 7.0 : static_cast<double>(i + 1))
                << CamposImpostoPago[i] << " " << CamposImpostoPago[ilegivel];
    }
    // A list without records is accepted and changes nothing.
    Fabrica::LerImpostoPagoSimplificada(ListaRegistros(), simplificada);
    EXPECT_DOUBLE_EQ(ImpostoPago().GetRendTribPFImpPago(), 0);
}

// The amounts follow from each other: the discount is a fifth of 30000, which leaves a base of
// 24000; the tax of 1351.13 less the 500 withheld leaves 851.13 to pay, or 283.71 in each of 3
// quotas.
TEST_F(RegistrosTotaisTXTTest, TotaisSimplificadaDoExemplo)
{
    cadastros.id.SetCompleta(false);
    Rendimento(false, "11222333000181", 30000, 500);
    simplificada.SetNumeroQuotas(3);
    // The returned list is dropped. What matters is that the call comes first and that the 3
    // quotas are still there when the totals are written.
    Fabrica::GerarRegistroContribuinte(simplificada); // the file's order: "16" first

    auto lista = Fabrica::GerarRegistroTotaisSimplificada(simplificada);
    ASSERT_EQ(lista->Quantidade(), 1u);
    EXPECT_EQ(lista->Itens()[0]->GerarLinha().size(), 479u);
    EXPECT_EQ(Campo(*lista, "NR_CPF"), Cpf);
    EXPECT_EQ(Campo(*lista, "NR_QUOTAS"), "3");
    ConferirValores(*lista,
                    {{"VR_RENDTRIB", 30000},
                     {"VR_DESCSIMP", 6000},
                     {"VR_BASECALC", 24000},
                     {"VR_IMPDEVIDO", 1351.13},
                     {"VR_IMPOSTO", 500},
                     {"VR_IMPRESTIT", 0},
                     {"VR_IMPPAGAR", 851.13},
                     {"VR_QUOTA", 283.71},
                     {"VR_RENDPJTITULAR", 30000},
                     {"VR_IMPFONTETITILAR", 500},
                     {"VR_RENDTRIBDEPENDENTE", 0},
                     {"VR_TOTDOACOESCAMPANHA", 0}});
    // The same 283.71 as it stands in the line: thirteen digits, without a decimal separator.
    EXPECT_EQ(lista->Itens()[0]->ObterCampo("VR_QUOTA").GetConteudoFormatado(), "0000000028371");
}

// Holder and dependants are entered with different amounts, so each sum shows what went into it:
// exempt income is 100 + 200 = 300 for the holder and 30 + 20 = 50 for the dependants, 350
// together; exclusive income is 300 + 400 = 700 and 50 + 60 = 110, 810 together.
TEST_F(RegistrosTotaisTXTTest, TotaisSimplificadaDaFichaDeRendimentosEImpostos)
{
    cadastros.id.SetCompleta(false);
    RendImpostoPago &p = ImpostoPago();
    p.SetRendTribPFImpPago(1000);
    p.SetRendTribPFImpPagoDependentes(500);
    p.SetImpComplementarPFImpPago(40);
    p.SetImpComplementarPFImpPagoDependentes(10);
    p.SetImpRendFonteTit(3);
    p.SetImpRendFonteDep(2);
    p.SetLucrosDividendos(100);
    p.SetRendTribIsenNTribPFImpPago(200);
    p.SetLucrosDividendosDependentes(30);
    p.SetRendTribIsenNTribDependentes(20);
    p.SetRendTribExclPFImpPago(300);
    p.SetRendTribExcl13Titular(400);
    p.SetRendTribExclDependentes(50);
    p.SetRendTribExcl13Dependentes(60);
    ConferirValores(*Fabrica::GerarRegistroTotaisSimplificada(simplificada),
                    {{"VR_RENDTRIB", 1500},
                     {"VR_RENDPFEXT", 1500},
                     {"VR_LEAO", 50},
                     {"VR_IRFONTELEI11033", 5},
                     {"VR_RENDISENTITULAR", 300},
                     {"VR_RENDISENDEPEND", 50},
                     {"VR_TOTISENTO", 350},
                     {"VR_EXCLUSIVOSTITULAR", 700},
                     {"VR_EXCLUSIVOSDEPENDENTES", 110},
                     {"VR_TOTEXCLUSIVO", 810},
                     {"VR_SUBTOTALISENTOTRANSPORTE", 0},
                     {"VR_GANHOLIQUIDORVTRANSPORTE", 0}});
}

// The totals the capital-gain and foreign-currency demonstratives carry over to each model.
TEST_F(RegistrosTotaisTXTTest, TotaisTransportadosDosDemonstrativos)
{
    // Exempt gains add up to 100 + 20 + 3 = 123, and the 7 from foreign currency makes 130.
    // Exclusive ones give 400 + 50 + 5 = 455. The holder's totals then add the typed amounts: 130
    // + 1000 = 1130 and 455 + 2000 = 2455.
    TransportesGanhoCapital &ganhos = cadastros.transportesGanhosCapital;
    ganhos.SetTotalUnicoImovel(100);
    ganhos.SetTotalReducao(20);
    ganhos.SetTotalPequenoValor(3);
    ganhos.SetTotalExclusivo(400);
    ganhos.SetTotalImpostoPago(60);
    TransportesVariacaoCambial &cambial = cadastros.repositorioVariacaoCambial->transportes;
    cambial.SetIsentoBens(7);
    cambial.SetExclusivoBens(50);
    cambial.SetExclusivoEspecie(5);
    cambial.SetImpostoBens(8);
    cambial.SetImpostoEspecie(9);
    ImpostoPago().SetLucrosDividendos(1000);
    ImpostoPago().SetRendTribExclPFImpPago(2000);

    cadastros.id.SetCompleta(false);
    ConferirValores(*Fabrica::GerarRegistroTotaisSimplificada(simplificada),
                    {{"VR_RENDISENTOGCTRANSPORTE", 123},
                     {"VR_SUBTOTALISENTOTRANSPORTE", 130},
                     {"VR_RENDISENTITULAR", 1130},
                     {"VR_SUBTOTALEXCLUSIVOTRANSPORTE", 455},
                     {"VR_EXCLUSIVOSTITULAR", 2455},
                     {"VR_IMPPAGOESPECIE", 9}});
    // The demonstratives belong to cadastros, which serves both models, so switching the flag is
    // enough and nothing is entered again.
    cadastros.id.SetCompleta(true);
    ConferirValores(*Fabrica::GerarRegistroTotaisCompleta(completa),
                    {{"VR_IMPGC", 60}, {"VR_IMPPAGOVCBENS", 8}, {"VR_IMPPAGOVCESPECIE", 9}});
}

TEST_F(RegistrosTotaisTXTTest, SaldoDeCadaModeloNoSeuCampo)
{
    struct Caso
    {
        bool completa;
        double rendimento, retido;
        std::string restituir;
        double aRestituir, aPagar;
        std::string quotas;
    };
    const std::vector<Caso> casos = {
        {false, 30000, 3000, "VR_IMPRESTIT", 1648.87, 0, "0"}, // a refund writes no quotas
        {false, 0, 0, "VR_IMPRESTIT", 0, 0, "4"}, // only a refund drops the quotas chosen
        {true, 20000, 3000, "VR_IMPREST", 2248.87, 0, "0"},
        {true, 0, 0, "VR_IMPREST", 0, 0, "4"},
    };
    for (const Caso &caso : casos) {
        // A new declaration for each case, as income would pile up and a refund case would leave
        // its quotas at zero for the next.
        teste::DeclaracaoEmMemoria d;
        d.cadastros.id.SetCompleta(caso.completa);
        // The zero cases get no income entry at all, rather than an entry of zero.
        if (caso.rendimento > 0)
            d.Rendimento(false, "11222333000181", caso.rendimento, caso.retido);
        // The cast gives both branches of the conditional the same type, Declaracao; the
        // simplified one then converts by itself.
        Declaracao &declaracao = caso.completa ? static_cast<Declaracao &>(d.completa) : d.simplificada;
        // All cases start from 4 quotas, so "0" in the record shows they were dropped and "4" that
        // they were kept.
        declaracao.SetNumeroQuotas(4);
        auto lista = caso.completa ? Fabrica::GerarRegistroTotaisCompleta(d.completa)
                                   : Fabrica::GerarRegistroTotaisSimplificada(d.simplificada);
        // The value of a quota is zero in every case, also where the number of quotas stays at 4,
        // because there is nothing to pay.
        ConferirValores(*lista,
                        {{caso.restituir, caso.aRestituir}, {"VR_IMPPAGAR", caso.aPagar}, {"VR_QUOTA", 0}});
        EXPECT_EQ(Campo(*lista, "NR_QUOTAS"), caso.quotas) << caso.restituir << " " << caso.rendimento;
    }
}

// ---- the complete model

const std::vector<std::string> CamposComplemento = {"VR_IMPEXT", "VR_IMPCOMP", "VR_IRFONTELEI11033"};

TEST_F(RegistrosTotaisTXTTest, ComplementoCompletaCampoACampo)
{
    Rendimento(false, "11444777000161", 1000, 0);
    Rendimento(false, "11222333000181", 5000, 0);
    // The largest income of all, but a dependant's: it is there to be passed over when NR_FONTE is
    // chosen. Among the holder's own, 5000 beats 1000 although it was entered second.
    Rendimento(true, "39053344705", 9000, 0, "52998224725");
    completa.SetImpostoPagoExterior(5000);
    completa.SetImpostoComplementar(100);
    completa.SetImpRendaFonteLei(30.5);
    Dependente("52998224725");
    Dependente("98765432100");
    Dependente("11144477735");
    // Three dependants and five payments are entered, yet the two education counts come out as 2
    // and 1, so neither is a plain count of dependants or of payments.
    Pagar("03", "11222333000181", 800, 1);
    Pagar("03", "11222333000181", 700, 1);
    Pagar("04", "11444777000161", 600, 2);
    Pagar("01", "11444777000161", 500);
    Pagar("05", "11444777000161", 400, 1);
    // One month is enough to tell the halves apart: the 5 must appear in VR_CARNELEAO_TIT and
    // leave VR_CARNELEAO_DEP at zero.
    cadastros.mesesTitular->itens.GetColecao().BuscarPorMes(1)->SetCarneLeao(5);

    auto lista = Fabrica::GerarRegistroComplementoCompleta(completa);
    ASSERT_EQ(lista->Quantidade(), 1u);
    EXPECT_EQ(lista->Itens()[0]->GerarLinha().size(), 242u);
    EXPECT_EQ(Campo(*lista, "NR_CPF"), Cpf);
    EXPECT_EQ(Campo(*lista, "NR_FONTE"), "11222333000181"); // the holder's largest, not the dependant's
    EXPECT_EQ(Campo(*lista, "NR_DEPENDENTE_DESP_INSTRUCAO"), "2");
    EXPECT_EQ(Campo(*lista, "NR_ALIMENTANDO_DESP_INSTRUCAO"), "1");
    ConferirValores(*lista,
                    {{"VR_IMPEXT", 5000}, // as typed, however much may be deducted
                     {"VR_IMPCOMP", 100},
                     {"VR_IRFONTELEI11033", 30.5},
                     {"VR_CARNELEAO_TIT", 5},
                     {"VR_CARNELEAO_DEP", 0},
                     {"VR_RECEX_TIT", 0},
                     {"VR_PREVPRIV", 0}});
}

// Covers the three typed amounts that LerComplementoCompleta restores: a full round trip, a record
// with one unreadable value and a list without records.
TEST_F(RegistrosTotaisTXTTest, ComplementoCompletaIdaEVoltaEValorIlegivel)
{
    completa.SetImpostoPagoExterior(5000);
    completa.SetImpostoComplementar(100);
    completa.SetImpRendaFonteLei(30.5);
    teste::DeclaracaoEmMemoria restaurada;
    Fabrica::LerComplementoCompleta(*PelaLinha(*Fabrica::GerarRegistroComplementoCompleta(completa)),
                                    restaurada.completa);
    EXPECT_DOUBLE_EQ(restaurada.completa.GetImpostoPagoExterior(), 5000);
    EXPECT_DOUBLE_EQ(restaurada.completa.GetImpostoComplementar(), 100);
    EXPECT_DOUBLE_EQ(restaurada.completa.GetImpRendaFonteLei(), 30.5);

    teste::DeclaracaoEmMemoria danificada;
    // Set beforehand so that the check can tell an amount left alone, 9, from one read as the
    // second field, 2, or cleared to zero.
    danificada.completa.SetImpostoComplementar(9);
    Fabrica::LerComplementoCompleta(*ComValorIlegivel("19", CamposComplemento, "VR_IMPCOMP"),
                                    danificada.completa);
    EXPECT_DOUBLE_EQ(danificada.completa.GetImpostoPagoExterior(), 1);
    EXPECT_DOUBLE_EQ(danificada.completa.GetImpostoComplementar(), 9);
    EXPECT_DOUBLE_EQ(danificada.completa.GetImpRendaFonteLei(), 3);

    // The amounts restored just before must survive an empty list; a reader that cleared them
    // first would leave 0 instead of 1.
    Fabrica::LerComplementoCompleta(ListaRegistros(), danificada.completa);
    EXPECT_DOUBLE_EQ(danificada.completa.GetImpostoPagoExterior(), 1);
}

// Deductions are 1516.32 for the dependant plus 2000 of medical expenses, 3516.32 in all, so the
// base is 36483.68. The tax of 4039.28 less the 1000 withheld leaves 3039.28 to pay, in 2 quotas
// of 1519.64.
TEST_F(RegistrosTotaisTXTTest, TotaisCompletaDoCalculo)
{
    Rendimento(false, "11222333000181", 40000, 1000);
    Dependente("52998224725");
    Pagar("10", "11444777000161", 2000);
    // Record "19" writes such an amount as typed, while the totals write what may be deducted, so
    // VR_IMPEXT has a different meaning in each.
    completa.SetImpostoPagoExterior(5000); // nothing from abroad: none of it may be deducted
    completa.SetNumeroQuotas(2);
    Fabrica::GerarRegistroContribuinte(completa);

    auto lista = Fabrica::GerarRegistroTotaisCompleta(completa);
    ASSERT_EQ(lista->Quantidade(), 1u);
    EXPECT_EQ(lista->Itens()[0]->GerarLinha().size(), 648u);
    EXPECT_EQ(Campo(*lista, "NR_CPF"), Cpf);
    EXPECT_EQ(Campo(*lista, "NR_QUOTAS"), "2");
    ConferirValores(*lista, {{"VR_RENDJUR", 40000},       {"VR_RENDFISIC_TIT", 0},
                             {"VR_TOTTRIB", 40000},       {"VR_DEPEN", 1516.32},
                             {"VR_DESPMEDIC", 2000},      {"VR_DEDUC", 3516.32},
                             {"VR_BASECALC", 36483.68},   {"VR_IMPOSTO", 4039.28},
                             {"VR_DEDIMPOSTO", 0},        {"VR_IMPDEV1", 4039.28},
                             {"VR_CONTRIBPREV", 0},       {"VR_IMPDEV2", 4039.28},
                             {"VR_IMPFONTE", 1000},       {"VR_IMPEXT", 0},
                             {"VR_TOTIMPPAGO", 1000},     {"VR_IMPREST", 0},
                             {"VR_IMPPAGAR", 3039.28},    {"VR_QUOTA", 1519.64},
                             {"VR_RENDJURDEPENDENTE", 0}, {"VR_TOTDOACOESCAMPANHA", 0}});
}

// The holder's and the dependants' months each total a fraction of a cent that the cut drops: the
// fields that add both halves add the two cut totals, as "19" writes them and the computation adds
// them up, never the cut of their sum.
TEST_F(RegistrosTotaisTXTTest, TotaisCompletaSomamAsMetadesCortadas)
{
    // Each fraction is below a cent, but together they make 0.013, more than one. Cutting the sum
    // 10.006 + 10.007 would give 20.01, while adding the cut halves gives 20.00, so the two ways
    // cannot be confused.
    for (const auto &[meses, fracao] :
         {std::pair {cadastros.mesesTitular, 0.006}, {cadastros.mesesDependentes, 0.007}}) {
        RendimentoPFExterior &dezembro = *meses->itens.GetColecao().BuscarPorMes(12);
        dezembro.SetCarneLeao(10 + fracao);
        // The cash book holds nothing but the fraction: both halves are cut to zero, and the total
        // must be 0 rather than 0.01.
        dezembro.SetLivroCaixa(fracao);
        dezembro.SetRendExterior(100 + fracao);
    }
    auto complemento = Fabrica::GerarRegistroComplementoCompleta(completa);
    auto totais = Fabrica::GerarRegistroTotaisCompleta(completa);
    // The halves are checked on their own first, so a wrong total below can be traced either to
    // the cut or to the addition.
    ConferirValores(*complemento,
                    {{"VR_CARNELEAO_TIT", 10},
                     {"VR_CARNELEAO_DEP", 10},
                     {"VR_LIVCAIX_TIT", 0},
                     {"VR_LIVCAIX_DEP", 0},
                     {"VR_RECEX_TIT", 100},
                     {"VR_RECEX_DEP", 100}});
    // The cut halves also feed the sums further on: taxable income is 200, deductions stay at 0
    // and tax paid is 20, with no stray cent in any of them.
    ConferirValores(*totais,
                    {{"VR_CARNELEAO", 20},
                     {"VR_LIVCAIX", 0},
                     {"VR_RECEX", 200},
                     {"VR_TOTTRIB", 200},
                     {"VR_DEDUC", 0},
                     {"VR_TOTIMPPAGO", 20}});
}

} // namespace
} // namespace zirk
