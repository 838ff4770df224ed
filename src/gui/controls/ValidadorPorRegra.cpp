/*
 * Wraps a yes-or-no rule as a Qt validator.
 */
#include "gui/controls/ValidadorPorRegra.h"

#include <utility>

namespace zirk {

ValidadorPorRegra::ValidadorPorRegra(Regra regra, QObject *pai)
    : QValidator(pai)
    , m_regra(std::move(regra))
{
}

QValidator::State ValidadorPorRegra::validate(QString &texto, int &) const
{
    // Intermediate is not used, so the rule must also accept half-typed texts.
    return m_regra(texto) ? Acceptable : Invalid;
}

} // namespace zirk
