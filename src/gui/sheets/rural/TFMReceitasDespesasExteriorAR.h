#pragma once

#include "gui/controls/NovosControles.h"
#include "gui/sheets/kit/FichaLista.h"
#include "model/rural/ReceitaDespesaExteriorAR.h"

#include <QPushButton>

namespace zirk {

// The rural activity abroad, one country at a time: the year's revenue and expenses in the country's
// currency, their result, and the result in US dollars as the declarant converted it, with the
// dollar total of all countries. A country is given once.
class TFMReceitasDespesasExteriorAR : public FichaLista<ReceitaDespesaExteriorAR>
{
public:
    static constexpr const char *CodigoPaisInvalido = "Código de pais inválido";
    static constexpr const char *PaisRepetido = "Já houve informação para o país selecionado.";

    explicit TFMReceitasDespesasExteriorAR(const ContextoFicha &contexto, QWidget *pai = nullptr);

    void Carregar(const IdDeclaracao &id) override;

    TGridBox *gbPaisesExt = NovosControles::Codigo("gbPaisesExt", 3);
    TBevelLabel *bvPaisExt = NovosControles::Valor("bvPaisExt", Qt::AlignLeft);
    TCurrencyEdit *eReceitaBruta = NovosControles::Moeda("eReceitaBruta", Mensagens());
    TCurrencyEdit *eDespesasCusteio = NovosControles::Moeda("eDespesasCusteio", Mensagens());
    TCurrencyEdit *eResultadoME = NovosControles::Moeda("eResultadoME", Mensagens());
    TCurrencyEdit *eResultadoDolar = NovosControles::Moeda("eResultadoDolar", Mensagens());
    TBevelLabel *bvlTotalResultadoDolar = NovosControles::Valor("bvlTotalResultadoDolar");
    QPushButton *btnImportar = new QPushButton("&Importar");

protected:
    void PreencherCaixas() override;
    void MostrarProprio(const ReceitaDespesaExteriorAR &item) override;

private:
    CampoFicha<ReceitaDespesaExteriorAR> CampoPais();
    void MostrarPais(int codigo);
    // The code typed or picked for the country shown: refused when not in the table or when another
    // country of the list has it.
    void TomarPais(ReceitaDespesaExteriorAR &item, const std::string &codigo);
    void MontarTela();
};

} // namespace zirk
