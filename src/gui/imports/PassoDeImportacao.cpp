/*
 * Binds an import's run, folder question and messages into a step that checks `preenchida` against
 * the declaration when called, passing false if no check was given.
 */
#include "gui/imports/PassoDeImportacao.h"

#include <utility>

namespace zirk {

PassoImportacao PassoDeImportacao::Montar(Execucao executar, EscolhaPasta escolhaPasta, TMsgErro mensagens,
                                          Preenchida preenchida)
{
    return [executar, preenchida, escolhaPasta = std::move(escolhaPasta),
            mensagens = std::move(mensagens)](IFachadaZirk &fachada, const IdDeclaracao &id, QWidget *pai) {
        executar(fachada, id, preenchida && preenchida(fachada, id), escolhaPasta, mensagens, pai);
    };
}

} // namespace zirk
