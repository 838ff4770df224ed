#pragma once

namespace zirk {

class RebanhoAR;

// A species of the herd as both prints list it: its code (1 to 5) and its herd, none for a species
// the sheet does not hold.
struct EspecieDoRebanho
{
    int codigo;
    const RebanhoAR *rebanho;
};

} // namespace zirk
