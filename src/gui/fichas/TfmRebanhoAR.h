#pragma once

#include "gui/fichas/kit/FichaGrade.h"
#include "model/rural/IIteratorRebanhoAR.h"

namespace zirk {

// The movement of the herd of the five species in the year, in the set of the node it is shown for
// (Brasil or Exterior); one object serves both. The stock at the end of the year is the model's
// computation, never stored. Every cell typed is checked against the herd's balance and stored in its
// species; the herds are written when the sheet is left or the set changes.
class TfmRebanhoAR : public FichaGrade<IIteratorRebanhoAR>
{
    Q_OBJECT

public:
    explicit TfmRebanhoAR(QWidget *pai = nullptr);

    void Atualizar() override;

    // Whether a character typed (Backspace as '\b') may enter a herd cell that holds `celula`: digits
    // and ',' while it holds at most 11 characters, one ',' only, '.' and Backspace always, and a cell
    // of exactly 8 characters takes nothing but ','.
    static bool AceitaCaractere(const QString &celula, QChar caractere);

    TXStringGrid *sgARRebanho = Tabela();
    bool Exterior() const { return m_exterior; }

protected:
    void AntesDeLer(const IdDeclaracao &id) override;

private:
    bool m_exterior = false;
};

} // namespace zirk
