#pragma once

#include <exception>

namespace zirk {

// A value refused whose refusal a box of the field's own has told already (a question answered "Não"):
// raised by a field's leaving, it is held by the field's binding as every refusal is (never stored, the
// sheet kept, the keyboard back in the field), and no message is shown again.
class ERecusaAvisada : public std::exception
{
public:
    const char *what() const noexcept override { return "Valor recusado."; }
};

} // namespace zirk
