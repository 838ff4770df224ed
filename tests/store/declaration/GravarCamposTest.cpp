#include "store/core/DocumentoXML.h"
#include "store/declaration/BensXML.h"

#include <gtest/gtest.h>

#include <string>

namespace zirk {
namespace {

std::string Texto(pugi::xml_node no)
{
    struct Escritor : pugi::xml_writer
    {
        std::string texto;
        void write(const void *dados, size_t tamanho) override
        {
            texto.append(static_cast<const char *>(dados), tamanho);
        }
    } escritor;
    no.print(escritor, "", pugi::format_raw);
    return escritor.texto;
}

// A new element gets every field appended in the table's order; on an element that already holds
// attributes (a hand-written factory's), a field found there is set in its place, never repeated.
TEST(GravarCamposTest, CampoJaPresenteGravadoNoLugar)
{
    Bem bem;
    bem.SetCodigo("12");
    bem.SetDiscriminacao("Casa");
    bem.SetValorAnoAtual(10.5);
    const std::string campos = "Discriminacao=\"Casa\" Codigo=\"12\" Localizacao=\"0\" CodigoPais=\"0\" "
                               "ValorAnoAnterior=\"0\" ValorAnoAtual=\"10,5\"";

    pugi::xml_document documento;
    pugi::xml_node novo = DocumentoXML::NovoElemento(&documento, "Bem", "urn:x");
    FabricaPorCampos<ListaBensXML>::GravarCampos(novo, bem);
    EXPECT_EQ(Texto(novo), "<Bem xmlns=\"urn:x\" " + campos + "/>");

    pugi::xml_node escrito = documento.append_child("Bem");
    escrito.append_attribute("Codigo").set_value("velho");
    FabricaPorCampos<ListaBensXML>::GravarCampos(escrito, bem);
    EXPECT_EQ(Texto(escrito),
              "<Bem Codigo=\"12\" Discriminacao=\"Casa\" Localizacao=\"0\" CodigoPais=\"0\" "
              "ValorAnoAnterior=\"0\" ValorAnoAtual=\"10,5\"/>");
}

} // namespace
} // namespace zirk
