#pragma once

#include "printing/common/ColunaDaLista.h"
#include "printing/common/LinhaDeValor.h"
#include "printing/kit/CamposPorNome.h"
#include "printing/kit/Colunas.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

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

    // A source of records made on request, for a list of a fixed length (the months, the species):
    // `registro(i)` makes the record at i.
    template<class T, class Registro>
    static std::shared_ptr<relatorio::CamposPorNome> Fonte(int quantidade, Registro registro,
                                                           const ColunasDaLista<T> &colunas)
    {
        auto fonte = std::make_shared<relatorio::CamposPorNome>([quantidade] { return quantidade; });
        for (const ColunaDaLista<T> &coluna : colunas)
            if (coluna.noRelatorio != ColunaDaLista<T>::NoRelatorio::Nada)
                fonte->Campo(coluna.campo, [registro, valor = coluna.valor](int posicao) {
                    return valor(registro(posicao));
                });
        return fonte;
    }

    // A line of the head of a table's column, for a report that places the columns of its grid itself
    // by their fields: the head's lines are parted by "\n"; past its last one, and for a field the
    // table does not have, it is empty.
    template<class T>
    static std::string Cabeca(const ColunasDaLista<T> &colunas, const std::string &campo,
                              std::size_t linha = 0)
    {
        for (const ColunaDaLista<T> &coluna : colunas) {
            if (coluna.campo != campo)
                continue;
            const std::vector<std::string> linhas = LinhaDeValor::Linhas(coluna.cabeca);
            return linha < linhas.size() ? linhas[linha] : std::string();
        }
        return {};
    }

    // The lines of a record set as a card: each column's head in bold at the left of its value, on
    // the line the column gives; a record the facade could not give shows its heads alone.
    template<class T> static relatorio::Banda Ficha(const ColunasDaLista<T> &colunas, const T *item)
    {
        using relatorio::Celula;
        std::map<int, std::vector<const ColunaDaLista<T> *>> porLinha;
        int linha = 0;
        for (const ColunaDaLista<T> &coluna : colunas) {
            if (coluna.noRelatorio != ColunaDaLista<T>::NoRelatorio::Ficha)
                continue;
            linha = coluna.linhaNaFicha ? coluna.linhaNaFicha : linha + 1;
            porLinha[linha].push_back(&coluna);
        }
        relatorio::Banda linhas;
        for (const auto &[numero, daLinha] : porLinha) {
            std::vector<Celula> celulas;
            for (const ColunaDaLista<T> *coluna : daLinha) {
                if (!coluna->cabeca.empty()) {
                    const Celula cabeca = Celula::Rotulo(coluna->cabeca).Negrito();
                    celulas.push_back(coluna->largura > 0 ? cabeca.Largura(coluna->largura) : cabeca);
                }
                Celula valor = Celula::Rotulo(item ? coluna->valor(*item) : "");
                if (coluna == daLinha.back())
                    valor = valor.AteOFim();
                else if (coluna->larguraNaFicha > 0)
                    valor = valor.Largura(coluna->larguraNaFicha);
                if (coluna->quebrando)
                    valor = valor.Quebrando();
                celulas.push_back(coluna->moldura ? valor.Moldura() : valor);
            }
            linhas.push_back(relatorio::Linha(std::move(celulas)));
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
