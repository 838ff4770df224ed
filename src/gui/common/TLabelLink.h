#pragma once

#include "model/common/Pendencia.h"

#include <QWidget>

#include <optional>

namespace zirk {

class TPanelLink;

// One line of a TPanelLink: a bold title line, or a link that stands for a pending issue and shows
// its icon. Under the mouse a link turns blue and underlined and the cursor becomes the hand.
class TLabelLink : public QWidget
{
    Q_OBJECT

public:
    TLabelLink(TPanelLink &painel, QWidget *pai);

    // With an issue the line becomes a link; with none, a title line.
    void SetPendencia(std::optional<Pendencia> pendencia) { m_pendencia = std::move(pendencia); }
    const std::optional<Pendencia> &GetPendencia() const { return m_pendencia; }
    bool Link() const { return m_pendencia.has_value(); }
    void SetIndiceImagem(int indice) { m_indiceImagem = indice; }
    int IndiceImagem() const { return m_indiceImagem; }
    void SetTexto(const QString &texto) { m_texto = texto; }
    const QString &Texto() const { return m_texto; }
    bool SobOMouse() const { return m_sobOMouse; }

signals:
    void Clicado(const TLabelLink *linha);

protected:
    void paintEvent(QPaintEvent *evento) override;
    void enterEvent(QEnterEvent *evento) override;
    void leaveEvent(QEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;

private:
    int Estilo() const;

    TPanelLink &m_painel;
    std::optional<Pendencia> m_pendencia;
    int m_indiceImagem = -1;
    QString m_texto;
    bool m_sobOMouse = false;
};

} // namespace zirk
