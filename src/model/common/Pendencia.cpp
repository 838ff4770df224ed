/*
 * Builds a pending issue from a caught exception, whose dynamic type decides between error and
 * warning, or from its parts given directly.
 */
#include "model/common/Pendencia.h"

#include "model/common/Excecoes.h"

namespace zirk {

Pendencia::Pendencia(const std::exception *excecao, std::string ficha, std::string campo, int item)
    : Item(item)
    , Campo(std::move(campo))
    , Ficha(std::move(ficha))
{
    if (excecao) {
        // The pointer form of the cast gives null instead of throwing, so other exceptions become
        // warnings.
        Erro = dynamic_cast<const EErroZirk *>(excecao) != nullptr;
        Mensagem = excecao->what();
    }
}

Pendencia::Pendencia(bool erro, std::string ficha, std::string campo, std::string mensagem, int item)
    : Erro(erro)
    , Mensagem(std::move(mensagem))
    , Item(item)
    , Campo(std::move(campo))
    , Ficha(std::move(ficha))
{
}

} // namespace zirk
