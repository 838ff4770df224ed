#pragma once

#include "model/common/Excecoes.h"

namespace zirk {

// A receipt, whole and of the CPF, whose signature was made over another delivery file than the one it
// is checked against (TRegistroZirkTXT::VerificarRecibo). Its message speaks for the receipt's
// printing; an operation that prints nothing tells it in its own words.
ZIRK_DECLARAR_EXCECAO(EReciboDeOutroArquivo, EInvalido);

} // namespace zirk
