/*
 * Runs the same tests over three list families, each described by a type D that supplies the
 * record type, the element name and the list name. Cheio, EmBranco and TextosDe are specialised
 * for each family, which keeps the test bodies free of family details. Changes pass through three
 * places, and the tests tell them apart: the list a repository holds, the store's document seen
 * through Raiz, and the file read by NoArquivo. An added record reaches the document at once,
 * whereas a removal waits in the list until its own set is saved.
 */
#include "common/FalhaEsperada.h"
#include "common/store/TesteComStore.h"
#include "store/declaration/RepositorioZirkXML.h"
#include "store/rural/BensARXML.h"
#include "store/rural/DividasARXML.h"
#include "store/rural/IdentificacaoARXML.h"

#include <gtest/gtest.h>

// What the lists kept once per set do in the store, run over properties, assets and debts: each set
// in its own set element, on its own slot, with its own modified flag; a record read from a set
// belongs to it; blank records are not written; the texts of each set.

namespace zirk {
namespace {

using teste::AmbienteDeclaracoes;
using teste::MensagemDaFalha;

// The registries take the store's repositories as they are.
static_assert(std::is_convertible_v<RepositorioIdentificacaoARXML *, IRepositorioIdentificacaoAR *>);
// A pointer converts only if the interface is a public and unambiguous base, so a broken
// inheritance stops the build here instead of failing where the repository is registered.
static_assert(std::is_convertible_v<RepositorioBensARXML *, IRepositorioBensAR *>);
static_assert(std::is_convertible_v<RepositorioDividaARXML *, IRepositorioDividasAR *>);

// A filled record of each family, every field away from its default; `marca` tells records apart.
template<class D> std::unique_ptr<typename D::Item> Cheio(const std::string &pais, const std::string &marca);

template<>
std::unique_ptr<IdentificacaoAR> Cheio<ListaIdentificacaoARXML>(const std::string &pais,
                                                                const std::string &marca)
{
    auto imovel = std::make_unique<IdentificacaoAR>();
    imovel->SetPais(pais);
    imovel->SetCodigo(marca);
    // Ampersand, angle brackets and quotes must be escaped in an attribute, and the accented
    // letters take more than one byte in UTF-8, so this name fails the round trip if either is
    // mishandled.
    imovel->SetNomeImovel("Fazenda & <Sítio> \"Á\"");
    imovel->SetLocalizacaoImovel("Estrada 7, km 3");
    imovel->SetArea(1234.5);
    imovel->SetParticipacao(99.99);
    imovel->SetCondicaoExploracao("2");
    imovel->SetNumeroDVN("10000003");
    return imovel;
}

template<> std::unique_ptr<BemAR> Cheio<ListaBensARXML>(const std::string &pais, const std::string &marca)
{
    auto bem = std::make_unique<BemAR>();
    bem->SetPais(pais);
    bem->SetPaisBem(249);
    bem->SetDiscriminacao("Trator");
    bem->SetCodigo(marca);
    // Thirteen significant digits, within the fifteen a double keeps, so the cents must survive
    // being written as text and read back.
    bem->SetValorAnoAtual(99999999999.99);
    return bem;
}

template<>
std::unique_ptr<DividaAR> Cheio<ListaDividasARXML>(const std::string &pais, const std::string &marca)
{
    auto divida = std::make_unique<DividaAR>();
    divida->SetPais(pais);
    // A debt gets no code here, so marca goes into the description: \"11\" gives \"Banco 11\".
    divida->SetDiscriminacao("Banco " + marca);
    divida->SetContraidaAnoAnterior(0.01);
    divida->SetContraidaAnoAtual(1234.5);
    // A negative amount has to come back with its sign.
    divida->SetPagaAnoAtual(-7);
    return divida;
}

// A record that counts as blank: texts of blanks only, numbers 0, and any set or country.
template<class D> std::unique_ptr<typename D::Item> EmBranco();

template<> std::unique_ptr<IdentificacaoAR> EmBranco<ListaIdentificacaoARXML>()
{
    auto imovel = std::make_unique<IdentificacaoAR>();
    // A country alone does not make a record count as filled, so this one is still blank although
    // it names a set.
    imovel->SetPais("Exterior");
    imovel->SetNomeImovel("  ");
    imovel->SetNumeroDVN(" ");
    return imovel;
}

template<> std::unique_ptr<BemAR> EmBranco<ListaBensARXML>()
{
    auto bem = std::make_unique<BemAR>();
    bem->SetPais("Brasil");
    // The country of the asset is set too, and the record must still count as blank; only the
    // blanks in the code and the untouched fields decide.
    bem->SetPaisBem(249);
    bem->SetCodigo("  ");
    return bem;
}

template<> std::unique_ptr<DividaAR> EmBranco<ListaDividasARXML>()
{
    auto divida = std::make_unique<DividaAR>();
    divida->SetPais("Brasil");
    divida->SetDiscriminacao("   ");
    return divida;
}

// The texts of the operations before a load and of a refused record, as the users know them.
struct Textos
{
    // The order of these fields matters: the TextosDe specialisations fill them by position, and
    // swapping two would compile and compare the wrong texts.
    std::string excluirAntes, atualizarAntes, salvarAntes, incluindo;
};

// Declared without a general body, as a family that joins the tests without texts of its own
// should fail to link rather than pass with empty ones.
template<class D> Textos TextosDe(const std::string &conjunto);

// The set name c closes each list name. With \"Brasil\" the first text reads \"Repositório XML -
// Excluir Identificação de Imóvel Rural Brasil antes de Recuperar Identificação de Imóvel Rural
// Brasil\".
template<> Textos TextosDe<ListaIdentificacaoARXML>(const std::string &c)
{
    const std::string r = "Repositório XML - ";
    const std::string imovel = "Identificação de Imóvel Rural " + c;
    return {r + "Excluir " + imovel + " antes de Recuperar " + imovel,
            r + "Atualizar " + imovel + " antes de Recuperar " + imovel,
            r + "Salvar " + imovel + " antes de Recuperar " + imovel,
            r + "Erro ao Incluir Identificação de Imóvel Rural " + c + " no repositório"};
}

// The texts about the list use the plural, \"Bens Rurais\", and the one about a refused record the
// singular, \"Bem Rural\", so the last text cannot be built from the shared piece.
template<> Textos TextosDe<ListaBensARXML>(const std::string &c)
{
    const std::string r = "Repositório XML - ";
    const std::string bens = "Bens Rurais " + c;
    return {r + "Excluir " + bens + " antes de Recuperar " + bens,
            r + "Atualizar " + bens + " antes de Recuperar " + bens,
            r + "Salvar " + bens + " antes de Recuperar " + bens,
            r + "Erro ao Incluir Bem Rural " + c + " no repositório"};
}

template<> Textos TextosDe<ListaDividasARXML>(const std::string &c)
{
    const std::string r = "Repositório XML - ";
    const std::string dividas = "Dividas Rurais " + c;
    return {r + "Excluir " + dividas + " antes de Recuperar " + dividas,
            r + "Atualizar " + dividas + " antes de Recuperar " + dividas,
            r + "Salvar " + dividas + " antes de Recuperar " + dividas,
            r + "Erro ao Incluir Divida Rural " + c + " no repositório"};
}

// The attributes a record is written with, in order: equal texts mean equal fields.
template<class D> std::string Atributos(const typename D::Item &item)
{
    // The node lives in this scratch document and dies with it, so the text is built before
    // returning. A field that the writer leaves out is not compared.
    pugi::xml_document rascunho;
    pugi::xml_node no = FabricaDe<D>::GerarElemento(&item, D::Elemento, &rascunho, "");
    std::string texto;
    for (pugi::xml_attribute a : no.attributes())
        texto += std::string(a.name()) + "=" + a.value() + ";";
    return texto;
}

template<class D> class ListasConjuntosARXMLTest : public teste::TesteComStore
{
protected:
    ListasConjuntosARXMLTest()
        : TesteComStore("<RendImpostoPago/><Bens/>")
    {
    }

    // The records of one set's list as the file holds them.
    std::vector<std::unique_ptr<typename D::Item>> NoArquivo(bool exterior)
    {
        // Parses the file afresh instead of asking the store, so that a change still waiting in a
        // list or in the document does not show up here.
        pugi::xml_document documento;
        EXPECT_TRUE(documento.load_string(ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("A")).c_str()));
        // In pugixml a missing child gives an empty node, and asking that one for a child gives
        // another, so an absent set needs no check before the list is looked up.
        pugi::xml_node conjunto
            = documento.document_element().child(FabricaAtividadeRural::NomeElemento(exterior));
        return FabricaColecao<D>::LerLista(conjunto.child(D::Lista), a);
    }
};

using Familias = ::testing::Types<ListaIdentificacaoARXML, ListaBensARXML, ListaDividasARXML>;
// Each typed test below is built and run once per family, with the family as TypeParam.
TYPED_TEST_SUITE(ListasConjuntosARXMLTest, Familias);

TYPED_TEST(ListasConjuntosARXMLTest, IdaEVoltaNosDoisConjuntos)
{
    using D = TypeParam;
    {
        // The fixture is a base that depends on the template parameter, so its members are found
        // only through this->; a bare store would not compile.
        RepositorioListasXML<D> repositorio(this->store);
        // Incluir works on a repository that has loaded nothing yet, whereas Excluir, Atualizar
        // and Salvar are refused before a load.
        repositorio.Incluir(this->a, Cheio<D>("Brasil", "11"), false);
        repositorio.Incluir(this->a, Cheio<D>("Exterior", "12"), true);
        repositorio.Salvar(this->a, false);
        repositorio.Salvar(this->a, true);
    }
    // A second store over the same directory, so that what is read comes from the file and not
    // from what the first store holds in memory.
    RepositorioListasXML<D> relido(std::make_shared<RepositorioZirkXML>(this->ambiente.DirDados()));
    for (bool exterior : {false, true}) {
        const std::string pais = AtividadeRural::Pais(exterior);
        auto itens = relido.Recuperar(this->a, exterior, OrdemEntrada);
        ASSERT_EQ(itens->Quantidade(), 1) << pais;
        // Comparing with a freshly built record covers each written attribute at once. The marks
        // 11 and 12 differ, so lists swapped between the sets would be noticed.
        EXPECT_EQ(Atributos<D>(*itens->Primeiro()), Atributos<D>(*Cheio<D>(pais, exterior ? "12" : "11")));
    }
}

TYPED_TEST(ListasConjuntosARXMLTest, RegistroLidoPertenceAoConjuntoQueOGuarda)
{
    using D = TypeParam;
    // One text serves the three families: Codigo fills properties and assets, Discriminacao fills
    // assets and debts. Pais contradicts the set on purpose.
    const std::string item
        = std::string("<") + D::Elemento + " Pais=\"Brasil\" Codigo=\"11\" Discriminacao=\"x\"/>";
    this->ambiente.EscreverDeclaracao("A", "Ana",
                                      std::string("<ATIVIDADERURAL_EXTERIOR><") + D::Lista + ">" + item + "</"
                                          + D::Lista + "></ATIVIDADERURAL_EXTERIOR>");
    RepositorioListasXML<D> repositorio(this->store);
    auto exterior = repositorio.Recuperar(this->a, true, OrdemEntrada);
    ASSERT_EQ(exterior->Quantidade(), 1);
    EXPECT_EQ(exterior->Primeiro()->GetPais(), "Exterior");
    // The attribute must not pull the record into the other set either, so Brasil stays empty.
    EXPECT_EQ(repositorio.Recuperar(this->a, false, OrdemEntrada)->Quantidade(), 0);
}

TYPED_TEST(ListasConjuntosARXMLTest, RegistroEmBrancoNaoEhGravadoMasFicaNaLista)
{
    using D = TypeParam;
    RepositorioListasXML<D> repositorio(this->store);
    repositorio.Incluir(this->a, EmBranco<D>(), true);
    repositorio.Incluir(this->a, Cheio<D>("Exterior", "11"), true);
    repositorio.Salvar(this->a, true);
    // Two records were added and one is in the file: the blank one is skipped on writing, yet the
    // list keeps it, so a row the user has just opened does not vanish on save.
    EXPECT_EQ(this->NoArquivo(true).size(), 1u);
    EXPECT_EQ(repositorio.Recuperar(this->a, true, OrdemEntrada)->Quantidade(), 2);
}

TYPED_TEST(ListasConjuntosARXMLTest, IncluirNoExteriorCriaOConjuntoAposOBrasil)
{
    using D = TypeParam;
    // There is no RendImpostoPago here, so the Brasil set is what decides the place of the new
    // one.
    this->ambiente.EscreverDeclaracao("A", "Ana", "<ATIVIDADERURAL_BRASIL/><Bens/>");
    RepositorioListasXML<D> repositorio(this->store);
    repositorio.Incluir(this->a, Cheio<D>("Exterior", "11"), true);
    EXPECT_EQ(AmbienteDeclaracoes::NomesFilhos(this->Raiz()),
              (std::vector<std::string> {"IdDeclaracao", "ATIVIDADERURAL_BRASIL", "ATIVIDADERURAL_EXTERIOR",
                                         "Bens"}));
    pugi::xml_node lista = this->Raiz().child("ATIVIDADERURAL_EXTERIOR").child(D::Lista);
    EXPECT_EQ(AmbienteDeclaracoes::NomesFilhos(lista), std::vector<std::string> {D::Elemento})
        << "an added record is in the document at once";
    // Adding to Exterior must not fill in the lists that the Brasil set lacks.
    EXPECT_TRUE(AmbienteDeclaracoes::NomesFilhos(this->Raiz().child("ATIVIDADERURAL_BRASIL")).empty());
}

// Saving one set never clears what the other holds unsaved; each set is written by its own save.
TYPED_TEST(ListasConjuntosARXMLTest, CadaConjuntoComSeuIndicadorESeuSalvar)
{
    using D = TypeParam;
    {
        RepositorioListasXML<D> repositorio(this->store);
        repositorio.Incluir(this->a, Cheio<D>("Brasil", "11"), false);
        repositorio.Incluir(this->a, Cheio<D>("Exterior", "12"), true);
        repositorio.Salvar(this->a, false);
        // Both additions raised a flag, and only the flag of the saved set is lowered.
        EXPECT_FALSE(repositorio.Modificada(false));
        EXPECT_TRUE(repositorio.Modificada(true));

        auto exterior = repositorio.Recuperar(this->a, true, OrdemEntrada);
        repositorio.Excluir(this->a, exterior->Primeiro(), true);
        repositorio.Incluir(this->a, Cheio<D>("Exterior", "13"), true);
        repositorio.Salvar(this->a, false);
        // The two are 12 and 13. Adding 13 put it in the document at once, and saving Brasil wrote
        // that document, but the removal of 12 is known only to the Exterior list until that list
        // is saved.
        ASSERT_EQ(this->NoArquivo(true).size(), 2u) << "the Exterior list waits for its own save";
        repositorio.Salvar(this->a, true);
    }
    auto exterior = this->NoArquivo(true);
    // The save of Exterior rewrites its list from what the repository holds, so 12 is gone and 13
    // remains.
    ASSERT_EQ(exterior.size(), 1u);
    EXPECT_EQ(Atributos<D>(*exterior[0]), Atributos<D>(*Cheio<D>("Exterior", "13")));
    EXPECT_EQ(this->NoArquivo(false).size(), 1u);
}

TYPED_TEST(ListasConjuntosARXMLTest, TextosDeCadaConjunto)
{
    using D = TypeParam;
    RepositorioListasXML<D> repositorio(this->store);
    for (bool exterior : {false, true}) {
        const Textos t = TextosDe<D>(AtividadeRural::Pais(exterior));
        // Loads the set for one declaration, so that the calls below are refused because they name
        // another one, not because nothing was ever loaded.
        repositorio.Recuperar(this->a, exterior, OrdemEntrada);
        // This record is in no list, yet the message is about the missing load, which shows that
        // the load is checked before the record is looked up.
        typename D::Item item;
        EXPECT_EQ(
            MensagemDaFalha<ERepositorioXMLError>([&] { repositorio.Excluir(this->b, &item, exterior); }),
            t.excluirAntes);
        EXPECT_EQ(
            MensagemDaFalha<ERepositorioXMLError>([&] { repositorio.Atualizar(this->b, &item, exterior); }),
            t.atualizarAntes);
        EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { repositorio.Salvar(this->b, exterior); }),
                  t.salvarAntes);
        // A null record is refused with the text for additions, even though this declaration is
        // loaded.
        EXPECT_EQ(
            MensagemDaFalha<ERepositorioXMLError>([&] { repositorio.Incluir(this->a, nullptr, exterior); }),
            t.incluindo);
    }
}

