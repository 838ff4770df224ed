#pragma once

#include <QDialog>
#include <QPushButton>

#include <optional>

namespace zirk {

// The choice between the complete and the simplified model of a new declaration, with the texts that
// explain the simplified model and advise the complete one when in doubt.
class TfrOpcaoDeclaracao : public QDialog
{
    Q_OBJECT

public:
    // The dialog's own results of the two models.
    static constexpr int ResultadoCompleta = 2;
    static constexpr int ResultadoSimplificada = 3;
    static constexpr int ContextoAjuda = 1003;

    explicit TfrOpcaoDeclaracao(QWidget *pai = nullptr);

    // Shows the choice modally: true for the complete model, false for the simplified one, nothing
    // when the user cancelled.
    std::optional<bool> EscolherCompleta();

    QPushButton *bCompleta() const { return m_bCompleta; }
    QPushButton *bSimplificada() const { return m_bSimplificada; }
    QPushButton *bCancelar() const { return m_bCancelar; }
    QPushButton *bAjuda() const { return m_bAjuda; }

private:
    QWidget *Quadro(const char *titulo, const QString &texto);
    QWidget *Botoes();

    QPushButton *m_bCompleta = nullptr;
    QPushButton *m_bSimplificada = nullptr;
    QPushButton *m_bCancelar = nullptr;
    QPushButton *m_bAjuda = nullptr;
};

} // namespace zirk
