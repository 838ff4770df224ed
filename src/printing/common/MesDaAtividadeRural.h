#pragma once

namespace zirk {

class ReceitaDespesaAR;

// A month of the rural activity's revenue and expenses in Brasil, as both prints list it: its number
// (1 to 12) and its values, none for a month the sheet does not hold.
struct MesDaAtividadeRural
{
    int numero;
    const ReceitaDespesaAR *receitas;
};

} // namespace zirk
