#pragma once

#include "operations/imports/LoteImportacao.h"

#include <vector>

namespace zirk {

// What a rural cash-book export file holds, in reais: the Brazilian months in order (at most twelve),
// the two advances of the Brazilian result summed over those months, and one entry per foreign
// country, in the order of the file.
class LoteAtividadeRural : public LoteImportacao
{
public:
    static constexpr int MaximoMeses = 12;

    struct Mes
    {
        double receitas = 0, despesas = 0;
    };

    struct Pais
    {
        int codigo = 0;
        double receitas = 0, despesas = 0;
    };

    LoteAtividadeRural(std::vector<Mes> meses, double adiantamentoAnterior, double vendaEntregaFutura,
                       std::vector<Pais> paises);

    // Months 1 to n take the file's n months, later months keep their values; the Brazilian result's
    // two advances become the file's; the countries of Exterior are replaced by the file's. The
    // Exterior result is not touched.
    void Aplicar(IFachadaZirk &fachada, const IdDeclaracao &id, const std::string &prefixoCpf) override;

    const std::vector<Mes> &GetMeses() const { return m_meses; }
    double GetAdiantamentoAnterior() const { return m_adiantamentoAnterior; }
    double GetVendaEntregaFutura() const { return m_vendaEntregaFutura; }
    const std::vector<Pais> &GetPaises() const { return m_paises; }

private:
    void AplicarBrasil(IFachadaZirk &fachada, const IdDeclaracao &id) const;
    void AplicarExterior(IFachadaZirk &fachada, const IdDeclaracao &id) const;

    std::vector<Mes> m_meses;
    double m_adiantamentoAnterior = 0;
    double m_vendaEntregaFutura = 0;
    std::vector<Pais> m_paises;
};

} // namespace zirk
