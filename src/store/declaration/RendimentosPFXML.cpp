/*
 * Defines how the monthly sheets of incomes are laid out in XML, for the holder and for the
 * dependants. Both use the same field table and the same builder of blank months; the dependants'
 * sheet adds a list of CPFs, written and read by its own pair of methods.
 */
#include "store/declaration/RendimentosPFXML.h"

namespace zirk {

const CamposXML<RendimentoPFExterior> &ListaRendimentosPFXML::Campos()
{
    using C = CampoXML<RendimentoPFExterior>;
    using R = RendimentoPFExterior;
    // Built on the first call and kept for the life of the program, so returning a reference to it
    // is sound.
    static const CamposXML<R> campos {
        C::Inteiro("Mes", &R::GetMes, &R::SetMes),
        C::Real("RendPF", &R::GetRendPF, &R::SetRendPF),
        C::Real("RendExterior", &R::GetRendExterior, &R::SetRendExterior),
        C::Real("PrevidenciaOficial", &R::GetPrevidenciaOficial, &R::SetPrevidenciaOficial),
        C::Real("DeducaoDependentes", &R::GetDeducaoDependentes, &R::SetDeducaoDependentes),
        C::Real("PensaoAlimenticia", &R::GetPensaoAlimenticia, &R::SetPensaoAlimenticia),
        C::Real("LivroCaixa", &R::GetLivroCaixa, &R::SetLivroCaixa),
        C::Real("CarneLeao", &R::GetCarneLeao, &R::SetCarneLeao),
    };
    return campos;
}

// A version of the sheet exists from the start with its twelve empty months.
LocalXML ListaRendimentosPFXML::LocalDosMeses(const char *lista, const char *antecessor)
{
    // The months are built in a scratch document that is destroyed when this function object
    // returns, so they have to be under criado by then. Months are numbered from 1 up to and
    // including QuantidadeFixa.
    auto comOsMeses = [](pugi::xml_node criado, const std::string &uri) {
        pugi::xml_document rascunho;
        for (int mes = 1; mes <= QuantidadeFixa; ++mes)
            DocumentoXML::Anexar(criado,
                                 FabricaRendimentoPFExterior::GerarElemento(NovoNoIndice(mes).get(), Elemento,
                                                                            &rascunho, uri));
    };
    return LocalXML::Filho(lista, antecessor).PreenchidoCom(comOsMeses);
}

void ListaRendimentosPFDependenteXML::GerarListaCPF(const std::vector<std::string> &cpfs,
                                                    pugi::xml_node lista)
{
    if (!lista)
        return;
    // Children are only appended, so a second call on the same element would repeat them. An empty
    // CPF leaves no child: three entries with one empty give two children.
    for (const std::string &cpf : cpfs)
        if (!cpf.empty())
            ValoresXML::GravarTexto(lista.append_child(ElementoCPF), "CPF", cpf);
}

std::vector<std::string> ListaRendimentosPFDependenteXML::LerListaCPF(pugi::xml_node lista)
{
    std::vector<std::string> cpfs;
    // Asking by name passes over the months in the same element. The type test is still needed, as
    // a processing instruction can bear a name too.
    for (pugi::xml_node filho : lista.children(ElementoCPF))
        if (filho.type() == pugi::node_element)
            cpfs.push_back(LeitorAtributos(filho).Texto("CPF"));
    return cpfs;
}

template class RepositorioRendimentosPFXML<ListaRendimentosPFXML>;
template class RepositorioRendimentosPFXML<ListaRendimentosPFDependenteXML>;

} // namespace zirk
