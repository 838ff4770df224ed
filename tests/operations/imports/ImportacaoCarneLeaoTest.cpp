/*
 * Checks the import of the monthly carnê-leão export file into the declaration's twelve months of
 * income from individuals and abroad. The tests turn expected amounts into "02" lines, mix them
 * with lines of other records, import the file and compare the stored months with the same
 * amounts. The constructor gives every month a value and then takes a snapshot, which shows the
 * months an import leaves alone and proves that a refused file changes nothing. Paths that are
 * missing or are no common file must be refused too.
 */
#include "operations/imports/FormatoCarneLeao.h"

#include "../FalhasDeDisco.h"
#include "TesteImportacao.h"
#include "common/ArquivosNaoComuns.h"
#include "common/FalhaEsperada.h"
#include "model/declaration/CadastroRendimentosPFExterior.h"
#include "model/declaration/ColecaoRendimentosPF.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

using teste::LinhaExportada;

// Filled by position in the tests, so the order of the fields matters: the first three are the
// incomes that the import adds into one, and the last is the tax.
struct MesEsperado
{
    double naoAssalariado, alugueis, outros, exterior, previdencia, dependentes, pensao, livroCaixa, imposto;
};

MesEsperado DoMes(int mes)
{
    // Each amount but the dependants' 189.59 grows with the month at a rate of its own, so a value
    // read from the wrong column or month shows. Month 2 gives 200.02, 5.00, 0.66, 2000.00, 22.22,
    // 189.59, 14.00, 6.42 and 91.34.
    return {mes * 100.01, mes * 2.5, mes * 0.33, mes * 1000.0, mes * 11.11,
            189.59,       mes * 7.0, mes * 3.21, mes * 45.67};
}

// Record "02" as the carnê-leão program writes it.
std::string RegistroMes(int mes, const MesEsperado &v)
{
    // The line has 407 characters: 17 of code and month, eight amounts of 13 up to offset 121, 26
    // blanks, the tax at 147 and 247 blanks. The first amount starts at 17 and the second at 30,
    // the offsets that the damaged-file test overwrites.
    return LinhaExportada()
        .Texto("02", 2)
        .Texto("MES " + std::to_string(mes), 15)
        .Valor(v.naoAssalariado, 13)
        .Valor(v.alugueis, 13)
        .Valor(v.outros, 13)
        .Valor(v.exterior, 13)
        .Valor(v.previdencia, 13)
        .Valor(v.dependentes, 13)
        .Valor(v.pensao, 13)
        .Valor(v.livroCaixa, 13)
        .Texto("", 26)
        .Valor(v.imposto, 13)
        .Texto("", 247)
        .Linha();
}

std::vector<std::string> Meses(int quantos)
{
    // A header comes first and a foreign line follows each month, so 12 months make 25 lines of
    // which only 12 may count.
    std::vector<std::string> linhas {"01CABECALHO QUALQUER DO PROGRAMA"};
    for (int mes = 1; mes <= quantos; ++mes) {
        linhas.push_back(RegistroMes(mes, DoMes(mes)));
        linhas.push_back("03 LINHA DE OUTRO REGISTRO");
    }
    return linhas;
}

class ImportacaoCarneLeaoTest : public teste::TesteImportacao
{
protected:
    // The snapshot must follow the save, or the seeded 9.99 would count as a change. No month's
    // tax in DoMes is 9.99, as they are multiples of 45.67.
    ImportacaoCarneLeaoTest()
    {
        // Every month holds something before the import, so that what is kept shows.
        ColecaoRendimentosPF *meses = fachada->Lista<CadastroRendimentosPFExterior>(a, false).Recuperar();
        for (int mes = 1; mes <= 12; ++mes)
            meses->BuscarPorMes(mes)->SetCarneLeao(9.99);
        fachada->Lista<CadastroRendimentosPFExterior>(a, false).Salvar();
        GuardarAntes();
    }

