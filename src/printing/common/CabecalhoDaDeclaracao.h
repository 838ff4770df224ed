#pragma once

#include "printing/common/LinhaDeValor.h"

namespace zirk {

class IdDeclaracao;

// The page header of a declaration's prints as each words it: the text mode prints its lines in the
// order of the fields (the tax, the CPF, the name, the exercise); the report sets the exercise under
// the report's title, a line for each text of its caption, and the name before the CPF on one line.
struct CabecalhoDaDeclaracao
{
    LinhaDeValor imposto;
    // Captions with their values, read when the header prints.
    LinhaDeValor cpf;
    LinhaDeValor nome;
    LinhaDeValor exercicio;

    // The key must outlive the header.
    static CabecalhoDaDeclaracao De(const IdDeclaracao &id);
};

} // namespace zirk
