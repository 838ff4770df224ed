#pragma once

#include "TelaX.h"
#include "common/x11/TeclasX.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace zirk::caixapreta {

// A key as it reached the program: the display's code of the key (its modifiers left out) and whether
// Alt held it.
struct TeclaDigitada
{
    unsigned codigo = 0;
    bool comAlt = false;
    bool operator==(const TeclaDigitada &) const = default;
};

// A box the journey expects the keys typed before it to open: its title or text holds `trecho`, and the
// keys typed as its answer must be the ones that reach it.
struct CaixaEsperada
{
    std::string trecho;
    std::string etapa;
    std::vector<TeclaDigitada> resposta;
    // Its answer is being typed still: it may be open.
    bool respondendo = true;
};

// A quick person at the keyboard: every key pressed through the X server (XTEST), a key every 30 ms,
// never stopping to look at the screen. A box is typed through as a person who knows it will come types
// it: the key that opens it, its answer and the keys after it one after the other; the typist keeps the
// boxes it expects and the keys it typed into each, for the journey to hold against the boxes the
// program says it showed.
class Datilografo
{
public:
    explicit Datilografo(Display *conexao);

    void Digitar(const std::string &texto) { m_teclas.Digitar(texto); }
    void Pressionar(const std::string &combinacao, int vezes = 1) { m_teclas.Pressionar(combinacao, vezes); }
    // A click of the left button at that point of the screen, as a person's hand gives it.
    void Clicar(int x, int y) { m_teclas.Clicar(x, y); }

    // A box expected now, opened by the keys typed so far; `resposta` types its answer at once, keys and
    // boxes of its own (a dialog's fields, a box over it) included.
    void Caixa(const std::string &trecho, const std::string &etapa, const std::function<void()> &resposta);

    // Keys typed ahead for boxes (`adiante`, which expects them as it types them) that a box the person
    // did not type for comes before: that box is expected first, and `resposta` types its answer once
    // `adiante` has typed.
    void CaixaAntes(const std::string &trecho, const std::string &etapa, const std::function<void()> &adiante,
                    const std::function<void()> &resposta);

    // Keys typed for a box that never comes (the work they were typed ahead for came to a question
    // instead): the program holds them, and no box nor window takes them. The X server's times the keys
    // were typed between are kept, for the journey to find any key of theirs the program took.
    // With `janelaPodeTomar`, the keys may reach a window that is no box too (a key of the window manager
    // that the main window's command of the same key takes while a menu holds the keyboard).
    void SemCaixa(const std::function<void()> &teclas, bool janelaPodeTomar = false);

    // The X server's times from the first key typed for a box that never came to just after the last.
    struct Intervalo
    {
        unsigned long inicio = 0;
        unsigned long fim = 0;
        bool janelaPodeTomar = false;
        bool Contem(unsigned long tempo) const { return tempo >= inicio && tempo < fim; }
    };
    const std::vector<Intervalo> &TeclasSemCaixa() const { return m_semCaixa; }

    // A key as the typist sent it, and where the X server sent it: the window that had the keyboard as the
    // server took its press, as a failure tells it, and the process that made that window (0 for none, the
    // root, or a window gone since); the server's time just after the key, which follows its press and
    // comes before the next key's; and whether it was typed for a box that never came.
    struct Enviada
    {
        TeclaDigitada tecla;
        std::string foco;
        long processo = 0;
        unsigned long depois = 0;
        bool semCaixa = false;
    };
    const std::vector<Enviada> &Enviadas() const { return m_enviadas; }

    const std::vector<CaixaEsperada> &Esperadas() const { return m_esperadas; }
    // A key that only modifies others (Shift, Ctrl, Alt): the boxes' keys are told without them.
    bool Modificadora(unsigned codigo) const { return m_modificadoras.count(codigo) != 0; }
    // The key's name on the display's keyboard, as "Return" or "a".
    std::string Nome(const TeclaDigitada &tecla) const;

private:
    void Digitada(const TeclaDigitada &tecla);
    // The X server's time now, after every key typed so far.
    unsigned long HoraDoServidor();

    Display *m_conexao;
    teste::TeclasX m_teclas;
    std::set<unsigned> m_modificadoras;
    std::vector<CaixaEsperada> m_esperadas;
    // The boxes whose answers are being typed, the innermost last; NenhumaCaixa while SemCaixa types.
    std::vector<size_t> m_respondendo;
    static constexpr size_t NenhumaCaixa = static_cast<size_t>(-1);
    std::vector<Intervalo> m_semCaixa;
    std::vector<Enviada> m_enviadas;
    // A window of the typist's own whose property it changes to read the server's time; made when first
    // needed.
    Window m_relogio = 0;
};

} // namespace zirk::caixapreta
