#pragma once

#include "base/messages/TMsgErro.h"
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <string>
#include <vector>

namespace zirk {

// The CPFs of the dependants whose incomes from individuals and from abroad the dependants' month
// grid sums: added one by one (each once, each checked), removed by row.
class TfmRendPFCpfDependentes : public QDialog
{
    Q_OBJECT

public:
    static constexpr const char *CpfInvalido = "CPF do dependente inválido";

    // A refused CPF is told through `mensagens`.
    TfmRendPFCpfDependentes(const std::vector<std::string> &cpfs, TMsgErro mensagens, QWidget *pai = nullptr);

    // The CPFs listed, as 11 digits each.
    std::vector<std::string> Cpfs() const;

    QLineEdit *MEcpf;
    QListWidget *gridDependentes;
    QPushButton *btAdicionar;
    QPushButton *btExcluir;

private:
    // Adds the CPF of the field; false, with the message, when it is not valid.
    bool Adicionar();
    void Excluir();
    // A CPF left in the field is added first; an invalid one keeps the dialog open, so that nothing
    // typed is lost.
    void Confirmar();

    TMsgErro m_mensagens;
};

} // namespace zirk
