/*
 * Prints the rural activity and variable income statements of a small declaration and checks them
 * at two levels: the field values a statement offers by record and name, and the text read back
 * from the PDF it writes. The tests fill the registers through the facade, print and read with one
 * helper, and look for captions with another that gives the position found. Where order on the
 * page matters, that position is the start of the next search. The registers have to be filled
 * before a statement is built or printed, as it takes its values from the same facade.
 */
#include "../declaration/DeclaracaoImpressaDeTeste.h"
#include "base/files/GravacaoSegura.h"
#include "model/common/Formatador.h"
#include "model/rural/BemAR.h"
#include "model/rural/CadastroBensAR.h"
#include "model/rural/CadastroIdentificacaoAR.h"
#include "model/rural/CadastroReceitasDespesasAR.h"
#include "model/rural/CadastroReceitasDespesasExteriorAR.h"
#include "model/rural/IdentificacaoAR.h"
#include "model/rural/ReceitaDespesaAR.h"
#include "model/rural/ReceitaDespesaExteriorAR.h"
#include "model/variableincome/CadastroRendaVariavel.h"
#include "model/variableincome/CadastroRendaVariavelPlanilha.h"
#include "model/variableincome/FamiliaRendaVariavel.h"
#include "model/variableincome/FamiliaRendaVariavelPlanilha.h"
#include "printing/statements/TfrImpressaoAtividadeRural.h"
#include "printing/statements/TfrImpressaoRendaVariavel.h"
#include "printing/statements/TfrImpressaoRendaVariavelPlanilha.h"

#include <filesystem>

namespace zirk::teste {
namespace {

// The demonstratives of the small declaration, printed to a PDF on A4 and read back.
class DemonstrativosImpressosTest : public DeclaracaoImpressaDeTeste
{
protected:
    // The mode pack goes just before the path, so one helper serves the statements that take no
    // mode and the rural one, whose bool picks abroad (true) or Brazil (false). A page count below
    // 1 is recorded but does not stop the helper; with no file written, the copy that follows then
    // throws.
    template<class Impressao, class... Modo> std::string Pdf(const std::string &nome, Modo... modo)
    {
        Impressao impressao(*fachada);
        const std::string caminho = (ambiente.Pasta() / nome).string();
        EXPECT_GE(impressao.GravarPdf(a, modo..., caminho, GravacaoSegura {}), 1);
        // A copy in the test folder, for a person to look at.
        std::filesystem::copy_file(caminho, std::filesystem::current_path() / nome,
                                   std::filesystem::copy_options::overwrite_existing);
        return LeitorPdf::Texto(caminho);
    }

    // Name and address are derived from the code, so each property can be found in the printed
    // text: "A2" gives "FAZENDA A2" and "ESTRADA A2". The D.V.N. number is the same for all, so
    // one search tells whether the print shows it or leaves it out.
    void Propriedade(const std::string &codigo, bool exterior)
    {
        auto imovel = std::make_unique<IdentificacaoAR>();
        imovel->SetCodigo(codigo);
        imovel->SetNomeImovel("FAZENDA " + codigo);
        imovel->SetLocalizacaoImovel("ESTRADA " + codigo);
        imovel->SetNumeroDVN("99887766");
        imovel->SetParticipacao(50);
        imovel->SetArea(1234.5);
        // The list takes ownership of the property, so imovel is empty after this line.
        fachada->Lista<CadastroIdentificacaoAR>(a, exterior).Incluir(std::move(imovel));
    }

