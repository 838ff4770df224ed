#pragma once

class QWidget;
class QWindow;

namespace zirk {

// The marks that steer the keys a person types ahead, kept on a window's native window (which exists from
// the first mark on): what a window at work takes of the keys typed into it, and what a box shown
// meanwhile is to the work. TeclasAdiante marks the window at work and each box as it shows: the box the
// work ends with (the one the window running the work opens through TeclasAdiante::CaixasDoFim), and the
// boxes it did not expect; AvisoNoCaminho marks the notices a field brings. Both holds read them as they
// decide where a key goes: TeclasEmEspera below Qt, TeclasAdiante above it.
class MarcaDeJanela
{
public:
    // What a window takes of the keys typed into it.
    enum class Trabalho {
        // Every key: no keys are typed ahead of it.
        Nenhum,
        // It works, and takes only Esc (it asks to cancel), the modifiers and its Alt keys.
        EscEMnemonicos,
        // It only waits for a work, and takes none.
        SemTeclas,
        // A control of it opens a window of its own as it is entered: the keys typed are for that window.
        AteAProximaJanela,
    };
    // What a box shown while keys are typed ahead is to the work.
    enum class Caixa {
        Nenhuma,
        // The box the work comes to when it goes well (its end, or the end of one of its stretches): the
        // keys typed during the work are for it.
        FimDoTrabalho,
        // Any other: it takes only the keys typed once it has been read (TempoDeLeituraMs).
        Lida,
        // A notice a field brings as it takes a key (the first change of the number of quotas), between the
        // field and what is typed after it: Enter, Escape or Space typed at once answers it, as a person who
        // knows it answers it; any other key typed before it has been read (a command, a Tab) waits, with
        // every key typed after it, and goes on once the box is answered where the keyboard goes back.
        Aviso,
    };

    // How long a box the work came to has had the keyboard before a key is taken for an answer to it: a
    // key typed sooner was typed before the person could have read it.
    static constexpr int TempoDeLeituraMs = 500;

    static void Marcar(QWidget &janela, Trabalho marca);
    static void Marcar(QWidget &caixa, Caixa marca);
    // The marks of a window (none of a null one).
    static Trabalho TrabalhoDe(const QWindow *janela);
    static Caixa CaixaDe(const QWindow *janela);

    // Whether a key typed into a window with that mark waits for the box the work ends with. `daJanela`:
    // Esc, a modifier or a key held with Alt (a mnemonic), which a window with a work of its own takes.
    static bool ParaOFimDoTrabalho(Trabalho marca, bool daJanela);
};

} // namespace zirk
