#pragma once

#include <QPlainTextEdit>

namespace zirk {

// The description field of the sheets: several lines of word-wrapped text typed as one paragraph,
// at most MaxLength characters; Enter and Tab move on to the next control instead of going into it.
// Entered by Tab or Shift+Tab it has its whole text selected, as a line has, so that what is typed
// replaces it. A character typed into a full field is refused; a paste is taken as far as there is
// room, its line breaks and tabs as blanks, since the paragraph holds none.
class TMemo : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TMemo(int tamanhoMaximo, QWidget *pai = nullptr);

    int MaxLength() const { return m_tamanhoMaximo; }
    QString Texto() const { return toPlainText(); }

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void focusInEvent(QFocusEvent *evento) override;
    void insertFromMimeData(const QMimeData *dados) override;

private:
    // The characters still free, the selection counted as free (what is typed replaces it).
    int Espaco() const;
    void Cortar();

    int m_tamanhoMaximo;
};

} // namespace zirk
