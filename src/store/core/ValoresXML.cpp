#include "store/core/ValoresXML.h"

#include "model/common/Excecoes.h"
#include "model/common/NumeroTexto.h"
#include "model/common/TClasseStr.h"
#include "model/common/Texto.h"

#include <limits>
#include <optional>
#include <string_view>

namespace zirk {

void ValoresXML::GravarTexto(pugi::xml_node no, const char *nome, std::string_view valor)
{
    pugi::xml_attribute atributo = no.attribute(nome);
    if (!atributo)
        atributo = no.append_attribute(nome);
    // Whatever a text holds, the file stays well-formed XML for any reader.
    std::string valido = Texto::ValidoParaXML(valor);
    atributo.set_value(valido.data(), valido.size());
}

void ValoresXML::GravarInteiro(pugi::xml_node no, const char *nome, long long valor)
{
    GravarTexto(no, nome, NumeroTexto::InteiroParaTexto(valor));
}

void ValoresXML::GravarReal(pugi::xml_node no, const char *nome, double valor)
{
    GravarTexto(no, nome, NumeroTexto::RealParaTexto(valor));
}

void ValoresXML::GravarData(pugi::xml_node no, const char *nome, TDateTime valor, DataVaziaXML vazia)
{
    if (vazia == DataVaziaXML::Omitir && !(valor > DataVazia))
        return;
    GravarTexto(no, nome, DataHora::DataParaTexto(valor));
}

void ValoresXML::GravarLogico(pugi::xml_node no, const char *nome, bool valor)
{
    GravarTexto(no, nome, valor ? "true" : "false");
}

void ValoresXML::GravarTriEstado(pugi::xml_node no, const char *nome, int valor)
{
    GravarTexto(no, nome, TClasseStr::ConverterLogicoParaSN(valor));
}

namespace {

// An integer attribute is read into an int: a number beyond its range is as wrong as no number.
std::optional<int> ComoInt(std::string_view texto)
{
    auto valor = NumeroTexto::TextoParaInteiro(texto);
    if (!valor || *valor < std::numeric_limits<int>::min() || *valor > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*valor);
}

} // namespace

int LeitorAtributos::Inteiro(const char *nome, int padrao)
{
    return ComoInt(Atributo(nome).value()).value_or(padrao);
}

int LeitorAtributos::InteiroEstrito(const char *nome)
{
    const char *texto = Atributo(nome).value();
    if (auto valor = ComoInt(texto))
        return *valor;
    throw EConvertError("'" + std::string(texto) + "' não é um valor inteiro válido");
}

double LeitorAtributos::Real(const char *nome, double padrao)
{
    return NumeroTexto::TextoParaReal(Atributo(nome).value()).value_or(padrao);
}

TDateTime LeitorAtributos::Data(const char *nome, TDateTime padrao)
{
    return DataHora::TextoParaData(Atributo(nome).value()).value_or(padrao);
}

bool LeitorAtributos::Logico(const char *nome)
{
    return std::string_view(Atributo(nome).value()) == "true";
}

int LeitorAtributos::TriEstado(const char *nome)
{
    return TClasseStr::ConverterSNParaLogico(Atributo(nome).value());
}

} // namespace zirk
