#pragma once

#include "model/declaration/IRepositorioEleicao.h"
#include "store/declaration/FabricaEleicao.h"
#include "store/declaration/RepositorioListaXML.h"

namespace zirk {

// The election donations: the list Eleicoes, right after Bens; ordered by the CNPJ read as a 32-bit
// integer (a CNPJ that does not fit counts as 0).
struct ListaEleicoesXML : ListaNoDocumentoDeclaracao
{
    using Item = Eleicao;
    using Colecao = ColecaoEleicoes;
    using Fabrica = FabricaEleicao;
    static constexpr const char *Lista = "Eleicoes";
    static constexpr const char *Elemento = "Eleicao";
    static constexpr const char *Antecessor = "Bens";
    static constexpr int TipoCache = tipocache::Eleicoes;
    static constexpr const char *Plural = "Eleicoes";
    static constexpr const char *Singular = "Eleicao";
    static long long ChaveOrdenacao(const Eleicao &eleicao) { return CodigoComoInteiro(eleicao.GetNI()); }
};

using FabricaColecaoEleicoes = FabricaColecao<ListaEleicoesXML>;
using RepositorioEleicaoXML = RepositorioListaXML<ListaEleicoesXML>;

} // namespace zirk