    // Gives the first match at or after desde. A miss records a failure with the text sought but
    // does not end the test: the npos returned, passed on as desde, makes the next searches miss
    // as well, so the first failure reported is the one to read.
    static std::size_t Onde(const std::string &texto, const std::string &procurado, std::size_t desde = 0)
    {
        const std::size_t posicao = texto.find(procurado, desde);
        EXPECT_NE(posicao, std::string::npos) << procurado;
        return posicao;
    }
};

// Only February filled: every month prints its block, the others with zeros; the rates are fixed.
TEST_F(DemonstrativosImpressosTest, RendaVariavelImprimeOsDozeMesesComOsCalculosDaFachada)
{
    // Months are looked up from 1, while the records of the statement are counted from 0: February
    // is month 2 here and record 1 below. The month is changed through this pointer and never
    // handed back; the expectations rely on the facade seeing the change.
    RendaVariavel *fevereiro = fachada->Lista<CadastroRendaVariavel>(a).Recuperar()->BuscarPorMes(2);
    fevereiro->GetGCComuns().SetMercVistaAcoes(12500.40);
    fevereiro->GetGCDayTrade().SetMercFuturoIndices(-830.15);
    fevereiro->SetImpostoPago(300);

    TfrImpressaoRendaVariavel impressao(*fachada);
    const auto campos = impressao.Campos(a);
    // Fatal, because the cases below read records up to 11.
    ASSERT_EQ(campos->Quantidade(), 12);
    struct Caso
    {
        int registro;
        const char *campo;
        std::string esperado;
    };
    // "Mes" and "mes" both find their value, so field names ignore case, and an unknown name gives
    // an empty text instead of an error. The calculated fields are compared with the facade's own
    // results: these cases prove that the right figure reaches the right field and month, not that
    // the formula is right.
    const Caso casos[] = {
        {1, "Mes", "FEVEREIRO/2006"},
        {11, "mes", "DEZEMBRO/2006"},
        {1, "OCMVAcoes", "12.500,40"},
        {1, "DTMFIndices", "-830,15"},
        {0, "OCMVAcoes", "0,00"},
        {5, "OCAliquota", "15%"},
        {5, "DTAliquota", "20%"},
        {1, "OCImpostoDevido",
         Formatador::FormatarValor(fachada->Cadastro<CadastroRendaVariavel>().CalcularImpostoDevidoMes(
             a, 2, CadastroRendaVariavel::Mercado::Comuns))},
        {1, "DTPrejuizo",
         Formatador::FormatarValor(fachada->Cadastro<CadastroRendaVariavel>().CalcularPrejuizoCompensarMes(
             a, 2, CadastroRendaVariavel::Mercado::DayTrade))},
        {2, "OCResultadoNegativo",
         Formatador::FormatarValor(fachada->Cadastro<CadastroRendaVariavel>().CalcularResultNegAteMesAnterior(
             a, 3, CadastroRendaVariavel::Mercado::Comuns))},
        {1, "ImpostoaPagar",
         Formatador::FormatarValor(
             fachada->Cadastro<CadastroRendaVariavel>().CalcularImpostoAPagarMes(a, 2))},
        {1, "ImpostoPago", "300,00"},
        {1, "Desconhecido", ""},
    };
    for (const Caso &caso : casos)
        EXPECT_EQ(campos->Valor(caso.registro, caso.campo), caso.esperado) << caso.campo;
    // 12,500.40 at the 15% of the common market is 1,875.06. This written-out figure pins the
    // calculation itself, which the cases above take from the facade on both sides.
    EXPECT_EQ(Formatador::FormatarValor(fachada->Cadastro<CadastroRendaVariavel>().CalcularImpostoDevidoMes(
                  a, 2, CadastroRendaVariavel::Mercado::Comuns)),
              "1.875,06");

    const std::string texto = Pdf<TfrImpressaoRendaVariavel>("rv.pdf");
    Onde(texto, "RESUMO DE APURAÇÃO - RENDA VARIÁVEL");
    Onde(texto, "123.456.789-09");
    // Each month is searched from the place of the one before, so the blocks must come in calendar
    // order and not merely be present.
    std::size_t posicao = 0;
    for (const char *mes : {"JANEIRO", "FEVEREIRO", "MARÇO", "JUNHO", "DEZEMBRO"})
        posicao = Onde(texto, std::string("GANHOS LÍQUIDOS OU PERDAS - ") + mes + "/2006", posicao);
    Onde(texto, "12.500,40");
    Onde(texto, "CONSOLIDAÇÃO DO MÊS");
}

TEST_F(DemonstrativosImpressosTest, SemValoresNadaEImpresso)
{
    const std::string caminho = (ambiente.Pasta() / "nada.pdf").string();
    // With nothing to print, GravarPdf gives 0 pages and creates no file. The four calls share one
    // path, so the single check at the end covers them all.
    EXPECT_EQ(TfrImpressaoRendaVariavel(*fachada).GravarPdf(a, caminho, GravacaoSegura {}), 0);
    EXPECT_EQ(TfrImpressaoRendaVariavelPlanilha(*fachada).GravarPdf(a, caminho, GravacaoSegura {}), 0);
    EXPECT_EQ(TfrImpressaoAtividadeRural(*fachada).GravarPdf(a, false, caminho, GravacaoSegura {}), 0);
    EXPECT_EQ(TfrImpressaoAtividadeRural(*fachada).GravarPdf(a, true, caminho, GravacaoSegura {}), 0);
    EXPECT_FALSE(std::filesystem::exists(caminho));
}

TEST_F(DemonstrativosImpressosTest, PlanilhaDeFundosColunaPorMesETaxaInteira)
{
    auto meses = fachada->Lista<CadastroRendaVariavelPlanilha>(a).Recuperar();
    meses->BuscarPorMes(2)->SetResutadoLiqMes(4000);
    // The rate is held as a fraction and printed as a whole percentage: 0.2 becomes "20 %" and
    // 0.15 becomes "15 %".
    meses->BuscarPorMes(2)->SetAliquotaImposto(0.2);
    meses->BuscarPorMes(3)->SetAliquotaImposto(0.15);
    meses->BuscarPorMes(3)->SetImpostoPago(77.7);

    // The whole year is one record, so the index stays 0 and the month is the prefix of the
    // field's name. Here too case is ignored, and a known month with an unknown field gives an
    // empty text.
    const auto campos = TfrImpressaoRendaVariavelPlanilha(*fachada).Campos(a);
    EXPECT_EQ(campos->Valor(0, "FEV_ResultLiqMes"), "4.000,00");
    EXPECT_EQ(campos->Valor(0, "fev_aliquotaimposto"), "20 %");
    EXPECT_EQ(campos->Valor(0, "MAR_AliquotaImposto"), "15 %");
    EXPECT_EQ(campos->Valor(0, "MAR_ImpostoPago"), "77,70");
    EXPECT_EQ(campos->Valor(0, "JAN_ResultLiqMes"), "0,00");
    EXPECT_EQ(campos->Valor(0, "MAR_Outro"), "");

    const std::string texto = Pdf<TfrImpressaoRendaVariavelPlanilha>("planilha.pdf");
    Onde(texto, "OPERAÇÕES FUNDOS INVESTIMENTO IMOBILIÁRIO");
    Onde(texto, "4.000,00");
    Onde(texto, "20 %");
    Onde(texto, "DEZEMBRO");
}

// Abroad, two properties and no country: "Sem Informações" under the revenue title, then the result;
// no assets and no debts print both of their boxes, the debts after the assets. The Brazilian number
// of the property is shown only in Brazil.
TEST_F(DemonstrativosImpressosTest, AtividadeRuralExteriorSemPaisesNemBens)
{
    Propriedade("A1", true);
    Propriedade("A2", true);
    const std::string texto = Pdf<TfrImpressaoAtividadeRural>("rural-exterior.pdf", true);
    Onde(texto, "ATIVIDADE RURAL - EXTERIOR");
    Onde(texto, "FAZENDA A2");
    const std::size_t receitas = Onde(texto, "RECEITAS E DESPESAS");
    const std::size_t sem = Onde(texto, "Sem Informações", receitas);
    const std::size_t apuracao = Onde(texto, "APURAÇÃO DO RESULTADO", sem);
    Onde(texto, "Resultado I - US$", apuracao);
    const std::size_t rebanho = Onde(texto, "MOVIMENTAÇÃO DO REBANHO", apuracao);
    Onde(texto, "Outros", rebanho);
    const std::size_t bens = Onde(texto, "BENS DA ATIVIDADE RURAL", rebanho);
    // The search is case-sensitive: the assets' notice has a small "i" where the one under the
    // revenue title has a capital, so neither can be taken for the other.
    const std::size_t semBens = Onde(texto, "Sem informações", bens);
    Onde(texto, "DIVIDAS VINCULADAS À ATIVIDADE RURAL", semBens);
    // Both properties were given this number, so its absence shows that the print leaves it out
    // and not that the data lacked it.
    EXPECT_EQ(texto.find("Nº na D.V.N."), std::string::npos);
    EXPECT_EQ(texto.find("99887766"), std::string::npos);
}

TEST_F(DemonstrativosImpressosTest, AtividadeRuralBrasilComMesesEBens)
{
    Propriedade("B1", false);
    fachada->Lista<CadastroReceitasDespesasAR>(a).Recuperar()->BuscarPorMes(3)->SetReceitaBrutaMensal(15000);
    auto bem = std::make_unique<BemAR>();
    bem->SetCodigo("11");
    bem->SetDiscriminacao("TRATOR");
    bem->SetValorAnoAtual(85000);
    // Set so that the absence of "105" further down means something; no other value filled in for
    // this test may print those digits.
    bem->SetPaisBem(105);
    fachada->Lista<CadastroBensAR>(a, false).Incluir(std::move(bem));
    // Abroad, a country missing from the table prints no name.
    Propriedade("X1", true);
    auto pais = std::make_unique<ReceitaDespesaExteriorAR>();
    pais->SetCodigoPais(999);
    pais->SetReceitaBrutaTotal(100);
    fachada->Lista<CadastroReceitasDespesasExteriorAR>(a).Incluir(std::move(pais));

    const std::string texto = Pdf<TfrImpressaoAtividadeRural>("rural-brasil.pdf", false);
    Onde(texto, "ATIVIDADE RURAL - BRASIL");
    Onde(texto, "Nº na D.V.N.");
    Onde(texto, "99887766");
    const std::size_t marco = Onde(texto, "MARÇO");
    // Searched from March on, so the amount cannot be satisfied by an earlier month's line.
    Onde(texto, "15.000,00", marco);
    Onde(texto, "TRATOR");
    Onde(texto, "85.000,00");
    Onde(texto, "Receita bruta total");
    EXPECT_EQ(texto.find("RESULTADO I"), std::string::npos) << "the country columns are abroad only";
    EXPECT_EQ(texto.find("105"), std::string::npos) << "the asset's country is abroad only";
    // Its job named as its form always named it, the program joined to its year.
    const std::optional<relatorio::Relatorio> relatorio
        = TfrImpressaoAtividadeRural(*fachada).Montar(a, false);
    // Fatal, because the optional is dereferenced on the next line.
    ASSERT_TRUE(relatorio);
    EXPECT_EQ(relatorio->GetNomeDocumento(), a.GetCPFFormatado() + "-Atividade Rural-ZIRK2007");

    const std::string exterior = Pdf<TfrImpressaoAtividadeRural>("rural-x.pdf", true);
    const std::size_t linha = Onde(exterior, "999");
    Onde(exterior, "100,00", linha);
}

} // namespace
} // namespace zirk::teste
