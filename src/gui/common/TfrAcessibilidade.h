#pragma once

#include "base/settings/TIni.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>

#include <string>

namespace zirk {

// The box that shows the accessibility text of a sheet or of the pending-issue window, for users of
// screen readers: the text in a read-only memo, which takes the focus, and "OK". The main window
// owns one box, which serves the whole run.
class TfrAcessibilidade : public QDialog
{
    Q_OBJECT

public:
    static constexpr const char *Titulo = "Acessibilidade";

    explicit TfrAcessibilidade(QWidget *pai = nullptr);

    // The text of a key of the accessibility texts beside the settings file (a sheet title, or the
    // pending-issue window's key) shown modally in the box that `dono` owns (CaixaDaJanela).
    static void MostrarDaFicha(const TIni &configuracao, const std::string &chave, QWidget &dono);

    void MostrarTexto(const std::string &texto);

    QPlainTextEdit *mmAcessibilidade;
    QPushButton *btOk;

protected:
    void showEvent(QShowEvent *evento) override;
};

} // namespace zirk
