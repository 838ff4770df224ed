#pragma once

#include "gui/sheets/kit/FichaGrade.h"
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
    explicit TfmRebanhoAR(const ContextoFicha &contexto, QWidget *pai = nullptr);

    void Atualizar() override;

    // Whether `caractere` may end `produzido`, a herd cell's text up to it (DescricaoGrade::aceitaCaractere):
    // '.' before the comma; digits and ',' while the text before it holds at most 11 characters, its
    // thousands points left out; one ',' only; and no digit that would give the count a ninth integer digit.
    static bool AceitaCaractere(const QString &produzido, QChar caractere);

    TXStringGrid *sgARRebanho = Tabela();
    bool Exterior() const { return m_exterior; }

protected:
    void AntesDeLer(const IdDeclaracao &id) override;

private:
    bool m_exterior = false;
};

} // namespace zirk
