/*
 * Asks whether to delete one declaration and returns which of four buttons was pressed. The
 * widgets are built once, and each call to Perguntar refills the labels, so one dialog can serve a
 * whole run of deletions.
 */
#include "gui/operations/TfmConfirmarExcluir.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zirk {

TfmConfirmarExcluir::TfmConfirmarExcluir(QWidget *pai)
    : QDialog(pai)
{
    setObjectName("TfmConfirmarExcluir");
    setWindowTitle(QString::fromUtf8(Caption));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QString::fromUtf8(Pergunta), this));
    auto *dados = new QFormLayout;
    m_lCpf = new QLabel(this);
    m_lNome = new QLabel(this);
    dados->addRow("CPF: ", m_lCpf);
    dados->addRow("Nome: ", m_lNome);
    layout->addLayout(dados);

    auto *botoes = new QHBoxLayout;
    m_bSim = Botao("&Sim", Sim, this);
    m_bTodos = Botao("&Todos", Todos, this);
    m_bNao = Botao("&Não", Nao, this);
    m_bCancelar = Botao("&Cancelar", Cancelar, this);
    m_bSim->setDefault(true);
    for (QPushButton *botao : {m_bSim, m_bTodos, m_bNao, m_bCancelar})
        botoes->addWidget(botao);
    layout->addLayout(botoes);
}

QPushButton *TfmConfirmarExcluir::Botao(const char *texto, int resultado, QWidget *pai)
{
    auto *botao = new QPushButton(QString::fromUtf8(texto), pai);
    connect(botao, &QPushButton::clicked, this, [this, resultado] { done(resultado); });
    return botao;
}

TfmConfirmarExcluir::Resposta TfmConfirmarExcluir::Perguntar(bool todosPermitido, const std::string &nome,
                                                             const std::string &cpf)
{
    // Set on every call, since the state left by an earlier question would otherwise persist.
    m_bTodos->setEnabled(todosPermitido);
    m_lNome->setText(QString::fromStdString(nome));
    m_lCpf->setText(QString::fromStdString(cpf));
    // Each button passes its own code to done(), and Esc gives 0, which is Cancelar, so the result
    // converts directly.
    return static_cast<Resposta>(exec());
}

} // namespace zirk
