/*
 * Watches an X display from outside the program under test, over a connection of its own, and
 * plays both ends of the clipboard there. What the window manager knows is read from properties of
 * the root window, and a failed read gives an empty result. Answers that another program must give
 * are polled for with EsperarAte. The count of copies rests on shared state: m_vigia receives the
 * ownership events, while m_dona and the window of m_copiou are the owners it leaves out. The
 * copied text is served from a thread with a separate connection, so a paste is answered even
 * while the test is busy.
 */
#include "TelaX.h"

#include "common/x11/FocoX.h"

// Qt before Xlib, whose macros its headers refuse.
#include <QImage>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>

#include <poll.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace zirk::caixapreta {

namespace {

// The pause between two questions of EsperarAte: a wait of 5 seconds asks about 250 times at most.
constexpr auto Intervalo = std::chrono::milliseconds(20);
constexpr auto LimiteAreaDeTransferencia = std::chrono::seconds(5);

// Memory that Xlib hands out goes back through XFree, not delete; as a unique_ptr's deleter this
// covers every return path.
struct LiberarX
{
    void operator()(void *dados) const
    {
        if (dados)
            XFree(dados);
    }
};

// The bytes of a property, as the server holds them.
std::string LerPropriedade(Display *conexao, Window janela, Atom propriedade, Atom tipo)
{
    Atom tipoLido = 0;
    int formato = 0;
    unsigned long itens = 0;
    unsigned long restantes = 0;
    unsigned char *dados = nullptr;
    // The length is counted in units of 32 bits, so 1 << 20 asks for up to 4 MiB in one read. A
    // property of a type other than `tipo` comes back with no items, which ends as an empty
    // string.
    if (XGetWindowProperty(conexao, janela, propriedade, 0, 1 << 20, False, tipo, &tipoLido, &formato, &itens,
                           &restantes, &dados)
        != Success)
        return {};
    std::unique_ptr<unsigned char, LiberarX> guarda(dados);
    // `itens` counts bytes only in format 8. A property that does not exist comes back with format
    // 0.
    if (!dados || formato != 8)
        return {};
    return std::string(reinterpret_cast<const char *>(dados), itens);
}

// An event of the window `janela` points to, for XCheckIfEvent.
Bool DaJanela(Display *, XEvent *evento, XPointer janela)
{
    // The pointer carries the address of a Window, not its number. XCheckIfEvent removes just the
    // event this accepts and leaves those of other windows queued for their own readers.
    return evento->xany.window == *reinterpret_cast<Window *>(janela) ? True : False;
}

// A window may close between two questions about it: the answer is then empty, never the end of the
// test.
int IgnorarErro(Display *, XErrorEvent *)
{
    // Xlib's default handler ends the process on an error. Xlib ignores the value returned here.
    return 0;
}

} // namespace

// Another program of the display that has copied a text: the owner of the clipboard, answering the
// requests of the window that pastes (the kinds of text it offers, then the text) from a connection
// and a thread of its own, as long as it lives and nothing else has been copied.
class TelaX::OutroPrograma
{
public:
    // Returns only once Servir has tried to take the clipboard, so that Janela() is already
    // settled for the caller.
    explicit OutroPrograma(std::string texto)
        : m_texto(std::move(texto))
    {
        std::promise<void> pronto;
        std::future<void> copiado = pronto.get_future();
        m_linha = std::thread([this, &pronto] { Servir(pronto); });
        copiado.wait();
    }
    // The thread uses the members, so it must have ended before they go. It sees the flag after
    // its current poll, within about 20 ms.
    ~OutroPrograma()
    {
        m_parar = true;
        m_linha.join();
    }
    OutroPrograma(const OutroPrograma &) = delete;
    OutroPrograma &operator=(const OutroPrograma &) = delete;

