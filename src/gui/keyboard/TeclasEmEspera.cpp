#include "gui/keyboard/TeclasEmEspera.h"

#include "gui/keyboard/MarcaDeJanela.h"
#include "gui/keyboard/TeclasDaJanelaEmTrabalho.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QWindow>

#include <X11/keysym.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>

namespace zirk {

namespace {

// How long a key sent again may take to come back before the keys after it stop waiting for it (the
// server lost it: the window it was sent to went meanwhile).
constexpr int LimiteDoEnvioMs = 1000;

// Marks the keys this program sent itself again, in the event's last byte, which carries nothing.
constexpr std::uint8_t MarcaDeReenvio = 0x5a;

bool Reenviada(const xcb_key_press_event_t &tecla)
{
    return (tecla.response_type & 0x80) != 0 && tecla.pad0 == MarcaDeReenvio;
}

// A window of the program, by the X server's name for it.
const QWindow *JanelaDoPrograma(xcb_window_t id)
{
    const QWindowList janelas = QGuiApplication::allWindows();
    const auto janela = std::find_if(janelas.begin(), janelas.end(), [id](const QWindow *candidata) {
        return candidata->handle() && candidata->winId() == id;
    });
    return janela == janelas.end() ? nullptr : *janela;
}

const QWindow *JanelaVisivel(xcb_window_t id)
{
    const QWindow *janela = JanelaDoPrograma(id);
    return janela && janela->isVisible() ? janela : nullptr;
}

using Caixa = MarcaDeJanela::Caixa;
using Trabalho = MarcaDeJanela::Trabalho;

// The key codes whose key symbols (at any level: Qt names a key by the symbol of the modifiers held) the
// server maps to one that `simbolo` takes.
std::set<std::uint8_t> CodigosDosSimbolos(xcb_connection_t &conexao, bool (*simbolo)(std::uint32_t))
{
    std::set<std::uint8_t> codigos;
    const xcb_setup_t *configuracao = xcb_get_setup(&conexao);
    const int quantos = configuracao->max_keycode - configuracao->min_keycode + 1;
    auto *mapa = xcb_get_keyboard_mapping_reply(
        &conexao,
        xcb_get_keyboard_mapping(&conexao, configuracao->min_keycode, static_cast<uint8_t>(quantos)),
        nullptr);
    if (!mapa)
        return codigos;
    const xcb_keysym_t *simbolos = xcb_get_keyboard_mapping_keysyms(mapa);
    const int porCodigo = mapa->keysyms_per_keycode;
    for (int i = 0; i < quantos; ++i)
        if (std::any_of(simbolos + i * porCodigo, simbolos + (i + 1) * porCodigo, simbolo))
            codigos.insert(static_cast<std::uint8_t>(configuracao->min_keycode + i));
    free(mapa);
    return codigos;
}

// The keys that answer a notice as a person who knows it answers it: Enter, Escape, Space.
bool RespostaDeAviso(std::uint32_t simbolo)
{
    return simbolo == XK_Return || simbolo == XK_KP_Enter || simbolo == XK_Escape || simbolo == XK_space;
}

// The major code of the X input extension, which numbers its events; 0 when the server has none.
std::uint8_t CodigoDaExtensaoDeEntrada(xcb_connection_t &conexao)
{
    constexpr char nome[] = "XInputExtension";
    xcb_query_extension_reply_t *resposta
        = xcb_query_extension_reply(&conexao, xcb_query_extension(&conexao, sizeof nome - 1, nome), nullptr);
    const std::uint8_t codigo = resposta && resposta->present ? resposta->major_opcode : 0;
    free(resposta);
    return codigo;
}

} // namespace

bool TeclasEmEspera::CliqueDaExtensao(const xcb_ge_generic_event_t &evento) const
{
    // XI_ButtonPress and XI_ButtonRelease of the extension's second version.
    constexpr std::uint16_t Pressao = 4, Soltura = 5;
    return m_extensaoDeEntrada != 0 && evento.extension == m_extensaoDeEntrada
        && (evento.event_type == Pressao || evento.event_type == Soltura);
}

TeclasEmEspera::TeclasEmEspera(xcb_connection_t &conexao)
    : m_conexao(conexao)
    , m_extensaoDeEntrada(CodigoDaExtensaoDeEntrada(conexao))
{
    m_despertador.setSingleShot(true);
    // The timer only wakes the event loop, whose passing lets the keys go.
    connect(&m_despertador, &QTimer::timeout, this, [] {});
    QAbstractEventDispatcher *despachante = QAbstractEventDispatcher::instance();
    connect(despachante, &QAbstractEventDispatcher::aboutToBlock, this, &TeclasEmEspera::Liberar);
    connect(despachante, &QAbstractEventDispatcher::awake, this, &TeclasEmEspera::Liberar);
}

bool TeclasEmEspera::DarTeclado(const QWindow &janela)
{
    m_destino = static_cast<std::uint32_t>(janela.winId());
    m_desdeDestino.start();
    m_despertador.start(LimiteDoGerenciadorMs);
    if (!janela.isExposed())
        return false;
    // At once, and as of now: the keyboard given when a key was typed would be taken back by a window
    // manager that gave it elsewhere since.
    xcb_set_input_focus(&m_conexao, XCB_INPUT_FOCUS_PARENT, m_destino, XCB_CURRENT_TIME);
    xcb_flush(&m_conexao);
    return true;
}

bool TeclasEmEspera::nativeEventFilter(const QByteArray &tipo, void *mensagem, qintptr *)
{
    if (tipo != "xcb_generic_event_t")
        return false;
    auto *evento = static_cast<xcb_generic_event_t *>(mensagem);
    switch (evento->response_type & ~0x80) {
    case XCB_FOCUS_IN: {
        const auto &foco = *static_cast<const xcb_focus_in_event_t *>(mensagem);
        // The focus that only follows the pointer, and the one a menu takes while it is open, are not
        // the window's.
        if (foco.detail != XCB_NOTIFY_DETAIL_POINTER && foco.mode != XCB_NOTIFY_MODE_GRAB
            && m_foco != foco.event) {
            m_foco = foco.event;
            m_desdeFoco.start();
            // The window's activation enters a control, whose entering may open a window of its own: a
            // key read with it waits for the program to have done with the activation.
            m_ocupado = true;
        }
        if (!m_doTrabalho.empty() && MarcaDeJanela::CaixaDe(JanelaVisivel(m_foco)) == Caixa::FimDoTrabalho)
            EntregarDoTrabalho();
        return false;
    }
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE:
        // A click may open a window too (a field it leaves refuses its value): a key read with it waits
        // for the program to have done with the click, as after a key.
        m_ocupado = true;
        return false;
    case XCB_GE_GENERIC:
        // Qt reads the mouse through the input extension, whose clicks come as events of their own.
        if (CliqueDaExtensao(*static_cast<const xcb_ge_generic_event_t *>(mensagem)))
            m_ocupado = true;
        return false;
    case XCB_KEY_PRESS:
    case XCB_KEY_RELEASE: {
        Tecla tecla;
        std::memcpy(tecla.data(), mensagem, tecla.size());
        return Chegou(tecla);
    }
    case XCB_CLIENT_MESSAGE: {
        Tecla pedido;
        std::memcpy(pedido.data(), mensagem, pedido.size());
        return AtivacaoDeJanelaOculta(pedido) || PedidoDeFechar(pedido);
    }
    default:
        return false;
    }
}

bool TeclasEmEspera::Chegou(const Tecla &tecla)
{
    xcb_key_press_event_t evento;
    std::memcpy(&evento, tecla.data(), sizeof evento);
    const bool pressao = (evento.response_type & ~0x80) == XCB_KEY_PRESS;
    // A key sent again comes back with the others of its keystroke, and is older than every key that
    // waits; one typed since waits behind those that wait and those on their way back, and behind the
    // keystroke before it while the program has not done with that.
    if (!m_doTrabalho.empty() && MarcaDeJanela::CaixaDe(JanelaVisivel(evento.event)) == Caixa::FimDoTrabalho)
        EntregarDoTrabalho();
    bool espera = Aguardando() || AguardaAJanelaDoFoco();
    if (Reenviada(evento))
        --m_emTransito;
    else
        espera = espera || m_emTransito > 0 || !m_retidas.empty() || (pressao && m_ocupado);
    if (espera) {
        if (Reenviada(evento))
            m_retidas.insert(m_retidas.begin() + m_devolvidas++, tecla);
        else
            m_retidas.push_back(tecla);
        return true;
    }
    if (DoTrabalho(tecla)) {
        m_doTrabalho.push_back(tecla);
        return true;
    }
    if (DoAviso(evento)) {
        m_doAviso.push_back(tecla);
        return true;
    }
    // A release may open a window too (a refusal told once its key is let go): the key read with it
    // waits for the program to have done with it, as after a press.
    m_ocupado = true;
    return false;
}

bool TeclasEmEspera::PedidoDeFechar(const Tecla &mensagem)
{
    if ((m_retidas.empty() && m_emTransito == 0) || !EhPedidoDeFechar(mensagem))
        return false;
    m_pedidoDeFechar = mensagem;
    return true;
}

bool TeclasEmEspera::EhPedidoDeFechar(const Tecla &mensagem)
{
    xcb_client_message_event_t evento;
    std::memcpy(&evento, mensagem.data(), sizeof evento);
    return evento.format == 32 && evento.type == Atomos().protocolos
        && evento.data.data32[0] == Atomos().fechar;
}

bool TeclasEmEspera::AtivacaoDeJanelaOculta(const Tecla &mensagem)
{
    xcb_client_message_event_t evento;
    std::memcpy(&evento, mensagem.data(), sizeof evento);
    const std::uint32_t ativar = Atomos().ativar;
    if (ativar == XCB_ATOM_NONE || evento.type != ativar)
        return false;
    const QWindow *janela = JanelaDoPrograma(evento.window);
    return janela && !janela->isVisible();
}

const TeclasEmEspera::AtomosX &TeclasEmEspera::Atomos()
{
    if (!m_atomos) {
        auto atomo = [this](const char *nome) {
            xcb_intern_atom_reply_t *resposta = xcb_intern_atom_reply(
                &m_conexao, xcb_intern_atom(&m_conexao, true, static_cast<uint16_t>(std::strlen(nome)), nome),
                nullptr);
            const std::uint32_t lido = resposta ? resposta->atom : 0;
            free(resposta);
            return lido;
        };
        m_atomos = AtomosX {atomo("WM_PROTOCOLS"), atomo("WM_DELETE_WINDOW"), atomo("_NET_ACTIVE_WINDOW")};
    }
    return *m_atomos;
}

bool TeclasEmEspera::DoTrabalho(const Tecla &tecla)
{
    xcb_key_press_event_t evento;
    std::memcpy(&evento, tecla.data(), sizeof evento);
    const QWindow *janela = JanelaVisivel(evento.event);
    const Trabalho trabalho = MarcaDeJanela::TrabalhoDe(janela);
    if (trabalho == Trabalho::SemTeclas || trabalho == Trabalho::EscEMnemonicos)
        return MarcaDeJanela::ParaOFimDoTrabalho(trabalho, DaJanelaEmTrabalho(evento));
    if (MarcaDeJanela::CaixaDe(janela) != Caixa::Lida)
        return false;
    return !EhLida(evento.event);
}

bool TeclasEmEspera::DaJanelaEmTrabalho(const xcb_key_press_event_t &tecla)
{
    if (!m_teclasDaJanela)
        m_teclasDaJanela = CodigosDosSimbolos(m_conexao, TeclasDaJanelaEmTrabalho::DoSimbolo);
    return (tecla.state & XCB_MOD_MASK_1) || m_teclasDaJanela->count(tecla.detail);
}

bool TeclasEmEspera::EhLida(std::uint32_t janela) const
{
    return m_foco == janela && m_desdeFoco.isValid()
        && m_desdeFoco.hasExpired(MarcaDeJanela::TempoDeLeituraMs);
}

// Once one key waits, every key typed after it waits too, but for the releases of the keys pressed before
// (the key whose value brought the notice): the keys go on in the order they were typed.
bool TeclasEmEspera::DoAviso(const xcb_key_press_event_t &tecla)
{
    if (MarcaDeJanela::CaixaDe(JanelaVisivel(tecla.event)) != Caixa::Aviso)
        return false;
    if ((tecla.response_type & ~0x80) != XCB_KEY_PRESS)
        return m_pressionadasDoAviso.erase(tecla.detail) > 0;
    if (EhLida(tecla.event))
        return false;
    if (!m_respostasDeAviso)
        m_respostasDeAviso = CodigosDosSimbolos(m_conexao, RespostaDeAviso);
    const bool resposta
        = m_respostasDeAviso->count(tecla.detail) && !(tecla.state & (XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1));
    if (resposta && m_doAviso.empty())
        return false;
    m_pressionadasDoAviso.insert(tecla.detail);
    return true;
}

bool TeclasEmEspera::AvisoNaTela() const
{
    const QWindowList janelas = QGuiApplication::allWindows();
    return std::any_of(janelas.begin(), janelas.end(), [](const QWindow *janela) {
        return janela->isVisible() && MarcaDeJanela::CaixaDe(janela) == Caixa::Aviso;
    });
}

bool TeclasEmEspera::AguardaAJanelaDoFoco() const
{
    return MarcaDeJanela::TrabalhoDe(JanelaVisivel(m_foco)) == Trabalho::AteAProximaJanela;
}

// Before the keys that wait for the box: the work's were typed first.
void TeclasEmEspera::EntregarDoTrabalho()
{
    m_retidas.insert(m_retidas.begin() + m_devolvidas, m_doTrabalho.begin(), m_doTrabalho.end());
    m_devolvidas += static_cast<int>(m_doTrabalho.size());
    m_doTrabalho.clear();
    m_despertador.start(0);
}

void TeclasEmEspera::Liberar()
{
    m_ocupado = false;
    // A work that ended without its box: what was typed for that box goes nowhere. A work that ended
    // as its box showed leaves the keys to that box.
    if (!m_doTrabalho.empty()) {
        const QWindowList janelas = QGuiApplication::allWindows();
        if (std::none_of(janelas.begin(), janelas.end(), [](const QWindow *janela) {
                const Trabalho trabalho = MarcaDeJanela::TrabalhoDe(janela);
                return trabalho == Trabalho::SemTeclas || trabalho == Trabalho::EscEMnemonicos
                    || (janela->isVisible() && MarcaDeJanela::CaixaDe(janela) == Caixa::FimDoTrabalho);
            }))
            m_doTrabalho.clear();
    }
    // A notice answered: the keys typed before it could be read go on where the keyboard went back, before
    // those typed since.
    if (!m_doAviso.empty() && !AvisoNaTela()) {
        m_retidas.insert(m_retidas.begin() + m_devolvidas, m_doAviso.begin(), m_doAviso.end());
        m_devolvidas += static_cast<int>(m_doAviso.size());
        m_doAviso.clear();
        m_pressionadasDoAviso.clear();
    }
    // A window that never gets the keyboard, or that went meanwhile, is waited for no more.
    if (m_destino && (m_desdeDestino.hasExpired(LimiteDoGerenciadorMs) || !JanelaVisivel(m_destino)))
        m_destino = 0;
    if (m_emTransito > 0 && m_desdeEnvio.hasExpired(LimiteDoEnvioMs))
        m_emTransito = 0;
    if (m_retidas.empty() && m_emTransito == 0 && m_pedidoDeFechar) {
        xcb_client_message_event_t pedido;
        std::memcpy(&pedido, m_pedidoDeFechar->data(), sizeof pedido);
        m_pedidoDeFechar.reset();
        xcb_send_event(&m_conexao, false, pedido.window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char *>(&pedido));
        xcb_flush(&m_conexao);
    }
    if (m_retidas.empty() || Aguardando() || AguardaAJanelaDoFoco() || m_emTransito > 0)
        return;
    // The first keystroke that waits: the keys pressed until one is let go (the modifiers held and
    // the key), and the keys let go right after.
    m_devolvidas = 0;
    const std::uint32_t destino = JanelaComOTeclado();
    std::set<unsigned char> pressionadas;
    bool soltou = false;
    while (!m_retidas.empty()) {
        const Tecla &tecla = m_retidas.front();
        const bool pressao = (tecla[0] & 0x7f) == XCB_KEY_PRESS;
        if (pressao && soltou)
            break;
        if (pressao)
            pressionadas.insert(tecla[1]);
        else
            soltou = soltou || pressionadas.count(tecla[1]) || pressionadas.empty();
        Enviar(tecla, destino);
        m_retidas.pop_front();
    }
    xcb_flush(&m_conexao);
    // The program reads them back before it next waits for events.
    free(xcb_get_input_focus_reply(&m_conexao, xcb_get_input_focus(&m_conexao), nullptr));
    m_desdeEnvio.start();
    m_despertador.start(LimiteDoEnvioMs);
}

// The window of the program that holds the display's keyboard now, as the server tells it: where the
// server itself would send a key typed now. The program's own idea of its focused window may lag behind
// the server, and name a window already hidden (a box that had the keyboard and closed). With none of the
// program's windows holding it (the window manager between two windows), the program's focused window,
// when on the screen; else none.
std::uint32_t TeclasEmEspera::JanelaComOTeclado()
{
    auto *resposta = xcb_get_input_focus_reply(&m_conexao, xcb_get_input_focus(&m_conexao), nullptr);
    const std::uint32_t doServidor = resposta ? resposta->focus : XCB_NONE;
    free(resposta);
    if (JanelaVisivel(doServidor))
        return doServidor;
    const QWindow *foco = QGuiApplication::focusWindow();
    return foco && foco->handle() && foco->isVisible() ? static_cast<std::uint32_t>(foco->winId()) : XCB_NONE;
}

// To `destino`, as the server itself would have sent the key had it been typed now; with none, to the
// window it was typed in, when that one is still there.
void TeclasEmEspera::Enviar(const Tecla &tecla, std::uint32_t destino)
{
    xcb_key_press_event_t evento;
    std::memcpy(&evento, tecla.data(), sizeof evento);
    if (destino != XCB_NONE)
        evento.event = destino;
    else if (!JanelaVisivel(evento.event))
        return;
    evento.pad0 = MarcaDeReenvio;
    xcb_send_event(&m_conexao, false, evento.event, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char *>(&evento));
    ++m_emTransito;
}

} // namespace zirk
