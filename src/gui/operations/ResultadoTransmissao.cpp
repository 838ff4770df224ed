#include "gui/operations/ResultadoTransmissao.h"

#include "base/messages/TMsgErro.h"
#include "gui/common/IJanelaComandos.h"
#include "gui/operations/DialogoImpressaoEntregas.h"
#include "model/common/Formatador.h"

#include <filesystem>

namespace zirk {

ResultadoTransmissao::Impressao ResultadoTransmissao::ImpressaoDe(IJanelaComandos &janela)
{
    return [&janela](const std::string &cpf, const std::string &arquivo) {
        return janela.ImprimirRecibo(cpf, arquivo);
    };
}

bool ResultadoTransmissao::Mostrar(const TMsgErro &mensagens, const TransmissorTXT::Entrega &entrega,
                                   const std::string &mensagem, const std::string &arquivo,
                                   const Impressao &imprimir, AposImprimir apos)
{
    if (!entrega.Entregue()) {
        mensagens.MostrarErro("%s", {entrega.mensagem});
        return false;
    }
    for (const std::string &falha : entrega.falhas)
        mensagens.MostrarErro("%s", {falha});
    // Without a receipt number the delivery was not registered: there is no success to tell.
    if (entrega.recibo.empty())
        return false;
    const ResultadoModal resposta
        = mensagens.PerguntarComBotoes("%s^", {mensagem}, Titulo, false, 0, Imprimir, Fechar);
    if (resposta != ResultadoModal::Sim || !imprimir)
        return true;
    // The delivery stands whatever becomes of its receipt's print: a failure is told here, where the
    // person asked for it, and the receipt can be printed again from the menu.
    bool impresso = false;
    try {
        const std::string cpf = std::filesystem::path(arquivo).filename().string().substr(0, 11);
        impresso = imprimir(Formatador::FormatarCPF(cpf), arquivo);
    } catch (const std::exception &erro) {
        mensagens.MostrarErro("%s", {std::string(erro.what())});
    }
    if (impresso && apos == AposImprimir::AvisarFim)
        mensagens.MostrarInformacao("%s", {std::string(DialogoImpressaoEntregas::FimImpressao)});
    return true;
}

} // namespace zirk
