#pragma once

#include "base/messages/TMsgErro.h"
#include "base/settings/TIni.h"
#include "facade/IFachadaZirk.h"

#include <QWidget>

#include <memory>

namespace zirk::fmExcluir {

// The deletion dialog of stored declarations, created for this use, shown modally and freed.
void ExcluirDeclaracoes(std::shared_ptr<IFachadaZirk> fachada, TIni configuracao, TMsgErro mensagens,
                        QWidget *pai = nullptr);

} // namespace zirk::fmExcluir
