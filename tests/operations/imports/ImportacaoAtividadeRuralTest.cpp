/*
 * Checks the import of the rural activity export file, from the text of its records to the stored
 * declaration. Each test builds "04" lines column by column, or damages them, has the fixture
 * write and import them, then reads the stored months, countries and results again and compares
 * them with the numbers it began from. The fixture's constructor stores other values first and
 * takes a snapshot of the files, so a test can tell what an import replaces, what it keeps, and
 * that a refused one changes nothing.
 */
#include "operations/imports/FormatoAtividadeRural.h"

#include "../FalhasDeDisco.h"
#include "TesteImportacao.h"
#include "base/files/GravacaoSegura.h"
#include "common/FalhaEsperada.h"
#include "model/rural/CadastroReceitasDespesasAR.h"
#include "model/rural/CadastroReceitasDespesasExteriorAR.h"
#include "model/rural/CadastroResultadoAR.h"
#include "model/rural/IIteratorReceitasDespesasAR.h"
#include "model/rural/IIteratorReceitasDespesasExteriorAR.h"
#include "model/rural/ResultadoAR.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

using teste::LinhaExportada;

// The key under which CadastroResultadoAR holds the result from abroad; false selects the
// Brazilian one.
constexpr bool Exterior = true;

// The tests fill this by position: {10.0, 1.0, 0, 0, 63} is revenue 10.00, expenses 1.00, no
// advances, country 63.
struct Registro
{
    double receitas, despesas, entregue, futura;
    int pais;
};

// Record "04" as the rural cash-book program writes it.
std::string Registro04(const Registro &r)
{
    // The columns add up to 2 + 1 + 52 + 3 = 58 characters, with the expenses at offset 16 and the
    // country at 55. The damaged-file test overwrites those offsets, so a change of widths here
    // must be followed there.
    return LinhaExportada()
        .Texto("04", 2)
        .Texto("M", 1)
        .Valor(r.receitas, 13)
        .Valor(r.despesas, 13)
        .Valor(r.entregue, 13)
        .Valor(r.futura, 13)
        .Numero(r.pais, 3)
        .Linha();
}

// Country 105 makes the record count as a Brazilian month. The amounts grow with the month at
// different rates, so a swapped month or column shows: March gives 3000.75, 901.50, 4.50 and 6.75.
Registro MesBrasil(int mes)
{
    return {mes * 1000.25, mes * 300.5, mes * 1.5, mes * 2.25, 105};
}

// The record carries no month: its place among the Brazilian records decides it, so the lines go
// in from January on. Asked for 13, it makes a file that the import must refuse.
std::vector<std::string> Brasil(int meses)
{
    std::vector<std::string> linhas;
    for (int mes = 1; mes <= meses; ++mes)
        linhas.push_back(Registro04(MesBrasil(mes)));
    return linhas;
}

class ImportacaoAtividadeRuralTest : public teste::TesteImportacao
{
protected:
    // The snapshot comes last, after the three saves: the tests compare Arquivos() with it, and
    // values stored later would look like changes made by the import. No month of MesBrasil has
    // 5.55, so a month that still holds it was not touched.
    ImportacaoAtividadeRuralTest()
    {
        // Values before the import: every month, a country the file does not name, both results.
        const auto meses = fachada->Lista<CadastroReceitasDespesasAR>(a).Recuperar();
        for (int mes = 1; mes <= 12; ++mes)
            meses->BuscarPorMes(mes)->SetReceitaBrutaMensal(5.55);
        fachada->Lista<CadastroReceitasDespesasAR>(a).Salvar();
        auto pais = std::make_unique<ReceitaDespesaExteriorAR>();
        pais->SetCodigoPais(249);
        pais->SetReceitaBrutaTotal(77.0);
        fachada->Lista<CadastroReceitasDespesasExteriorAR>(a).Incluir(std::move(pais));
        fachada->Lista<CadastroReceitasDespesasExteriorAR>(a).Salvar();
        fachada->Cadastro<CadastroResultadoAR>()
            .Recuperar(a, Exterior)
            ->SetValorAdiantamentoAteAnoAnterior(33.0);
        fachada->Cadastro<CadastroResultadoAR>().Salvar(a, Exterior);
        GuardarAntes();
    }

    void Importar(const std::vector<std::string> &linhas)
    {
        TesteImportacao::Importar(FormatoAtividadeRural(), Exportado("12345678.ae6", linhas));
    }

    const ReceitaDespesaAR &Mes(int mes)
    {
        return *Relido().Lista<CadastroReceitasDespesasAR>(a).Recuperar()->BuscarPorMes(mes);
    }

    std::vector<ReceitaDespesaExteriorAR> Paises()
    {
        // Holds copies, so the caller does not depend on the list they were read from.
        std::vector<ReceitaDespesaExteriorAR> paises;
        const auto lidos = Relido().Lista<CadastroReceitasDespesasExteriorAR>(a).Recuperar();
        for (int i = 0; i < lidos->Quantidade(); ++i)
            paises.push_back(*lidos->GetItem(i));
        return paises;
    }
};