    // The window that took the clipboard, once it has; 0 when it could not.
    Window Janela() const { return m_janela; }
    // How many times a window pasting was given the text.
    int Entregas() const { return m_entregas; }

private:
    // The connection is opened, used and closed in this thread alone. Each way through must set
    // `pronto`, or the constructor would wait for ever.
    void Servir(std::promise<void> &pronto)
    {
        Display *conexao = XOpenDisplay(nullptr);
        if (!conexao) {
            pronto.set_value();
            return;
        }
        const Window janela = XCreateSimpleWindow(conexao, DefaultRootWindow(conexao), 0, 0, 1, 1, 0, 0, 0);
        XSetSelectionOwner(conexao, XInternAtom(conexao, "CLIPBOARD", False), janela, CurrentTime);
        // The server has handled the change of owner when this returns; only then is the window
        // published and the constructor let go.
        XSync(conexao, False);
        m_janela = janela;
        pronto.set_value();
        pollfd espera {ConnectionNumber(conexao), POLLIN, 0};
        while (!m_parar) {
            // XPending also sends what is buffered and counts events Xlib has already read. Those
            // would not wake the poll below, so the queue is emptied before sleeping. Events other
            // than requests are dropped.
            while (XPending(conexao)) {
                XEvent evento;
                XNextEvent(conexao, &evento);
                if (evento.type == SelectionRequest)
                    Responder(conexao, evento.xselectionrequest);
            }
            // The timeout bounds how long a stop can go unnoticed when no event comes.
            poll(&espera, 1, 20);
        }
        XDestroyWindow(conexao, janela);
        XCloseDisplay(conexao);
    }

    // The kinds of text it offers, or the text in the kind asked for.
    void Responder(Display *conexao, const XSelectionRequestEvent &pedido)
    {
        const Atom tipos = XInternAtom(conexao, "TARGETS", False);
        const Atom textos[] = {XInternAtom(conexao, "UTF8_STRING", False),
                               XInternAtom(conexao, "text/plain;charset=utf-8", False), XA_STRING,
                               XInternAtom(conexao, "TEXT", False)};
        // An old client may name no property; by the ICCCM convention the target's atom then
        // serves as its name.
        const Atom propriedade = pedido.property == None ? pedido.target : pedido.property;
        XSelectionEvent resposta {};
        resposta.type = SelectionNotify;
        resposta.requestor = pedido.requestor;
        resposta.selection = pedido.selection;
        resposta.target = pedido.target;
        resposta.time = pedido.time;
        resposta.property = propriedade;
        if (pedido.target == tipos) {
            // Xlib takes data of format 32 as an array of longs, which Atom is; the 5 below counts
            // atoms, not bytes.
            const Atom oferecidos[] = {tipos, textos[0], textos[1], textos[2], textos[3]};
            XChangeProperty(conexao, pedido.requestor, propriedade, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char *>(oferecidos), 5);
        } else if (std::find(std::begin(textos), std::end(textos), pedido.target) != std::end(textos)) {
            // TEXT leaves the encoding to the owner, so the reply names the one really used,
            // UTF8_STRING. The other kinds are answered under their own name.
            const Atom tipo = pedido.target == textos[3] ? textos[0] : pedido.target;
            XChangeProperty(conexao, pedido.requestor, propriedade, tipo, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char *>(m_texto.data()),
                            static_cast<int>(m_texto.size()));
            // Only the text counts as a paste; a question about TARGETS does not.
            ++m_entregas;
        } else {
            // A reply without a property tells the window that the kind was refused, so it need
            // not wait for it.
            resposta.property = None;
        }
        // Sent after the property is written, because the requestor reads it on this event. With
        // an empty mask the event goes to the client that created the window.
        XSendEvent(conexao, pedido.requestor, False, 0, reinterpret_cast<XEvent *>(&resposta));
        XFlush(conexao);
    }

    const std::string m_texto;
    // Needs no atomic: it is written once, before the promise is set, and the constructor waits
    // for that promise.
    Window m_janela = 0;
    std::atomic<int> m_entregas = 0;
    std::atomic<bool> m_parar = false;
    std::thread m_linha;
};

