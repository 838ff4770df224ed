#pragma once

#include <QFrame>
#include <QLabel>

namespace zirk {

// A sunken frame with a label inside: the read-only values of the sheets (totals, the description
// of a code). The label keeps the borders SetBordas gives (3 pixels each) away from the frame's edges.
// A value aligned to the right (an amount) wider than the label is shown whole in a smaller font
// (LarguraDeValor::Caber), never cut at its left.
class TBevelLabel : public QFrame
{
    Q_OBJECT

public:
    explicit TBevelLabel(QWidget *pai = nullptr, Qt::Alignment alinhamento = Qt::AlignRight);

    QLabel *BLabel() const { return m_rotulo; }
    QString Texto() const { return m_rotulo->text(); }
    void SetTexto(const QString &texto);
    void SetTexto(const std::string &texto) { SetTexto(QString::fromStdString(texto)); }

    void SetBordas(int largura, int altura);

    QSize sizeHint() const override;
    // A value aligned to the right is never narrower than the widest money value (LarguraDeValor).
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *evento) override;

private:
    void Posicionar();
    // An amount: a text aligned to the right.
    bool Valor() const;
    void Caber();

    QLabel *m_rotulo;
    int m_bordaLargura = 3;
    int m_bordaAltura = 3;
};

} // namespace zirk