    std::string Arquivo(const std::vector<std::string> &linhas) const
    {
        return Exportado("12345678.le6", linhas);
    }

    void Importar(const std::string &caminho) { TesteImportacao::Importar(FormatoCarneLeao(), caminho); }

    const RendimentoPFExterior &Gravado(int mes)
    {
        // Reads with the same key, a and false, that the constructor saved under; another key
        // would show other months.
        return *Relido().Lista<CadastroRendimentosPFExterior>(a, false).Recuperar()->BuscarPorMes(mes);
    }
};

TEST_F(ImportacaoCarneLeaoTest, TwelveMonthsAmongOtherLinesReachTheFilesWithEveryValue)
{
    Importar(Arquivo(Meses(12)));

    for (int mes = 1; mes <= 12; ++mes) {
        SCOPED_TRACE(mes);
        const MesEsperado v = DoMes(mes);
        const RendimentoPFExterior &item = Gravado(mes);
        // The three incomes are added here as doubles, which may differ from the stored sum in the
        // last bits; the tolerance is still well below one centavo. Month 1 gives 100.01 + 2.50 +
        // 0.33 = 102.84.
        EXPECT_NEAR(item.GetRendPF(), v.naoAssalariado + v.alugueis + v.outros, 0.001);
        EXPECT_DOUBLE_EQ(item.GetRendExterior(), v.exterior);
        EXPECT_DOUBLE_EQ(item.GetPrevidenciaOficial(), v.previdencia);
        EXPECT_DOUBLE_EQ(item.GetDeducaoDependentes(), v.dependentes);
        EXPECT_DOUBLE_EQ(item.GetPensaoAlimenticia(), v.pensao);
        EXPECT_DOUBLE_EQ(item.GetLivroCaixa(), v.livroCaixa);
        EXPECT_DOUBLE_EQ(item.GetCarneLeao(), v.imposto);
    }
}

TEST_F(ImportacaoCarneLeaoTest, TheThreeIncomesFromIndividualsAreAddedInCentavos)
{
    Importar(Arquivo({RegistroMes(1, {1.00, 2.00, 3.00, 0, 0, 0, 0, 0, 1234.56})}));

    EXPECT_DOUBLE_EQ(Gravado(1).GetRendPF(), 6.00);
    EXPECT_DOUBLE_EQ(Gravado(1).GetCarneLeao(), 1234.56);
}

TEST_F(ImportacaoCarneLeaoTest, MonthsTheFileDoesNotHoldKeepTheirValues)
{
    Importar(Arquivo(Meses(5)));

    EXPECT_DOUBLE_EQ(Gravado(5).GetCarneLeao(), DoMes(5).imposto);
    for (int mes = 6; mes <= 12; ++mes)
        EXPECT_DOUBLE_EQ(Gravado(mes).GetCarneLeao(), 9.99) << mes;
}

TEST_F(ImportacaoCarneLeaoTest, AFileWithoutMonthsIsRefusedAndChangesNothing)
{
    // The first element spells out its type because the loop can deduce none from the braced lists
    // after it. The last list is a header followed by a line cut to a single character.
    for (const std::vector<std::string> &linhas :
         {std::vector<std::string> {}, {"01 NADA"}, {"01PELMORA 2006", "0"}}) {
        const std::string caminho = Arquivo(linhas);
        EXPECT_EQ(teste::MensagemDaFalha<EInvalido>([&] { Importar(caminho); }), FormatoCarneLeao::SemMeses);
        EXPECT_EQ(Arquivos(), antes);
    }
}

TEST_F(ImportacaoCarneLeaoTest, EveryCutOfAFileIsReadOrRefusedWithoutAChange)
{
    ImportarCadaCorte(FormatoCarneLeao(), "12345678.le6", Meses(3), "02");
}

