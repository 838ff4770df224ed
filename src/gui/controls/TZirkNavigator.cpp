/*
 * Shows a row of drawn tool buttons and reports a click, or Space on the focused one, through the
 * signal Antes. The enum value of a button is also its index in m_botoes, its line in the hints
 * and the number kept in m_focado, so the order of the enum and QuantidadeBotoes must stay in
 * step. Dispor places the buttons again after each change of size or of the visible set. Focus
 * belongs to the strip itself, and MarcarFoco only draws it on a button.
 */
#include "gui/controls/TZirkNavigator.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace zirk {

namespace {

// The glyphs of the buttons, drawn: a bar and a triangle for the ends, a triangle for a step, a plus,
// a minus, a pencil-like tick, a check, a cross and a circle arrow for the others.
QIcon Glifo(TZirkNavigator::TNavigateBtn botao)
{
    QPixmap imagem(16, 16);
    imagem.fill(Qt::transparent);
    QPainter pintor(&imagem);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(QPen(QColor(20, 20, 90), 2));
    pintor.setBrush(QColor(20, 20, 90));
    // x is the left edge of a triangle 6 pixels wide and 10 high, its tip halfway down at y 8.
    const auto triangulo = [&](bool esquerda, int x) {
        QPainterPath caminho;
        caminho.moveTo(esquerda ? x + 6 : x, 3);
        caminho.lineTo(esquerda ? x : x + 6, 8);
        caminho.lineTo(esquerda ? x + 6 : x, 13);
        caminho.closeSubpath();
        pintor.drawPath(caminho);
    };
    switch (botao) {
    case TZirkNavigator::nbFirst:
        pintor.drawLine(4, 3, 4, 13);
        triangulo(true, 6);
        break;
    case TZirkNavigator::nbPrior:
        triangulo(true, 5);
        break;
    case TZirkNavigator::nbNext:
        triangulo(false, 5);
        break;
    case TZirkNavigator::nbLast:
        triangulo(false, 4);
        pintor.drawLine(12, 3, 12, 13);
        break;
    case TZirkNavigator::nbInsert:
        pintor.drawLine(8, 3, 8, 13);
        pintor.drawLine(3, 8, 13, 8);
        break;
    case TZirkNavigator::nbDelete:
        pintor.drawLine(3, 8, 13, 8);
        break;
    case TZirkNavigator::nbEdit:
        pintor.drawLine(4, 12, 12, 4);
        break;
    case TZirkNavigator::nbPost:
        pintor.drawPolyline(QPolygon({QPoint(3, 8), QPoint(7, 12), QPoint(13, 4)}));
        break;
    case TZirkNavigator::nbCancel:
        pintor.drawLine(4, 4, 12, 12);
        pintor.drawLine(12, 4, 4, 12);
        break;
    case TZirkNavigator::nbRefresh:
        pintor.setBrush(Qt::NoBrush);
        // Qt counts angles in sixteenths of a degree: the arc starts at 30 degrees and runs 300,
        // leaving a gap of 60.
        pintor.drawArc(QRect(3, 3, 10, 10), 30 * 16, 300 * 16);
        break;
    }
    return QIcon(imagem);
}

} // namespace

TZirkNavigator::TZirkNavigator(QWidget *pai)
    : QWidget(pai)
{
    setFocusPolicy(Qt::NoFocus);
    for (int i = 0; i < QuantidadeBotoes; ++i) {
        auto botao = static_cast<TNavigateBtn>(i);
        auto *b = new QToolButton(this);
        b->setIcon(Glifo(botao));
        b->setAutoRaise(false);
        b->setFocusPolicy(Qt::NoFocus);
        // A press with the mouse also moves the focused button, so the arrow keys go on from
        // there.
        connect(b, &QToolButton::pressed, this, [this, i] { m_focado = i; });
        connect(b, &QToolButton::clicked, this, [this, botao] { emit Antes(botao); });
        m_botoes[i] = b;
        m_visiveis.insert(botao);
    }
    resize(241, 25);
    // A widget not yet shown gets its resize event only on showing, so the buttons are laid out
    // here.
    Dispor();
}

void TZirkNavigator::SetVisibleButtons(const std::set<TNavigateBtn> &visiveis)
{
    m_visiveis = visiveis;
    Dispor();
}

void TZirkNavigator::SetHints(const QStringList &dicas)
{
    for (int i = 0; i < QuantidadeBotoes; ++i)
        m_botoes[i]->setToolTip(i < dicas.size() ? dicas[i] : QString());
}

