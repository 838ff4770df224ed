#pragma once

#include <QDialog>

class QRadioButton;

namespace zirk {

class BotoesDialogo;

// Chooses the kind of backup copy before the copy dialog opens: the declaration as it is now, or
// the last one delivered with its receipt. The caller reads the choice after OK.
class TfrGravarQuadro_28_2 : public QDialog
{
    Q_OBJECT

public:
    explicit TfrGravarQuadro_28_2(QWidget *pai);

    QRadioButton *rbCopiaDadosAtuais() const { return m_dadosAtuais; }
    QRadioButton *rbCopiaTransmitida() const { return m_transmitida; }
    BotoesDialogo *Botoes() const { return m_botoes; }

private:
    QRadioButton *m_dadosAtuais;
    QRadioButton *m_transmitida;
    BotoesDialogo *m_botoes;
};

} // namespace zirk
