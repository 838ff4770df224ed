#include "common/FalhaEsperada.h"
#include "common/store/TesteComStore.h"
#include "store/core/RepositorioZirkXML.h"
#include "store/declaration/BensXML.h"
#include "store/declaration/DividasXML.h"
#include "store/declaration/EleicoesXML.h"

#include <gtest/gtest.h>

// What every list family of the store must do, run over each of them: a filled item survives a
// round trip field by field, a blank item is not written, the list is created in its place and the
// operations before a load give their messages.

namespace zirk {
namespace {

using teste::AmbienteDeclaracoes;

// A filled item of each family, every field away from its default.
template<class D> std::unique_ptr<typename D::Item> ItemCheio();

template<> std::unique_ptr<Bem> ItemCheio<ListaBensXML>()
{
    auto bem = std::make_unique<Bem>();
    bem->SetDiscriminacao("Casa & <terreno> \"Á\"");
    bem->SetCodigo("12");
    bem->SetLocalizacao(Bem::Exterior);
    bem->SetCodigoPais(249);
    bem->SetValorAnoAnterior(0.01);
    bem->SetValorAnoAtual(99999999999.99);
    return bem;
}

template<> std::unique_ptr<Divida> ItemCheio<ListaDividasXML>()
{
    auto divida = std::make_unique<Divida>();
    divida->SetDiscriminacao("Financiamento");
    divida->SetCodigo("11");
    divida->SetValorAnoAnterior(1234.5);
    divida->SetValorAnoAtual(0.07);
    return divida;
}

template<> std::unique_ptr<Eleicao> ItemCheio<ListaEleicoesXML>()
{
    auto eleicao = std::make_unique<Eleicao>();
    eleicao->SetDescricao("Comitê");
    eleicao->SetNI("11222333000181");
    eleicao->SetValorDoacao(150.75);
    return eleicao;
}

// The attributes an item is written with, in order: equal lists mean equal fields.
template<class D> std::string Atributos(const typename D::Item &item)
{
    pugi::xml_document rascunho;
    pugi::xml_node no = FabricaDe<D>::GerarElemento(&item, "x", &rascunho, "");
    std::string texto;
    for (pugi::xml_attribute a : no.attributes())
        texto += std::string(a.name()) + "=" + a.value() + ";";
    return texto;
}

template<class D> class FamiliasListaXMLTest : public teste::TesteComStore
{
protected:
    FamiliasListaXMLTest()
        : TesteComStore(std::string("<Antes/><") + D::Antecessor + "/><Depois/>")
    {
    }
};

using Familias = ::testing::Types<ListaBensXML, ListaDividasXML, ListaEleicoesXML>;
TYPED_TEST_SUITE(FamiliasListaXMLTest, Familias);

TYPED_TEST(FamiliasListaXMLTest, ItemCheioIdaEVoltaCampoACampo)
{
    using D = TypeParam;
    const std::string esperado = Atributos<D>(*ItemCheio<D>());
    {
        RepositorioListaXML<D> repositorio(this->store);
        repositorio.Recuperar(this->a, OrdemEntrada);
        repositorio.Incluir(this->a, ItemCheio<D>());
        repositorio.Salvar(this->a);
    }
    RepositorioListaXML<D> relido(std::make_shared<RepositorioZirkXML>(this->ambiente.DirDados()));
    auto itens = relido.Recuperar(this->a, OrdemEntrada);
    ASSERT_EQ(itens->Quantidade(), 1);
    EXPECT_EQ(Atributos<D>(*itens->Primeiro()), esperado);
}

TYPED_TEST(FamiliasListaXMLTest, ItemEmBrancoNaoEhGravado)
{
    using D = TypeParam;
    RepositorioListaXML<D> repositorio(this->store);
    repositorio.Recuperar(this->a, OrdemEntrada);
    repositorio.Incluir(this->a, std::make_unique<typename D::Item>());
    repositorio.Salvar(this->a);
    pugi::xml_document arquivo;
    ASSERT_TRUE(arquivo.load_string(this->ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("A")).c_str()));
    pugi::xml_node lista = arquivo.document_element().child(D::Lista);
    ASSERT_TRUE(lista);
    EXPECT_FALSE(lista.first_child());
}

TYPED_TEST(FamiliasListaXMLTest, ListaCriadaLogoAposSeuAntecessor)
{
    using D = TypeParam;
    RepositorioListaXML<D> repositorio(this->store);
    repositorio.Recuperar(this->a, OrdemEntrada);
    EXPECT_EQ(AmbienteDeclaracoes::NomesFilhos(this->store->GetDocumentoDeclaracao().document_element()),
              (std::vector<std::string> {"IdDeclaracao", "Antes", D::Antecessor, D::Lista, "Depois"}));
}

TYPED_TEST(FamiliasListaXMLTest, OperacoesAntesDeCarregarDaoSuasMensagens)
{
    using D = TypeParam;
    RepositorioListaXML<D> repositorio(this->store);
    repositorio.Recuperar(this->a, OrdemEntrada);
    const MensagensLista m = MensagensDe<D>();
    typename D::Item item;
    EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>([&] { repositorio.Excluir(this->b, &item); }),
              m.excluirAntes);
    EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>([&] { repositorio.Atualizar(this->b, &item); }),
              m.atualizarAntes);
    EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>([&] { repositorio.Salvar(this->b); }),
              m.salvarAntes);
    EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>([&] { repositorio.Incluir(this->a, nullptr); }),
              m.incluindo);
    EXPECT_EQ(repositorio.Recuperar(this->a, OrdemEntrada)->Quantidade(), 0)
        << "a refused item leaves no entry";
}

} // namespace
} // namespace zirk
