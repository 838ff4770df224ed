/*
 * Checks two monthly tables, the holder's and the dependants', that two repositories keep in
 * separate elements through one shared store. Whatever the file holds, loading yields twelve
 * months in order, and saving writes those twelve back. The dependants' table also carries a list
 * of CPFs after the months. Each repository reuses a single collection object and refills it when
 * another declaration is loaded, so unsaved changes are lost on a switch.
 */
#include "store/declaration/RendimentosPFXML.h"
#include "common/FalhaEsperada.h"
#include "common/store/AmbienteDeclaracoes.h"
#include "store/core/ERepositorioXMLError.h"
#include "store/declaration/RepositorioZirkXML.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

using teste::AmbienteDeclaracoes;

std::vector<std::string> NomesFilhos(pugi::xml_node no)
{
    std::vector<std::string> nomes;
    for (pugi::xml_node filho : no.children())
        nomes.push_back(filho.name());
    return nomes;
}

// Follows the collection's own order, so comparing with DozeMeses checks the sequence as well as
// the content.
std::vector<int> Meses(const ColecaoRendimentosPF &colecao)
{
    std::vector<int> meses;
    for (const RendimentoPFExterior *linha : colecao.GetLista())
        meses.push_back(linha->GetMes());
    return meses;
}

const std::vector<int> DozeMeses {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

class RendimentosPFXMLTest : public ::testing::Test
{
protected:
    RendimentosPFXMLTest()
    {
        // RendsPJ marks where the tables belong in A, and Bens shows that they are inserted and
        // not appended. B has neither.
        ambiente.EscreverDeclaracao("A", "Ana", "<RendsPJ/><Bens/>");
        ambiente.EscreverDeclaracao("B", "Bia");
        store = std::make_shared<RepositorioZirkXML>(ambiente.DirDados());
    }

    pugi::xml_node Raiz() { return store->GetDocumentoDeclaracao().document_element(); }
    std::string Arquivo(const std::string &chave)
    {
        return ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC(chave));
    }

    AmbienteDeclaracoes ambiente;
    std::shared_ptr<RepositorioZirkXML> store;
    IdDeclaracao a {"A"}, b {"B"};
};

TEST_F(RendimentosPFXMLTest, MesesCriadosJaPreenchidosNoLugarCerto)
{
    RepositorioRendPFXML titular(store);
    RepositorioRendPFDependenteXML dependentes(store);
    EXPECT_EQ(Meses(*titular.Recuperar(a)), DozeMeses);
    EXPECT_EQ(Meses(*dependentes.Recuperar(a)), DozeMeses);
    EXPECT_EQ(NomesFilhos(Raiz()),
              (std::vector<std::string> {"IdDeclaracao", "RendsPJ", "RendsPF", "RendsPFDependente", "Bens"}));
    // The twelve elements are in the open document right after loading, before any Salvar.
    EXPECT_EQ(NomesFilhos(Raiz().child("RendsPF")), std::vector<std::string>(12, "RendimentoPFExterior"));
    titular.Salvar(a);
    // Empty months are written in full, each amount as an explicit 0.
    EXPECT_NE(Arquivo("A").find(
                  "<RendsPJ/><RendsPF><RendimentoPFExterior Mes=\"1\" RendPF=\"0\" RendExterior=\"0\" "
                  "PrevidenciaOficial=\"0\" DeducaoDependentes=\"0\" PensaoAlimenticia=\"0\" "
                  "LivroCaixa=\"0\" CarneLeao=\"0\"/><RendimentoPFExterior Mes=\"2\""),
              std::string::npos);

    // Without the predecessors each goes last.
    RepositorioRendPFDependenteXML(store).Recuperar(b);
    EXPECT_EQ(NomesFilhos(Raiz()), (std::vector<std::string> {"IdDeclaracao", "RendsPFDependente"}));
}

// A month outside 1 to 12, without a number, missing or repeated never leaves a hole: exactly the
// twelve months, in order, the first of a repeated month kept and a missing one made empty.
TEST_F(RendimentosPFXMLTest, SempreDozeMesesEmOrdem)
{
    // Each element carries a different amount, so the result tells which one was used. Month 2
    // appears twice and keeps its first amount, 2, not 22. Months 13, 0, "x" and the one without
    // Mes are dropped. What remains is 1, 2 and 12, and months 3 to 11 are made with 0.
    ambiente.EscreverDeclaracao("A", "Ana",
                                "<RendsPF><RendimentoPFExterior Mes=\"2\" RendPF=\"2\"/>"
                                "<RendimentoPFExterior Mes=\"1\" RendPF=\"1\"/>"
                                "<RendimentoPFExterior Mes=\"2\" RendPF=\"22\"/>"
                                "<RendimentoPFExterior Mes=\"13\" RendPF=\"13\"/>"
                                "<RendimentoPFExterior Mes=\"0\" RendPF=\"99\"/>"
                                "<RendimentoPFExterior Mes=\"x\" RendPF=\"98\"/>"
                                "<RendimentoPFExterior RendPF=\"97\"/>"
                                "<RendimentoPFExterior Mes=\"12\" RendPF=\"12\"/></RendsPF>");
    RepositorioRendPFXML titular(store);
    ColecaoRendimentosPF *meses = titular.Recuperar(a);
    EXPECT_EQ(Meses(*meses), DozeMeses);
    std::vector<double> valores;
    for (const RendimentoPFExterior *linha : meses->GetLista())
        valores.push_back(linha->GetRendPF());
    EXPECT_EQ(valores, (std::vector<double> {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 12}));
    // The index counts from one here, so it equals the month number.
    for (int mes = 1; mes <= 12; ++mes)
        EXPECT_EQ(meses->ObterPorIndice(mes), meses->BuscarPorMes(mes)) << mes;

    titular.Salvar(a);
    // A separate store proves that the repaired table is what reached the disk.
    RepositorioRendPFXML outro(std::make_shared<RepositorioZirkXML>(ambiente.DirDados()));
    EXPECT_EQ(Meses(*outro.Recuperar(a)), DozeMeses);
    // The eight elements read have been replaced by twelve, not added to.
    EXPECT_EQ(NomesFilhos(Raiz().child("RendsPF")).size(), 12u) << "the bad elements are gone once saved";
}

