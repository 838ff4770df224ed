#pragma once

#include "base/messages/TMsgErro.h"
#include "gui/keyboard/MarcaDeJanela.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class QKeyEvent;
class QWidget;

namespace zirk {

// The keys a person types ahead, while the program is still on its way to the window they were typed
// for, wait for that window. While this object lives it marks `janela`, the window the keys are typed
// into meanwhile (MarcaDeJanela), in one of two ways:
//
// - A work (the constructor with DaJanela): a window that works for a while and lets its events through
//   meanwhile (to paint its progress and to hear its "Cancelar") would also take the keys typed ahead: a
//   Return meant for "concluída com sucesso" would reach the window's own field, or a question the work
//   comes to. The keys typed during the work go only to the box it comes to when it goes well, in the order
//   they were typed: a box the code running the work opens through CaixasDoFim (marked
//   MarcaDeJanela::Caixa::FimDoTrabalho as it shows: the box that ends it, or each box that ends a stretch
//   of it, as the question a command asks once it has closed the declaration), or the next window that
//   shows, once SeguirParaAProximaJanela was called. When the
//   work ends otherwise they go nowhere. A window with a work of its own to cancel still takes Esc (it asks
//   to cancel) and its mnemonics; a window that only waits for the work (the main window while a command
//   of its menu runs) takes none of the keys. Any other box or dialog that shows while the work runs (a
//   question that replaces or deletes something, an error, a notice) was not what the person typed for:
//   it takes only the keys typed once it has been on the screen with the keyboard long enough to be read
//   (MarcaDeJanela::TempoDeLeituraMs).
// - Up to the next window (the constructor with AteAProximaJanela): a control that opens a window of its
//   own as it is entered (a box that explains it, a dialog) opens it once the focus event is over, and the
//   window manager may hand the program a key typed for that window in the same batch as the activation
//   that entered the control. The keys typed from the entering on go to the next window that shows, once
//   it has the keyboard; when this object ends with none shown they go on to `janela`, as typed.
//
// Two holds keep the keys, both steered by the marks and by one rule (MarcaDeJanela::ParaOFimDoTrabalho).
// On X11 a key waits below Qt, before Qt reads it (TeclasEmEspera): only there can a key wait for a window
// the window manager has still to give the keyboard to, and go on in the X server's order with the keys
// typed after it. But Qt hands its windows the events of a batch read from the server only once it has
// read them all, so a key let through before the mark was on the window (the release of the key that
// started the work) reaches the window at work through Qt alone; and a platform without the X11 part
// holds nothing below Qt. So the keys of a work that reach the window at work through Qt wait here, and go
// to the box the work ends with as it shows, ahead of those that waited below Qt, typed after them.
class TeclasAdiante : public QObject
{
public:
    // What the window at work takes of the keys typed while it works.
    enum class DaJanela { EscEMnemonicos, Nenhuma };
    struct AteAProximaJanela
    {
    };

    // A work: its keys are for the box it ends with when it goes well, which the code that opens it marks.
    explicit TeclasAdiante(QWidget &janela, DaJanela daJanela = DaJanela::EscEMnemonicos);
    // Up to the next window that shows, or back to `janela` when none does.
    TeclasAdiante(QWidget &janela, AteAProximaJanela);
    ~TeclasAdiante() override;

    // The work has gone well, with no box of its own to end with: the keys typed during it are for the
    // next box or dialog that shows (the one a command goes on to once it has closed the declaration),
    // which ends the work as it shows.
    void SeguirParaAProximaJanela() { m_fimNaProximaJanela = true; }
    // A box to be read showed during the work (one the person did not type for).
    bool MostrouCaixaLida() const { return m_mostrouCaixaLida; }
    // The same boxes as `mensagens`, each one the box the work comes to when it goes well (its end, or the
    // end of one of its stretches), the one the person expects: the keys typed during the work are for it.
    // The dialog running the work opens its success box, or hands the part of the work whose every box ends
    // a stretch of it, through these.
    TMsgErro CaixasDoFim(const TMsgErro &mensagens);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    TeclasAdiante(QWidget &janela, MarcaDeJanela::Trabalho marca);

    bool NaJanela(const QObject &objeto) const;
    void Mostrada(QWidget &caixa);
    void Entregar(QObject &destino);
    void Terminar();

    // The window may go while the keys wait (a dialog whose field opened a box that closes it).
    QPointer<QWidget> m_janela;
    // The mark on the window: what it takes of the keys.
    MarcaDeJanela::Trabalho m_marca;
    bool m_fimNaProximaJanela = false;
    bool m_mostrouCaixaLida = false;
    // A box of CaixasDoFim is being opened: the next box that shows ends the work.
    bool m_caixaDoFimPedida = false;
    // The last box the work came to on its way, once it shows: the keys the window gets meanwhile go to it.
    QPointer<QWidget> m_caixaDoFim;
    std::vector<std::unique_ptr<QKeyEvent>> m_retidas;
};

} // namespace zirk
