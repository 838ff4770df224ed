#pragma once

#include <QDialog>
#include <QPushButton>

namespace zirk {

// The three-way question of a write when the declaration has only warnings pending: open the list
// to correct them, cancel, or write anyway (the default).
class TMsgPendencia : public QDialog
{
    Q_OBJECT

public:
    static constexpr const char *Caption = "Gravação da Declaração";
    static constexpr const char *Texto
        = "A  declaração possui pendências que não impedem a gravação. \nVocê pode abrir a lista de "
          "pendências para verificação, continuar a gravação ou cancelar a operação. O que deseja fazer?";
    enum Resposta { Cancelar = QDialog::Rejected, Corrigir = 10, Gravar = 11 };

    explicit TMsgPendencia(QWidget *pai);

    QPushButton *bCancelar() const { return m_bCancelar; }
    QPushButton *bGravar() const { return m_bGravar; }

private:
    QPushButton *m_bCorrigir;
    QPushButton *m_bCancelar;
    QPushButton *m_bGravar;
};

} // namespace zirk
