/*
 * Sends keys to the X server and keeps a record of each one: where the focus was, when it was
 * pressed, and which expected box it answers. The observer set in the constructor passes every key
 * to Digitada, which reads the top of the m_respondendo stack to find that box. Caixa, CaixaAntes
 * and SemCaixa push an entry, run the caller's keys and pop it, so calls may be nested.
 */
#include "Datilografo.h"

#include "common/x11/FocoX.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace zirk::caixapreta {

namespace {

std::set<unsigned> CodigosModificadores(Display *conexao)
{
    // The map has eight modifiers with max_keypermod slots each; a slot of 0 is unused.
    std::set<unsigned> codigos;
    XModifierKeymap *mapa = XGetModifierMapping(conexao);
    for (int i = 0; i < 8 * mapa->max_keypermod; ++i)
        if (mapa->modifiermap[i] != 0)
            codigos.insert(mapa->modifiermap[i]);
    XFreeModifiermap(mapa);
    return codigos;
}

} // namespace

Datilografo::Datilografo(Display *conexao)
    : m_conexao(conexao)
    , m_teclas(conexao)
    , m_modificadoras(CodigosModificadores(conexao))
{
    m_teclas.DefinirRitmo(teste::TeclasX::RitmoDePessoa);
    // The observer holds this, so the object must stay at its address while m_teclas may report
    // keys.
    m_teclas.Observar([this](unsigned codigo, bool comAlt) { Digitada({codigo, comAlt}); });
}

void Datilografo::Digitada(const TeclaDigitada &tecla)
{
    // NenhumaCaixa is a marker and not an index, so it must be ruled out before m_esperadas is
    // read.
    const bool semCaixa = !m_respondendo.empty() && m_respondendo.back() == NenhumaCaixa;
    if (!m_respondendo.empty() && !semCaixa)
        m_esperadas[m_respondendo.back()].resposta.push_back(tecla);
    const unsigned long foco = m_teclas.FocoAoPressionar();
    m_enviadas.push_back({tecla, teste::DescreverFoco(m_conexao, foco),
                          teste::ProcessoDaJanela(m_conexao, foco), HoraDoServidor(), semCaixa});
}

void Datilografo::SemCaixa(const std::function<void()> &teclas, bool janelaPodeTomar)
{
    m_respondendo.push_back(NenhumaCaixa);
    Intervalo intervalo;
    intervalo.janelaPodeTomar = janelaPodeTomar;
    intervalo.inicio = HoraDoServidor();
    teclas();
    intervalo.fim = HoraDoServidor();
    m_semCaixa.push_back(intervalo);
    m_respondendo.pop_back();
}

// The server stamps a property's change with the time it last read its clock, which that request does not
// read. Taking a selection first makes the server handle the input it holds and read its clock: the change
// after it is stamped after the keys sent before through the same connection.
unsigned long Datilografo::HoraDoServidor()
{
    if (!m_relogio)
        m_relogio = teste::JanelaDePropriedades(m_conexao);
    const Atom marca = XInternAtom(m_conexao, "ZIRK_HORA_DO_SERVIDOR", False);
    XSetSelectionOwner(m_conexao, marca, m_relogio, CurrentTime);
    XChangeProperty(m_conexao, m_relogio, marca, XA_INTEGER, 32, PropModeReplace, nullptr, 0);
    XEvent evento;
    // Waits until the server reports the change and takes that event off the queue, so the next
    // call does not read an old time.
    XWindowEvent(m_conexao, m_relogio, PropertyChangeMask, &evento);
    return evento.xproperty.time;
}

void Datilografo::Caixa(const std::string &trecho, const std::string &etapa,
                        const std::function<void()> &resposta)
{
    m_esperadas.push_back({trecho, etapa, {}, true});
    // An index is kept, not a reference, because resposta may expect further boxes and make the
    // vector move its items.
    m_respondendo.push_back(m_esperadas.size() - 1);
    resposta();
    m_esperadas[m_respondendo.back()].respondendo = false;
    m_respondendo.pop_back();
}

void Datilografo::CaixaAntes(const std::string &trecho, const std::string &etapa,
                             const std::function<void()> &adiante, const std::function<void()> &resposta)
{
    const size_t posicao = m_esperadas.size();
    adiante();
    // Boxes that adiante expected move one place on, so this one stands before them. Indexes still
    // on the stack are all below posicao and stay right.
    m_esperadas.insert(m_esperadas.begin() + static_cast<std::ptrdiff_t>(posicao), {trecho, etapa, {}, true});
    m_respondendo.push_back(posicao);
    resposta();
    m_esperadas[posicao].respondendo = false;
    m_respondendo.pop_back();
}

std::string Datilografo::Nome(const TeclaDigitada &tecla) const
{
    const KeySym simbolo = XkbKeycodeToKeysym(m_conexao, static_cast<KeyCode>(tecla.codigo), 0, 0);
    // The name is that of the key without Shift; a code with no symbol is told by its number, as
    // "key 200".
    const char *nome = simbolo != NoSymbol ? XKeysymToString(simbolo) : nullptr;
    const std::string texto = nome ? nome : "key " + std::to_string(tecla.codigo);
    return tecla.comAlt ? "Alt+" + texto : texto;
}

} // namespace zirk::caixapreta
