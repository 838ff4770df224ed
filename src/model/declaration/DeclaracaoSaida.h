#pragma once

#include "base/text/DataHora.h"
#include "model/declaration/DeclaracaoCompleta.h"
#include "model/declaration/FamiliaProcurador.h"

#include <string>

namespace zirk {

// The declaration of a person who leaves the country for good during the year: a complete
// declaration whose tax table and domestic-employer contribution cap are taken in proportion to the
// months of residence, with the two dates of the change of condition and the attorney left in the
// country. Its own pending issues go to the sheet "Saída".
class DeclaracaoSaida : public DeclaracaoCompleta
{
public:
    static constexpr const char *Ficha = "Saída";
    // The only year whose departures this program declares.
    static constexpr int AnoSaida = 2007;

    explicit DeclaracaoSaida(IdDeclaracao *id);

    void VerificarPendencias(ListaPendencias &pendencias) override;
    // The annual table spread over the months of residence.
    double CalcularImpostoTabela(double base) override;
    // Capped by the monthly limits of the months of residence.
    double CalcularContribuicaoPrevidenciaria() override;

    // Day serials; 0 (not informed) in a new declaration.
    TDateTime GetDataNaoResidente() const { return m_dataNaoResidente; }
    void SetDataNaoResidente(TDateTime valor) { m_dataNaoResidente = valor; }
    TDateTime GetDataResidente() const { return m_dataResidente; }
    void SetDataResidente(TDateTime valor) { m_dataResidente = valor; }

    // Months of the year from the start of residence to the departure, both counted: 1 to 12, and 12
    // when neither date falls in the year.
    int CalcularMesesResidencia() const;
    // The contribution cap of those months, with the thirteenth salary and the vacation third.
    double CalcularLimiteContribuicaoPrevidenciaria() const;

    // ---- the checks of the sheet "Saída"
    static void ValidarAnoSaida(const std::string &data);
    void ValidarOrdemDatas() const;
    void ValidarDataNaoResidente(const std::string &data) const;
    void ValidarDataResidente(const std::string &data) const;
    static void ValidarProcurador(const std::string &cpf, const std::string &nome,
                                  const std::string &endereco);

protected:
    Modelo ModeloDaDeclaracao() const override { return Modelo::Saida; }

private:
    // The first and the last month of residence in the year.
    int MesInicial() const;
    int MesFinal() const;
    // What both dates share: the year of the text, then the order once both dates fall in the year.
    void ValidarAnoEOrdem(const std::string &data) const;
    void VerificarProcurador(ListaPendencias &lista);
    void VerificarDatas(ListaPendencias &lista);

    TDateTime m_dataNaoResidente = 0;
    TDateTime m_dataResidente = 0;
};

} // namespace zirk
