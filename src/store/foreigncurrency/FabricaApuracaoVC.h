#pragma once

#include "model/common/IdDeclaracao.h"
#include "model/foreigncurrency/ApuracaoVCEstrangeira.h"
#include "model/foreigncurrency/ApuracaoVCReal.h"
#include "store/core/DocumentoXML.h"

#include <pugixml.hpp>

#include <memory>
#include <string>

namespace zirk {

// The element of a computation of the foreign-currency document: its attributes, then the list of
// its instalments (ColecaoPrazoVCReal in reais, ColecaoPrazoVCE in foreign currency; none for a
// plain ApuracaoVC). The class of the computation says which: the items bought in reais or in
// foreign currency are written and read by the same steps, into the element of the item.
class FabricaApuracaoVC
{
public:
    // A new loose element of the scratch document; attributes and children only with a computation.
    template<class A>
    static pugi::xml_node GerarElemento(const A *apuracao, const std::string &nome,
                                        pugi::xml_document *documento, const std::string &uri)
    {
        pugi::xml_node no = DocumentoXML::NovoElemento(documento, nome, uri);
        if (no && apuracao)
            Gravar(no, *apuracao, documento, uri);
        return no;
    }

    // A new computation of class A (ApuracaoVC, ApuracaoVCReal or ApuracaoVCEstrangeira); an empty
    // node leaves it as made.
    template<class A> static std::unique_ptr<A> LerElemento(pugi::xml_node no, const IdDeclaracao &id)
    {
        auto apuracao = std::make_unique<A>();
        if (no)
            Ler(no, *apuracao, id);
        return apuracao;
    }

    static void Gravar(pugi::xml_node no, const ApuracaoVC &apuracao, pugi::xml_document *documento,
                       const std::string &uri);
    static void Gravar(pugi::xml_node no, const ApuracaoVCReal &apuracao, pugi::xml_document *documento,
                       const std::string &uri);
    static void Gravar(pugi::xml_node no, const ApuracaoVCEstrangeira &apuracao,
                       pugi::xml_document *documento, const std::string &uri);

    // A missing list of instalments reads as an empty one.
    static void Ler(pugi::xml_node no, ApuracaoVC &apuracao, const IdDeclaracao &id);
    static void Ler(pugi::xml_node no, ApuracaoVCReal &apuracao, const IdDeclaracao &id);
    static void Ler(pugi::xml_node no, ApuracaoVCEstrangeira &apuracao, const IdDeclaracao &id);
};

} // namespace zirk