// The condition is asked before the clock, so even a limit of zero asks it. With 50 ms it is asked
// near 0, 20, 40 and 60 ms, and once more when the time is found to be up.
bool EsperarAte(const std::function<bool()> &condicao, std::chrono::milliseconds limite)
{
    const auto fim = std::chrono::steady_clock::now() + limite;
    while (!condicao()) {
        if (std::chrono::steady_clock::now() >= fim)
            return condicao();
        std::this_thread::sleep_for(Intervalo);
    }
    return true;
}

TelaX::TelaX()
    : m_conexao(XOpenDisplay(nullptr))
{
    if (!m_conexao)
        throw std::runtime_error("no X display to run the program on (DISPLAY is not set or not reachable); "
                                 "run the suite through ctest, which gives each test a virtual display");
    m_raiz = DefaultRootWindow(m_conexao);
    // The handler is one for the whole process, so it also covers the connection of OutroPrograma.
    XSetErrorHandler(IgnorarErro);
    int erros = 0;
    if (!XFixesQueryExtension(m_conexao, &m_eventosXFixes, &erros))
        throw std::runtime_error("the display has no XFIXES, by which the test sees the program copy");
    m_vigia = XCreateSimpleWindow(m_conexao, m_raiz, 0, 0, 1, 1, 0, 0, 0);
    // Selected and synchronised before the constructor returns, so that later changes of owner are
    // reported to m_vigia.
    XFixesSelectSelectionInput(m_conexao, m_vigia, XInternAtom(m_conexao, "CLIPBOARD", False),
                               XFixesSetSelectionOwnerNotifyMask);
    XSync(m_conexao, False);
}

