/*
 * Two checks on a declaration's figures: the balance one needs a Yes beyond its limits, the
 * deductions one only informs and returns false.
 */
#include "gui/FechamentoDeclaracao.h"

#include "gui/TfmPendencia.h"
#include "model/common/TMsgErro.h"

#include <cmath>

namespace zirk {

bool FechamentoDeclaracao::ConfirmarSaldo(double saldo)
{
    // Both limits are inclusive; a balance strictly between them passes without a question.
    if (saldo >= LimiteAPagar)
        return TMsgErro::DoProcesso().Confirmar(PerguntaAPagar, {saldo}) == ResultadoModal::Sim;
    if (saldo <= LimiteARestituir)
        return TMsgErro::DoProcesso().Confirmar(PerguntaARestituir, {std::fabs(saldo)})
            == ResultadoModal::Sim;
    return true;
}

bool FechamentoDeclaracao::ConferirDeducoes(double rendimentosMenosDeducoes, int resultadoPendencias)
{
    // A ComErros result skips the notice, as does a difference of exactly zero.
    if (resultadoPendencias == TfmPendencia::ComErros || rendimentosMenosDeducoes >= 0)
        return true;
    TMsgErro::DoProcesso().MostrarMensagem(TMsgErro::FmtMsgErr(AvisoDeducoes), "Aviso",
                                           TipoMensagem::Informacao, BotaoOk);
    return false;
}

} // namespace zirk
