/*
 * Turns message texts with arguments into finished sentences and shows them as modal boxes. The
 * Mostrar, Confirmar and Perguntar methods that take arguments pass the text through FmtMsgErr,
 * gather a PedidoMensagem and end in Apresentar, which settles the title and hands the request to
 * the presenter. Copies of a TMsgErro share that presenter through the shared_ptr.
 */
#include "base/messages/TMsgErro.h"

#include "base/text/Texto.h"

#include <cstdio>
#include <utility>

namespace zirk {

namespace {

// Without windows (tools, early start-up) a box becomes a line on the error output, answered by its
// first button, so that nothing waits for a person.
class ApresentadorTerminal : public IApresentadorMensagens
{
public:
    ResultadoModal Apresentar(const PedidoMensagem &pedido) override
    {
        // Through C's stream rather than std::cerr: the standard streams' set-up at start-up cost every
        // start of the program more than this line ever will.
        const std::string linha = pedido.titulo + ": " + pedido.texto + '\n';
        std::fwrite(linha.data(), 1, linha.size(), stderr);
        // The order of these tests, not the order of the caller's flags, picks the answer:
        // Confirmar's question gets Sim and PerguntarCancelarIgnorar's gets Cancelar. Code run
        // without windows therefore goes on as if the user had agreed to a Confirmar.
        if (pedido.botoes & BotaoSim)
            return ResultadoModal::Sim;
        if (pedido.botoes & BotaoOk)
            return ResultadoModal::Ok;
        if (pedido.botoes & BotaoCancelar)
            return ResultadoModal::Cancelar;
        return ResultadoModal::Nenhum;
    }
};

// Built anew rather than replaced in place: a shrinking in-place replace makes GCC warn of an
// overlapping copy it cannot rule out.
std::string TrocarQuebrasDeLinha(const std::string &texto)
{
    std::string resultado;
    resultado.reserve(texto.size());
    size_t inicio = 0;
    // Each turn copies the stretch before a marker and skips its two characters. For "a%lb", pos
    // is 1, "a" and '\r' are appended, inicio becomes 3, and the append after the loop adds "b".
    for (size_t pos; (pos = texto.find("%l", inicio)) != std::string::npos; inicio = pos + 2)
        resultado.append(texto, inicio, pos - inicio).push_back('\r');
    return resultado.append(texto, inicio, std::string::npos);
}

} // namespace

TMsgErro::TMsgErro()
    : m_apresentador(std::make_shared<ApresentadorTerminal>())
{
}

// A null pointer is replaced by the terminal presenter, because Apresentar calls through
// m_apresentador without a check.
TMsgErro::TMsgErro(std::shared_ptr<IApresentadorMensagens> apresentador)
    : m_apresentador(apresentador ? std::move(apresentador) : std::make_shared<ApresentadorTerminal>())
{
}

std::string TMsgErro::FmtMsgErr(const std::string &texto, const ArgumentosMensagem &argumentos)
{
    try {
        // The order matters: the formatter would refuse "%l" as an unknown placeholder, so it must
        // be gone by then. Both earlier steps see only the template, so an argument keeps its own
        // outer spaces and any "%l" in it.
        std::string r = FormatadorMensagem::Formatar(Texto::Aparar(TrocarQuebrasDeLinha(texto)), argumentos);
        // back() on an empty string is undefined, so an empty result leaves first and gets no
        // stop.
        if (r.empty())
            return r;
        // The last character of the finished text decides, even when an argument brought it: "%s"
        // with "Fim!" gains no stop, while "Salvando^" becomes "Salvando".
        switch (r.back()) {
        case '.':
        case '!':
        case ':':
        case '?':
            return r;
        case '^':
            r.pop_back();
            return r;
        default:
            return r + ".";
        }
    } catch (...) {
        // A bad placeholder or argument costs the message its text: the box shows this fixed
        // sentence instead, and the caller gets no sign of it.
        return ArgumentoInvalido;
    }
}

std::string TMsgErro::TituloPadrao(TipoMensagem tipo)
{
    switch (tipo) {
    case TipoMensagem::Aviso:
        return "Aviso";
    case TipoMensagem::Erro:
        return "Erro";
    case TipoMensagem::Informacao:
        return "Informação";
    case TipoMensagem::Confirmacao:
        return "Confirmação";
    case TipoMensagem::Personalizada:
        break;
    }
    return "";
}

// The first label's length plus 2 serves both buttons unless the second label is longer than that
// sum. Lengths 3 and 4 give 5; lengths 3 and 8 give 10.
int TMsgErro::AlargamentoBotoes(const std::string &rotuloSim, const std::string &rotuloCancelar)
{
    int w = static_cast<int>(Texto::Comprimento(rotuloSim)) + 2;
    int cancelar = static_cast<int>(Texto::Comprimento(rotuloCancelar));
    if (w < cancelar)
        w = cancelar + 2;
    return w;
}

ResultadoModal TMsgErro::Apresentar(PedidoMensagem pedido) const
{
    // An empty title asks for the kind's default; for Personalizada that default is empty too, so
    // the box gets no caption.
    if (pedido.titulo.empty())
        pedido.titulo = TituloPadrao(pedido.tipo);
    return m_apresentador->Apresentar(pedido);
}

// Takes the text as already finished: it is not formatted here, so a '%' in it reaches the
// presenter unchanged.
ResultadoModal TMsgErro::MostrarMensagem(const std::string &texto, const std::string &titulo,
                                         TipoMensagem tipo, BotoesMensagem botoes, bool tabulacao,
                                         int contextoAjuda) const
{
    PedidoMensagem p;
    p.texto = texto;
    p.titulo = titulo;
    p.tipo = tipo;
    p.botoes = botoes;
    p.tabulacao = tabulacao;
    p.contextoAjuda = contextoAjuda;
    return Apresentar(std::move(p));
}

void TMsgErro::MostrarErro(const std::string &texto, const ArgumentosMensagem &argumentos) const
{
    MostrarMensagem(FmtMsgErr(texto, argumentos), "", TipoMensagem::Erro, BotaoOk);
}

void TMsgErro::MostrarAviso(const std::string &texto, const ArgumentosMensagem &argumentos) const
{
    MostrarMensagem(FmtMsgErr(texto, argumentos), "", TipoMensagem::Aviso, BotaoOk);
}

void TMsgErro::MostrarInformacao(const std::string &texto, const ArgumentosMensagem &argumentos) const
{
    MostrarMensagem(FmtMsgErr(texto, argumentos), "", TipoMensagem::Informacao, BotaoOk);
}

ResultadoModal TMsgErro::Confirmar(const std::string &texto, const ArgumentosMensagem &argumentos) const
{
    return MostrarMensagem(FmtMsgErr(texto, argumentos), "", TipoMensagem::Confirmacao, BotaoSim | BotaoNao);
}

void TMsgErro::MostrarAtencao(const std::string &texto, const ArgumentosMensagem &argumentos) const
{
    // Differs from MostrarAviso only in its caption, which, not being empty, keeps Apresentar from
    // putting "Aviso" there.
    MostrarMensagem(FmtMsgErr(texto, argumentos), "Atenção", TipoMensagem::Aviso, BotaoOk);
}

ResultadoModal TMsgErro::PerguntarOKCancelar(const std::string &texto,
                                             const ArgumentosMensagem &argumentos) const
{
    return MostrarMensagem(FmtMsgErr(texto, argumentos), "", TipoMensagem::Informacao,
                           BotaoOk | BotaoCancelar);
}

ResultadoModal TMsgErro::PerguntarCancelarIgnorar(const std::string &texto,
                                                  const ArgumentosMensagem &argumentos) const
{
    return MostrarMensagem(FmtMsgErr(texto, argumentos), "", TipoMensagem::Informacao,
                           BotaoCancelar | BotaoIgnorar);
}

// Fills the request itself because MostrarMensagem has no way to pass the labels. The relabelled
// buttons are still answered as Sim and Cancelar, whatever their labels say.
ResultadoModal TMsgErro::PerguntarComBotoes(const std::string &texto, const ArgumentosMensagem &argumentos,
                                            const std::string &titulo, bool tabulacao, int contextoAjuda,
                                            const std::string &rotuloSim,
                                            const std::string &rotuloCancelar) const
{
    PedidoMensagem p;
    p.texto = FmtMsgErr(texto, argumentos);
    p.titulo = titulo;
    p.tipo = TipoMensagem::Informacao;
    p.botoes = BotaoSim | BotaoCancelar;
    p.tabulacao = tabulacao;
    p.contextoAjuda = contextoAjuda;
    p.rotuloSim = rotuloSim;
    p.rotuloCancelar = rotuloCancelar;
    p.alargamentoBotoes = AlargamentoBotoes(rotuloSim, rotuloCancelar);
    return Apresentar(std::move(p));
}

} // namespace zirk
