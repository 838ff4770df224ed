#pragma once

#include "model/common/IdDeclaracao.h"
#include "store/capitalgains/CamposBemGanhoCapital.h"
#include "store/capitalgains/RegistrosGanhoCapitalXML.h"
#include "store/core/DocumentoXML.h"

#include <memory>
#include <string>

namespace zirk {

// The element of one asset of the capital-gains document: the kind's own sub-record lists first
// (the description's GerarListas and LerListas, when the kind has any), then the attributes of its
// field table, then the twelve monthly rows in ColecaoCPGC.
template<class D> class FabricaBemGanhoCapital
{
public:
    using Item = typename D::Item;
    static constexpr const char *ElementoMeses = "ColecaoCPGC";

    // A new loose element of the scratch document; content only when there is an asset.
    static pugi::xml_node GerarElemento(const Item *bem, const std::string &nome,
                                        pugi::xml_document *documento, const std::string &uri)
    {
        pugi::xml_node no = DocumentoXML::NovoElemento(documento, nome, uri);
        if (!no || !bem)
            return no;
        if constexpr (requires { D::GerarListas(no, *bem, documento, uri); })
            D::GerarListas(no, *bem, documento, uri);
        FabricaPorCampos<D>::GravarCampos(no, *bem);
        auto meses = bem->GetColecaoCPGC().Meses();
        DocumentoXML::Anexar(
            no, FabricaColecaoCalculoPrazoGanhoCapital::GerarLista(&meses, ElementoMeses, documento, uri));
        return no;
    }

    // A new asset; a null node gives one as its constructor makes it. Missing lists read as empty.
    static std::unique_ptr<Item> LerElemento(pugi::xml_node no, const IdDeclaracao &id)
    {
        auto bem = std::make_unique<Item>();
        if (!no)
            return bem;
        if constexpr (requires { D::LerListas(no, *bem, id); })
            D::LerListas(no, *bem, id);
        LeitorAtributos atributos(no);
        FabricaPorCampos<D>::LerCampos(atributos, *bem);
        bem->SetColecaoCPGC(std::make_unique<ColecaoCalculoPrazoGanhoCapital>(
            FabricaColecaoCalculoPrazoGanhoCapital::LerLista(DocumentoXML::BuscarFilho(no, ElementoMeses),
                                                             id)));
        RecalcularImpostosAusentes(no, *bem);
        return bem;
    }

    // Every asset is written.
    static bool EhVazio(const Item &) { return false; }

private:
    // Documents written before these two attributes were kept still read right: the values are the
    // sums of the monthly rows, as the import of the capital-gains program sets them.
    static void RecalcularImpostosAusentes(pugi::xml_node no, Item &bem)
    {
        using Campos = CamposBemGanhoCapital<Item>;
        const ColecaoCalculoPrazoGanhoCapital &meses = bem.GetColecaoCPGC();
        if (!no.attribute(Campos::ImpostoRendaFonte))
            bem.SetImpostoRendaFonte(meses.Somar(&CalculoPrazoGanhoCapital::GetImpostoRendaFonte));
        if (!no.attribute(Campos::ImpostoAposComp))
            bem.SetImpostoAposComp(meses.Somar(&CalculoPrazoGanhoCapital::GetImpostoAposComp));
    }
};

} // namespace zirk
