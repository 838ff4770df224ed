#pragma once

#include "base/messages/TMsgErro.h"

#include <QDialog>
#include <QTimer>

class QPlainTextEdit;
class QPushButton;

namespace zirk {

// The opening notice shown at start while its preference is on: the program's name on a light blue
// ground, with the links "Principais novidades no ZIRK 2007" (which also opens the tutorial) and
// "Fechar Animação". It closes by itself after twenty seconds, and with Enter or Escape through a
// button kept out of sight. A read-only text, also out of sight and first in the tab order, tells a
// screen reader where the accessibility instructions are.
class TfmAvisoTeste : public QDialog
{
    Q_OBJECT

public:
    static constexpr int Largura = 594;
    static constexpr int Altura = 430;
    static constexpr int TempoAberto = 20000; // milliseconds

    // The tutorial asked from the notice tells through `mensagens` why it cannot run.
    explicit TfmAvisoTeste(TMsgErro mensagens, QWidget *pai = nullptr);

    QTimer *Timer1() { return &m_timer1; }
    QPushButton *panLinkNovidades() const { return m_novidades; }
    QPushButton *paFechar() const { return m_fechar; }
    QPushButton *btFecharAnimacao() const { return m_fecharAnimacao; }
    QPlainTextEdit *mmAcessibilidade() const { return m_acessibilidade; }

private:
    QPushButton *Link(const char *nome, const char *texto, bool aDireita);
    void MontarTitulo();
    void MontarAcessibilidade();
    void AbrirNovidades();

    TMsgErro m_mensagens;
    QTimer m_timer1;
    QPlainTextEdit *m_acessibilidade = nullptr;
    QPushButton *m_fecharAnimacao = nullptr;
    QPushButton *m_novidades = nullptr;
    QPushButton *m_fechar = nullptr;
};

namespace TFmAvisoTeste {
// Shows the opening notice modally and frees it; whatever goes wrong in it only loses the notice.
void MostrarAbertura(const TMsgErro &mensagens);
} // namespace TFmAvisoTeste

} // namespace zirk