void TelaX::EsvaziarAreaDeTransferencia()
{
    // Made once and kept: its number is how the other methods know that the test itself owns the
    // clipboard.
    if (!m_dona)
        m_dona = XCreateSimpleWindow(m_conexao, m_raiz, 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(m_conexao, XInternAtom(m_conexao, "CLIPBOARD", False), m_dona, CurrentTime);
    XSync(m_conexao, False);
}

// m_vigia and m_dona are not destroyed one by one: the server does it when the connection closes.
TelaX::~TelaX()
{
    m_copiou.reset();
    XCloseDisplay(m_conexao);
}

// Takes the events waiting and adds them to the running total, so each counts once however often
// this is called. If the owners reported are m_dona, then a window of the program twice, the total
// grows by 2.
int TelaX::CopiasDeOutrasJanelas()
{
    XEvent evento;
    while (XCheckTypedWindowEvent(m_conexao, m_vigia, m_eventosXFixes + XFixesSelectionNotify, &evento)) {
        const Window dona = reinterpret_cast<XFixesSelectionNotifyEvent &>(evento).owner;
        if (dona != None && dona != m_dona && (!m_copiou || dona != m_copiou->Janela()))
            ++m_copias;
    }
    return m_copias;
}

int TelaX::ColagensDoCopiado() const
{
    return m_copiou ? m_copiou->Entregas() : 0;
}

// The new owner takes the clipboard before the old one goes, so that there is no moment without one, when
// a paste would get nothing. The copies counted from now on are those made after it.
void TelaX::Copiar(const std::string &texto)
{
    // The waiting events must be taken while m_copiou is still the old program; afterwards its
    // window would be unknown and its own copy would count as another's.
    CopiasDeOutrasJanelas();
    m_copias = 0;
    auto copiou = std::make_unique<OutroPrograma>(texto);
    m_copiou = std::move(copiou);
}

std::vector<Window> TelaX::Janelas(Window janela, const char *nome) const
{
    Atom tipo = 0;
    int formato = 0;
    unsigned long itens = 0;
    unsigned long restantes = 0;
    unsigned char *dados = nullptr;
    const Atom propriedade = XInternAtom(m_conexao, nome, False);
    // Up to 65536 windows, each item being 32 bits on the server.
    if (XGetWindowProperty(m_conexao, janela, propriedade, 0, 1 << 16, False, XA_WINDOW, &tipo, &formato,
                           &itens, &restantes, &dados)
        != Success)
        return {};
    std::unique_ptr<unsigned char, LiberarX> guarda(dados);
    if (!dados || formato != 32)
        return {};
    // Xlib hands over format 32 as longs, 8 bytes each on 64-bit Linux, so the items cannot be
    // read as 32-bit integers.
    const auto *lidas = reinterpret_cast<unsigned long *>(dados);
    return std::vector<Window>(lidas, lidas + itens);
}

Window TelaX::JanelaAtiva() const
{
    const std::vector<Window> ativa = Janelas(m_raiz, "_NET_ACTIVE_WINDOW");
    return ativa.empty() ? 0 : ativa.front();
}

std::string TelaX::Titulo(Window janela) const
{
    if (!janela)
        return {};
    // The UTF-8 title goes first; the older WM_NAME is read only when it is missing or empty, its
    // bytes unconverted.
    std::string titulo = LerPropriedade(m_conexao, janela, XInternAtom(m_conexao, "_NET_WM_NAME", False),
                                        XInternAtom(m_conexao, "UTF8_STRING", False));
    if (titulo.empty())
        titulo = LerPropriedade(m_conexao, janela, XA_WM_NAME, AnyPropertyType);
    return titulo;
}

// The window manager's property and the keyboard's focus can change at different moments; in
// between this gives 0.
Window TelaX::JanelaComTeclado() const
{
    const Window ativa = JanelaAtiva();
    return ativa && teste::TemOFocoDoTeclado(m_conexao, ativa) ? ativa : 0;
}

Window TelaX::JanelaDeCima() const
{
    // Bottom to top, as the window manager stacks them.
    const std::vector<Window> pilha = Janelas(m_raiz, "_NET_CLIENT_LIST_STACKING");
    return pilha.empty() ? 0 : pilha.back();
}

std::vector<std::string> TelaX::Titulos() const
{
    std::vector<std::string> titulos;
    // A window that closes after the list was read leaves an empty title in its place.
    for (const Window janela : Janelas(m_raiz, "_NET_CLIENT_LIST"))
        titulos.push_back(Titulo(janela));
    return titulos;
}

// The program answers on the root window, to the window manager, with the ping's own data (as an event of
// the root's structure); the test's connection hears it there too.
bool TelaX::Responde(Window janela, std::chrono::milliseconds limite)
{
    const Atom protocolos = XInternAtom(m_conexao, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(m_conexao, "_NET_WM_PING", False);
    XWindowAttributes atributos;
    XGetWindowAttributes(m_conexao, m_raiz, &atributos);
    // XSelectInput replaces this connection's whole mask, so the events already selected are kept
    // in it.
    if (!(atributos.your_event_mask & StructureNotifyMask))
        XSelectInput(m_conexao, m_raiz, atributos.your_event_mask | StructureNotifyMask);
    XEvent pedido {};
    pedido.xclient.type = ClientMessage;
    pedido.xclient.window = janela;
    pedido.xclient.message_type = protocolos;
    pedido.xclient.format = 32;
    pedido.xclient.data.l[0] = static_cast<long>(ping);
    // A fresh number for each ping: if the answer to ping 1 comes while ping 2 is awaited, it is
    // taken and passed over.
    pedido.xclient.data.l[1] = ++m_pings;
    pedido.xclient.data.l[2] = static_cast<long>(janela);
    XSendEvent(m_conexao, janela, False, NoEventMask, &pedido);
    XFlush(m_conexao);
    return EsperarAte(
        [&] {
            // Every event the root window brings is taken, so that none piles up.
            XEvent resposta;
            while (XCheckIfEvent(m_conexao, &resposta, &DaJanela, reinterpret_cast<XPointer>(&m_raiz)))
                if (resposta.type == ClientMessage && resposta.xclient.message_type == protocolos
                    && static_cast<Atom>(resposta.xclient.data.l[0]) == ping
                    && resposta.xclient.data.l[1] == m_pings)
                    return true;
            return false;
        },
        limite);
}

void TelaX::FecharPeloGerente(Window janela) const
{
    XEvent evento {};
    evento.xclient.type = ClientMessage;
    evento.xclient.window = janela;
    evento.xclient.message_type = XInternAtom(m_conexao, "_NET_CLOSE_WINDOW", False);
    evento.xclient.format = 32;
    evento.xclient.data.l[0] = CurrentTime;
    // The source of the request: a pager or a task bar, as a person's click on a window's close in
    // the task bar sends it.
    evento.xclient.data.l[1] = 2;
    // Sent to the root window with these masks to reach the window manager; the window to close is
    // named inside the event. Nothing here waits for it to close.
    XSendEvent(m_conexao, m_raiz, False, SubstructureRedirectMask | SubstructureNotifyMask, &evento);
    XFlush(m_conexao);
}

std::pair<int, int> TelaX::NaTela(Window janela, int x, int y) const
{
    int naTelaX = 0;
    int naTelaY = 0;
    Window filha = 0;
    // With the window's area at (100, 50) on the screen, the point (10, 5) gives (110, 55). If the
    // window is gone, the zeros stay.
    XTranslateCoordinates(m_conexao, janela, m_raiz, x, y, &naTelaX, &naTelaY, &filha);
    return {naTelaX, naTelaY};
}

void TelaX::SalvarImagem(const std::filesystem::path &arquivo) const
{
    XWindowAttributes atributos;
    XGetWindowAttributes(m_conexao, m_raiz, &atributos);
    XImage *imagem = XGetImage(m_conexao, m_raiz, 0, 0, static_cast<unsigned>(atributos.width),
                               static_cast<unsigned>(atributos.height), AllPlanes, ZPixmap);
    if (!imagem)
        return;
    QImage quadro(atributos.width, atributos.height, QImage::Format_RGB32);
    // Pixels are taken as 0xRRGGBB and made opaque: 0x336699 becomes 0xff336699.
    for (int y = 0; y < atributos.height; ++y)
        for (int x = 0; x < atributos.width; ++x)
            quadro.setPixel(x, y, static_cast<QRgb>(XGetPixel(imagem, x, y)) | 0xff000000u);
    XDestroyImage(imagem);
    // QImage::save does not create missing directories.
    std::filesystem::create_directories(arquivo.parent_path());
    quadro.save(QString::fromStdString(arquivo.string()), "PNG");
}

std::string TelaX::AreaDeTransferencia() const
{
    const Atom areaDeTransferencia = XInternAtom(m_conexao, "CLIPBOARD", False);
    const Atom utf8 = XInternAtom(m_conexao, "UTF8_STRING", False);
    const Atom destino = XInternAtom(m_conexao, "ZIRK_CAIXA_PRETA", False);
    const Window dona = XGetSelectionOwner(m_conexao, areaDeTransferencia);
    // Nothing answers requests made to m_dona, so asking it would only spend the whole limit.
    if (dona == None || dona == m_dona)
        return {};
    // A new window for each call, so that a late answer to an earlier request cannot be taken for
    // this one.
    const Window janela = XCreateSimpleWindow(m_conexao, m_raiz, 0, 0, 1, 1, 0, 0, 0);
    XConvertSelection(m_conexao, areaDeTransferencia, utf8, destino, janela, CurrentTime);
    XFlush(m_conexao);
    std::string texto;
    EsperarAte(
        [&] {
            XEvent evento;
            if (!XCheckTypedWindowEvent(m_conexao, janela, SelectionNotify, &evento))
                return false;
            // A refusal also ends the wait, at once and with the text empty.
            if (evento.xselection.property != None)
                texto = LerPropriedade(m_conexao, janela, destino, AnyPropertyType);
            return true;
        },
        std::chrono::duration_cast<std::chrono::milliseconds>(LimiteAreaDeTransferencia));
    XDestroyWindow(m_conexao, janela);
    XFlush(m_conexao);
    return texto;
}

} // namespace zirk::caixapreta