TEST_F(ImportacaoAtividadeRuralTest, TwelveBrazilianMonthsReachTheFilesWithTheAdvancesSummed)
{
    std::vector<std::string> linhas = Brasil(12);
    // The foreign line lands between March and April; if it counted as a month, every month from
    // April on would shift.
    linhas.insert(linhas.begin() + 3, "01 UMA LINHA DE OUTRO REGISTRO");
    Importar(linhas);

    double entregue = 0, futura = 0;
    for (int mes = 1; mes <= 12; ++mes) {
        EXPECT_DOUBLE_EQ(Mes(mes).GetReceitaBrutaMensal(), MesBrasil(mes).receitas) << mes;
        EXPECT_DOUBLE_EQ(Mes(mes).GetDespesaCusteioInvestimento(), MesBrasil(mes).despesas) << mes;
        entregue += MesBrasil(mes).entregue;
        futura += MesBrasil(mes).futura;
    }
    // The months' advances end as two totals of the Brazilian result. The months 1 to 12 add up to
    // 78, which gives 1.5 * 78 = 117.00 and 2.25 * 78 = 175.50.
    const ResultadoAR *brasil = Relido().Cadastro<CadastroResultadoAR>().Recuperar(a, false);
    EXPECT_NEAR(brasil->GetValorAdiantamentoAteAnoAnterior(), entregue, 1e-9);
    EXPECT_NEAR(brasil->GetReceitaRecebidaAnoAtualVendaEntregaFutura(), futura, 1e-9);
    // Country 249, stored by the constructor, is gone because the file names no country, while the
    // result from abroad keeps its 33.00.
    EXPECT_TRUE(Paises().empty());
    EXPECT_DOUBLE_EQ(
        Relido().Cadastro<CadastroResultadoAR>().Recuperar(a, Exterior)->GetValorAdiantamentoAteAnoAnterior(),
        33.0);
}

TEST_F(ImportacaoAtividadeRuralTest, MonthsAfterTheLastBrazilianRecordKeepTheirValues)
{
    Importar(Brasil(6));

    EXPECT_DOUBLE_EQ(Mes(6).GetReceitaBrutaMensal(), MesBrasil(6).receitas);
    for (int mes = 7; mes <= 12; ++mes)
        EXPECT_DOUBLE_EQ(Mes(mes).GetReceitaBrutaMensal(), 5.55) << mes;
}

TEST_F(ImportacaoAtividadeRuralTest, EachCountryIsOneEntityWithTheSumsOfItsLastRun)
{
    // Country 63 comes in three runs, parted by other records. A new run starts the sums again, so
    // 40.00 remains and not 10 + 20 + 40 = 70.00.
    Importar({Registro04({10.0, 1.0, 0, 0, 63}), Registro04(MesBrasil(1)), Registro04({20.0, 2.0, 0, 0, 63}),
              Registro04({5.0, 0.5, 0, 0, 97}), Registro04({40.0, 4.0, 0, 0, 63}), Registro04(MesBrasil(2))});

    const auto paises = Paises();
    ASSERT_EQ(paises.size(), 2u);
    EXPECT_EQ(paises[0].GetCodigoPais(), 63);
    EXPECT_DOUBLE_EQ(paises[0].GetReceitaBrutaTotal(), 40.0);
    EXPECT_DOUBLE_EQ(paises[0].GetDespesaCusteioInvestimento(), 4.0);
    EXPECT_EQ(paises[1].GetCodigoPais(), 97);
    EXPECT_DOUBLE_EQ(paises[1].GetReceitaBrutaTotal(), 5.0);
    EXPECT_DOUBLE_EQ(paises[1].GetDespesaCusteioInvestimento(), 0.5);
    // The Brazilian records count apart: the second is February.
    EXPECT_DOUBLE_EQ(Mes(2).GetReceitaBrutaMensal(), MesBrasil(2).receitas);
}

TEST_F(ImportacaoAtividadeRuralTest, TwoRecordsOfOneCountryInARunAreAdded)
{
    // Nothing stands between the two records, so they form one run: 10 + 20 = 30.00 and 1 + 2.5 =
    // 3.50.
    Importar({Registro04({10.0, 1.0, 0, 0, 63}), Registro04({20.0, 2.5, 0, 0, 63})});

    const auto paises = Paises();
    ASSERT_EQ(paises.size(), 1u);
    EXPECT_DOUBLE_EQ(paises[0].GetReceitaBrutaTotal(), 30.0);
    EXPECT_DOUBLE_EQ(paises[0].GetDespesaCusteioInvestimento(), 3.5);
}

