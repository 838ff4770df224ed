#pragma once

#include "facade/IFachadaZirk.h"
#include "model/common/IdDeclaracao.h"

namespace zirk::teste {

// How a full declaration is filled: the model, a rectifying declaration or a first one, an address in
// Brazil or abroad. Each field a person fills in one of these cases is filled.
struct CasoDeclaracaoCheia
{
    const char *nome;
    bool completa;
    bool retificadora;
    bool enderecoNoExterior;
};

// Fills every family of the declaration's documents through the facade: each list with two items or
// more in an order that no sort of the list gives (the complete model's payments entered with the
// codes 10, 03, 09, 10 and 05), every field with a value of its own as the sheets take it and the
// imported demonstratives as their imports write them, and the tax to pay in up to eight quotas. The
// declaration is the declarant's (CPF 12345678909), of the case's model; the store then forgets it.
void PreencherDeclaracaoCheia(IFachadaZirk &fachada, const IdDeclaracao &id, const CasoDeclaracaoCheia &caso);

} // namespace zirk::teste
