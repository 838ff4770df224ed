#pragma once

#include "model/declaration/FamiliaRendLucrosDividendos.h"
#include "store/kit/RepositorioListasXML.h"

namespace zirk {

// The profits and dividends: the list RendLucrosDividendos right after RendTribExclusiva, its lines
// named like the list. Its repository takes the list's name as the itemised incomes' does, and knows
// no other.
struct ListaRendLucrosDividendosXML : FamiliaRendLucrosDividendos, ListaXMLPadrao
{
    static constexpr const char *Elemento = "RendLucrosDividendos";
    static constexpr const char *Antecessor = "RendTribExclusiva";
    static constexpr bool Ordenavel = false;
    static constexpr bool CarregarTodas = false;

    using Chave = std::string;
    static std::vector<std::string> Chaves() { return {Lista}; }
    static DescricaoListaPorChave Descrever(const std::string &nome)
    {
        if (nome != Lista)
            throw ListaDesconhecida(Lista, nome);
        return {LocalXML::Filho(Lista, Antecessor), MensagensLista::Padrao(Lista, Elemento)};
    }

    static const CamposXML<RendLucrosDividendos> &Campos()
    {
        using C = CampoXML<RendLucrosDividendos>;
        using R = RendLucrosDividendos;
        static const CamposXML<RendLucrosDividendos> campos {
            C::Inteiro("Chave", &R::GetChave, &R::SetChave, C::Leitura::Estrita),
            C::Texto("Tipo", &R::GetTipo, &R::SetTipo, C::Branco::Ignorado),
            C::Texto("CNPJ", &R::GetCNPJ, &R::SetCNPJ),
            C::Texto("Nome", &R::GetNome, &R::SetNome),
            C::Real("Valor", &R::GetValor, &R::SetValor),
        };
        return campos;
    }
};

using FabricaRendLucrosDividendos = FabricaDe<ListaRendLucrosDividendosXML>;
using FabricaColecaoRendLucrosDividendos = FabricaColecao<ListaRendLucrosDividendosXML>;
using RepositorioRendLucrosDividendosXML = RepositorioListasXML<ListaRendLucrosDividendosXML>;

// Instantiated once, in RendLucrosDividendosXML.cpp: the files that use the repository only link to it.
extern template class RepositorioListasXML<ListaRendLucrosDividendosXML>;

} // namespace zirk