TYPED_TEST(ListasConjuntosARXMLTest, OutraDeclaracaoLidaDeNovo)
{
    using D = TypeParam;
    RepositorioListasXML<D> repositorio(this->store);
    repositorio.Incluir(this->a, Cheio<D>("Brasil", "11"), false);
    // The repository holds the other declaration's list at this point; a count of 0 shows that it
    // loads again instead of handing out what it holds.
    EXPECT_EQ(repositorio.Recuperar(this->b, false, OrdemEntrada)->Quantidade(), 0);
    // Salvar was never called, so the record can come back only by way of the document.
    EXPECT_EQ(repositorio.Recuperar(this->a, false, OrdemEntrada)->Quantidade(), 1)
        << "an added record is in the document, which the store wrote when it switched";
}

// Properties and assets are shown in the order of entry or by code; a list already held keeps the
// order it is shown in until the user changes it.
template<class D> class OrdenacaoConjuntosARXMLTest : public ListasConjuntosARXMLTest<D>
{
};

using Ordenaveis = ::testing::Types<ListaIdentificacaoARXML, ListaBensARXML>;
// Both families have GetCodigo, which the test below takes from the record type; a family without
// it would not compile here.
TYPED_TEST_SUITE(OrdenacaoConjuntosARXMLTest, Ordenaveis);

