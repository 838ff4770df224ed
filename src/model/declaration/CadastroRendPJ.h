#pragma once

#include "model/common/Pendencia.h"
#include "model/declaration/FamiliaRendPJ.h"
#include "model/declaration/TFonte.h"
#include "model/kit/CadastroListasPorChave.h"
#include "model/kit/NaDeclaracao.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace zirk {

// The registry of the incomes from legal entities, over both lists: the totals of each list and the
// rankings of sources and dependants that the delivery file's header carries.
class CadastroRendPJ : public CadastroListasPorChave<FamiliaRendPJ, bool>
{
public:
    using CadastroListasPorChave::CadastroListasPorChave;

    double CalcularTotalRendimentos(const IdDeclaracao &id, bool dependente);
    double CalcularTotalImpostoRetidoFonte(const IdDeclaracao &id, bool dependente);
    // The 13th salary and the official social security count only in the complete model: 0 in the
    // simplified one, whatever the rows hold.
    double CalcularTotalPrevidenciaOficial(const IdDeclaracao &id, bool dependente);
    double CalcularTotalDecimoTerceiro(const IdDeclaracao &id, bool dependente);
    double CalcularTotalDecimoTerceiroTitular(const IdDeclaracao &id)
    {
        return CalcularTotalDecimoTerceiro(id, false);
    }
    double CalcularTotalDecimoTerceiroDependentes(const IdDeclaracao &id)
    {
        return CalcularTotalDecimoTerceiro(id, true);
    }

    // The CNPJ/CPF of the row with the largest single income (the earliest on a tie); " " for an
    // empty list.
    std::string ObterPrincipalFontePagadora(const IdDeclaracao &id, bool dependente);

    // Income summed by source over both lists, and by dependant over the dependants' list, keys in
    // order of first appearance.
    std::vector<TFonte> SomarRendimentosPorFonte(const IdDeclaracao &id);
    std::vector<TFonte> SomarRendimentosPorDependente(const IdDeclaracao &id);

    // Rankings by summed income (ClassificarFonte).
    std::string ObterMaiorFonte(const IdDeclaracao &id)
    {
        return ClassificarFonte(SomarRendimentosPorFonte(id), 1);
    }
    std::string ObterSegundaMaiorFonte(const IdDeclaracao &id)
    {
        return ClassificarFonte(SomarRendimentosPorFonte(id), 2);
    }
    std::string ObterTerceiraMaiorFonte(const IdDeclaracao &id)
    {
        return ClassificarFonte(SomarRendimentosPorFonte(id), 3);
    }
    std::string ObterDependenteMaiorRendimento(const IdDeclaracao &id)
    {
        return ClassificarFonte(SomarRendimentosPorDependente(id), 1);
    }
    std::string ObterDependenteSegundoMaiorRendimento(const IdDeclaracao &id)
    {
        return ClassificarFonte(SomarRendimentosPorDependente(id), 2);
    }
    std::string ObterDependenteTerceiroMaiorRendimento(const IdDeclaracao &id)
    {
        return ClassificarFonte(SomarRendimentosPorDependente(id), 3);
    }
    std::string ObterDependenteQuartoMaiorRendimento(const IdDeclaracao &id)
    {
        return ClassificarFonte(SomarRendimentosPorDependente(id), 4);
    }

    // The places of the rankings above, from one sum each.
    std::array<std::string, 3> ObterMaioresFontes(const IdDeclaracao &id);
    std::array<std::string, 4> ObterDependentesMaioresRendimentos(const IdDeclaracao &id);

    // The holder's rows numbered from 1, then the dependants' rows numbered again from 1.
    void Validar(const IdDeclaracao &id, ListaPendencias &pendencias);
};

// The incomes from legal entities are checked in every model.
template<>
struct NaDeclaracao<CadastroRendPJ>
    : VerificadaNaFicha<Modelos::Qualquer, EtapaVerificacao::Fichas, RendPJ::FichaTitular>
{
};

} // namespace zirk
