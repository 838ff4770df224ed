#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <vector>

class QKeyEvent;
class QWidget;

namespace zirk {

// The keys a person types ahead, while the program is still on its way to the window they were typed
// for, wait for that window. While this object lives it marks `janela`, the window the keys are typed
// into meanwhile, in one of two ways:
//
// - A work (the constructor with `fins`): a window that works for a while and lets its events through
//   meanwhile (to paint its progress and to hear its "Cancelar") would also take the keys typed ahead: a
//   Return meant for "concluída com sucesso" would reach the window's own field, or a question the work
//   comes to. The keys typed during the work go only to the box it comes to when it goes well (one of
//   those whose texts are `fins`: the box that ends it, or each box that ends a stretch of it, as the
//   question a command asks once it has closed the declaration; or the next window that shows, once
//   SeguirParaAProximaJanela was called), in the order they were typed; when the work ends otherwise
//   they go nowhere. A window with a work of its own to cancel still takes Esc (it asks to cancel) and
//   its mnemonics; a window that only waits for the work (the main window while a command of its menu
//   runs) takes none of the keys. Any other box or dialog that shows while the work runs (a question that
//   replaces or deletes something, an error, a notice) was not what the person typed for: it takes only
//   the keys typed once it has been on the screen with the keyboard long enough to be read
//   (TempoDeLeituraMs).
// - Up to the next window (the constructor with AteAProximaJanela): a control that opens a window of its
//   own as it is entered (a box that explains it, a dialog) opens it once the focus event is over, and the
//   window manager may hand the program a key typed for that window in the same batch as the activation
//   that entered the control. The keys typed from the entering on go to the next window that shows, once
//   it has the keyboard; when this object ends with none shown they go on to `janela`, as typed.
//
// The keys are held where they wait: on X11 by the program's keyboard (TeclasEmEspera), which reads the
// marks this object puts on the windows (PropriedadeEmTrabalho, PropriedadeCaixa), so that no key typed
// ahead ever reaches a window it was not typed for; where no key waits below Qt, a work's keys here.
class TeclasAdiante : public QObject
{
public:
    // What the window at work takes of the keys typed while it works.
    enum class DaJanela { EscEMnemonicos, Nenhuma };
    struct AteAProximaJanela
    {
    };

    // On `janela` while this object lives: JanelaComEsc or JanelaSemTeclas for a work, as DaJanela says;
    // JanelaAteAProxima up to the next window.
    static constexpr const char *PropriedadeEmTrabalho = "zirkEmTrabalho";
    static constexpr const char *JanelaComEsc = "esc";
    static constexpr const char *JanelaSemTeclas = "nenhuma";
    static constexpr const char *JanelaAteAProxima = "proxima";
    // On a box shown while this object lives: CaixaDoFim, or CaixaLida.
    static constexpr const char *PropriedadeCaixa = "zirkCaixaDoTrabalho";
    static constexpr const char *CaixaDoFim = "fim";
    static constexpr const char *CaixaLida = "lida";
    // How long a box the work came to has had the keyboard before a key is taken for an answer to it:
    // a key typed sooner was typed before the person could have read it.
    static constexpr int TempoDeLeituraMs = 500;

    // A work. `fins`: the texts of the boxes it comes to when it goes well; none when it ends with no box.
    explicit TeclasAdiante(QWidget &janela, std::initializer_list<const char *> fins = {},
                           DaJanela daJanela = DaJanela::EscEMnemonicos);
    // Up to the next window that shows, or back to `janela` when none does.
    TeclasAdiante(QWidget &janela, AteAProximaJanela);
    ~TeclasAdiante() override;

    // The work has gone well, with no box of its own to end with: the keys typed during it are for the
    // next box or dialog that shows (the one a command goes on to once it has closed the declaration),
    // which ends the work as it shows.
    void SeguirParaAProximaJanela() { m_fimNaProximaJanela = true; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    TeclasAdiante(QWidget &janela, const char *marca);

    bool NaJanela(const QObject &objeto) const;
    void Mostrada(QWidget &caixa);
    void Entregar(QObject &destino);
    void Terminar();

    // The window may go while the keys wait (a dialog whose field opened a box that closes it).
    QPointer<QWidget> m_janela;
    QStringList m_fins;
    // The mark on the window: what it takes of the keys.
    const char *m_marca;
    bool m_fimNaProximaJanela = false;
    // The last box the work came to on its way, once it shows: the keys the window gets meanwhile go to it.
    QPointer<QWidget> m_caixaDoFim;
    std::vector<std::unique_ptr<QKeyEvent>> m_retidas;
};

} // namespace zirk