TEST_F(ImportacaoCarneLeaoTest, ADamagedFileLeavesTheStoredFilesAsTheyWereAndSaysWhy)
{
    const std::string linha = RegistroMes(1, DoMes(1));
    std::string semValor = linha;
    // Both replacements are 13 characters long, the width of an amount, so the line keeps its 407
    // characters and the error names the damaged field instead of the length.
    semValor.replace(30, 13, std::string(13, ' '));
    std::string letras = linha;
    letras.replace(17, 13, "0000000ABC000");
    struct Caso
    {
        const char *dano;
        std::vector<std::string> linhas;
        std::string mensagem;
    };
    const std::vector<Caso> casos {
        {"linha curta",
         {linha.substr(0, 406)},
         "Tamanho da linha (406) diferente do tamanho do registro 02 (407)."},
        {"linha longa", {linha + "X"}, "Tamanho da linha (408) diferente do tamanho do registro 02 (407)."},
        {"13 meses", Meses(13),
         "O arquivo do Carnê-leão traz 13 meses; o ano tem 12. Nenhum dado foi importado."},
        {"valor em branco", {semValor}, "Erro acessando campo (CL_ALUGUEIS) \"C\" como decimal."},
        {"valor com letras", {letras}, "Erro acessando campo (CL_NAO_ASSAL) \"C\" como decimal."},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.dano);
        const std::string caminho = Arquivo(caso.linhas);
        EXPECT_EQ(teste::MensagemDaFalha<EInvalido>([&] { Importar(caminho); }), caso.mensagem);
        EXPECT_EQ(Arquivos(), antes);
    }
    // This path does not go through Arquivo(), which would create the file.
    const std::string ausente = (ambiente.Pasta() / "ausente.le6").string();
    EXPECT_EQ(teste::MensagemDaFalha<EInvalido>([&] { Importar(ausente); }),
              "Arquivo de leitura inválido - " + ausente);
    EXPECT_EQ(Arquivos(), antes);
    // Nor is a FIFO read, which would hold the import until someone wrote into it.
    const std::string fifo = (ambiente.Pasta() / "fifo.le6").string();
    ASSERT_TRUE(teste::Plantar(fifo, teste::NaoComum::Fifo));
    // Opening a FIFO for reading waits for a writer. The import runs in another process so that
    // such a wait shows as a missing answer, checked before the text, and does not stop the whole
    // test run.
    const teste::Resposta resposta
        = teste::EmOutroProcesso([&] { return teste::MensagemDaFalha<EInvalido>([&] { Importar(fifo); }); });
    ASSERT_TRUE(resposta.respondeu) << "the import hung";
    EXPECT_EQ(resposta.texto, "Arquivo de leitura inválido - " + fifo);
    EXPECT_EQ(Arquivos(), antes);
}

TEST_F(ImportacaoCarneLeaoTest, TheMaskIsTheHoldersFileOfTheBaseYear)
{
    // Only the first eight of the CPF's eleven digits go into the name.
    IdDeclaracao id("X");
    id.SetCPF("98765432100");
    EXPECT_EQ(FormatoCarneLeao().Mascaras(*fachada, id), std::vector<std::string> {"98765432.le6"});
}

// A disk that fills at any write of the import leaves the stored files as they were, and nothing else.
TEST_F(ImportacaoCarneLeaoTest, ADiskThatFillsAtAnyWriteChangesNothing)
{
    // The export file is written once, before any failure is set up, so the action repeated under
    // failures is the import alone.
    const std::string caminho = Arquivo(Meses(12));
    teste::FalhasDeDisco falhas(ambiente);
    EXPECT_GT(falhas.FalharCadaEscrita(teste::FalhasDeDisco::Lancando([&] { Importar(caminho); })), 0);
    // After the failures the import has gone through: month 12 holds 12 * 45.67 = 548.04.
    EXPECT_DOUBLE_EQ(Gravado(12).GetCarneLeao(), DoMes(12).imposto);
}

} // namespace
} // namespace zirk
