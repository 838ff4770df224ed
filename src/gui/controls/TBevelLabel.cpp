#include "gui/controls/TBevelLabel.h"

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
    Posicionar();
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
    return {std::max(121, rotulo.width() + 2 * m_bordaLargura),
            std::max(24, rotulo.height() + 2 * m_bordaAltura)};
}

void TBevelLabel::resizeEvent(QResizeEvent *evento)
{
    QFrame::resizeEvent(evento);
    Posicionar();
}

void TBevelLabel::Posicionar()
{
    m_rotulo->setGeometry(m_bordaLargura, m_bordaAltura, width() - 2 * m_bordaLargura,
                          height() - 2 * m_bordaAltura);
}

} // namespace zirk
