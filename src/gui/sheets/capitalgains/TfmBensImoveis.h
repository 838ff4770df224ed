/*
 * Declares the viewer for sold real estate, which adds to its base template a notice and the four
 * tabs of an asset. The base works through the two overrides: one shows the notice, the other
 * turns an asset into tabs with the help of the private builders.
 */
#pragma once

#include "gui/sheets/capitalgains/VisorBensGanhoCapital.h"
#include "model/capitalgains/BemImovelGanhoCapital.h"

namespace zirk {

// The real estate sold in the imported capital-gains demonstrative: identification, assessment,
// reductions and tax, with the monthly table of an instalment sale.
class TfmBensImoveis : public VisorBensGanhoCapital<BemImovelGanhoCapital>
{
public:
    // Taken from the model so that the sheet and the record share one name.
    static constexpr const char *Titulo = BemImovelGanhoCapital::Ficha;
    static constexpr const char *TituloAviso = "Importação do Demonstrativo de Ganhos de Capital";
    // The adjacent literals join into one string, so the space closing each piece is what
    // separates the words.
    static constexpr const char *TextoAviso = "O  Demonstrativo de Ganhos de Capital deve ser preenchido por "
                                              "meio do programa ZENK 2006 (ZENK2006) e, "
                                              "em seguida, feita a importação para esta declaração. O "
                                              "programa ZENK2006 pode ser obtido gratuitamente "
                                              "nas unidades da Dravona e na Internet.";

    explicit TfmBensImoveis(const ContextoFicha &contexto);

protected:
    void AntesDeCarregar() override { MostrarAviso(TituloAviso, TextoAviso); }
    std::vector<AbaVista> AbasDe(const BemImovelGanhoCapital &bem) override;

private:
    // Static because the builders need nothing but the asset passed in.
    static AbaVista Identificacao(const BemImovelGanhoCapital &bem);
    static AbaVista Apuracao(const BemImovelGanhoCapital &bem);
    static AbaVista Reducao(const BemImovelGanhoCapital &bem);
    static AbaVista Calculo(const BemImovelGanhoCapital &bem);
};

} // namespace zirk
