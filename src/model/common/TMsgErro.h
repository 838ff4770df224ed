#pragma once

#include "model/common/ArgumentoMensagem.h"
#include "model/common/IApresentadorMensagens.h"

#include <memory>
#include <string>

namespace zirk {

// Formatting of message texts and the modal message boxes.
class TMsgErro
{
public:
    static constexpr const char *ArgumentoInvalido = "Argumento de formatação da função FmtMsgErr inválido";

    // "%l" becomes a line break; the text is trimmed and formatted; it ends in '.', '!', ':' or '?'
    // (a final '^' is dropped and suppresses the stop). Never raises.
    static std::string FmtMsgErr(const std::string &texto, const ArgumentosMensagem &argumentos = {});

    static ResultadoModal MostrarMensagem(const std::string &texto, const std::string &titulo,
                                          TipoMensagem tipo, BotoesMensagem botoes, bool tabulacao = false,
                                          int contextoAjuda = 0);
    static void MostrarErro(const std::string &texto, const ArgumentosMensagem &argumentos = {});
    static void MostrarAviso(const std::string &texto, const ArgumentosMensagem &argumentos = {});
    static void MostrarInformacao(const std::string &texto, const ArgumentosMensagem &argumentos = {});
    static ResultadoModal Confirmar(const std::string &texto, const ArgumentosMensagem &argumentos = {});
    static void MostrarAtencao(const std::string &texto, const ArgumentosMensagem &argumentos = {});
    static ResultadoModal PerguntarOKCancelar(const std::string &texto,
                                              const ArgumentosMensagem &argumentos = {});
    static ResultadoModal PerguntarCancelarIgnorar(const std::string &texto,
                                                   const ArgumentosMensagem &argumentos = {});
    static ResultadoModal PerguntarComBotoes(const std::string &texto, const ArgumentosMensagem &argumentos,
                                             const std::string &titulo, bool tabulacao, int contextoAjuda,
                                             const std::string &rotuloSim, const std::string &rotuloCancelar);

    // The default caption of each kind of box.
    static std::string TituloPadrao(TipoMensagem tipo);
    // How many pixels both buttons of PerguntarComBotoes grow for their labels.
    static int AlargamentoBotoes(const std::string &rotuloSim, const std::string &rotuloCancelar);

    // The presenter that shows the boxes; returns the one it replaces.
    static std::shared_ptr<IApresentadorMensagens>
    InstalarApresentador(std::shared_ptr<IApresentadorMensagens> apresentador);

private:
    static ResultadoModal Apresentar(PedidoMensagem pedido);
};

} // namespace zirk
