#pragma once

#include "printing/ColunaDaLista.h"
#include "printing/LinhaDeValor.h"
#include "printing/kit/CamposPorNome.h"
#include "printing/kit/Colunas.h"

#include <memory>

namespace zirk {

// The report's side of a list's columns: the source of the fields it reads from a collection (any
// that answers Quantidade() and GetItem(posicao)) and the grid of heads and fields it sets.
class GradeDaLista
{
public:
    // The collection is asked again at every use, so the source follows it; a missing one is an
    // empty list.
    template<class Colecao, class T>
    static std::shared_ptr<relatorio::CamposPorNome> Fonte(std::shared_ptr<Colecao> colecao,
                                                           const ColunasDaLista<T> &colunas)
    {
        auto fonte = std::make_shared<relatorio::CamposPorNome>(
            [colecao] { return colecao ? colecao->Quantidade() : 0; });
        for (const ColunaDaLista<T> &coluna : colunas)
            if (coluna.noRelatorio != ColunaDaLista<T>::NoRelatorio::Nada)
                fonte->Campo(coluna.campo, [colecao, valor = coluna.valor](int registro) {
                    return valor(*colecao->GetItem(registro));
                });
        return fonte;
    }

    // The lines of a record set as a card: each column's head in bold at the left, its value beside
    // it; a record the facade could not give shows its heads alone.
    template<class T> static relatorio::Banda Ficha(const ColunasDaLista<T> &colunas, const T *item)
    {
        relatorio::Banda linhas;
        for (const ColunaDaLista<T> &coluna : colunas) {
            if (coluna.noRelatorio != ColunaDaLista<T>::NoRelatorio::Ficha)
                continue;
            relatorio::Celula valor = relatorio::Celula::Rotulo(item ? coluna.valor(*item) : "").AteOFim();
            linhas.push_back(
                relatorio::Linha {relatorio::Celula::Rotulo(coluna.cabeca).Negrito().Largura(coluna.largura),
                                  coluna.quebrando ? valor.Quebrando() : valor});
        }
        return linhas;
    }

    template<class T> static relatorio::Colunas Grade(const ColunasDaLista<T> &colunas)
    {
        std::vector<relatorio::Colunas::Coluna> grade;
        for (const ColunaDaLista<T> &coluna : colunas) {
            if (coluna.noRelatorio != ColunaDaLista<T>::NoRelatorio::Grade)
                continue;
            const std::vector<std::string> cabeca = LinhaDeValor::Linhas(coluna.cabeca);
            grade.push_back({cabeca.front(), coluna.campo, coluna.largura, coluna.direita, coluna.quebrando,
                             false, coluna.tamanhoCabeca, cabeca.size() > 1 ? cabeca[1] : ""});
        }
        return relatorio::Colunas(std::move(grade));
    }
};

} // namespace zirk
