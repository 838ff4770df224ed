#pragma once

#include <QColor>
#include <QWidget>

#include <vector>

class QPainter;

namespace zirk {

// A row of seven-segment digit cells, like a pocket calculator's display. The text is right-aligned
// in the cells; a '.' or ',' takes no cell of its own but is drawn in the gap before the character
// that follows it. Only digits, blanks, letters, '-', ':' and the two separators can be shown: any
// other character empties the display.
class TLCD : public QWidget
{
    Q_OBJECT

public:
    // One cell: its character and the separator drawn in the gap before it ('\0' for none).
    struct Celula
    {
        char caractere = ' ';
        char separador = '\0';
        bool operator==(const Celula &) const = default;
    };

    explicit TLCD(QWidget *pai = nullptr);

    const QString &Value() const { return m_valor; }
    void SetValue(const QString &valor);

    void SetDigitNum(int digitos);
    void SetDigitSpacing(int espaco);
    void SetSegmentSize(int espessura);
    void SetGap(int gapX, int gapY);
    QColor OnColor() const { return m_corAcesa; }
    void SetOnColor(const QColor &cor);
    void SetOffColor(const QColor &cor);
    void SetColor(const QColor &cor);

    // The cells of the value, padded with blanks on the left to the digits SetDigitNum gives.
    std::vector<Celula> Celulas() const;
    // The segments a character lights: bit n-1 for segment n (1 top, 2 upper left, 3 upper right,
    // 4 middle, 5 lower left, 6 lower right, 7 bottom).
    static int Segmentos(char caractere);

    QSize sizeHint() const override { return {92, 34}; }

signals:
    void OnChange(const QString &anterior, const QString &novo);

protected:
    void paintEvent(QPaintEvent *evento) override;

private:
    void DesenharCelula(QPainter &pintor, int x, int largura, int altura, const Celula &celula) const;
    void DesenharSegmento(QPainter &pintor, int segmento, int x, int largura, int altura, bool aceso) const;

    QString m_valor;
    int m_digitos = 4;
    int m_espaco = 5;
    int m_espessura = 2;
    int m_gapX = 2;
    int m_gapY = 2;
    QColor m_corAcesa = Qt::green;
    QColor m_corApagada = Qt::black;
    QColor m_cor = Qt::black;
};

} // namespace zirk
