#include "store/declaration/RendEspecificacoesXML.h"

#include <algorithm>

namespace zirk {

namespace {

// The slots were numbered around others already taken: the first seven lists from kind 27 (27 to 33),
// the other twelve from kind 38 (38 to 49).
constexpr int ListasNoPrimeiroBloco = 7;
constexpr int PrimeiroBloco = 27;
constexpr int SegundoBloco = 38;

int TipoCacheDaLista(int posicao)
{
    return posicao < ListasNoPrimeiroBloco ? PrimeiroBloco + posicao
                                           : SegundoBloco + posicao - ListasNoPrimeiroBloco;
}

} // namespace

DescricaoListaPorChave ListaRendEspecificacoesXML::Descrever(const std::string &nome)
{
    const auto &nomes = Listas();
    auto pos = std::find(nomes.begin(), nomes.end(), nome);
    if (pos == nomes.end())
        throw ListaDesconhecida("RendEspecificacoes", nome);
    // A missing list is made with the whole group, so that every list can be saved even when the
    // document lost some of them.
    return {LocalXML::Filho(nome, Antecessor).EmGrupo(nomes),
            TipoCacheDaLista(static_cast<int>(pos - nomes.begin())),
            MensagensLista::Padrao("RendEspecificacoes", Elemento)};
}

template class RepositorioListasXML<ListaRendEspecificacoesXML>;

} // namespace zirk
