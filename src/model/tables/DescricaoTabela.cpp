/*
 * Looks up the description for a code, in a flat table or among the children of its groups. It
 * reads the lists through GetLista rather than the cursor, so a search leaves the iterator where
 * it was.
 */
#include "model/tables/DescricaoTabela.h"

#include "model/tables/ElementoTabelaComposite.h"

namespace zirk {

std::optional<std::string> DescricaoTabela::Buscar(const IIteratorTabela &tabela, const std::string &codigo)
{
    // When a code is repeated, the first row wins.
    for (const ElementoTabela *elemento : tabela.GetLista())
        if (elemento->GetCodigo() == codigo)
            return elemento->GetDescricao();
    return std::nullopt;
}

std::optional<std::string> DescricaoTabela::BuscarNosGrupos(const IIteratorTabela &grupos,
                                                            const std::string &codigo)
{
    for (const ElementoTabela *elemento : grupos.GetLista()) {
        const auto *grupo = dynamic_cast<const ElementoTabelaComposite *>(elemento);
        if (!grupo || !grupo->GetFilhos())
            continue;
        // Tests whether a row was found, not its text: an empty description also ends the search.
        if (std::optional<std::string> descricao = Buscar(*grupo->GetFilhos(), codigo))
            return descricao;
    }
    return std::nullopt;
}

} // namespace zirk
