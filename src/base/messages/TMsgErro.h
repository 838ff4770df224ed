#pragma once

#include "base/messages/ArgumentoMensagem.h"
#include "base/messages/IApresentadorMensagens.h"

#include <memory>
#include <string>

namespace zirk {

// Formatting of message texts, and the modal message boxes shown through one presenter. A value is
// cheap to copy: the composition root makes the program's once and hands it to every window and
// operation that shows a box; one made without a presenter writes each box on the error output and
// answers it with its first button (tools, early start-up, tests that leave the boxes alone).
class TMsgErro
{
public:
    TMsgErro();
    explicit TMsgErro(std::shared_ptr<IApresentadorMensagens> apresentador);

    static constexpr const char *ArgumentoInvalido = "Argumento de formatação da função FmtMsgErr inválido";

    // "%l" becomes a line break; the text is trimmed and formatted; it ends in '.', '!', ':' or '?'
    // (a final '^' is dropped and suppresses the stop). Never raises.
    static std::string FmtMsgErr(const std::string &texto, const ArgumentosMensagem &argumentos = {});

    // The presenter the boxes are shown by: one that shows them another way passes them on to it.
    const std::shared_ptr<IApresentadorMensagens> &Apresentador() const { return m_apresentador; }

    ResultadoModal MostrarMensagem(const std::string &texto, const std::string &titulo, TipoMensagem tipo,
                                   BotoesMensagem botoes, bool tabulacao = false,
                                   int contextoAjuda = 0) const;
    void MostrarErro(const std::string &texto, const ArgumentosMensagem &argumentos = {}) const;
    void MostrarAviso(const std::string &texto, const ArgumentosMensagem &argumentos = {}) const;
    void MostrarInformacao(const std::string &texto, const ArgumentosMensagem &argumentos = {}) const;
    ResultadoModal Confirmar(const std::string &texto, const ArgumentosMensagem &argumentos = {}) const;
    void MostrarAtencao(const std::string &texto, const ArgumentosMensagem &argumentos = {}) const;
    ResultadoModal PerguntarOKCancelar(const std::string &texto,
                                       const ArgumentosMensagem &argumentos = {}) const;
    ResultadoModal PerguntarCancelarIgnorar(const std::string &texto,
                                            const ArgumentosMensagem &argumentos = {}) const;
    ResultadoModal PerguntarComBotoes(const std::string &texto, const ArgumentosMensagem &argumentos,
                                      const std::string &titulo, bool tabulacao, int contextoAjuda,
                                      const std::string &rotuloSim, const std::string &rotuloCancelar) const;

    // The default caption of each kind of box.
    static std::string TituloPadrao(TipoMensagem tipo);
    // How many pixels both buttons of PerguntarComBotoes grow for their labels.
    static int AlargamentoBotoes(const std::string &rotuloSim, const std::string &rotuloCancelar);

private:
    ResultadoModal Apresentar(PedidoMensagem pedido) const;

    std::shared_ptr<IApresentadorMensagens> m_apresentador;
};

} // namespace zirk
