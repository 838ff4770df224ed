/*
 * Declares a one-record sheet whose line edits exist as soon as the object does, before Carregar
 * names a declaration.
 */
#pragma once

#include "gui/controls/NovosControles.h"
#include "gui/sheets/kit/FichaRegistro.h"
#include "model/declaration/Declaracao.h"
#include "model/declaration/Inventariante.h"

namespace zirk {

// The executor of a deceased declarant's estate: CPF, name and address.
class TfmInventariante : public FichaRegistro<Inventariante>
{
public:
    explicit TfmInventariante(const ContextoFicha &contexto, QWidget *pai = nullptr);

    void Carregar(const IdDeclaracao &id) override;

    // The 14 characters are the 11 digits of a CPF with its two dots and its dash; "_" marks the
    // places still blank.
    QLineEdit *meCPFInventariante = NovosControles::Linha("meCPFInventariante", 14, "999.999.999-99;_");
    QLineEdit *eNomeInventariante = NovosControles::Linha("eNomeInventariante", 60);
    QLineEdit *eEnderecoInventariante = NovosControles::Linha("eEnderecoInventariante", 70);

private:
    Declaracao *m_declaracao = nullptr;
};

} // namespace zirk
