/*
 * Checks the income sections of the printed declaration: the monthly tables, the exempt incomes,
 * the incomes taxed exclusively at source, and a small declaration that fills them together. Tests
 * set records through the inherited facade, print with Imprimir and cut out one section with
 * Trecho, so that equal captions or amounts elsewhere do not count. The amounts are chosen so that
 * the sums come out as known texts, and changing one means working out its total again. Column
 * widths are checked on the report in memory, and the last tests need no declaration at all.
 */
#include "printing/declaration/SecoesDeRendimentos.h"

#include "common/SaidaDeTeste.h"
#include "common/printing/CabecasSobrepostas.h"
#include "model/declaration/CadastroRendIsentosNaoTributaveis.h"
#include "model/declaration/CadastroRendLucrosDividendos.h"
#include "model/declaration/CadastroRendPJ.h"
#include "model/declaration/CadastroRendTribExclusiva.h"
#include "model/declaration/CadastroRendimentosPFExterior.h"
#include "model/declaration/ColecaoRendimentosPF.h"
#include "model/declaration/Contribuinte.h"
#include "model/declaration/RendIsentosNaoTributaveis.h"
#include "model/declaration/RendLucrosDividendos.h"
#include "model/declaration/RendPJ.h"
#include "model/declaration/RendTribExclusiva.h"
#include "model/declaration/RendimentoPFExterior.h"
#include "printing/common/NomesImpressos.h"
#include "printing/declaration/DeclaracaoImpressaDeTeste.h"
#include "printing/declaration/QuadroDeValores.h"
#include "printing/declaration/TfrImpressaoDeclaracao.h"
#include "printing/kit/Relatorio.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <tuple>

