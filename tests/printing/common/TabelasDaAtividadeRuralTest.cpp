/*
 * Checks the tables behind the rural activity and variable income prints, partly through the text
 * mode's finished output and partly by reading the tables directly. The fixture mounts a facade
 * over a temporary declaration, runs one printing routine and returns the job's lines; the tests
 * then cut out the stretch that starts with a known item and compare it line by line. The later
 * tests need no printer: they ask for a table and look at its columns, values or order of lines.
 */
#include "printing/common/TabelasDaAtividadeRural.h"
#include "base/text/Texto.h"
#include "common/PastaTemporaria.h"
#include "common/model/TabelasDeTeste.h"
#include "common/store/AmbienteDeclaracoes.h"
#include "facade/FabricaZirk.h"
#include "facade/FachadaZirk.h"
#include "model/rural/BemAR.h"
#include "model/rural/CadastroBensAR.h"
#include "model/rural/CadastroDividasAR.h"
#include "model/rural/DividaAR.h"
#include "model/rural/ReceitaDespesaAR.h"
#include "printing/common/TabelasDaRendaVariavel.h"
#include "printing/declaration/GradeDaLista.h"
#include "printing/text/ExecucaoImpTexto.h"
#include "printing/text/ImpressaoDeclaracaoTXT.h"
#include "printing/text/SistemaImpressaoDeTeste.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace zirk {
namespace {

// Builds expected lines the way the text mode lays them out, each value padded on the right to the
// width of its column.
std::string NaColuna(const std::string &texto, std::size_t largura)
{
    return Texto::PreencherDireita(texto, largura);
}

const std::string Margem = "   ";
const std::string Traco = Margem + std::string(74, '_');
const std::string Tracejado = Margem + std::string(74, '-');
// A blank line is not empty in the output: it holds the margin and one more space.
const std::string Branco = Margem + " ";

// The rural lists of a small declaration printed by the text mode from their tables.
class TabelasDaAtividadeRuralTeste : public ::testing::Test
{
protected:
    // The printing system needs the folder's path and the execution needs the system, so the
    // members must stay declared in that order: C++ initialises them by declaration, not by this
    // list.
    TabelasDaAtividadeRuralTeste()
        : sistema(std::make_shared<teste::SistemaImpressaoDeTeste>(saida.Caminho()))
        , execucao(sistema)
    {
        // The declaration is written to the data folder before the facade is mounted over it.
        ambiente.EscreverDeclaracao("A", "Ana");
        fachada = FabricaZirk::MontarFachada(ambiente.DirDados(), tabelas.Compartilhado());
        id.SetNome("ANA DE SOUZA");
        id.SetCPF("11144477735");
        id.SetCompleta(true);
    }
    // The lines of one part of the rural activity abroad.
    std::vector<std::string> Imprimir(void (*parte)(ImpTexto &, IFachadaZirk &, const IdDeclaracao &, bool))
    {
        // Runs a single printing routine, passed as a pointer, with the flag for abroad set. The
        // job must be sent to the printer before the file is read, for that is what the lines are
        // taken from.
        ImpTexto imp(execucao, TMsgErro());
        imp.DefinirAcentuacao("S/ACENTO");
        imp.LimparCabecalho();
        parte(imp, *fachada, id, true);
        imp.EnviarImpressora();
        return teste::LinhasDoTrabalho(saida.Ler("saida.prn"));
    }

