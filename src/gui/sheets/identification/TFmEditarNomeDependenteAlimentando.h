#pragma once

#include "base/messages/TMsgErro.h"
#include "gui/controls/NovosControles.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <string>

namespace zirk {

// The name of an alimentando, typed for a new one or changed for one that exists. The key travels
// with it in a hidden field. Leaving the name with one that breaks the rules of person names tells
// so, but does not hold the user.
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
    void ConferirNome();

    TMsgErro m_mensagens;
    bool m_fechando = false;
};

} // namespace zirk