namespace zirk::teste {
namespace {

using SecoesDeRendimentosTest = DeclaracaoImpressaDeTeste;

// These two titles are too long for one line: their last word wraps.
const char *TituloPFTitular = "RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS FÍSICAS E DO EXTERIOR PELO ";
// The holder's title ends in "PELO" and a blank, and that blank keeps it from matching this one,
// which goes on with an S.
const char *TituloPFDependentes = "RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS FÍSICAS E DO EXTERIOR PELOS";
const char *TituloIsentos = "RENDIMENTOS ISENTOS E NÃO-TRIBUTÁVEIS";
const char *TituloExclusiva = "RENDIMENTOS SUJEITOS À TRIBUTAÇÃO EXCLUSIVA / DEFINITIVA";

// The text from a section's title up to the next title in print order (or the end).
std::string Trecho(const std::string &texto, const std::string &titulo, const std::string &seguinte)
{
    // Both titles are matched as printed, case included, so a change of wording in the report has
    // to be made here too.
    const auto inicio = texto.find(titulo);
    if (inicio == std::string::npos) {
        // ADD_FAILURE records the error without leaving, as ASSERT cannot be used in a function
        // that returns a value. The empty result lets a caller stop with its own ASSERT.
        ADD_FAILURE() << titulo << " not printed in\n" << texto;
        return {};
    }
    // The search starts after the section's own title, so a following title that shares its words
    // is not matched inside it.
    const auto fim = seguinte.empty() ? std::string::npos : texto.find(seguinte, inicio + titulo.size());
    // When the next title is not found, the section runs to the end of the text.
    return texto.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio);
}

TEST_F(SecoesDeRendimentosTest, TabelaMensalDoTitularComMesesColunasETotais)
{
    // false takes the holder's months and true the dependants'.
    ColecaoRendimentosPF *meses = fachada->Lista<CadastroRendimentosPFExterior>(a, false).Recuperar();
    // Months are numbered from 1 here, unlike in MesAbreviado, which counts from 0.
    meses->BuscarPorMes(1)->SetRendPF(1000.5);
    meses->BuscarPorMes(1)->SetPrevidenciaOficial(110.01);
    meses->BuscarPorMes(12)->SetRendPF(2345.67);
    meses->BuscarPorMes(12)->SetRendExterior(99.99);
    meses->BuscarPorMes(12)->SetCarneLeao(12.34);
    meses->BuscarPorMes(6)->SetLivroCaixa(40.4);

    const std::string texto = Imprimir(nullptr);
    const std::string tabela = Trecho(texto, TituloPFTitular, TituloPFDependentes);
    ASSERT_FALSE(tabela.empty());
    for (const char *cabeca : {"PESSOA FÍSICA", "EXTERIOR", "PREVIDÊNCIA", "OFICIAL", "DEPENDENTES", "PENSÃO",
                               "ALIMENTÍCIA", "LIVRO CAIXA", "CARNÊ-LEÃO", "Darf pago", "cód. 0190"})
        EXPECT_NE(tabela.find(cabeca), std::string::npos) << cabeca;
    EXPECT_NE(tabela.find("(Valores em Reais)"), std::string::npos);
    // Every month in order, January first.
    std::size_t depois = 0;
    for (const char *mes :
         {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN", "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"}) {
        const auto onde = tabela.find(mes, depois);
        ASSERT_NE(onde, std::string::npos) << mes;
        depois = onde;
    }
    const auto janeiro = tabela.find("JAN");
    // find gives npos, the largest position, for a missing value, so the comparison fails both
    // when the amount is absent and when it stands after January's row.
    EXPECT_LT(tabela.find("1.000,50", janeiro), tabela.find("FEV"));
    EXPECT_LT(tabela.find("110,01", janeiro), tabela.find("FEV"));
    // Looked for after December, so the word has to stand below the last month.
    const auto total = tabela.find("TOTAL", tabela.find("DEZ"));
    ASSERT_NE(total, std::string::npos) << tabela;
    // The first sum is 1000.50 + 2345.67 = 3.346,17. The other columns hold a single amount, which
    // is also their total.
    for (const char *soma : {"3.346,17", "99,99", "110,01", "40,40", "12,34"})
        EXPECT_NE(tabela.find(soma, total), std::string::npos) << soma;
    // Without any dependant's CPF the dependants' table has no CPF list, not even its heading.
    EXPECT_EQ(texto.find("CPF dos dependentes"), std::string::npos);
}

// The largest value a month takes (eleven digits before the cents) in every column of every month of
// both tables, and so the largest totals, on A4 and on Carta: each stays inside its own column, and
// prints whole.
TEST_F(SecoesDeRendimentosTest, MaioresValoresDaTabelaMensalNaPropriaColuna)
{
    // Twelve months of this value add up to 1.199.999.999.999,88, the widest number the total row
    // has to hold.
    constexpr double Maior = 99999999999.99;
    for (const bool dependentes : {false, true}) {
        ColecaoRendimentosPF *meses
            = fachada->Lista<CadastroRendimentosPFExterior>(a, dependentes).Recuperar();
        for (int mes = 1; mes <= 12; ++mes) {
            RendimentoPFExterior &m = *meses->BuscarPorMes(mes);
            // Goes through the setters of the seven value columns by pointer to member; a new
            // column has to be added to this list to be covered.
            for (void (RendimentoPFExterior::*valor)(double) :
                 {&RendimentoPFExterior::SetRendPF, &RendimentoPFExterior::SetRendExterior,
                  &RendimentoPFExterior::SetPrevidenciaOficial, &RendimentoPFExterior::SetDeducaoDependentes,
                  &RendimentoPFExterior::SetPensaoAlimenticia, &RendimentoPFExterior::SetLivroCaixa,
                  &RendimentoPFExterior::SetCarneLeao})
                (m.*valor)(Maior);
        }
    }
    for (const bool carta : {false, true}) {
        SCOPED_TRACE(carta ? "Carta" : "A4");
        TfrImpressaoDeclaracao impressao(*fachada);
        impressao.DefinirPapel(carta);
        // Montar lays the report out without writing a PDF, which lets the cells be compared with
        // their texts on both paper sizes.
        const relatorio::Relatorio relatorio = impressao.Montar(a, nullptr);
        for (const char *lista : {"jitpRendFisica", "jitpRendFisicaDep"})
            EXPECT_EQ(TextosForaDasCelulas(relatorio, lista), std::vector<std::string> {});
    }
    // The layout check above says nothing about cut digits, so the numbers are also read back from
    // a PDF, printed on Letter by Imprimir.
    const std::string tabela = Trecho(Imprimir(nullptr), TituloPFTitular, TituloPFDependentes);
    EXPECT_NE(tabela.find("99.999.999.999,99", tabela.find("DEZ")), std::string::npos) << tabela;
    EXPECT_NE(tabela.find("1.199.999.999.999,88", tabela.find("TOTAL")), std::string::npos) << tabela;
}

TEST_F(SecoesDeRendimentosTest, TabelaDosDependentesListaOsCPFsMascaradosUmaVezSobOsTotais)
{
    ColecaoRendimentosPF *meses = fachada->Lista<CadastroRendimentosPFExterior>(a, true).Recuperar();
    meses->BuscarPorMes(3)->SetRendPF(300.03);
    // The CPFs belong to the collection as a whole, not to a month, and are assigned through the
    // reference it returns. The larger number goes first so that a sorted list would fail the
    // order check below.
    meses->GetCPFDependentes() = {"98765432100", "11144477735"};

    const std::string tabela = Trecho(Imprimir(nullptr), TituloPFDependentes, TituloIsentos);
    ASSERT_FALSE(tabela.empty());
    const auto total = tabela.find("TOTAL");
    const auto cabeca = tabela.find("CPF dos dependentes");
    ASSERT_NE(cabeca, std::string::npos) << tabela;
    // The heading has to come after the total row, and the next check rules out a second heading.
    EXPECT_LT(total, cabeca);
    EXPECT_EQ(tabela.find("CPF dos dependentes", cabeca + 1), std::string::npos);
    EXPECT_LT(cabeca, tabela.find("987.654.321-00"));
    EXPECT_LT(tabela.find("987.654.321-00"), tabela.find("111.444.777-35"));
    EXPECT_NE(tabela.find("300,03", tabela.find("MAR")), std::string::npos);
}

// The exempt lines whose caption and value sit on the same line.
struct LinhaIsenta
{
    // The setter that stores `valor`, so one table drives both the filling and the checking.
    void (RendIsentosNaoTributaveis::*gravar)(double);
    double valor;
    const char *rotulo;
    const char *texto;
};

TEST_F(SecoesDeRendimentosTest, IsentosCadaLinhaComSeuValorEOTotal)
{
    using R = RendIsentosNaoTributaveis;
    // The amounts are all different, so a value printed beside the wrong caption is noticed.
    const LinhaIsenta linhas[] {
        {&R::SetIsentoBolsa, 1.01, "Bolsa de estudo e pesquisa", "1,01"},
        {&R::SetIsentoPeculio, 2.02, "Capital das apólices de seguro", "2,02"},
        {&R::SetIsentoIndenizacao, 3003.03, "Indenizações por rescisão de contrato", "3.003,03"},
        {&R::SetIsentoLucros, 4.04, "Lucros e dividendos recebidos pelo titular e pelos dependentes", "4,04"},
        {&R::SetIsentoAposentadoria, 5.05, "Parcela isenta de proventos de aposentadoria", "5,05"},
        {&R::SetIsentoPensao, 6.06, "Pensão, proventos de aposentadoria ou reforma", "6,06"},
        {&R::SetIsentoPoupanca, 7.07, "Rendimentos de cadernetas de poupança e letras hipotecárias", "7,07"},
        {&R::SetIsentoSocio, 8.08, "Rendimento de sócio ou titular de microempresa", "8,08"},
        {&R::SetIsentoPatrimonio, 9.09, "Transferências patrimoniais - doações", "9,09"},
        {&R::SetIsentoOutros, 10.1, "Outros", "10,10"},
    };
    R *isentos = fachada->Registro<CadastroRendIsentosNaoTributaveis>(a).Recuperar();
    for (const LinhaIsenta &linha : linhas)
        (isentos->*linha.gravar)(linha.valor);
    // Kept out of the table above, as its caption is checked without its value further down. It
    // still counts in the total: the ten lines add up to 3055.55, and 11.11 more gives 3.066,66.
    isentos->SetRendDependentes(11.11);

    const std::string quadro = Trecho(Imprimir(nullptr), TituloIsentos, TituloExclusiva);
    ASSERT_FALSE(quadro.empty());
    for (const LinhaIsenta &linha : linhas) {
        const auto rotulo = quadro.find(linha.rotulo);
        ASSERT_NE(rotulo, std::string::npos) << linha.rotulo << "\n" << quadro;
        // Cuts the text at the end of the caption's line, so a value from a neighbouring line does
        // not pass.
        const auto fimDaLinha = quadro.find('\n', rotulo);
        EXPECT_NE(quadro.substr(rotulo, fimDaLinha - rotulo).find(linha.texto), std::string::npos)
            << linha.rotulo << "\n"
            << quadro;
    }
    // No amount was given to the first four of these lines; their captions are expected all the
    // same.
    for (const char *rotulo :
         {"Pecúlio recebido de entidades de previdência privada", "para aquisição de outro",
          "Aluguéis e Serviços Prestados", "Parcela isenta correspondente à atividade rural",
          "Demais rendimentos isentos e não-tributáveis dos dependentes"})
        EXPECT_NE(quadro.find(rotulo), std::string::npos) << rotulo;
    const auto total = quadro.find("TOTAL");
    ASSERT_NE(total, std::string::npos);
    EXPECT_NE(quadro.find("3.066,66", total), std::string::npos) << quadro;
    EXPECT_EQ(quadro.find("Beneficiário"), std::string::npos) << "no profits, no list";
}

TEST_F(SecoesDeRendimentosTest, IsentosComDescricaoPropriaEListaDeLucrosEDividendos)
{
    // A description of its own takes the place of the "Outros" caption, which must then be gone
    // from the section.
    fachada->Registro<CadastroRendIsentosNaoTributaveis>(a).Recuperar()->SetIsentoDescricao(
        "PREMIO DE LOTERIA");
    for (const auto &[tipo, cnpj, nome, valor] :
         {std::tuple {"Titular", "11222333000181", "BANCO EXEMPLO", 1500.25},
          std::tuple {"Dependente", "33000167000101", "PETROLEIRA", 80.8}}) {
        auto item = std::make_unique<RendLucrosDividendos>();
        item->SetTipo(tipo);
        item->SetCNPJ(cnpj);
        item->SetNome(nome);
        item->SetValor(valor);
        fachada->Lista<CadastroRendLucrosDividendos>(a, "RendLucrosDividendos").Incluir(std::move(item));
    }
    const std::string quadro = Trecho(Imprimir(nullptr), TituloIsentos, TituloExclusiva);
    ASSERT_FALSE(quadro.empty());
    EXPECT_NE(quadro.find("PREMIO DE LOTERIA"), std::string::npos);
    EXPECT_EQ(quadro.find("Outros"), std::string::npos);

    const auto lucros = quadro.find("Lucros e dividendos recebidos");
    // The positions are chained, each search starting from an earlier find, to show that the list
    // stands under the profits line with its headings first.
    const auto cabecas = quadro.find("Beneficiário", lucros);
    ASSERT_NE(cabecas, std::string::npos) << quadro;
    EXPECT_LT(cabecas, quadro.find("Fonte Pagadora"));
    const auto titular = quadro.find("Titular", cabecas);
    ASSERT_NE(titular, std::string::npos);
    EXPECT_LT(titular, quadro.find("11.222.333/0001-81"));
    EXPECT_LT(quadro.find("BANCO EXEMPLO"), quadro.find("1.500,25"));
    const auto dependente = quadro.find("Dependente", titular);
    ASSERT_NE(dependente, std::string::npos);
    EXPECT_LT(dependente, quadro.find("33.000.167/0001-01"));
    // The next exempt caption comes after the last amount, so the list sits between the profits
    // line and the one that follows it.
    EXPECT_LT(quadro.find("80,80"), quadro.find("Parcela isenta de proventos"));
}

TEST_F(SecoesDeRendimentosTest, ExclusivaComDecimoTerceiroDoTitularEOutros)
{
    auto rendimento = std::make_unique<RendPJ>();
    rendimento->SetNomeFontePagadora("EMPRESA");
    rendimento->SetRendimentos(10000);
    // The thirteenth salary is entered with the employer's income but is expected in the exclusive
    // section. The 10000 of ordinary income is not part of that section's total.
    rendimento->SetDecimoTerceiro(850.5);
    fachada->Lista<CadastroRendPJ>(a, false).Incluir(std::move(rendimento));
    RendTribExclusiva *exclusiva = fachada->Registro<CadastroRendTribExclusiva>(a).Recuperar();
    exclusiva->SetRendAplicacoesFinanceiras(1234.56);
    exclusiva->SetOutros(20.02);
    exclusiva->SetRendDependentes(3.03);

    const std::string quadro = Trecho(Imprimir(nullptr), TituloExclusiva, "IMPOSTO PAGO");
    ASSERT_FALSE(quadro.empty());
    // The total is 850.50 + 1234.56 + 20.02 + 3.03 = 2.108,11. The dependants' thirteenth salary
    // line begins with the same words as the holder's, and find stops at the first, so the
    // holder's has to be printed before it.
    const std::pair<const char *, const char *> linhas[] {
        {"13º salário ", "850,50"},
        {"Rendimentos de aplicações financeiras", "1.234,56"},
        {"Outros", "20,02"},
        {"Rendimentos sujeitos à tributação exclusiva/definitiva dos dependentes", "3,03"},
        {"TOTAL", "2.108,11"},
    };
    for (const auto &[rotulo, valor] : linhas) {
        const auto onde = quadro.find(rotulo);
        ASSERT_NE(onde, std::string::npos) << rotulo << "\n" << quadro;
        EXPECT_NE(quadro.substr(onde, quadro.find('\n', onde) - onde).find(valor), std::string::npos)
            << rotulo << "\n"
            << quadro;
    }
    // Nothing was entered for these lines, yet their captions must still print.
    for (const char *rotulo : {"Ganhos de capital na alienação de bens e/ou direitos",
                               "adquiridos em moeda estrangeira", "moeda estrangeira em espécie",
                               "Ganhos líquidos em renda variável", "13º salário recebido pelos dependentes"})
        EXPECT_NE(quadro.find(rotulo), std::string::npos) << rotulo;
}

// A small complete declaration with every income section filled, printed whole. The PDF stays in the
// test's folder (build/tests/printing/declaracao_impressa.pdf); its first page, drawn with
// pdftoppm -png -r 80 -f 1 -l 1, is the picture of the printed declaration in the README.
TEST_F(SecoesDeRendimentosTest, DeclaracaoPequenaCompletaImpressaInteira)
{
    Contribuinte *contribuinte = fachada->Registro<CadastroContribuintes>(a).Recuperar();
    contribuinte->SetOcupacaoPrincipal(ElementoTabela("212", "Engenheiro, arquiteto e afins"));
    contribuinte->GetEndereco().SetComplemento("AP 302");
    contribuinte->GetEndereco().SetDDDFone("61");
    contribuinte->GetEndereco().SetNumeroFone("33334444");
    // The tuples must have one and the same type to form the list, hence 0.0 and not 0. The
    // incomes add up to 96.500,00, and the thirteenth salaries, 7041.67 + 1000.00 = 8041.67, go to
    // the exclusive total.
    for (const auto &[nome, cnpj, valor, previdencia, retido, decimo] :
         {std::tuple {"CONSTRUTORA PLANALTO LTDA", "11222333000181", 84500.0, 9295.0, 12430.55, 7041.67},
          std::tuple {"UNIVERSIDADE DO CENTRO-OESTE", "33000167000101", 12000.0, 1320.0, 0.0, 1000.0}}) {
        auto rendimento = std::make_unique<RendPJ>();
        rendimento->SetNomeFontePagadora(nome);
        rendimento->SetCGCCPF(cnpj);
        rendimento->SetRendimentos(valor);
        rendimento->SetPrevidenciaOficial(previdencia);
        rendimento->SetImpostoRetidoFonte(retido);
        rendimento->SetDecimoTerceiro(decimo);
        fachada->Lista<CadastroRendPJ>(a, false).Incluir(std::move(rendimento));
    }
    auto dependente = std::make_unique<RendPJ>();
    dependente->SetNomeFontePagadora("ESCOLA DE MUSICA ALEGRO");
    dependente->SetCGCCPF("11222333000181");
    dependente->SetCpfBeneficiario("98765432100");
    dependente->SetRendimentos(6000);
    fachada->Lista<CadastroRendPJ>(a, true).Incluir(std::move(dependente));
    ColecaoRendimentosPF *meses = fachada->Lista<CadastroRendimentosPFExterior>(a, false).Recuperar();
    for (int mes = 1; mes <= 12; ++mes) {
        // Runs from 1510.50 in January to 1626.00 in December; the year is 12 × 1500 + 78 × 10.5 =
        // 18.819,00.
        meses->BuscarPorMes(mes)->SetRendPF(1500 + mes * 10.5);
        // Months 3, 6, 9 and 12 get 45.30 and the others 0, so the column has both filled and zero
        // rows.
        meses->BuscarPorMes(mes)->SetCarneLeao(mes % 3 ? 0 : 45.3);
    }
    RendIsentosNaoTributaveis *isentos = fachada->Registro<CadastroRendIsentosNaoTributaveis>(a).Recuperar();
    isentos->SetIsentoPoupanca(812.44);
    // Equals the single item in the profits list below. The total counts it once: 812.44 + 1500.25
    // = 2.312,69.
    isentos->SetIsentoLucros(1500.25);
    auto lucro = std::make_unique<RendLucrosDividendos>();
    lucro->SetTipo("Titular");
    lucro->SetCNPJ("11222333000181");
    lucro->SetNome("BANCO EXEMPLO");
    lucro->SetValor(1500.25);
    fachada->Lista<CadastroRendLucrosDividendos>(a, "RendLucrosDividendos").Incluir(std::move(lucro));
    // Together with the holder's thirteenth salaries this gives 8041.67 + 2310.70 = 10.352,37.
    fachada->Registro<CadastroRendTribExclusiva>(a).Recuperar()->SetRendAplicacoesFinanceiras(2310.7);

    const std::string texto = Imprimir(nullptr);
    // Copied before the checks below, so the PDF is left behind even if a total is wrong.
    std::filesystem::copy_file(Pdf(), teste::ArquivoDeSaida("declaracao_impressa.pdf"),
                               std::filesystem::copy_options::overwrite_existing);
    // The totals of each section, in print order: legal entities (holder, dependants), the months,
    // the exempt and the exclusive incomes.
    std::size_t depois = 0;
    for (const char *total : {"96.500,00", "6.000,00", "18.819,00", "2.312,69", "10.352,37"}) {
        // Finds the next "TOTAL" and then the amount after it. Starting again from the last amount
        // keeps the sections in order, and a missing "TOTAL" passes npos on, which makes the outer
        // search fail as well.
        const auto onde = texto.find(total, texto.find("TOTAL", depois));
        ASSERT_NE(onde, std::string::npos) << total << "\n" << texto;
        depois = onde;
    }
    EXPECT_NE(LeitorPdf::TextoDaPagina(Pdf(), 1).find("CONSTRUTORA PLANALTO LTDA"), std::string::npos);
}

TEST(SecoesDeRendimentosMes, AbreviaturasDoAno)
{
    EXPECT_EQ(MesAbreviado(0), "JAN");
    EXPECT_EQ(MesAbreviado(11), "DEZ");
    // Positions outside 0 to 11 give an empty text on both sides of the range.
    EXPECT_EQ(MesAbreviado(12), "");
    EXPECT_EQ(MesAbreviado(-1), "");
}

TEST(QuadroDeValoresLeitura, ValorQueFalhaFicaVazioEOsOutrosSaem)
{
    QuadroDeValores quadro;
    // The return type is written out because a lambda that just throws would be deduced as void.
    // The failing item comes first, to show that the one after it still gets its value.
    quadro.Item("Falha", []() -> double { throw std::runtime_error("sem dados"); }).Item("Certo", [] {
        return 1234.5;
    });
    // Ler turns the exception into an empty text, so one unreadable value does not stop the print.
    EXPECT_EQ(QuadroDeValores::Ler([]() -> double { throw std::runtime_error("sem dados"); }), "");
    EXPECT_EQ(QuadroDeValores::Ler([] { return -1234.5; }), "-1.234,50");
    // ASSERT, because the lines below index into the rows. The failing item keeps its row, with an
    // empty value cell.
    ASSERT_EQ(quadro.Linhas().size(), 2u);
    EXPECT_EQ(quadro.Linhas()[0].Celulas()[1].Texto(0, nullptr), "");
    EXPECT_EQ(quadro.Linhas()[1].Celulas()[1].Texto(0, nullptr), "1.234,50");
}

} // namespace
} // namespace zirk::teste
