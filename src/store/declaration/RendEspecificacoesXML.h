#pragma once

#include "model/declaration/FamiliaRendEspecificacoes.h"
#include "store/kit/RepositorioListasXML.h"

namespace zirk {

// The nineteen itemised income lists: each its own element under the root, all made together right
// after RendTribExclusiva, each on its own slot, so each loads and saves apart from the others.
struct ListaRendEspecificacoesXML : FamiliaRendEspecificacoes, ListaXMLPadrao
{
    static constexpr const char *Elemento = "RendEspecificacao";
    static constexpr const char *Antecessor = "RendTribExclusiva";
    static constexpr bool Ordenavel = false;
    static constexpr bool CarregarTodas = false;

    using Chave = std::string;
    static std::vector<std::string> Chaves() { return Listas(); }
    // Raises ERepositorioXMLError for a name that is not one of the nineteen.
    static DescricaoListaPorChave Descrever(const std::string &nome);

    static const CamposXML<RendEspecificacao> &Campos()
    {
        using C = CampoXML<RendEspecificacao>;
        static const CamposXML<RendEspecificacao> campos {
            C::Inteiro("Chave", &RendEspecificacao::GetChave, &RendEspecificacao::SetChave,
                       C::Leitura::Estrita),
            C::Texto("Nome", &RendEspecificacao::GetNome, &RendEspecificacao::SetNome),
            C::Real("Valor", &RendEspecificacao::GetValor, &RendEspecificacao::SetValor),
        };
        return campos;
    }
};

using FabricaRendEspecificacao = FabricaDe<ListaRendEspecificacoesXML>;
using FabricaColecaoRendEspecificacoes = FabricaColecao<ListaRendEspecificacoesXML>;
using RepositorioRendEspecificacaoXML = RepositorioListasXML<ListaRendEspecificacoesXML>;

// Instantiated once, in RendEspecificacoesXML.cpp: the files that use the repository only link to it.
extern template class RepositorioListasXML<ListaRendEspecificacoesXML>;

} // namespace zirk
