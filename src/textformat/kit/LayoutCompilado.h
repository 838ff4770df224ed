#pragma once

#include "textformat/kit/IndiceCampos.h"
#include "textformat/kit/TCampoReg.h"

#include <vector>

namespace zirk {

// A record layout compiled once (LayoutRegistro): its fields placed in their columns, with the
// counters at zero and the names shared with the index, the line's length, the index of the names
// and the places of the frame's fields. Every record of the layout takes its fields from here, and
// finds its frame's fields in their places rather than by name.
struct LayoutCompilado
{
    explicit LayoutCompilado(std::vector<TCampoReg> campos, int tamanho);
    LayoutCompilado(const LayoutCompilado &) = delete;
    LayoutCompilado &operator=(const LayoutCompilado &) = delete;

    std::vector<TCampoReg> campos;
    int tamanho = 0;
    IndiceCampos indice;
    // The places of the frame's record code, CPF and control number; IndiceCampos::Ausente where the
    // layout has none.
    int lugarCodigo = IndiceCampos::Ausente;
    int lugarCpf = IndiceCampos::Ausente;
    int lugarControle = IndiceCampos::Ausente;
};

} // namespace zirk
