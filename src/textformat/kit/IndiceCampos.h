#pragma once

#include "textformat/kit/TCampoReg.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zirk {

// The fields of a compiled layout by name, each name (compared without regard to letter case) to
// the place of its first field: a record of that layout finds a field in one lookup rather than by
// comparing the names of the fields before it. Every value written or read asks it once, so the
// table is open addressing over the names in capitals, hashed as they are folded.
class IndiceCampos
{
public:
    static constexpr int Ausente = -1;

    explicit IndiceCampos(const std::vector<TCampoReg> &campos);

    // The place of the first field of that name, or Ausente.
    int Buscar(std::string_view nome) const;
    // The name of the field in that place, as the layout spells it: kept here for as long as the
    // index lives, for the fields of the layout's records to share (TCampoTXT::CompartilharNome).
    const std::string &Nome(size_t lugar) const { return m_nomes[lugar]; }

private:
    struct Entrada
    {
        std::string nome; // in capitals; empty: a free slot
        int lugar = Ausente;
    };

    // The slot of that name, or the free slot where it would go.
    size_t Posicao(std::string_view nome) const;

    std::vector<std::string> m_nomes;
    std::vector<Entrada> m_entradas;
    size_t m_mascara = 0;
};

} // namespace zirk
