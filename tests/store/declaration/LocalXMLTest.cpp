#include "store/kit/LocalXML.h"

#include "common/store/TesteComStore.h"
#include "store/core/DocumentoXML.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace zirk {
namespace {

class LocalXMLTest : public teste::TesteComStore
{
protected:
    LocalXMLTest()
        : TesteComStore("<Bens><Bem Codigo=\"11\"/></Bens>")
    {
        store->AbrirDeclaracao(a);
    }

    int ElementosNoTopo()
    {
        int elementos = 0;
        for (pugi::xml_node no : store->GetDocumentoDeclaracao().children())
            elementos += no.type() == pugi::node_element;
        return elementos;
    }

    // The assets' list as a factory makes it: a loose element with the store's namespace declared.
    pugi::xml_node NovaLista(pugi::xml_document &documento, const char *codigo)
    {
        pugi::xml_node bens = DocumentoXML::NovoElemento(&documento, "Bens", store->GetNamespaceURI());
        bens.append_child("Bem").append_attribute("Codigo").set_value(codigo);
        return bens;
    }

    const LocalXML local = LocalXML::Filho("Bens", "Pagamentos");
};

// The new element is built in the place's own document and moved into the place: the old one is
// gone, nothing is left loose, and it stands without a namespace declaration of its own.
TEST_F(LocalXMLTest, ElementoFeitoNoDocumentoDoLugar)
{
    local.Gravar(*store, [&](pugi::xml_document &documento) {
        EXPECT_EQ(&documento, &store->GetDocumentoDeclaracao());
        return NovaLista(documento, "12");
    });
    EXPECT_EQ(ElementosNoTopo(), 1);
    const std::string texto = DocumentoXML::Serializar(store->GetDocumentoDeclaracao());
    EXPECT_NE(texto.find("<Bens><Bem Codigo=\"12\"/></Bens>"), std::string::npos) << texto;
    EXPECT_EQ(texto.find("Codigo=\"11\""), std::string::npos) << texto;
}

// A build that fails, or that gives no element, raises and leaves the old element in its place and
// nothing loose in the store's document.
TEST_F(LocalXMLTest, FalhaNaoDeixaElementoSolto)
{
    const LocalXML::Geracao falhas[] = {
        [&](pugi::xml_document &documento) -> pugi::xml_node {
            NovaLista(documento, "12");
            throw std::runtime_error("falha da fábrica");
        },
        [&](pugi::xml_document &documento) {
            NovaLista(documento, "12");
            return pugi::xml_node();
        },
    };
    for (const LocalXML::Geracao &gerar : falhas) {
        EXPECT_THROW(local.Gravar(*store, gerar), std::exception);
        EXPECT_EQ(ElementosNoTopo(), 1);
        EXPECT_STREQ(Raiz().child("Bens").child("Bem").attribute("Codigo").value(), "11");
    }
}

} // namespace
} // namespace zirk
