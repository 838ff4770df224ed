/*
 * Puts a reserved declaration back after a failed step and raises the failure again; if that also
 * fails, one exception carries both texts.
 */
#include "operations/declarations/TransacaoDeclaracao.h"

#include "base/messages/ArgumentoMensagem.h"
#include "model/common/Excecoes.h"
#include "model/declaration/CadastroDeclaracoes.h"

namespace zirk {

namespace {

std::string TextoDe(const std::exception_ptr &falha)
{
    try {
        std::rethrow_exception(falha);
    } catch (const std::exception &erro) {
        return erro.what();
    } catch (...) {
        return "";
    }
}

} // namespace

void TransacaoDeclaracao::Desfazer(IFachadaZirk &fachada, const IdDeclaracao &id, std::exception_ptr falha)
{
    try {
        fachada.Cadastro<CadastroDeclaracoes>().DesfazerReserva(id);
    } catch (const std::exception &desfazer) {
        throw Exception(
            FormatadorMensagem::Formatar(DesfazerFalhou, {TextoDe(falha), std::string(desfazer.what())}));
    }
    // Rethrowing the pointer keeps the failure's original type, so callers can still catch the
    // step's own exception class.
    std::rethrow_exception(falha);
}

} // namespace zirk
