#include "gui/mainwindow/FechamentoDeclaracao.h"

#include "base/messages/TMsgErro.h"
#include "gui/pending/TfmPendencia.h"

#include <cmath>
#include <exception>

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

bool FechamentoDeclaracao::FecharSemGravar(const TMsgErro &pergunta, const TMsgErro &mensagens,
                                           const std::string &recusa,
                                           const std::function<std::string()> &guardarCopia)
{
    if (pergunta.MostrarMensagem(TMsgErro::FmtMsgErr(PerguntaFecharSemGravar, {recusa}), "",
                                 TipoMensagem::Confirmacao, BotaoSim | BotaoNao, true)
        != ResultadoModal::Sim)
        return false;
    if (mensagens.Confirmar(PerguntaGuardarCopia) != ResultadoModal::Sim)
        return true;
    std::string arquivo;
    try {
        arquivo = guardarCopia();
    } catch (const std::exception &falha) {
        mensagens.MostrarErro("%s", {std::string(falha.what())});
        return false;
    }
    mensagens.MostrarInformacao(CopiaGuardada, {arquivo});
    return true;
}

} // namespace zirk