TYPED_TEST(OrdenacaoConjuntosARXMLTest, OrdemPedidaSoNaCargaEMudarOrdenacaoPorConjunto)
{
    using D = TypeParam;
    auto codigos = [](const typename D::Iterador &itens) {
        return teste::TesteComStore::Campos(itens, &D::Item::GetCodigo);
    };
    {
        RepositorioListasXML<D> escrita(this->store);
        // As plain text these codes would sort as 10, 20, 3. The expected 3, 10, 20 tells the code
        // order from text order, and the order of entry from both.
        for (const char *codigo : {"20", "10", "3"}) {
            escrita.Incluir(this->a, Cheio<D>("Brasil", codigo), false);
            escrita.Incluir(this->a, Cheio<D>("Exterior", codigo), true);
        }
        escrita.Salvar(this->a, false);
        escrita.Salvar(this->a, true);
    }
    // The new repository holds no list yet, so the first Recuperar of each set below is a real
    // load, where the requested order counts.
    this->store->LimparCache();
    RepositorioListasXML<D> repositorio(this->store);
    auto brasil = repositorio.Recuperar(this->a, false, OrdemEntrada);
    // The list is already held, so this order is ignored, and the iterator obtained earlier still
    // shows the order of entry.
    repositorio.Recuperar(this->a, false, OrdemCodigo);
    EXPECT_EQ(codigos(*brasil), (std::vector<std::string> {"20", "10", "3"}));

    auto exterior = repositorio.Recuperar(this->a, true, OrdemCodigo);
    EXPECT_EQ(codigos(*exterior), (std::vector<std::string> {"3", "10", "20"})) << "sorted as it was read";

    repositorio.MudarOrdenacao(this->a, false, OrdemCodigo);
    // The iterator taken before the change shows the new order, so it follows the held list and is
    // not a snapshot of it.
    EXPECT_EQ(codigos(*brasil), (std::vector<std::string> {"3", "10", "20"}));
    repositorio.Incluir(this->a, Cheio<D>("Brasil", "5"), false);
    // The new 5 lands between 3 and 10 and not at the end, so the order is kept up as records are
    // added.
    EXPECT_EQ(codigos(*brasil), (std::vector<std::string> {"3", "5", "10", "20"})) << "the shown order holds";
    repositorio.Recuperar(this->a, false, OrdemEntrada);
    EXPECT_EQ(codigos(*brasil), (std::vector<std::string> {"3", "5", "10", "20"}));
}

} // namespace
} // namespace zirk