    teste::TabelasDeTeste tabelas;
    teste::AmbienteDeclaracoes ambiente;
    teste::PastaTemporaria saida;
    std::shared_ptr<teste::SistemaImpressaoDeTeste> sistema;
    std::shared_ptr<FachadaZirk> fachada;
    ExecucaoImpTexto execucao;
    IdDeclaracao id {"A"};
};

// The lines from the first that starts with `inicio`, `quantas` of them.
std::vector<std::string> Trecho(const std::vector<std::string> &linhas, const std::string &inicio,
                                std::size_t quantas)
{
    // Searching backwards from position 0 can match only at the start of the line, which makes
    // this a test of prefix.
    const auto primeira = std::find_if(linhas.begin(), linhas.end(),
                                       [&inicio](const std::string &l) { return l.rfind(inicio, 0) == 0; });
    // Returns nothing when the start is not found or too few lines follow it. The range below thus
    // never runs past the end, and the caller's comparison fails instead.
    if (primeira == linhas.end() || std::size_t(linhas.end() - primeira) < quantas)
        return {};
    return {primeira, primeira + std::ptrdiff_t(quantas)};
}

TEST_F(TabelasDaAtividadeRuralTeste, DividaTemOsValoresSobUmTracejadoEARegraSoEntreDuas)
{
    // Two debts are the fewest that show both cases: a rule after the first, and none after the
    // last.
    for (const char *discriminacao : {"EMPRESTIMO A", "EMPRESTIMO B"}) {
        auto divida = std::make_unique<DividaAR>();
        divida->SetDiscriminacao(discriminacao);
        divida->SetContraidaAnoAnterior(1000);
        divida->SetContraidaAnoAtual(2000);
        divida->SetPagaAnoAtual(500);
        fachada->Lista<CadastroDividasAR>(id, true).Incluir(std::move(divida));
    }
    // Both debts have the same amounts, so one expected line of three columns, 22 wide each,
    // serves for both.
    const std::string valores
        = Margem + NaColuna("1.000,00", 22) + NaColuna("2.000,00", 22) + NaColuna("500,00", 22);
    // The nine lines are five for the first debt, with its rule and blank line, and four for the
    // second, which has no rule.
    const std::vector<std::string> linhas = Imprimir(&ImpressaoDeclaracaoTXT::ImprimirDividasAR);
    // No rule after the last debt: its blank line follows its values.
    EXPECT_EQ(Trecho(linhas, Margem + "EMPRESTIMO A", 9),
              (std::vector<std::string> {Margem + "EMPRESTIMO A", Tracejado, valores, Traco, Branco,
                                         Margem + "EMPRESTIMO B", Tracejado, valores, Branco}));
}

// The second line of an asset abroad names its country, and the rule appears between assets but
// not after the last.
TEST_F(TabelasDaAtividadeRuralTeste, BemNoExteriorTemOPaisSobOValorEARegraSoEntreDois)
{
    for (const char *codigo : {"01", "02"}) {
        auto bem = std::make_unique<BemAR>();
        bem->SetCodigo(codigo);
        bem->SetDiscriminacao("TRATOR");
        bem->SetValorAnoAtual(1234.5);
        bem->SetPaisBem(105);
        fachada->Lista<CadastroBensAR>(id, true).Incluir(std::move(bem));
    }
    const std::vector<std::string> linhas = Imprimir(&ImpressaoDeclaracaoTXT::ImprimirBensAR);
    const std::vector<std::string> primeiro = Trecho(linhas, Margem + "01", 5);
    // Fatal, because a stretch that was not found comes back empty and the lines are read by index
    // below.
    ASSERT_EQ(primeiro.size(), 5u);
    EXPECT_EQ(primeiro[0], Margem + NaColuna("01", 7) + NaColuna("TRATOR", 49) + NaColuna("1.234,50", 17));
    // This dashed line is 73 long, the sum of the columns above it (7, 49 and 17), one less than
    // the full rule.
    EXPECT_EQ(primeiro[1], Margem + std::string(73, '-'));
    // Only the code and the dash are compared, so the test does not depend on the country's name
    // in the tables.
    EXPECT_EQ(primeiro[2].rfind(Margem + "105 - ", 0), 0u) << primeiro[2];
    EXPECT_EQ(primeiro[3], Traco);
    EXPECT_EQ(primeiro[4], Branco);
    const std::vector<std::string> segundo = Trecho(linhas, Margem + "02", 4);
    ASSERT_EQ(segundo.size(), 4u);
    EXPECT_EQ(segundo[3], Branco) << "no rule after the last asset";
}

// The report reads the months and the species by position: one the sheet does not hold prints its
// name with empty values, and a head's lines are the table's.
TEST(TabelasDaAtividadeRural, MesQueAFichaNaoTemSaiComONomeEValoresVazios)
{
    // Only January has a record. It is captured by reference below, so it has to outlive the
    // source that reads it.
    ReceitaDespesaAR janeiro;
    janeiro.SetReceitaBrutaMensal(100);
    teste::TabelasDeTeste tabelas;
    teste::AmbienteDeclaracoes ambiente;
    const auto fachada = FabricaZirk::MontarFachada(ambiente.DirDados(), tabelas.Compartilhado());
    const IdDeclaracao id {"A"};
    const TabelaDaLista<MesDaAtividadeRural> tabela = TabelasDaAtividadeRural::ReceitasDespesas(*fachada, id);
    const auto fonte = GradeDaLista::Fonte(
        12,
        [&janeiro](int registro) {
            // Records count from 0 and months from 1, so record 1 is month 2, FEVEREIRO. Every
            // record but the first gets a null pointer, which stands for a month the sheet does
            // not hold.
            return MesDaAtividadeRural {registro + 1, registro == 0 ? &janeiro : nullptr};
        },
        tabela.colunas);
    EXPECT_EQ(fonte->Quantidade(), 12);
    EXPECT_EQ(fonte->Valor(0, "Receita"), "100,00");
    EXPECT_EQ(fonte->Valor(1, "Mes"), "FEVEREIRO");
    EXPECT_EQ(fonte->Valor(1, "Receita"), "");

    const auto rebanho = TabelasDaAtividadeRural::Rebanho(false).colunas;
    EXPECT_EQ(GradeDaLista::Cabeca(rebanho, "EstoqueInicial", 0), "ESTOQUE");
    EXPECT_EQ(GradeDaLista::Cabeca(rebanho, "EstoqueInicial", 1), "INICIAL");
    EXPECT_EQ(GradeDaLista::Cabeca(rebanho, "Especie", 1), "");
    EXPECT_EQ(GradeDaLista::Cabeca(rebanho, "NaoHa", 0), "");
}

// Both prints walk a month's table in order: its title and heads first, and the consolidation's
// heading right before the consolidation's values.
TEST(TabelasDaRendaVariavel, TituloECabecasAbremOMesEOTituloDaConsolidacaoVemAntesDeSeusValores)
{
    using P = LinhaDaRendaVariavel::Parte;
    teste::TabelasDeTeste tabelas;
    teste::AmbienteDeclaracoes ambiente;
    ambiente.EscreverDeclaracao("A", "Ana");
    const auto fachada = FabricaZirk::MontarFachada(ambiente.DirDados(), tabelas.Compartilhado());
    const IdDeclaracao id {"A"};
    const TabelaDaRendaVariavel tabela = TabelasDaRendaVariavel::Mes(*fachada, id);
    // Makes sure the first two lines can be read by index.
    ASSERT_GE(tabela.size(), 3u);
    EXPECT_EQ(tabela[0].parte, P::Titulo);
    EXPECT_EQ(tabela[1].parte, P::Cabecas);
    const auto consolidacao = std::find_if(tabela.begin(), tabela.end(), [](const LinhaDaRendaVariavel &l) {
        return l.parte == P::Consolidacao;
    });
    // Must be fatal, since the iterator is dereferenced next.
    ASSERT_NE(consolidacao, tabela.end());
    EXPECT_TRUE(consolidacao->Cabeca());
    // From the heading to the end of the table there may be only values of the consolidation: a
    // line of another part, or a second heading, fails the test.
    EXPECT_TRUE(std::none_of(consolidacao + 1, tabela.end(), [](const LinhaDaRendaVariavel &l) {
        return l.parte != P::Consolidacao || l.Cabeca();
    }));
    EXPECT_EQ(TabelasDaRendaVariavel::NomeDoMes(3), "MARÇO/2006");
}

} // namespace
} // namespace zirk
