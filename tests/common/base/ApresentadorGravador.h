#pragma once

#include "base/messages/IApresentadorMensagens.h"
#include "base/messages/TMsgErro.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace zirk::teste {

// Records every message box and answers with the results it was given, in order (Ok when none is
// left).
class ApresentadorGravador : public IApresentadorMensagens
{
public:
    ResultadoModal Apresentar(const PedidoMensagem &pedido) override
    {
        pedidos.push_back(pedido);
        if (respostas.empty())
            return ResultadoModal::Ok;
        ResultadoModal r = respostas.front();
        respostas.pop_front();
        return r;
    }

    std::vector<PedidoMensagem> pedidos;
    std::deque<ResultadoModal> respostas;
};

// A recording presenter for one test, handed to what the test runs as its message boxes (it converts
// to them), and read afterwards through -> and *.
class MensagensGravadas
{
public:
    MensagensGravadas()
        : m_gravador(std::make_shared<ApresentadorGravador>())
    {
    }

    // The message boxes that record here.
    TMsgErro Caixas() const { return TMsgErro(m_gravador); }
    operator TMsgErro() const { return Caixas(); }

    ApresentadorGravador &operator*() { return *m_gravador; }
    ApresentadorGravador *operator->() { return m_gravador.get(); }

private:
    std::shared_ptr<ApresentadorGravador> m_gravador;
};

} // namespace zirk::teste
