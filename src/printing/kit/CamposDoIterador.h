#pragma once

#include "printing/kit/CamposPorNome.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace zirk::relatorio {

// The columns of a list section fed by a collection of entities: any collection that answers
// Quantidade() and GetItem(posicao) with a pointer to its item.
template<class Colecao> struct ColunasDe
{
    using Item
        = std::remove_cv_t<std::remove_pointer_t<decltype(std::declval<const Colecao &>().GetItem(0))>>;
    using Leitura = std::function<std::string(const Item &item)>;
    struct Coluna
    {
        const char *nome;
        Leitura valor;
    };
};

// A data source from a collection of entities and a table of column name and getter: record k is
// the collection's k-th item. The collection is asked again at every use, so the source follows it;
// a missing collection is an empty list.
template<class Colecao>
std::shared_ptr<CamposPorNome>
CamposDoIterador(std::shared_ptr<Colecao> colecao,
                 std::initializer_list<typename ColunasDe<Colecao>::Coluna> colunas)
{
    auto fonte = std::make_shared<CamposPorNome>([colecao] { return colecao ? colecao->Quantidade() : 0; });
    for (const auto &coluna : colunas)
        fonte->Campo(coluna.nome, [colecao, valor = coluna.valor](int registro) {
            return valor(*colecao->GetItem(registro));
        });
    return fonte;
}

} // namespace zirk::relatorio
