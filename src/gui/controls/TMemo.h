#pragma once

#include <QPlainTextEdit>

namespace zirk {

// The description field of the sheets: several lines of word-wrapped text typed as one paragraph,
// at most MaxLength characters; Enter and Tab move on to the next control instead of going into it.
class TMemo : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TMemo(int tamanhoMaximo, QWidget *pai = nullptr);

    int MaxLength() const { return m_tamanhoMaximo; }
    QString Texto() const { return toPlainText(); }

protected:
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void Cortar();

    int m_tamanhoMaximo;
};

} // namespace zirk
