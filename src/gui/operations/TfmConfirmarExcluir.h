#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <string>

namespace zirk {

// The question asked before each declaration is deleted; "&Todos" answers for the remaining
// declarations of the same deletion too.
class TfmConfirmarExcluir : public QDialog
{
    Q_OBJECT

public:
    static constexpr const char *Caption = "Confirmação";
    static constexpr const char *Pergunta = "Deseja excluir declaração?";

    // The answers; Cancelar is the dialog's own rejection.
    enum Resposta { Cancelar = QDialog::Rejected, Sim = 2, Todos, Nao };

    explicit TfmConfirmarExcluir(QWidget *pai = nullptr);

    // Shows the declaration's name and CPF (already masked) and asks modally; "&Todos" is offered
    // only when allowed.
    Resposta Perguntar(bool todosPermitido, const std::string &nome, const std::string &cpf);

    QLabel *lCpf() const { return m_lCpf; }
    QLabel *lNome() const { return m_lNome; }
    QPushButton *bSim() const { return m_bSim; }
    QPushButton *bTodos() const { return m_bTodos; }
    QPushButton *bNao() const { return m_bNao; }
    QPushButton *bCancelar() const { return m_bCancelar; }

private:
    QPushButton *Botao(const char *texto, int resultado, QWidget *pai);

    QLabel *m_lCpf = nullptr;
    QLabel *m_lNome = nullptr;
    QPushButton *m_bSim = nullptr;
    QPushButton *m_bTodos = nullptr;
    QPushButton *m_bNao = nullptr;
    QPushButton *m_bCancelar = nullptr;
};

} // namespace zirk
