/*
 * Builds the report's font and measures it on a page already set to the composition resolution.
 */
#include "common/printing/FonteDaComposicao.h"

#include "common/printing/AplicacaoQt.h"
#include "printing/kit/Compositor.h"
#include "printing/kit/PintorRelatorio.h"

namespace zirk::teste {

namespace {

QFont FonteDoRelatorio(bool negrito)
{
    // Qt needs its application object before fonts can be used.
    AplicacaoQt::Garantir();
    QFont fonte(relatorio::Compositor::FamiliaFonte);
    fonte.setPointSizeF(8);
    fonte.setBold(negrito);
    fonte.setStyleStrategy(QFont::PreferNoShaping);
    return fonte;
}

// The page's resolution is set before the font is measured on it.
QPdfWriter &NaResolucaoDaComposicao(QPdfWriter &pagina)
{
    pagina.setResolution(relatorio::PintorRelatorio::ResolucaoDaComposicao);
    return pagina;
}

} // namespace

// Relies on m_medida being declared after m_pagina: the page must exist before its resolution is
// set and the font measured.
FonteDaComposicao::FonteDaComposicao(bool negrito)
    : m_medida(FonteDoRelatorio(negrito), NaResolucaoDaComposicao(m_pagina))
{
}

} // namespace zirk::teste
