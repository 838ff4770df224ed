#pragma once

#include "model/foreigncurrency/Especie.h"
#include "model/foreigncurrency/TransportesVariacaoCambial.h"
#include "model/foreigncurrency/VariacaoCambialMEstrangeira.h"
#include "model/foreigncurrency/VariacaoCambialMista.h"
#include "model/foreigncurrency/VariacaoCambialReais.h"
#include "operations/imports/LoteImportacao.h"

#include <memory>
#include <vector>

namespace zirk {

// A foreign-currency demonstrative read from a file: the transport totals and the items of the four
// kinds, in the order of the file, numbered only when applied.
class LoteVariacaoCambial : public LoteImportacao
{
public:
    template<class T> using Itens = std::vector<std::unique_ptr<T>>;

    std::vector<TransportesVariacaoCambial> transportes;
    Itens<VariacaoCambialReais> reais;
    Itens<VariacaoCambialMEstrangeira> estrangeiras;
    Itens<VariacaoCambialMista> mistas;
    Itens<Especie> especies;

    // The items of the person of the prefix go (with an empty prefix, the whole demonstrative); each
    // kind's items then continue after the highest number of that kind in the declaration.
    void Aplicar(IFachadaZirk &fachada, const IdDeclaracao &id, const std::string &prefixoCpf) override;
};

} // namespace zirk
