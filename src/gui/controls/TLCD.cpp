/*
 * Draws a short text as a row of seven-segment cells, right-aligned. SetValue turns what it is
 * given into text the cells can show and announces a real change; Celulas turns that text into
 * exactly one entry per digit position each time the widget is painted. Painting then goes from
 * cell to cell and from segment to segment, with Segmentos giving the bit mask that decides
 * between the on and off colours. The setters only store a value and ask for a repaint, so the
 * geometry is worked out afresh from the current fields.
 */
#include "gui/controls/TLCD.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>

namespace zirk {

namespace {

// Bit n-1 lights segment n.
constexpr int S(std::initializer_list<int> segmentos)
{
    // For instance S({1, 3, 6}) gives 1 + 4 + 32 = 37.
    int mascara = 0;
    for (int segmento : segmentos)
        mascara |= 1 << (segmento - 1);
    return mascara;
}

bool Separador(QChar c)
{
    return c == ',' || c == '.';
}

bool Mostravel(QChar c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || c == ' ' || c == '-' || c == ':'
        || Separador(c);
}

} // namespace

TLCD::TLCD(QWidget *pai)
    : QWidget(pai)
{
    resize(92, 34);
    // The attribute tells Qt not to erase the background, so paintEvent has to fill the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Expects upper case, which SetValue provides. Some characters share a shape, such as 5 and S or
// U, V and W, while B, D and O take small-letter shapes that keep them apart from 8 and 0.
int TLCD::Segmentos(char caractere)
{
    switch (caractere) {
    case '0':
        return S({1, 2, 3, 5, 6, 7});
    case '1':
    case 'I':
        return S({3, 6});
    case '2':
        return S({1, 3, 4, 5, 7});
    case '3':
        return S({1, 3, 4, 6, 7});
    case '4':
    case 'Y':
        return S({2, 3, 4, 6});
    case '5':
    case 'S':
        return S({1, 2, 4, 6, 7});
    case '6':
    case 'G':
        return S({1, 2, 4, 5, 6, 7});
    case '7':
        return S({1, 3, 6});
    case '8':
        return S({1, 2, 3, 4, 5, 6, 7});
    case '9':
        return S({1, 2, 3, 4, 6, 7});
    case '-':
        return S({4});
    case 'A':
        return S({1, 2, 3, 4, 5, 6});
    case 'B':
        return S({2, 4, 5, 6, 7});
    case 'C':
        return S({1, 2, 5, 7});
    case 'D':
        return S({3, 4, 5, 6, 7});
    case 'E':
        return S({1, 2, 4, 5, 7});
    case 'F':
        return S({1, 2, 4, 5});
    case 'H':
        return S({2, 4, 5, 6});
    case 'J':
        return S({3, 6, 7});
    case 'K':
    case 'X':
        return S({2, 3, 4, 5, 6});
    case 'L':
        return S({2, 5, 7});
    case 'M':
    case 'N':
        return S({4, 5, 6});
    case 'O':
        return S({4, 5, 6, 7});
    case 'P':
        return S({1, 2, 3, 4, 5});
    case 'Q':
        return S({1, 2, 3, 4, 6});
    case 'R':
        return S({4, 5});
    case 'T':
        return S({2, 4, 5});
    case 'U':
    case 'V':
    case 'W':
        return S({2, 3, 5, 6, 7});
    case 'Z':
        return S({1, 3, 4, 5, 7});
    default:
        // A blank lands here: no bit is set, and its seven segments are painted in the off colour.
        return 0;
    }
}

// Upper case; a character that cannot be shown empties the value; a final ',' goes; what does not
// fit in the cells goes from the left (separators take none).
void TLCD::SetValue(const QString &valor)
{
    if (valor == m_valor)
        return;
    QString texto = valor.toUpper();
    if (!std::all_of(texto.begin(), texto.end(), Mostravel))
        texto.clear();
    // Only one comma is dropped, and before the length is measured, so it cannot affect what is
    // cut on the left.
    if (texto.endsWith(','))
        texto.chop(1);
    auto separadores = [&texto] {
        return static_cast<int>(std::count_if(texto.begin(), texto.end(), Separador));
    };
    // The separators are counted again on each pass because the character removed may be one. With
    // 4 digits, "12345.6" becomes "345.6", and ".12345" loses its point first and then the 1,
    // leaving "2345".
    while (texto.size() > m_digitos + separadores())
        texto.remove(0, 1);
    // The second comparison is with the normalised text: "12," given while "12" is shown sends no
    // signal.
    if (texto == m_valor)
        return;
    const QString anterior = m_valor;
    // Stored before the signal goes out, so a slot that calls Value() already reads the new text.
    m_valor = texto;
    emit OnChange(anterior, m_valor);
    update();
}

void TLCD::SetDigitNum(int digitos)
{
    // At least one digit, since paintEvent divides by this number. The stored value is not cut
    // again here; Celulas leaves out the cells that no longer fit.
    m_digitos = std::max(1, digitos);
    update();
}

void TLCD::SetDigitSpacing(int espaco)
{
    // The spacing also narrows the cells and sets the size of the separator square.
    m_espaco = espaco;
    update();
}

void TLCD::SetSegmentSize(int espessura)
{
    m_espessura = espessura;
    update();
}

void TLCD::SetGap(int gapX, int gapY)
{
    // gapX shortens the horizontal bars at both ends, gapY the vertical ones.
    m_gapX = gapX;
    m_gapY = gapY;
    update();
}

void TLCD::SetOnColor(const QColor &cor)
{
    m_corAcesa = cor;
    update();
}

void TLCD::SetOffColor(const QColor &cor)
{
    m_corApagada = cor;
    update();
}

void TLCD::SetColor(const QColor &cor)
{
    m_cor = cor;
    update();
}

// A separator belongs to the gap before the next character; two in a row give the first a blank
// cell of its own, as does one at the end.
std::vector<TLCD::Celula> TLCD::Celulas() const
{
    std::vector<Celula> celulas;
    char separador = '\0';
    for (QChar c : m_valor) {
        // Nothing is lost in the cast, because SetValue lets through only ASCII characters.
        const char caractere = static_cast<char>(c.unicode());
        if (Separador(c)) {
            if (separador)
                celulas.push_back({' ', separador});
            separador = caractere;
        } else {
            celulas.push_back({caractere, separador});
            separador = '\0';
        }
    }
    if (separador)
        celulas.push_back({' ', separador});
    // Separators that need a blank cell can exceed the digits even after SetValue's cut: "1234."
    // with 4 digits makes five cells, and the leftmost goes.
    if (static_cast<int>(celulas.size()) > m_digitos)
        celulas.erase(celulas.begin(), celulas.end() - m_digitos);
    // The subtraction is unsigned; the cut above keeps it from wrapping round.
    celulas.insert(celulas.begin(), m_digitos - celulas.size(), Celula {});
    return celulas;
}

void TLCD::paintEvent(QPaintEvent *)
{
    QPainter pintor(this);
    pintor.fillRect(rect(), m_cor);
    // One gap precedes each cell and one more follows the last. At 92 pixels with 4 digits and
    // spacing 5, a cell is (92 - 5 - 20 - 1) / 4 = 16 wide, and the cells start at 5, 26, 47 and
    // 68.
    const int largura = (width() - m_espaco - m_digitos * m_espaco - 1) / m_digitos;
    const int altura = height() - 1;
    const auto celulas = Celulas();
    for (int i = 0; i < m_digitos; ++i)
        DesenharCelula(pintor, i * (m_espaco + largura) + m_espaco, largura, altura, celulas[i]);
}

void TLCD::DesenharCelula(QPainter &pintor, int x, int largura, int altura, const Celula &celula) const
{
    const int acesos = Segmentos(celula.caractere);
    for (int segmento = 1; segmento <= 7; ++segmento)
        DesenharSegmento(pintor, segmento, x, largura, altura, acesos & (1 << (segmento - 1)));
    // The separator: a small square at the bottom of the gap before the cell; a comma has a tail.
    const int lado = std::max(1, m_espaco / 2);
    // Centres the square in the gap: with spacing 5 it is 2 wide and starts 4 pixels left of the
    // cell.
    const int sx = x - m_espaco + (m_espaco - lado) / 2;
    const QColor cor = celula.separador ? m_corAcesa : m_corApagada;
    pintor.fillRect(sx, altura - lado - 1, lado, lado, cor);
    if (celula.separador == ',')
        pintor.fillRect(sx - 1, altura - 1, lado, 1, cor);
}

// A segment is a six-cornered bar with bevelled ends, thickness SegmentSize.
void TLCD::DesenharSegmento(QPainter &pintor, int segmento, int x, int largura, int altura, bool aceso) const
{
    // Halves are kept as fractions, so an odd thickness stays centred on its axis.
    const double meia = m_espessura / 2.0;
    const double meio = altura / 2.0;
    QPolygonF forma;
    auto horizontal = [&](double y) {
        const double x1 = x + m_gapX, x2 = x + largura - m_gapX;
        forma << QPointF(x1, y) << QPointF(x1 + meia, y - meia) << QPointF(x2 - meia, y - meia)
              << QPointF(x2, y) << QPointF(x2 - meia, y + meia) << QPointF(x1 + meia, y + meia);
    };
    auto vertical = [&](double xc, double y1) {
        // Each upright covers half the height less gapY at both ends: at height 33 and gap 2 the
        // upper ones run from 2 to 14.5, the lower ones from 18.5 to 31.
        const double y2 = y1 + meio - 2 * m_gapY;
        forma << QPointF(xc, y1) << QPointF(xc + meia, y1 + meia) << QPointF(xc + meia, y2 - meia)
              << QPointF(xc, y2) << QPointF(xc - meia, y2 - meia) << QPointF(xc - meia, y1 + meia);
    };
    const double esquerda = x + meia, direita = x + largura - meia;
    switch (segmento) {
    case 1:
        horizontal(meia);
        break;
    case 2:
        vertical(esquerda, m_gapY);
        break;
    case 3:
        vertical(direita, m_gapY);
        break;
    case 4:
        horizontal(meio);
        break;
    case 5:
        vertical(esquerda, meio + m_gapY);
        break;
    case 6:
        vertical(direita, meio + m_gapY);
        break;
    default:
        horizontal(altura - meia);
        break;
    }
    const QColor cor = aceso ? m_corAcesa : m_corApagada;
    pintor.setPen(QPen(cor, 1));
    pintor.setBrush(cor);
    pintor.drawPolygon(forma);
}

} // namespace zirk
