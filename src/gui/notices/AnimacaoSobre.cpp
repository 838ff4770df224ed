/*
 * Plays an endless picture in five phases into an off-screen image, m_tela, which paintEvent
 * copies to the widget. Passo counts one tick and runs the step of the current phase, and that
 * step decides when the next phase begins. The two source pictures are drawn in the constructor
 * and afterwards only read. Reiniciar sets the starting state, both at construction and when the
 * whitening ends. The timer runs between show and hide, while phase, tick and image outlive a
 * hide, so the play resumes where it stopped.
 */
#include "gui/notices/AnimacaoSobre.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include <cmath>

namespace zirk {

namespace {

constexpr int LarguraFigura = 164;
constexpr int AlturaFigura = 130;
// The pictures are a pixel larger on each side than the area; their middle is the area's.
constexpr int Margem = 1;
const QRgb Marinho = qRgb(0, 0, 128);
const QColor Verde(0, 156, 59);
const QColor Amarelo(255, 223, 0);

// Moves a channel towards its target: quickly while far above it, then straight onto it.
int Aproximar(int canal, int alvo)
{
    // The step shrinks as the target rises: 7 for a target of 0, 3 for 128, 2 for 160 and 1 for
    // 208. It stays at least 1 for targets below 224. A channel no more than 15 above its target,
    // or below it, lands on it at once.
    if (canal > alvo + 15)
        return canal - (7 - alvo / 32);
    return alvo;
}

int Clarear(int canal)
{
    // Below 240 the sum is 246 at most, so no channel passes 255 and wraps around: 238 goes to
    // 245, then to 255.
    return canal < 240 ? canal + 7 : 255;
}

bool QuaseBranco(QRgb cor)
{
    return qRed(cor) >= 0xF0 && qGreen(cor) >= 0xF0 && qBlue(cor) >= 0xF0;
}

// Joins the middles of the area's four sides. The painter is left without a pen, which Bandeira
// relies on to draw its disc with no outline.
void PintarLosango(QPainter &pintor, const QRect &area, const QColor &cor)
{
    const QPolygon losango({QPoint(area.center().x(), area.top()), QPoint(area.right(), area.center().y()),
                            QPoint(area.center().x(), area.bottom()),
                            QPoint(area.left(), area.center().y())});
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(cor);
    pintor.drawPolygon(losango);
}

} // namespace

AnimacaoSobre::AnimacaoSobre(QWidget *pai, unsigned semente)
    : QWidget(pai)
    , m_bandeira(Bandeira())
    , m_iniciais(Iniciais())
    , m_tela(Largura, Altura, QImage::Format_RGB32)
    , m_sorteio(semente)
{
    setObjectName("PaintBox1");
    setFixedSize(Largura, Altura);
    setCursor(Qt::PointingHandCursor);
    m_relogio.setInterval(Intervalo);
    connect(&m_relogio, &QTimer::timeout, this, &AnimacaoSobre::Passo);
    Reiniciar();
}

QImage AnimacaoSobre::Bandeira()
{
    QImage figura(LarguraFigura, AlturaFigura, QImage::Format_RGB32);
    figura.fill(Verde);
    QPainter pintor(&figura);
    PintarLosango(pintor, figura.rect().adjusted(12, 10, -12, -10), Amarelo);
    pintor.setBrush(QColor(0, 39, 118));
    pintor.drawEllipse(figura.rect().center(), 31, 31);
    pintor.setPen(QPen(Qt::white, 5));
    pintor.setBrush(Qt::NoBrush);
    // Qt counts angles in sixteenths of a degree: the arc starts at 60 degrees and spans 60 more,
    // the top of the ellipse.
    pintor.drawArc(QRect(QPoint(35, 45), QSize(100, 110)), 60 * 16, 60 * 16);
    return figura;
}

QImage AnimacaoSobre::Iniciais()
{
    QImage figura(LarguraFigura, AlturaFigura, QImage::Format_RGB32);
    figura.fill(QColor(160, 176, 208));
    QPainter pintor(&figura);
    QFont fonte("Sans Serif", 40, QFont::Black);
    // Whole navy pixels: the flag's pieces start from them.
    fonte.setStyleStrategy(QFont::NoAntialias);
    pintor.setFont(fonte);
    pintor.setPen(QColor(Marinho));
    pintor.drawText(figura.rect().adjusted(0, 0, 0, -20), Qt::AlignCenter, "DVN");
    pintor.fillRect(QRect(22, 100, 120, 8), QColor(Marinho));
    return figura;
}

void AnimacaoSobre::Reiniciar()
{
    m_tela.fill(Qt::white);
    m_fase = Fase::Esmaecer;
    m_tique = 0;
}

// Each piece of the flag starts at a navy spot of the initials, the farther from the middle the
// slower, so that the flag gathers from its middle out.
void AnimacaoSobre::CriarParticulas()
{
    // Top left corners, in screen coordinates, of the 2 by 2 blocks holding at least one navy
    // pixel. Several pieces may draw the same corner.
    std::vector<QPoint> marinhos;
    for (int y = 0; y + 1 < AlturaFigura; y += 2)
        for (int x = 0; x + 1 < LarguraFigura; x += 2)
            if (m_iniciais.pixel(x, y) == Marinho || m_iniciais.pixel(x + 1, y) == Marinho
                || m_iniciais.pixel(x, y + 1) == Marinho || m_iniciais.pixel(x + 1, y + 1) == Marinho)
                marinhos.emplace_back(x - Margem, y - Margem);
    m_particulas.clear();
    const double meio = Altura / 2.0;
    for (int y = 0; y + 1 < AlturaFigura; y += 2) {
        for (int x = 0; x + 1 < LarguraFigura; x += 2) {
            Particula particula;
            particula.destino = QPointF(x - Margem, y - Margem);
            particula.posicao = marinhos.empty()
                ? particula.destino
                : QPointF(
                    marinhos[std::uniform_int_distribution<std::size_t>(0, marinhos.size() - 1)(m_sorteio)]);
            // Number of ticks the flight takes, at least 50, so the division below is never by
            // zero. A piece starting at y = 99 is 35 from the middle and takes 70 + 50 ticks plus
            // a random 0 to 199, that is 120 to 319.
            const double passos = std::uniform_int_distribution<int>(0, 199)(m_sorteio)
                + 2 * std::abs(particula.posicao.y() - meio) + 50;
            particula.velocidade = (particula.destino - particula.posicao) / passos;
            // The order, left to right and then down, is the one PassoParticulas undoes with i % 2
            // and i / 2.
            particula.cores[0] = m_bandeira.pixel(x, y);
            particula.cores[1] = m_bandeira.pixel(x + 1, y);
            particula.cores[2] = m_bandeira.pixel(x, y + 1);
            particula.cores[3] = m_bandeira.pixel(x + 1, y + 1);
            m_particulas.push_back(particula);
        }
    }
}

void AnimacaoSobre::Passo()
{
    ++m_tique;
    switch (m_fase) {
    case Fase::Esmaecer:
        PassoEsmaecer();
        break;
    case Fase::Pausa:
        PassoPausa();
        break;
    case Fase::Particulas:
        PassoParticulas();
        break;
    case Fase::Onda:
        PassoOnda();
        break;
    case Fase::Branquear:
        PassoBranquear();
        break;
    }
    update();
}

void AnimacaoSobre::PassoEsmaecer()
{
    // One fade step every fourth tick, about 0.12 s.
    if (m_tique % 4 != 0)
        return;
    for (int y = 0; y < Altura; ++y) {
        auto *linha = reinterpret_cast<QRgb *>(m_tela.scanLine(y));
        for (int x = 0; x < Largura; ++x) {
            const QRgb alvo = m_iniciais.pixel(x + Margem, y + Margem);
            linha[x] = qRgb(Aproximar(qRed(linha[x]), qRed(alvo)), Aproximar(qGreen(linha[x]), qGreen(alvo)),
                            Aproximar(qBlue(linha[x]), qBlue(alvo)));
        }
    }
    // One corner pixel stands for the whole fade. Where its target red is 160 it loses 2 a step
    // from 255, so the 32nd step, at tick 128, brings it to 191 and ends the phase, before the
    // colours have fully reached their targets.
    if (qRed(m_tela.pixel(0, 0)) <= 192) {
        DesenharFundo();
        m_pausa = 100;
        m_fase = Fase::Pausa;
    }
}

void AnimacaoSobre::PassoPausa()
{
    // With m_pausa at 100, the hundredth tick creates the pieces and the first flight step comes
    // on the tick after.
    if (--m_pausa > 0)
        return;
    CriarParticulas();
    m_fase = Fase::Particulas;
}

void AnimacaoSobre::PassoParticulas()
{
    // The background wipes the previous positions, so pieces that have arrived must be drawn again
    // on every tick too.
    DesenharFundo();
    bool todas = true;
    for (Particula &particula : m_particulas) {
        if (!particula.chegou) {
            particula.posicao += particula.velocidade;
            const QPointF falta = particula.destino - particula.posicao;
            // Adding the velocity over and over gathers rounding error, so a piece within 0.1 on
            // both axes counts as arrived and is put exactly on its place.
            particula.chegou = std::abs(falta.x()) < 0.1 && std::abs(falta.y()) < 0.1;
            if (particula.chegou)
                particula.posicao = particula.destino;
            todas = todas && particula.chegou;
        }
        const QPoint canto = particula.posicao.toPoint();
        for (int i = 0; i < 4; ++i) {
            const QPoint ponto = canto + QPoint(i % 2, i / 2);
            // Near-white pixels, such as the flag's white arc, are left out and the background
            // shows there until the wave draws the whole flag. Pieces of the border have places at
            // -1, outside the image, hence the check.
            if (!QuaseBranco(particula.cores[i]) && m_tela.valid(ponto))
                m_tela.setPixel(ponto, particula.cores[i]);
        }
    }
    if (todas) {
        m_faseOnda = 2.4;
        m_amplitude = 1;
        m_passoAmplitude = 0.03;
        m_fase = Fase::Onda;
    }
}

// The flag waves: each column drops by the wave's height there, measured from its left edge.
void AnimacaoSobre::PassoOnda()
{
    DesenharFundo();
    // The wave's height at column 0, taken off every column so that the left edge stays still
    // while the rest moves.
    const long base = std::lround(m_amplitude * std::sin(m_faseOnda + 0.04 * -Margem));
    for (int x = 0; x < LarguraFigura; ++x) {
        const long queda = std::lround(m_amplitude * std::sin(m_faseOnda + 0.04 * (x - Margem))) - base;
        for (int y = 0; y < AlturaFigura; ++y) {
            const QPoint ponto(x - Margem, y - Margem + static_cast<int>(queda));
            if (m_tela.valid(ponto))
                m_tela.setPixel(ponto, m_bandeira.pixel(x, y));
        }
    }
    // The phase shift makes the wave travel. The amplitude grows from 1 by 0.03 a tick, turns back
    // once past 7, and falling below 0 ends the phase.
    m_faseOnda += 0.07;
    m_amplitude += m_passoAmplitude;
    if (m_amplitude > 7)
        m_passoAmplitude = -m_passoAmplitude;
    if (m_amplitude < 0) {
        // Flattens the flag before it fades. The copy keeps the 32-bit format that the scanLine
        // casts depend on.
        m_tela = m_bandeira.copy(Margem, Margem, Largura, Altura);
        m_fase = Fase::Branquear;
    }
}

void AnimacaoSobre::PassoBranquear()
{
    if (m_tique % 5 != 0)
        return;
    for (int y = 0; y < Altura; ++y) {
        auto *linha = reinterpret_cast<QRgb *>(m_tela.scanLine(y));
        for (int x = 0; x < Largura; ++x)
            linha[x] = qRgb(Clarear(qRed(linha[x])), Clarear(qGreen(linha[x])), Clarear(qBlue(linha[x])));
    }
    // This pixel lies on the flag's green, whose red is 0, the lowest a channel can start from. It
    // needs 36 steps, 34 to reach 238, then 245 and 255, so once it is white the whole image is.
    if (m_tela.pixel(20, 40) == qRgb(255, 255, 255))
        Reiniciar();
}

void AnimacaoSobre::DesenharFundo()
{
    // This diamond touches the edges of the image, while the one in Bandeira is inset.
    m_tela.fill(Verde);
    QPainter pintor(&m_tela);
    PintarLosango(pintor, m_tela.rect(), Amarelo);
}

void AnimacaoSobre::paintEvent(QPaintEvent *)
{
    QPainter pintor(this);
    pintor.drawImage(0, 0, m_tela);
}

void AnimacaoSobre::mouseReleaseEvent(QMouseEvent *evento)
{
    if (evento->button() == Qt::LeftButton)
        emit Clicado();
}

void AnimacaoSobre::showEvent(QShowEvent *evento)
{
    m_relogio.start();
    QWidget::showEvent(evento);
}

void AnimacaoSobre::hideEvent(QHideEvent *evento)
{
    m_relogio.stop();
    QWidget::hideEvent(evento);
}

} // namespace zirk
