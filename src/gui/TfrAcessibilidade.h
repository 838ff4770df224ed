#pragma once

#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>

#include <string>

namespace zirk {

// The box that shows the accessibility text of a sheet or of the pending-issue window, for users of
// screen readers: the text in a read-only memo, which takes the focus, and "OK". One box serves the
// whole run.
class TfrAcessibilidade : public QDialog
{
    Q_OBJECT

public:
    static constexpr const char *Titulo = "Acessibilidade";

    explicit TfrAcessibilidade(QWidget *pai = nullptr);

    // The program's box, made on first use as a child of its owner, which frees it.
    static TfrAcessibilidade &Compartilhada();
    // The window that owns the box made next: the main window hands itself when it is made.
    static void SetDono(QWidget *dono);
    // The text of a key of the accessibility texts (a sheet title, or the pending-issue window's key)
    // shown modally in the program's box.
    static void MostrarDaFicha(const std::string &chave);

    void MostrarTexto(const std::string &texto);

    QPlainTextEdit *mmAcessibilidade;
    QPushButton *btOk;

protected:
    void showEvent(QShowEvent *evento) override;
};

} // namespace zirk
