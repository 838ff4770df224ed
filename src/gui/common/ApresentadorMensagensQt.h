#pragma once

#include "base/messages/IApresentadorMensagens.h"

#include <QMessageBox>

#include <map>
#include <memory>

namespace zirk {

// Shows the model's message boxes as Qt message boxes with the Portuguese button captions.
class ApresentadorMensagensQt : public IApresentadorMensagens
{
public:
    ResultadoModal Apresentar(const PedidoMensagem &pedido) override;

    // The box of a request, ready to be shown, and which result each of its buttons gives.
    struct Caixa
    {
        std::unique_ptr<QMessageBox> dialogo;
        std::map<QAbstractButton *, ResultadoModal> resultados;
    };
    static Caixa Montar(const PedidoMensagem &pedido);

private:
    static void AcrescentarBotoes(Caixa &caixa, const PedidoMensagem &pedido);
    static void AlargarBotoes(Caixa &caixa, int alargamento);
};

} // namespace zirk
