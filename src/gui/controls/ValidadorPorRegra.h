#pragma once

#include <QValidator>

#include <functional>

namespace zirk {

// A line's validator that asks a rule of the whole text an edit would leave. It stands behind the keys'
// own checks, for the edits that reach a line without a key: the context menu's "Colar", the X
// selection pasted by the middle button, a text dropped on the line.
class ValidadorPorRegra : public QValidator
{
    Q_OBJECT

public:
    using Regra = std::function<bool(const QString &texto)>;

    ValidadorPorRegra(Regra regra, QObject *pai);

    State validate(QString &texto, int &posicao) const override;

private:
    Regra m_regra;
};

} // namespace zirk
