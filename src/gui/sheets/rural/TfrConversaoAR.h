#pragma once

#include <QDialog>
#include <QPushButton>

namespace zirk {

// The offer of the complete model to a simplified declaration with a rural loss: only the complete
// model carries a loss to later years. Esc counts as the complete model.
class TfrConversaoAR : public QDialog
{
    Q_OBJECT

public:
    static constexpr int ResultadoCompleta = 2;
    static constexpr int ResultadoSimplificada = 3;

    explicit TfrConversaoAR(QWidget *pai = nullptr);

    // Shows the offer modally: true when the user wants to carry the loss (the complete model).
    bool EscolherCompleta();

    QPushButton *BtCompleto = new QPushButton("&SIM (Declaração Completa)");
    QPushButton *BtCorrige = new QPushButton("&NÃO (Continuar na Simplificada)");
};

} // namespace zirk
