#include "store/core/ValoresXML.h"

#include "model/common/NumeroTexto.h"
#include "model/common/TClasseStr.h"

#include <limits>

namespace zirk {

void ValoresXML::GravarTexto(pugi::xml_node no, const char *nome, std::string_view valor)
{
    pugi::xml_attribute atributo = no.attribute(nome);
    if (!atributo)
        atributo = no.append_attribute(nome);
    atributo.set_value(valor.data(), valor.size());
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

std::string ValoresXML::LerTexto(pugi::xml_node no, const char *nome)
{
    return no.attribute(nome).value();
}

int ValoresXML::LerInteiro(pugi::xml_node no, const char *nome, int padrao)
{
    auto valor = NumeroTexto::TextoParaInteiro(no.attribute(nome).value());
    if (!valor || *valor < std::numeric_limits<int>::min() || *valor > std::numeric_limits<int>::max())
        return padrao;
    return static_cast<int>(*valor);
}

double ValoresXML::LerReal(pugi::xml_node no, const char *nome, double padrao)
{
    return NumeroTexto::TextoParaReal(no.attribute(nome).value()).value_or(padrao);
}

TDateTime ValoresXML::LerData(pugi::xml_node no, const char *nome, TDateTime padrao)
{
    return DataHora::TextoParaData(no.attribute(nome).value()).value_or(padrao);
}

bool ValoresXML::LerLogico(pugi::xml_node no, const char *nome)
{
    return std::string_view(no.attribute(nome).value()) == "true";
}

int ValoresXML::LerTriEstado(pugi::xml_node no, const char *nome)
{
    return TClasseStr::ConverterSNParaLogico(no.attribute(nome).value());
}

} // namespace zirk
