#pragma once

#include "model/declaration/FamiliaRendPJ.h"
#include "store/kit/RepositorioListasXML.h"

namespace zirk {

// The incomes from legal entities: the element RendsPJ right after Contribuinte, made with its two
// lists, Titular and Dependente, which share one slot of the store. Both lists are loaded together;
// each is saved apart, and nothing is saved when the repository goes away.
struct ListaRendPJXML : FamiliaRendPJ, ListaXMLPadrao
{
    using Chave = bool; // dependente
    static constexpr const char *Lista = "RendsPJ";
    static constexpr const char *Elemento = "RendPJ";
    static constexpr const char *Antecessor = "Contribuinte";
    static constexpr bool Ordenavel = false;
    static constexpr bool CarregarTodas = true;

    static std::vector<bool> Chaves() { return {false, true}; }

    static DescricaoListaPorChave Descrever(bool dependente)
    {
        const char *nome = dependente ? "Dependente" : "Titular";
        const std::string palavra = std::string("PJ ") + nome;
        MensagensLista mensagens = MensagensLista::Padrao("Rendimentos " + palavra, "Rendimento " + palavra);
        mensagens.excluirAntes = "Repositório XML - Erro ao Excluir Rendimento PJ com Declaração inativa";
        mensagens.salvarAntes = "Repositório XML - Erro ao Salvar Rendimento PJ com Declaração inativa";
        auto comAsDuasListas = [](pugi::xml_node criado, const std::string &) {
            criado.append_child("Titular");
            criado.append_child("Dependente");
        };
        return {LocalXML::Filho(Lista, Antecessor).PreenchidoCom(comAsDuasListas).Dentro(nome), mensagens};
    }

    // Read with the declarant's CPF, which the holder's source must not be.
    static std::unique_ptr<RendPJ> Novo(const IdDeclaracao &id) { return RendPJ::Create(id.GetCPF()); }

    static const CamposXML<RendPJ> &Campos()
    {
        using C = CampoXML<RendPJ>;
        auto dependente = [](const RendPJ &r) {
            return r.GetEhDependente();
        };
        static const CamposXML<RendPJ> campos {
            C::Texto("CGCCPF", &RendPJ::GetCGCCPF, &RendPJ::SetCGCCPF),
            C::Texto("NomeFontePagadora", &RendPJ::GetNomeFontePagadora, &RendPJ::SetNomeFontePagadora,
                     C::Branco::AparadoVazio),
            C::Real("RedimentoPJ", &RendPJ::GetRendimentos, &RendPJ::SetRendimentos),
            C::Real("ImpostoRetidoFonte", &RendPJ::GetImpostoRetidoFonte, &RendPJ::SetImpostoRetidoFonte),
            C::Real("DecimoTerceiro", &RendPJ::GetDecimoTerceiro, &RendPJ::SetDecimoTerceiro),
            C::Real("PrevidenciaOficial", &RendPJ::GetPrevidenciaOficial, &RendPJ::SetPrevidenciaOficial),
            C::Logico("EhDependente", &RendPJ::GetEhDependente, &RendPJ::SetEhDependente)
                .GravadoSe(dependente),
            C::Texto("CpfBeneficiario", &RendPJ::GetCpfBeneficiario, &RendPJ::SetCpfBeneficiario,
                     C::Branco::AparadoVazio)
                .Se(dependente),
        };
        return campos;
    }
};

using FabricaRendPJ = FabricaDe<ListaRendPJXML>;
using FabricaColecaoRendPJ = FabricaColecao<ListaRendPJXML>;
using RepositorioRendPJXML = RepositorioListasXML<ListaRendPJXML>;

// Instantiated once, in RendPJXML.cpp: the files that use the repository only link to it.
extern template class RepositorioListasXML<ListaRendPJXML>;

} // namespace zirk
