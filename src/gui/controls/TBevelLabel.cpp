/*
 * Insets a label in a sunken frame; a new text, new borders and a resize all end in Caber, which
 * fits a right-aligned value again, while the size hints ask room for it.
 */
#include "gui/controls/TBevelLabel.h"

#include "gui/controls/LarguraDeValor.h"

namespace zirk {

TBevelLabel::TBevelLabel(QWidget *pai, Qt::Alignment alinhamento)
    : QFrame(pai)
    , m_rotulo(new QLabel(this))
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    m_rotulo->setAlignment(alinhamento | Qt::AlignVCenter);
    QFont fonte = m_rotulo->font();
    fonte.setPointSize(10);
    m_rotulo->setFont(fonte);
    resize(121, 24);
    // A widget not yet shown gets its resize event only later, so the label is placed here.
    Posicionar();
}

void TBevelLabel::SetTexto(const QString &texto)
{
    m_rotulo->setText(texto);
    Caber();
}

void TBevelLabel::Caber()
{
    if (Valor())
        LarguraDeValor::Caber(*m_rotulo);
}

void TBevelLabel::SetBordas(int largura, int altura)
{
    m_bordaLargura = largura;
    m_bordaAltura = altura;
    Posicionar();
}

QSize TBevelLabel::sizeHint() const
{
    const QSize rotulo = m_rotulo->sizeHint();
    // A label 130 wide with borders of 3 asks for 136; one of 100 still gets 121.
    const int largura = std::max(121, rotulo.width() + 2 * m_bordaLargura);
    return {Valor() ? std::max(largura, LarguraDeValor::DoValor(*this)) : largura,
            std::max(24, rotulo.height() + 2 * m_bordaAltura)};
}

QSize TBevelLabel::minimumSizeHint() const
{
    if (!Valor())
        return QFrame::minimumSizeHint();
    return {std::max(121, LarguraDeValor::DoValor(*this)), 24};
}

bool TBevelLabel::Valor() const
{
    return m_rotulo->alignment() & Qt::AlignRight;
}

void TBevelLabel::resizeEvent(QResizeEvent *evento)
{
    QFrame::resizeEvent(evento);
    Posicionar();
}

void TBevelLabel::Posicionar()
{
    // At 121 by 24 with borders of 3 the label gets 115 by 18.
    m_rotulo->setGeometry(m_bordaLargura, m_bordaAltura, width() - 2 * m_bordaLargura,
                          height() - 2 * m_bordaAltura);
    Caber();
}

} // namespace zirk
