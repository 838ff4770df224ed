#pragma once

#include "model/declaration/Declaracao.h"
#include "store/core/IRepositorioZirkXML.h"

namespace zirk {

// The declaration document of a new declaration: the root Declaracao with its eighteen children in
// a fixed order, which every repository relies on when it looks for its element. The sheets that
// show fixed rows (the months, the herds, the two lists of incomes from legal entities) get them at
// once, made by their own families; the other lists start empty. The elements the skeleton lacks are
// made by their repositories the first time they are loaded.
class EsqueletoDeclaracao
{
public:
    // Makes the store's declaration document into the skeleton of `declaracao` (its data and its
    // key); the document changes in memory only.
    static void Criar(IRepositorioZirkXML &store, const Declaracao &declaracao);
    // The empty GC and VC documents.
    static void CriarGanhosCapital(IRepositorioZirkXML &store);
    static void CriarVariacaoCambial(IRepositorioZirkXML &store);
};

} // namespace zirk
