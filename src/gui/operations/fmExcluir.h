#pragma once

#include <QWidget>

namespace zirk::fmExcluir {

// The deletion dialog of stored declarations, created for this use, shown modally and freed.
void ExcluirDeclaracoes(QWidget *pai = nullptr);

} // namespace zirk::fmExcluir
