#pragma once

#include "printing/kit/Celula.h"

#include <QFont>
#include <QRectF>
#include <QString>
#include <QTextLayout>

class QPainter;
class QPaintDevice;
class QPointF;

namespace zirk::relatorio {

// The lines of one cell's text on a device, laid out once and used both to measure the cell and to
// paint it, so that what was measured is what is painted. Words that do not fit the width are broken
// anywhere rather than run out of the cell.
class DisposicaoTexto
{
public:
    // A negative width lays the text on one line as long as it is (an explicit "\n" still breaks it).
    DisposicaoTexto(const QString &texto, const QFont &fonte, QPaintDevice *dispositivo, double largura,
                    Alinhamento alinhamento, bool quebra);
    DisposicaoTexto(const DisposicaoTexto &) = delete;
    DisposicaoTexto &operator=(const DisposicaoTexto &) = delete;

    // The text as laid out (a "\n" of the cell's text is a line separator here).
    QString Texto() const { return m_layout.text(); }
    double Altura() const { return m_altura; }
    double LarguraNatural() const { return m_larguraNatural; }
    // The baseline of its first line below its top.
    double Ascendente() const { return m_layout.lineCount() ? m_layout.lineAt(0).ascent() : 0; }
    // The rectangle the painted lines cover, relative to the origin they are drawn at: a line wider
    // than the width runs out of it on the side its alignment says.
    QRectF Contorno() const;
    void Desenhar(QPainter &pintor, const QPointF &origem) const;

private:
    QTextLayout m_layout;
    double m_altura = 0;
    double m_larguraNatural = 0;
};

} // namespace zirk::relatorio
