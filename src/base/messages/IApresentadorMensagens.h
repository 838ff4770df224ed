#pragma once

#include <string>

namespace zirk {

enum class TipoMensagem { Aviso, Erro, Informacao, Confirmacao, Personalizada };

// Buttons of a message box, combined as flags.
enum BotaoMensagem : unsigned {
    BotaoSim = 1u << 0,
    BotaoNao = 1u << 1,
    BotaoOk = 1u << 2,
    BotaoCancelar = 1u << 3,
    BotaoAbortar = 1u << 4,
    BotaoRepetir = 1u << 5,
    BotaoIgnorar = 1u << 6,
    BotaoAjuda = 1u << 7,
};
using BotoesMensagem = unsigned;

// The button that closed a modal box.
enum class ResultadoModal { Nenhum, Ok, Cancelar, Abortar, Repetir, Ignorar, Sim, Nao };

// Everything a message box needs: the formatted text, the caption already resolved (the kind's
// default when the caller gave none), the kind, the buttons, the tab flag (the focus starts on the
// second button), the help context, and, for the two-button question, the relabelled buttons and
// how many pixels both grow.
struct PedidoMensagem
{
    std::string texto;
    std::string titulo;
    TipoMensagem tipo = TipoMensagem::Informacao;
    BotoesMensagem botoes = BotaoOk;
    bool tabulacao = false;
    int contextoAjuda = 0;
    std::string rotuloSim;
    std::string rotuloCancelar;
    int alargamentoBotoes = 0;
};

// Shows a modal message box and returns the button pressed. The windows install the real one at
// start-up; tests install one that records the request and answers as told.
class IApresentadorMensagens
{
public:
    virtual ~IApresentadorMensagens() = default;
    virtual ResultadoModal Apresentar(const PedidoMensagem &pedido) = 0;
};

} // namespace zirk
