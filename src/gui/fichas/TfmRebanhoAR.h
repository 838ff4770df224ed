#pragma once

#include "gui/TFrameGenerico.h"
#include "model/rural/IIteratorRebanhoAR.h"

#include <memory>

namespace zirk {

class GradeFicha;
class TXStringGrid;

// The movement of the herd of the five species in the year, in the set of the node it is shown for
// (Brasil or Exterior); one object serves both. The stock at the end of the year is the model's
// computation, never stored. Every cell typed is checked against the herd's balance and stored in its
// species; the herds are written when the sheet is left or the set changes.
class TfmRebanhoAR : public TFrameGenerico
{
    Q_OBJECT

public:
    explicit TfmRebanhoAR(QWidget *pai = nullptr);

    void Carregar(const IdDeclaracao &id) override;
    void CarregarPendencia(const IdDeclaracao &id, const Pendencia &pendencia) override;
    void Atualizar() override;
    void Salvar() override;

    // Whether a character typed (Backspace as '\b') may enter a herd cell that holds `celula`: digits
    // and ',' while it holds at most 11 characters, one ',' only, '.' and Backspace always, and a cell
    // of exactly 8 characters takes nothing but ','.
    static bool AceitaCaractere(const QString &celula, QChar caractere);

    TXStringGrid *sgARRebanho;
    GradeFicha &Grade() const { return *m_grade; }
    bool Exterior() const { return m_exterior; }

private:
    IdDeclaracao m_id;
    bool m_exterior = false;
    std::shared_ptr<IIteratorRebanhoAR> m_rebanhos;
    GradeFicha *m_grade;
};

} // namespace zirk
