/*
 * Keeps one owning list of items per kind of variation, created the first time that kind is asked
 * for, next to a running total of transports and a count of saves. Tests fill the lists through
 * Adicionar, and the code under test reads them through Recuperar. The declaration id is ignored
 * throughout, so whatever id is passed sees the same data.
 */
#pragma once

#include "model/foreigncurrency/ColecaoVariacaoCambial.h"
#include "model/foreigncurrency/IRepositorioVariacaoCambial.h"

#include <map>
#include <memory>

namespace zirk::teste {

// The foreign-currency demonstrative kept in memory, for one declaration at a time. The test puts
// the items in with Adicionar; Incluir, which would have to copy an item of any kind, is not offered.
class VariacaoCambialMemoria : public IRepositorioVariacaoCambial
{
public:
    VariacaoCambial *Adicionar(TipoVariacaoCambial tipo, std::unique_ptr<VariacaoCambial> item)
    {
        // The list takes ownership; the pointer returned lets the test go on changing the item and
        // must not be deleted.
        return Lista(tipo)->Adicionar(std::move(item));
    }

    std::shared_ptr<IIteratorVariacaoCambial> Recuperar(const IdDeclaracao &,
                                                        TipoVariacaoCambial tipo) override
    {
        return std::make_shared<ColecaoVariacaoCambial>(Visao(Lista(tipo)));
    }
    bool PossuiVariacoes(const IdDeclaracao &) override
    {
        // The lists themselves have to be checked, not just the map: Recuperar on a kind without
        // items leaves an empty list behind.
        for (const auto &[tipo, lista] : m_listas)
            if (!lista->Vazia())
                return true;
        return false;
    }
    bool PossuiVariacoesDoContribuinte(const IdDeclaracao &id, const std::string &) override
    {
        // The taxpayer is not looked at: an item of anyone's makes this true.
        return PossuiVariacoes(id);
    }
    void Incluir(const IdDeclaracao &, TipoVariacaoCambial, const VariacaoCambial &) override
    {
        throw Exception("VariacaoCambialMemoria: use Adicionar");
    }
    std::vector<TransportesVariacaoCambial> RecuperarItensTransporte(const IdDeclaracao &) override
    {
        // The running total comes back as a single item, even when nothing was transported.
        return {transportes};
    }
    TransportesVariacaoCambial RecuperarTransportes(const IdDeclaracao &) override { return transportes; }
    void IncluirTransporte(const IdDeclaracao &, const TransportesVariacaoCambial &transporte) override
    {
        transportes.Somar(transporte);
    }
    void Salvar(const IdDeclaracao &) override { ++salvamentos; }
    // Only the items go; transportes and salvamentos keep their values.
    void LimparRepositorio(const IdDeclaracao &) override { m_listas.clear(); }
    void ExcluirVariacoesDoContribuinte(const IdDeclaracao &, const std::string &) override { }

    TransportesVariacaoCambial transportes;
    int salvamentos = 0;

private:
    using Itens = ListaPossuidora<VariacaoCambial>;
    std::shared_ptr<Itens> &Lista(TipoVariacaoCambial tipo)
    {
        auto &lista = m_listas[tipo];
        if (!lista)
            lista = std::make_shared<Itens>();
        return lista;
    }

    std::map<TipoVariacaoCambial, std::shared_ptr<Itens>> m_listas;
};

} // namespace zirk::teste
