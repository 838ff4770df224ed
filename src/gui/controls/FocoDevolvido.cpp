#include "gui/controls/FocoDevolvido.h"

#include "gui/keyboard/MudancasDeFoco.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

#include <memory>

namespace zirk {

void SelecionarTextoDoCampo(QWidget &campo)
{
    if (auto *linha = qobject_cast<QLineEdit *>(&campo))
        linha->selectAll();
    else if (auto *texto = qobject_cast<QPlainTextEdit *>(&campo))
        texto->selectAll();
    else if (auto *numero = qobject_cast<QAbstractSpinBox *>(&campo))
        numero->selectAll();
}

void LevarFocoDoCampo(QWidget &destino)
{
    QWidget *janela = destino.window();
    const QPointer<QWidget> campo = janela->focusWidget();
    const bool semAviso = campo && campo != &destino && QApplication::focusWidget() != campo;
    destino.setFocus(Qt::OtherFocusReason);
    if (!semAviso || !campo || janela->focusWidget() == campo)
        return;
    QFocusEvent saida(QEvent::FocusOut, Qt::OtherFocusReason);
    QApplication::sendEvent(campo, &saida);
}

void DevolverFocoAoCampo(QWidget &campo, Qt::FocusReason motivo)
{
    campo.setFocus(motivo);
    SelecionarTextoDoCampo(campo);
    if (QApplication::focusWidget() == &campo)
        return;
    // The window is not active yet: the field takes the focus once the window system gives the window its
    // activation back, and a field may show its text anew as it does (a money field its value as typed, a
    // number without its mask). The focus going first to another window (a box still closing) changes
    // nothing; going to another control of the field's window, the field was left.
    auto conexao = std::make_shared<QMetaObject::Connection>();
    *conexao = OuvirMudancasDeFoco(campo, [&campo, conexao](QWidget *, QWidget *agora) {
        if (!agora || agora->window() != campo.window())
            return;
        QObject::disconnect(*conexao);
        if (agora == &campo)
            SelecionarTextoDoCampo(campo);
    });
}

} // namespace zirk
