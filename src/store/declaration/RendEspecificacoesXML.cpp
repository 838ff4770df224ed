#include "store/declaration/RendEspecificacoesXML.h"

#include <algorithm>

namespace zirk {

DescricaoListaPorChave ListaRendEspecificacoesXML::Descrever(const std::string &nome)
{
    const auto &nomes = Listas();
    auto pos = std::find(nomes.begin(), nomes.end(), nome);
    if (pos == nomes.end())
        throw ListaDesconhecida("RendEspecificacoes", nome);
    // A missing list is made with the whole group, so that every list can be saved even when the
    // document lost some of them.
    return {LocalXML::Filho(nome, Antecessor).EmGrupo(nomes),
            MensagensLista::Padrao("RendEspecificacoes", Elemento)};
}

template class RepositorioListasXML<ListaRendEspecificacoesXML>;

} // namespace zirk