TEST_F(RendimentosPFXMLTest, CpfsDosDependentesDepoisDosMeses)
{
    {
        RepositorioRendPFDependenteXML dependentes(store);
        ColecaoRendimentosPF *meses = dependentes.Recuperar(a);
        EXPECT_TRUE(meses->GetCPFDependentes().empty());
        // The empty entry in the middle is skipped on writing, so two of the three come back, in
        // the same order.
        meses->GetCPFDependentes() = {"11144477735", "", "52998224725"};
        dependentes.Salvar(a);
    }
    EXPECT_NE(Arquivo("A").find("<RendimentoPFExterior Mes=\"12\" RendPF=\"0\" RendExterior=\"0\" "
                                "PrevidenciaOficial=\"0\" DeducaoDependentes=\"0\" PensaoAlimenticia=\"0\" "
                                "LivroCaixa=\"0\" CarneLeao=\"0\"/><CPFDependente CPF=\"11144477735\"/>"
                                "<CPFDependente CPF=\"52998224725\"/></RendsPFDependente>"),
              std::string::npos);

    // The holder's months keep no CPFs.
    RepositorioRendPFXML titular(store);
    // The collection type accepts CPFs for the holder too, but saving the holder's table writes
    // twelve months and nothing after them.
    titular.Recuperar(a)->GetCPFDependentes() = {"11144477735"};
    titular.Salvar(a);
    EXPECT_EQ(NomesFilhos(Raiz().child("RendsPF")).size(), 12u);

    // Read by another program, once this one has closed the declaration.
    store->FecharDeclaracao();
    RepositorioRendPFDependenteXML outro(std::make_shared<RepositorioZirkXML>(ambiente.DirDados()));
    ColecaoRendimentosPF *lidos = outro.Recuperar(a);
    EXPECT_EQ(lidos->GetCPFDependentes(), (std::vector<std::string> {"11144477735", "52998224725"}));
    EXPECT_EQ(Meses(*lidos), DozeMeses);
    EXPECT_TRUE(outro.Recuperar(b)->GetCPFDependentes().empty()) << "another declaration has its own list";
    // Coming back from B must refill the list, not append to it: 2 entries, not 4.
    EXPECT_EQ(outro.Recuperar(a)->GetCPFDependentes().size(), 2u);
}

TEST_F(RendimentosPFXMLTest, SempreAMesmaColecaoRelidaQuandoPreciso)
{
    RepositorioRendPFXML titular(store);
    ColecaoRendimentosPF *meses = titular.Recuperar(a);
    meses->BuscarPorMes(1)->SetRendPF(10);
    EXPECT_EQ(titular.Recuperar(a), meses);
    EXPECT_EQ(meses->BuscarPorMes(1)->GetRendPF(), 10) << "kept while cached";
    // The address is the same but the content is now B's. Code that holds the pointer across a
    // Recuperar for another declaration sees the other months.
    EXPECT_EQ(titular.Recuperar(b), meses);
    EXPECT_EQ(meses->BuscarPorMes(1)->GetRendPF(), 0) << "B's months";
    // The 10 existed in memory alone, so reloading A from what was saved gives 0.
    EXPECT_EQ(titular.Recuperar(a)->BuscarPorMes(1)->GetRendPF(), 0) << "the change was never saved";
}

TEST_F(RendimentosPFXMLTest, Mensagens)
{
    RepositorioRendPFXML titular(store);
    RepositorioRendPFDependenteXML dependentes(store);
    // Loads A in one repository and nothing in the other, so the loop below covers both ways of
    // not having B loaded.
    titular.Recuperar(a);
    // Kept for comparison, to show that the refused saves did not touch the file.
    const std::string antes = Arquivo("B");
    for (IRepositorioRendPF *repositorio :
         std::initializer_list<IRepositorioRendPF *> {&titular, &dependentes})
        EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>([&] { repositorio->Salvar(b); }),
                  "Repositório XML - Salvar Rendimentos PF antes de Recuperar Rendimentos PF");
    EXPECT_EQ(Arquivo("B"), antes);

    ambiente.Escrever(AmbienteDeclaracoes::CaminhoDEC("B"),
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Declaracao>\n <A b=c/>\n</Declaracao>\n");
    EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>([&] { dependentes.Recuperar(b); }),
              "Repositório XML - Erro Fatal, arquivo da declaração está corrompido. Linha : 3 Coluna : 7");
    // Reports the damaged file as false where Recuperar throws.
    EXPECT_FALSE(dependentes.PodeAbrirDeclaracao(b));
    EXPECT_EQ(Meses(*dependentes.Recuperar(a)), DozeMeses) << "the next call tries again";
}

} // namespace
} // namespace zirk
