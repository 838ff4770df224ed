#include "gui/mainwindow/FechamentoDeclaracao.h"

#include "base/messages/TMsgErro.h"
#include "gui/pending/TfmPendencia.h"

#include <cmath>

namespace zirk {

bool FechamentoDeclaracao::ConfirmarSaldo(const TMsgErro &mensagens, double saldo)
{
    if (saldo >= LimiteAPagar)
        return mensagens.Confirmar(PerguntaAPagar, {saldo}) == ResultadoModal::Sim;
    if (saldo <= LimiteARestituir)
        return mensagens.Confirmar(PerguntaARestituir, {std::fabs(saldo)}) == ResultadoModal::Sim;
    return true;
}

bool FechamentoDeclaracao::ConferirDeducoes(const TMsgErro &mensagens, double rendimentosMenosDeducoes,
                                            int resultadoPendencias)
{
    if (resultadoPendencias == TfmPendencia::ComErros || rendimentosMenosDeducoes >= 0)
        return true;
    mensagens.MostrarMensagem(TMsgErro::FmtMsgErr(AvisoDeducoes), "Aviso", TipoMensagem::Informacao, BotaoOk);
    return false;
}

} // namespace zirk
