#pragma once

#include "operations/delivery/GravacaoCopia.h"

#include <QDialog>
#include <QRadioButton>

#include <optional>

namespace zirk {

// The choice before a backup copy: the declaration's current data (the default) or the last
// transmitted declaration with its receipt.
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

    QRadioButton *rbDadosAtuais() const { return m_dadosAtuais; }
    QRadioButton *rbUltimaTransmitida() const { return m_ultimaTransmitida; }

private:
    QRadioButton *m_dadosAtuais = nullptr;
    QRadioButton *m_ultimaTransmitida = nullptr;
};

} // namespace zirk
