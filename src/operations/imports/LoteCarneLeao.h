#pragma once

#include "operations/imports/LoteImportacao.h"

#include <vector>

namespace zirk {

// The months of a carnê-leão export file, January first, at most twelve. Values are in centavos, as
// the file holds them; the three incomes from individuals are added before they become reais.
class LoteCarneLeao : public LoteImportacao
{
public:
    static constexpr int MaximoMeses = 12;

    struct Mes
    {
        double naoAssalariado = 0, alugueis = 0, outros = 0, exterior = 0, previdencia = 0, dependentes = 0,
               pensao = 0, livroCaixa = 0, impostoPago = 0;
    };

    explicit LoteCarneLeao(std::vector<Mes> meses);

    // The holder's months 1 to n take the file's n months; later months keep their values.
    void Aplicar(IFachadaZirk &fachada, const IdDeclaracao &id, const std::string &prefixoCpf) override;

    const std::vector<Mes> &GetMeses() const { return m_meses; }

private:
    std::vector<Mes> m_meses;
};

} // namespace zirk
