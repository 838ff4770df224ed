#pragma once

#include "printing/kit/FonteMedida.h"

#include <QBuffer>
#include <QPdfWriter>

namespace zirk::teste {

// A font of the report, normal or bold, measured on a page of the resolution the report is composed
// at: the page and the font the kit's measures and layouts are checked against.
class FonteDaComposicao
{
public:
    explicit FonteDaComposicao(bool negrito);

    QPdfWriter &Pagina() { return m_pagina; }
    const relatorio::FonteMedida &Medida() const { return m_medida; }

private:
    QBuffer m_descarte;
    QPdfWriter m_pagina {&m_descarte};
    relatorio::FonteMedida m_medida;
};

} // namespace zirk::teste
