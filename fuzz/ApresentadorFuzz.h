#pragma once

#include "base/messages/IApresentadorMensagens.h"

#include <string>

namespace zirk::fuzz {

// Message boxes answered without a person and without a line on the output: every question gets
// its first button (yes, OK), as a user who agrees to everything. The errors shown are counted: an
// operation that shows one has failed.
class ApresentadorFuzz : public IApresentadorMensagens
{
public:
    ResultadoModal Apresentar(const PedidoMensagem &pedido) override
    {
        if (pedido.tipo == TipoMensagem::Erro) {
            ++erros;
            ultimoErro = pedido.texto;
        }
        if (pedido.botoes & BotaoSim)
            return ResultadoModal::Sim;
        return (pedido.botoes & BotaoOk) ? ResultadoModal::Ok : ResultadoModal::Nenhum;
    }

    int erros = 0;
    std::string ultimoErro;
};

} // namespace zirk::fuzz
