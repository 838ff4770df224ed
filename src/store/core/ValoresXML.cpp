/*
 * Turns typed values into attribute text and back. Each writer makes its text and hands it to
 * GravarProprio, which gets the attribute to set from AtributoParaGravar. On the reading side,
 * Buscar is where LeitorAtributos::Valor goes when the attribute at the hint does not match, and a
 * successful search moves the hint on. The conversions work on the text alone and keep no state.
 */
#include "store/core/ValoresXML.h"

#include "base/text/NumeroTexto.h"
#include "base/text/Texto.h"
#include "model/common/Excecoes.h"
#include "model/common/TClasseStr.h"

#include <cstring>
#include <optional>
#include <string_view>

namespace zirk {

namespace {

pugi::xml_attribute AtributoParaGravar(pugi::xml_node no, const char *nome, ValoresXML::Atributo atributo)
{
    // With Novo nothing is looked up, so a name the element already has would end up on it twice.
    if (atributo == ValoresXML::Atributo::Procurar)
        if (pugi::xml_attribute existente = no.attribute(nome))
            return existente;
    return no.append_attribute(nome);
}

// A text this class makes itself (digits, a date, a flag), valid XML as it stands.
void GravarProprio(pugi::xml_node no, const char *nome, std::string_view valor, ValoresXML::Atributo atributo)
{
    AtributoParaGravar(no, nome, atributo).set_value(valor.data(), valor.size());
}

} // namespace

void ValoresXML::GravarTexto(pugi::xml_node no, const char *nome, std::string_view valor, Atributo atributo)
{
    // Whatever a text holds, the file stays well-formed XML for any reader. Almost every text is
    // already so and goes in as it is, without a copy.
    if (Texto::EhValidoParaXML(valor)) {
        GravarProprio(no, nome, valor, atributo);
        return;
    }
    std::string valido = Texto::ValidoParaXML(valor);
    GravarProprio(no, nome, valido, atributo);
}

void ValoresXML::GravarInteiro(pugi::xml_node no, const char *nome, long long valor, Atributo atributo)
{
    GravarProprio(no, nome, NumeroTexto::InteiroParaTexto(valor), atributo);
}

void ValoresXML::GravarReal(pugi::xml_node no, const char *nome, double valor, Atributo atributo)
{
    GravarProprio(no, nome, NumeroTexto::RealParaTexto(valor), atributo);
}

void ValoresXML::GravarData(pugi::xml_node no, const char *nome, TDateTime valor, DataVaziaXML vazia,
                            Atributo atributo)
{
    // A date equal to DataVazia is left out too. Returning here touches nothing: an attribute
    // already on the element keeps its value.
    if (vazia == DataVaziaXML::Omitir && !(valor > DataVazia))
        return;
    GravarProprio(no, nome, DataHora::DataParaTexto(valor), atributo);
}

void ValoresXML::GravarLogico(pugi::xml_node no, const char *nome, bool valor, Atributo atributo)
{
    GravarProprio(no, nome, valor ? "true" : "false", atributo);
}

void ValoresXML::GravarTriEstado(pugi::xml_node no, const char *nome, int valor, Atributo atributo)
{
    GravarProprio(no, nome, TClasseStr::ConverterLogicoParaSN(valor), atributo);
}

namespace {

bool MesmoNome(pugi::xml_attribute atributo, const char *nome)
{
    // The first characters are compared before strcmp, which spares the call when they differ. An
    // empty name has its terminator there, so the read is valid.
    const char *seu = atributo.name();
    return seu[0] == nome[0] && std::strcmp(seu, nome) == 0;
}

} // namespace

// With attributes A, B, C and the hint on C, a search for A tests C, then A, and leaves the hint
// on B. A search for a missing name tests C, A, B and leaves the hint where it was.
const char *LeitorAtributos::Buscar(const char *nome)
{
    // From the hint to the last attribute, then from the first up to the hint: the first found in
    // that order, as xml_node::attribute(name, hint) finds it.
    for (pugi::xml_attribute atributo = m_dica; atributo; atributo = atributo.next_attribute())
        if (MesmoNome(atributo, nome)) {
            // After the last attribute the hint becomes empty: the next search skips this loop,
            // and the one below covers the whole element.
            m_dica = atributo.next_attribute();
            return atributo.value();
        }
    for (pugi::xml_attribute atributo = m_no.first_attribute(); atributo && atributo != m_dica;
         atributo = atributo.next_attribute())
        if (MesmoNome(atributo, nome)) {
            m_dica = atributo.next_attribute();
            return atributo.value();
        }
    // Never null, so the conversions can take a missing attribute's text without a check.
    return "";
}

int LeitorAtributos::ComoInteiro(const char *texto, int padrao)
{
    return ComoInteiro(texto).value_or(padrao);
}

int LeitorAtributos::ComoInteiroEstrito(const char *texto)
{
    // With a 32-bit int, "2147483648" gives nullopt and raises like text that is no number,
    // instead of being cut to fit.
    if (auto valor = ComoInteiro(texto))
        return *valor;
    throw EConvertError("'" + std::string(texto) + "' não é um valor inteiro válido");
}

double LeitorAtributos::ComoReal(const char *texto, double padrao)
{
    return ComoReal(texto).value_or(padrao);
}

std::optional<TDateTime> LeitorAtributos::ComoData(const char *texto)
{
    return DataHora::TextoParaData(texto);
}

TDateTime LeitorAtributos::ComoData(const char *texto, TDateTime padrao)
{
    return ComoData(texto).value_or(padrao);
}

bool LeitorAtributos::ComoLogico(const char *texto)
{
    // The match is exact: "TRUE", "1" and a missing attribute's empty text all read as false.
    return std::string_view(texto) == "true";
}

int LeitorAtributos::ComoTriEstado(const char *texto)
{
    return TClasseStr::ConverterSNParaLogico(texto);
}

} // namespace zirk