TEST_F(ImportacaoAtividadeRuralTest, EveryCutOfAFileIsReadOrRefusedWithoutAChange)
{
    std::vector<std::string> linhas {"00TRUVESSA"};
    for (const std::string &linha : Brasil(12))
        linhas.push_back(linha);
    linhas.push_back(Registro04({10.0, 20.0, 0, 0, 63}));
    linhas.push_back(Registro04({30.0, 40.0, 0, 0, 249}));
    ImportarCadaCorte(FormatoAtividadeRural(), "12345678.ae6", linhas, "04");
}

TEST_F(ImportacaoAtividadeRuralTest, ADamagedFileLeavesTheStoredFilesAsTheyWereAndSaysWhy)
{
    const std::string linha = Registro04(MesBrasil(1));
    std::string semValor = linha;
    // Blanks here and letters below take exactly the place of the digits, so the line keeps its 58
    // characters and the refusal comes from reading the field, not from the length.
    semValor.replace(16, 13, std::string(13, ' '));
    std::string paisLetras = Registro04({1.0, 1.0, 0, 0, 63});
    paisLetras.replace(55, 3, "ABC");
    struct Caso
    {
        const char *dano;
        std::vector<std::string> linhas;
        std::string mensagem;
    };
    const std::vector<Caso> casos {
        {"linha curta",
         {linha.substr(0, 57)},
         "Tamanho da linha (57) diferente do tamanho do registro 04 (58)."},
        {"vazio", {}, FormatoAtividadeRural::SemRegistros},
        {"cortado no cabeçalho", {"00TRUV"}, FormatoAtividadeRural::SemRegistros},
        {"só o cabeçalho", {"00TRUVESSA", "0"}, FormatoAtividadeRural::SemRegistros},
        {"13 meses", Brasil(13),
         "O arquivo da Atividade Rural traz 13 meses do Brasil; o ano tem 12. Nenhum dado foi importado."},
        {"valor em branco", {semValor}, "Erro acessando campo (AR_DESPESAS) \"C\" como decimal."},
        {"país sem número", {paisLetras}, "Erro acessando campo \"C\" (AR_COD_PAIS) como inteiro."},
        {"país zero",
         {Registro04({1.0, 1.0, 0, 0, 0})},
         "Valor 0 fora da faixa no campo AR_COD_PAIS do registro 04."},
    };
    // One fixture serves all the cases: as each refusal must leave the files as they were, every
    // case starts from the same state.
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.dano);
        EXPECT_EQ(teste::MensagemDaFalha<EInvalido>([&] { Importar(caso.linhas); }), caso.mensagem);
        EXPECT_EQ(Arquivos(), antes);
    }
}

TEST_F(ImportacaoAtividadeRuralTest, AWriteThatFailsHalfWayPutsBackWhatTheImportHadAlreadySaved)
{
    // The months are saved, then the result's save finds the disk full.
    int escritas = 0;
    // The counter stands last in the condition, so only the write stage of a path ending in
    // /A/DECA.xml advances it. The first such write passes, the second fails and a third would
    // pass.
    ambiente.SimularFalha([&](const std::string &caminho, GravacaoSegura::Etapa etapa) {
        return etapa == GravacaoSegura::Etapa::Escrita && caminho.ends_with("/A/DECA.xml") && ++escritas == 2;
    });
    EXPECT_NE(teste::MensagemDaFalha<std::exception>([&] { Importar(Brasil(12)); }), teste::Aceito);
    // The hook refers to the local counter, so it is removed before the test ends.
    ambiente.SimularFalha(nullptr);

    EXPECT_EQ(escritas, 2); // the undoing writes nothing: it needs no room on the disk
    EXPECT_EQ(Arquivos(), antes);
    EXPECT_DOUBLE_EQ(Mes(1).GetReceitaBrutaMensal(), 5.55);
}

TEST_F(ImportacaoAtividadeRuralTest, TheMaskIsTheDeclarantsFileOfTheBaseYear)
{
    // The mask takes the first eight digits of the CPF: 98765432100 gives 98765432.
    IdDeclaracao id("X");
    id.SetCPF("98765432100");
    EXPECT_EQ(FormatoAtividadeRural().Mascaras(*fachada, id), std::vector<std::string> {"98765432.ae6"});
}

// A disk that fills at any write of the import leaves the stored files as they were, and nothing else.
TEST_F(ImportacaoAtividadeRuralTest, ADiskThatFillsAtAnyWriteChangesNothing)
{
    teste::FalhasDeDisco falhas(ambiente);
    // A count of zero would mean that no write was made to fail and nothing was tested. That the
    // month no longer holds 5.55 shows that the import went through in the end.
    EXPECT_GT(falhas.FalharCadaEscrita(teste::FalhasDeDisco::Lancando([&] { Importar(Brasil(12)); })), 0);
    EXPECT_NE(Mes(1).GetReceitaBrutaMensal(), 5.55);
}

} // namespace
} // namespace zirk
