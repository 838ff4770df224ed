#pragma once

namespace zirk {

class Contribuinte;
class Declaracao;
class IdDeclaracao;

// The declarant as the identification prints it: the holder's register and the declaration with its
// key, all held by the caller while the identification prints.
struct Declarante
{
    const IdDeclaracao &id;
    const Contribuinte &contribuinte;
    const Declaracao &declaracao;
};

} // namespace zirk
