/*
 * Maps a person's transport totals to XML attributes and adds them up over a section. One table
 * pairs each attribute name with its getter and setter; Campos() turns it into the field list of a
 * record and LerTotais walks it to sum, so a total added to the table enters both.
 */
#include "store/capitalgains/TransportesGanhoCapitalXML.h"

namespace zirk {

namespace {

using T = TransportesGanhoCapital;

struct Total
{
    const char *atributo;
    double (T::*get)() const;
    void (T::*set)(double);
};

constexpr Total Totais[] = {
    {"TotalExclusivo", &T::GetTotalExclusivo, &T::SetTotalExclusivo},
    {"TotalPequenoValor", &T::GetTotalPequenoValor, &T::SetTotalPequenoValor},
    {"TotalUnicoImovel", &T::GetTotalUnicoImovel, &T::SetTotalUnicoImovel},
    {"TotalReducao", &T::GetTotalReducao, &T::SetTotalReducao},
    {"TotalImpostoPago", &T::GetTotalImpostoPago, &T::SetTotalImpostoPago},
};

} // namespace

const CamposXML<TransportesGanhoCapital> &TransportesGanhoCapitalXML::Campos()
{
    using C = CampoXML<T>;
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid.
    static const CamposXML<T> campos = [] {
        CamposXML<T> lista;
        for (const Total &total : Totais)
            lista.push_back(C::Real(total.atributo, total.get, total.set));
        // Kept out of the table because it is text and cannot be summed.
        lista.push_back(C::Texto("CPFContribuinte", &T::GetCPFContribuinte, &T::SetCPFContribuinte));
        return lista;
    }();
    return campos;
}

std::unique_ptr<TransportesGanhoCapital> FabricaTransportesGanhoCapital::LerTotais(pugi::xml_node secao)
{
    auto soma = std::make_unique<T>();
    for (pugi::xml_node filho : secao.children()) {
        // children() can also yield text or comments, which carry no totals.
        if (filho.type() != pugi::node_element)
            continue;
        LeitorAtributos atributos(filho);
        // Each attribute is added to the running value: TotalReducao of 10 and then 5 goes 0, 10,
        // 15.
        for (const Total &total : Totais)
            ((*soma).*total.set)(((*soma).*total.get)() + atributos.Real(total.atributo, 0));
    }
    return soma;
}

} // namespace zirk
