#pragma once

#include "operations/declarations/ComparacaoModelos.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace zirk {

// Both results of a complete declaration side by side, simplified on the left, and the question
// whether to convert it to the simplified model.
class TfrConfirmacaoConversao : public QDialog
{
    Q_OBJECT

public:
    using Figuras = ComparacaoModelos::Figuras;
    static constexpr const char *Caption = "Confirmação";
    static constexpr const char *Titulo
        = "De acordo com os dados digitados, a tributação simplificada lhe é mais favorável.";
    static constexpr const char *Pergunta = "Deseja que o programa transfira os dados da declaração completa "
                                            "para a declaração simplificada?";

    TfrConfirmacaoConversao(const Figuras &simplificada, const Figuras &completa, QWidget *pai = nullptr);

    // Shows the dialog modally when the simplified balance is the better one; true when the answer is
    // "&Sim" (false, and nothing shown, otherwise).
    static bool ConfirmarConversao(const Figuras &simplificada, const Figuras &completa, QWidget *pai);

    QLabel *bvRestituirSimp() const { return m_bvRestituirSimp; }
    QLabel *bvPagarSimp() const { return m_bvPagarSimp; }
    QLabel *bvRestituirCompleta() const { return m_bvRestituirCompleta; }
    QLabel *bvPagarCompleta() const { return m_bvPagarCompleta; }
    QPushButton *bGravar() const { return m_bGravar; }
    QPushButton *bCancelar() const { return m_bCancelar; }

private:
    QLabel *Valor(const char *nome, double valor);

    QLabel *m_bvRestituirSimp;
    QLabel *m_bvPagarSimp;
    QLabel *m_bvRestituirCompleta;
    QLabel *m_bvPagarCompleta;
    QPushButton *m_bGravar = nullptr;
    QPushButton *m_bCancelar = nullptr;
};

} // namespace zirk
