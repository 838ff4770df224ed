#pragma once

#include "facade/IFachadaZirk.h"
#include "model/common/TIni.h"
#include "model/common/TMsgErro.h"

#include <QWidget>

#include <memory>

namespace zirk::fmExcluir {

// The deletion dialog of stored declarations, created for this use, shown modally and freed.
void ExcluirDeclaracoes(std::shared_ptr<IFachadaZirk> fachada, TIni configuracao, TMsgErro mensagens,
                        QWidget *pai = nullptr);

} // namespace zirk::fmExcluir
