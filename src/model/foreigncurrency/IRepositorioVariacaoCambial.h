#pragma once

#include "model/common/IdDeclaracao.h"
#include "model/foreigncurrency/IIteratorVariacaoCambial.h"
#include "model/foreigncurrency/TransportesVariacaoCambial.h"

#include <memory>
#include <string>
#include <vector>

namespace zirk {

// The repository of the foreign-currency demonstrative of a declaration. It keeps no items between
// calls: each Recuperar reads the stored items again, and what it hands out belongs to the caller.
// Items and transport items given to it stay with the caller: they are written at once.
//
// There is no operation that replaces the stored transport totals by a single set: the totals are
// the sum of the transport items, and such a replacement would drop every item of every contributor.
class IRepositorioVariacaoCambial
{
public:
    virtual ~IRepositorioVariacaoCambial() = default;

    // The items of that kind, in the order of the document.
    virtual std::shared_ptr<IIteratorVariacaoCambial> Recuperar(const IdDeclaracao &id,
                                                                TipoVariacaoCambial tipo)
        = 0;
    // Some kind holds an item.
    virtual bool PossuiVariacoes(const IdDeclaracao &id) = 0;
    // Some kind holds an item of the contributor named by the first eight characters of the CPF.
    virtual bool PossuiVariacoesDoContribuinte(const IdDeclaracao &id, const std::string &oitoPrimeiros) = 0;
    // Appends the item to the items of its kind; raises when the item is not of that kind.
    virtual void Incluir(const IdDeclaracao &id, TipoVariacaoCambial tipo, const VariacaoCambial &item) = 0;
    // One per stored transport item, in the order of the document.
    virtual std::vector<TransportesVariacaoCambial> RecuperarItensTransporte(const IdDeclaracao &id) = 0;
    // Each amount summed over the stored transport items; zeros when there are none.
    virtual TransportesVariacaoCambial RecuperarTransportes(const IdDeclaracao &id) = 0;
    virtual void IncluirTransporte(const IdDeclaracao &id, const TransportesVariacaoCambial &transporte) = 0;
    virtual void Salvar(const IdDeclaracao &id) = 0;
    // Empties the whole demonstrative; written by the next Salvar.
    virtual void LimparRepositorio(const IdDeclaracao &id) = 0;
    // Removes the items and transport items of the contributor named by the first eight characters
    // of the CPF, and writes the demonstrative.
    virtual void ExcluirVariacoesDoContribuinte(const IdDeclaracao &id, const std::string &oitoPrimeiros) = 0;
};

} // namespace zirk
