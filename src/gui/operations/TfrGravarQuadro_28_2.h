#pragma once

#include "operations/delivery/GravacaoCopia.h"

#include <QDialog>
#include <QRadioButton>

#include <optional>

namespace zirk {

class BotoesDialogo;

// The choice before a backup copy: the declaration's current data (the default) or the last
// transmitted declaration with its receipt, with what each of them writes. One dialog serves the
// whole run, so it keeps the last choice.
class TfrGravarQuadro_28_2 : public QDialog
{
    Q_OBJECT

public:
    static constexpr const char *DadosAtuais = "Cópia da declaração com os dados atuais";
    static constexpr const char *UltimaTransmitida
        = "Cópia da última declaração transmitida e do recibo de entrega";

    explicit TfrGravarQuadro_28_2(QWidget *pai = nullptr);

    // None when cancelled.
    std::optional<GravacaoCopia::Modo> Escolher();

    QRadioButton *rbCopiaDadosAtuais() const { return m_dadosAtuais; }
    QRadioButton *rbCopiaTransmitida() const { return m_ultimaTransmitida; }
    BotoesDialogo *Botoes() const { return m_botoes; }

private:
    QRadioButton *m_dadosAtuais = nullptr;
    QRadioButton *m_ultimaTransmitida = nullptr;
    BotoesDialogo *m_botoes = nullptr;
};

} // namespace zirk