void TZirkNavigator::Pressionar(TNavigateBtn botao)
{
    // A disabled button announces nothing. The signal is emitted directly, without going through
    // the QToolButton, so m_focado stays as it was.
    if (m_botoes[botao]->isEnabled())
        emit Antes(botao);
}

QSize TZirkNavigator::sizeHint() const
{
    const int quantos = std::max<int>(1, static_cast<int>(m_visiveis.size()));
    return {quantos * 28, 25};
}

void TZirkNavigator::resizeEvent(QResizeEvent *evento)
{
    QWidget::resizeEvent(evento);
    Dispor();
}

void TZirkNavigator::changeEvent(QEvent *evento)
{
    // Every button follows the strip: the ends stay enabled, the sheet decides what they do there.
    if (evento->type() == QEvent::EnabledChange)
        for (QToolButton *botao : m_botoes)
            botao->setEnabled(isEnabled());
    QWidget::changeEvent(evento);
}

// Visible buttons share the width evenly from the left; pixels left over by an imposed width go one
// by one to buttons spread along the strip; hidden buttons wait beyond the right edge.
void TZirkNavigator::Dispor()
{
    // The resize below can call Dispor again through resizeEvent; the inner call returns here and
    // the outer one finishes the layout.
    if (m_dispondo)
        return;
    m_dispondo = true;
    // At least 1, since the width is divided by it even when no button is visible.
    const int quantos = std::max<int>(1, static_cast<int>(m_visiveis.size()));
    // The strip enlarges itself when it is given too little room: ten visible buttons need at
    // least 200 by 18 pixels.
    const int largura = std::max(width(), quantos * LarguraMinima);
    const int altura = std::max(height(), AlturaMinima);
    const int larguraBotao = largura / quantos;
    if (size() != QSize(largura, altura))
        resize(largura, altura);
    // At 241 pixels ten buttons get 24 each and 1 is left over. contador starts at 5, loses 1 per
    // button and falls below zero at the sixth, which becomes 25 wide. The leftover is always
    // smaller than quantos, so a button gains one pixel at most and the widths add up to the whole
    // strip.
    int sobra = largura - quantos * larguraBotao;
    int contador = quantos / 2;
    int x = 0;
    for (int i = 0; i < QuantidadeBotoes; ++i) {
        QToolButton *botao = m_botoes[i];
        if (!m_visiveis.contains(static_cast<TNavigateBtn>(i))) {
            botao->setGeometry(largura + 1, 0, larguraBotao, altura);
            botao->hide();
            continue;
        }
        int esta = larguraBotao;
        if (sobra > 0) {
            contador -= sobra;
            if (contador < 0) {
                contador += quantos;
                ++esta;
            }
        }
        botao->setGeometry(x, 0, esta, altura);
        botao->show();
        x += esta;
    }
    m_dispondo = false;
}

void TZirkNavigator::SetTabStop(bool parada)
{
    // Without a tab stop the strip takes no focus, so keyPressEvent gets no keys.
    setFocusPolicy(parada ? Qt::StrongFocus : Qt::NoFocus);
}

void TZirkNavigator::focusInEvent(QFocusEvent *evento)
{
    QWidget::focusInEvent(evento);
    MarcarFoco();
}

void TZirkNavigator::focusOutEvent(QFocusEvent *evento)
{
    QWidget::focusOutEvent(evento);
    MarcarFoco();
}

void TZirkNavigator::MarcarFoco()
{
    // All buttons are rewritten, which also clears the frame of the one focused before.
    for (int i = 0; i < QuantidadeBotoes; ++i)
        m_botoes[i]->setStyleSheet(hasFocus() && i == m_focado ? "QToolButton { border: 1px dotted black; }"
                                                               : QString());
}

void TZirkNavigator::keyPressEvent(QKeyEvent *evento)
{
    switch (evento->key()) {
    case Qt::Key_Left:
        MoverFoco(-1);
        return;
    case Qt::Key_Right:
        MoverFoco(1);
        return;
    case Qt::Key_Space:
        Pressionar(static_cast<TNavigateBtn>(m_focado));
        return;
    default:
        // Other keys go to QWidget, which leaves them to the parent.
        QWidget::keyPressEvent(evento);
    }
}

// To the nearest visible button that way, or to the end button when none is visible there.
void TZirkNavigator::MoverFoco(int passo)
{
    int i = m_focado + passo;
    // With nbFirst and nbInsert visible, Right from 0 passes 1, 2 and 3 and stops at 4.
    while (i >= 0 && i < QuantidadeBotoes && !m_visiveis.contains(static_cast<TNavigateBtn>(i)))
        i += passo;
    m_focado = std::clamp(i, 0, QuantidadeBotoes - 1);
    MarcarFoco();
}

} // namespace zirk
