#pragma once

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QLoggingCategory>
#include <QObject>

namespace zirk {

Q_DECLARE_LOGGING_CATEGORY(CategoriaCaixas)

// Tells, under the logging category "zirk.caixas" (off unless turned on, as by
// QT_LOGGING_RULES="zirk.caixas.info=true"), each message box, dialog and window other than the main
// window as it comes and goes: its title and text as it shows, each key the X server hands its window, or a
// list or completion popped up over it (the box had the keyboard when that key was typed), and the answer it
// closed with; and each key the program takes into any other window (the main window). Whoever drives the
// program from outside with real keys, without looking at the screen, reads there which boxes came, in what
// order, which keys answered them, and where every key the program took went. It only tells: nothing the
// program does depends on it, and the program's keyboard makes it only when the log is on as it starts
// (TecladoDoPrograma): the black-box journeys, which read it, start the program with it on.
//
// One line each, the box numbered as it shows (0 for a window that is no box), the texts quoted (a quote, a
// backslash and a line break escaped by a backslash), a key with the X server's time of its typing; and, as
// a box shows, each Alt letter that several of its controls answer (LetrasDeAlt):
//   mostrada <n> "<title>" "<text>"
//   letra <n> "<letter>: <the controls' captions>"
//   tecla <n> <X key code> <X modifier state> <X time>
//   fechada <n> "<answer: the button's caption; a dialog's aceita, recusada or resultado <its code>;
//                 a window's nothing>"
class RegistroDeCaixas : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    RegistroDeCaixas();
    ~RegistroDeCaixas() override;

    bool nativeEventFilter(const QByteArray &tipo, void *mensagem, qintptr *resultado) override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void Mostrada(const QWidget &caixa);
    void Fechada(const QObject &objeto);

    QHash<const QObject *, int> m_abertas;
    int m_mostradas = 0;
};

} // namespace zirk
