#pragma once

#include "base/messages/TMsgErro.h"
#include "gui/controls/NovosControles.h"
#include "gui/sheets/kit/FiltroSaida.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <optional>
#include <string>

namespace zirk {

// The name of an alimentando, typed for a new one or changed for one that exists. The key travels
// with it in a hidden field. The name is checked by the rules of person names as it is left and as the
// dialog is confirmed (OK, Return), one check for both: a name they refuse is told once, never given
// back, and the dialog stays, the keyboard back in the name with its text selected.
class TFmEditarNomeDependenteAlimentando : public QDialog
{
    Q_OBJECT

public:
    static constexpr const char *NomeInvalido = "Nome inválido";

    // A refused name is told through `mensagens`.
    TFmEditarNomeDependenteAlimentando(int chave, const std::string &nome, TMsgErro mensagens,
                                       QWidget *pai = nullptr);

    std::string Nome() const { return eNome->text().toStdString(); }

    QLineEdit *eNome = NovosControles::Linha("eNome", 60);
    QLineEdit *eCodigoDependenteAlimentando = new QLineEdit;
    QPushButton *bOk = nullptr;
    QPushButton *bCancelar = nullptr;

    void done(int resultado) override;

protected:
    void showEvent(QShowEvent *evento) override;

private:
    void SairDoNome();
    // Whether the rules of person names take the name; a name they refuse is told, unless it was told
    // already with nothing typed since, and the keyboard goes back to it first.
    bool NomeAceito();

    TMsgErro m_mensagens;
    // Watches the name's leaving as the sheets' fields are watched, the boxes of its check included.
    FiltroSaida m_saida;
    // The name last refused and told.
    std::optional<QString> m_recusado;
    bool m_fechando = false;
};

} // namespace zirk
