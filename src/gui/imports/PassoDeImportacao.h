#pragma once

#include "base/messages/TMsgErro.h"
#include "gui/common/EscolhaPasta.h"
#include "gui/imports/PassoImportacao.h"
#include "model/common/IdDeclaracao.h"

class QWidget;

namespace zirk {

class IFachadaZirk;

// The step a sheet hands the main window to run one of its imports: the import's own run, with the
// folder question and the messages the sheet was given, told whether the declaration already holds
// what the import replaces (the import then asks before it starts).
class PassoDeImportacao
{
public:
    using Execucao = void (*)(IFachadaZirk &fachada, const IdDeclaracao &id, bool preenchida,
                              const EscolhaPasta &escolhaPasta, const TMsgErro &mensagens, QWidget *pai);
    using Preenchida = bool (*)(IFachadaZirk &fachada, const IdDeclaracao &id);

    PassoDeImportacao() = delete;

    // Without `preenchida` the import never asks: a sheet offers it by itself only while it holds nothing.
    static PassoImportacao Montar(Execucao executar, EscolhaPasta escolhaPasta, TMsgErro mensagens,
                                  Preenchida preenchida = nullptr);
};

} // namespace zirk
