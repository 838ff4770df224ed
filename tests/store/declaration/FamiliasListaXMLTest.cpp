#include "common/FalhaEsperada.h"
#include "common/store/PartesGuardadas.h"
#include "common/store/TesteComStore.h"
#include "store/declaration/AmostrasListasXML.h"
#include "store/declaration/BensXML.h"
#include "store/declaration/DividasXML.h"
#include "store/declaration/EleicoesXML.h"
#include "store/declaration/RepositorioZirkXML.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <tuple>
#include <type_traits>

// What every list family of the store must do. Over all of them: a sample item with every field
// filled is written as the file must hold it, read back by a fresh store field by field, and written
// again byte for byte as it was. Over the single lists of the declaration: a blank item is not
// written, the list is created in its place and the operations before a load give their messages.

namespace zirk {
namespace {

using teste::AmbienteDeclaracoes;
using teste::Amostra;

// The list the sample goes in: a family of several lists names one of them.
template<class D> ListaXML<D> ListaDaAmostra()
{
    if constexpr (DescricaoListasXML<D>) {
        return ListaDaChave<D>(Amostra<D>::ChaveDaLista());
    } else {
        return ListaXML<D>();
    }
}

template<class D> constexpr bool DeLinhasFixas = requires
{
    Amostra<D>::Indice;
};

// The sample item: a fixed row is the row of its index as the list makes it, then filled.
template<class D> std::unique_ptr<typename D::Item> ItemDaAmostra(const IdDeclaracao &id)
{
    std::unique_ptr<typename D::Item> item;
    if constexpr (DeLinhasFixas<D>)
        item = D::NovoNoIndice(Amostra<D>::Indice);
    else
        item = NovoItemDe<D>(id);
    Amostra<D>::Preencher(*item);
    return item;
}

// An item as the reader makes it; for a fixed row, the empty row after the sample's, whose index
// differs from the sample's too.
template<class D> std::unique_ptr<typename D::Item> ItemVazio(const IdDeclaracao &id)
{
    if constexpr (DeLinhasFixas<D>)
        return D::NovoNoIndice(Amostra<D>::Indice + 1);
    else
        return NovoItemDe<D>(id);
}

// The row of the sample's index among the items; null when the list lacks it.
template<class D> typename D::Item *LinhaDaAmostra(typename D::Iterador &itens)
{
    for (int i = 0; i < itens.Quantidade(); ++i)
        if (D::Indice(*itens.GetItem(i)) == Amostra<D>::Indice)
            return itens.GetItem(i);
    return nullptr;
}

// Each field of the description's table with the text it is written as ("(ausente)" when the item
// does not write it), in the table's order.
template<class D> std::vector<std::pair<std::string, std::string>> Campos(const typename D::Item &item)
{
    std::vector<std::pair<std::string, std::string>> campos;
    for (const auto &campo : D::Campos()) {
        pugi::xml_document rascunho;
        pugi::xml_node no = rascunho.append_child("x");
        if (!campo.condicao || campo.condicao(item))
            campo.gravar(no, item, ValoresXML::Atributo::Procurar);
        pugi::xml_attribute atributo = no.attribute(campo.atributo);
        campos.emplace_back(campo.atributo, atributo ? atributo.value() : "(ausente)");
    }
    return campos;
}

// The whole element an item is written as, its children too.
template<class D> std::string Elemento(const typename D::Item &item)
{
    pugi::xml_document rascunho;
    pugi::xml_node no = FabricaDe<D>::GerarElemento(&item, D::Elemento, &rascunho, "");
    std::ostringstream texto;
    no.print(texto, "", pugi::format_raw);
    return texto.str();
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

// Every list family of the store, with its sample (AmostrasListasXML.h).
template<class D> class IdaEVoltaListaXMLTest : public teste::TesteComStore
{
protected:
    IdaEVoltaListaXMLTest() { a.SetCPF(teste::CPFDeclarante); }

    // Every file of the data folder, by its name.
    std::map<std::string, std::string> Arquivos() const
    {
        std::map<std::string, std::string> arquivos;
        for (const std::string &nome : ambiente.Listar())
            if (nome.ends_with(".xml"))
                arquivos[nome] = ambiente.Ler(nome);
        return arquivos;
    }
    std::string TodosOsArquivos() const
    {
        std::string todos;
        for (const auto &[nome, texto] : Arquivos())
            todos += texto;
        return todos;
    }

    // The sample placed in a fresh list of the store and saved.
    void GravarAmostra()
    {
        ListaXML<D> lista = ListaDaAmostra<D>();
        auto itens = lista.Recuperar(*store, a, OrdemEntrada);
        if constexpr (DeLinhasFixas<D>) {
            typename D::Item *linha = LinhaDaAmostra<D>(*itens);
            ASSERT_NE(linha, nullptr);
            Amostra<D>::Preencher(*linha);
            lista.Atualizar(*store, a);
        } else {
            lista.Incluir(*store, a, ItemDaAmostra<D>(a));
        }
        lista.Salvar(*store, a);
    }
};

// The list families of every registry of the program's set (PartesGuardadas.h): a family added to the
// set goes there and back as soon as its registry has its line, and its sample must exist to build.
template<class Tupla> struct SoAsListas;
template<class... D> struct SoAsListas<std::tuple<D...>>
{
    using Tipo = decltype(std::tuple_cat(
        std::declval<std::conditional_t<DescricaoItensXML<D>, std::tuple<D>, std::tuple<>>>()...));
};
template<class Tupla> struct ComoTipos;
template<class... D> struct ComoTipos<std::tuple<D...>>
{
    using Tipo = ::testing::Types<D...>;
};
using TodasAsFamilias = ComoTipos<SoAsListas<teste::TodasAsDescricoes>::Tipo>::Tipo;
TYPED_TEST_SUITE(IdaEVoltaListaXMLTest, TodasAsFamilias);

// A sample that leaves a field at its default would let a forgotten field pass.
TYPED_TEST(IdaEVoltaListaXMLTest, AmostraPreencheCadaCampo)
{
    using D = TypeParam;
    const auto vazio = Campos<D>(*ItemVazio<D>(this->a));
    const auto cheio = Campos<D>(*ItemDaAmostra<D>(this->a));
    ASSERT_EQ(cheio.size(), vazio.size());
    for (size_t i = 0; i < cheio.size(); ++i)
        EXPECT_NE(cheio[i].second, vazio[i].second) << cheio[i].first;
}

TYPED_TEST(IdaEVoltaListaXMLTest, GravadaLidaCampoACampoEGravadaIgual)
{
    using D = TypeParam;
    ASSERT_NO_FATAL_FAILURE(this->GravarAmostra());
    const auto gravados = this->Arquivos();
    EXPECT_NE(this->TodosOsArquivos().find(Amostra<D>::Gravado()), std::string::npos)
        << Amostra<D>::Gravado();

    auto outroStore = std::make_shared<RepositorioZirkXML>(this->ambiente.DirDados());
    ListaXML<D> relida = ListaDaAmostra<D>();
    auto itens = relida.Recuperar(*outroStore, this->a, OrdemEntrada);
    const typename D::Item *lido = nullptr;
    if constexpr (DeLinhasFixas<D>) {
        ASSERT_EQ(itens->Quantidade(), D::QuantidadeFixa);
        lido = LinhaDaAmostra<D>(*itens);
    } else {
        ASSERT_EQ(itens->Quantidade(), 1);
        lido = itens->Primeiro();
    }
    ASSERT_NE(lido, nullptr);
    const auto esperado = ItemDaAmostra<D>(this->a);
    const auto camposEsperados = Campos<D>(*esperado);
    const auto camposLidos = Campos<D>(*lido);
    ASSERT_EQ(camposLidos.size(), camposEsperados.size());
    for (size_t i = 0; i < camposLidos.size(); ++i)
        EXPECT_EQ(camposLidos[i].second, camposEsperados[i].second) << camposEsperados[i].first;
    EXPECT_EQ(Elemento<D>(*lido), Elemento<D>(*esperado)) << "the element's children too";
    if constexpr (requires { Amostra<D>::ConferirLido(*lido, this->a); })
        Amostra<D>::ConferirLido(*lido, this->a);

    relida.Salvar(*outroStore, this->a);
    EXPECT_EQ(this->Arquivos(), gravados) << "written again as it was";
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
