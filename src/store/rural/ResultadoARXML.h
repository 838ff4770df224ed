/*
 * Describes how the result of a rural set is stored. ResultadoARXML gives the element name and the
 * attribute table, FabricaItemAR turns the element into an item by that table, and
 * RegistroResultadoARXML binds both to one set, with its place, messages and starting item. The
 * set is a template argument, so the two records are distinct types, and code that learns the set
 * at run time has to choose between two repositories.
 */
#pragma once

#include "model/rural/ResultadoAR.h"
#include "store/core/IRepositorioZirkXML.h"
#include "store/kit/CampoXML.h"
#include "store/rural/FabricaItemAR.h"

namespace zirk {

// The result of a set: the element ResultadoAR itself, the last child of the set element.
struct ResultadoARXML
{
    using Item = ResultadoAR;
    static constexpr const char *Elemento = "ResultadoAR";

    static const CamposXML<ResultadoAR> &Campos()
    {
        using C = CampoXML<ResultadoAR>;
        using R = ResultadoAR;
        // Pais stands in the table like the values, yet for an element inside a set FabricaItemAR
        // replaces the text read with the name of that set.
        static const CamposXML<ResultadoAR> campos {
            C::Real("OpcaoArbitramento", &R::GetOpcaoArbitramento, &R::SetOpcaoArbitramento),
            C::Real("PrejuizoExercicioAnterior", &R::GetPrejuizoExercicioAnterior,
                    &R::SetPrejuizoExercicioAnterior),
            C::Real("ValorAdiantamentoAteAnoAnterior", &R::GetValorAdiantamentoAteAnoAnterior,
                    &R::SetValorAdiantamentoAteAnoAnterior),
            C::Real("ReceitaRecebidaAnoAtualVendaEntregaFutura",
                    &R::GetReceitaRecebidaAnoAtualVendaEntregaFutura,
                    &R::SetReceitaRecebidaAnoAtualVendaEntregaFutura),
            C::Texto("Pais", &R::GetPais, &R::SetPais),
        };
        return campos;
    }
};

using FabricaResultadoAR = FabricaItemAR<ResultadoARXML>;

// The result of one set as a single record of the store, on its set's slot.
template<bool Exterior> struct RegistroResultadoARXML
{
    using Item = ResultadoAR;
    using Fabrica = FabricaResultadoAR;
    static constexpr const char *Elemento = ResultadoARXML::Elemento;
    static constexpr const char *ErroRecuperando = Exterior
        ? "Repositório XML - Erro recuperando cache local de Apuração de Resultado Rural Exterior"
        : "Repositório XML - Erro recuperando cache local de Apuração de Resultado Rural Brasil";
    static constexpr const char *SalvarAntesDeRecuperar = Exterior
        ? "Repositório XML - Salvar Apuração de Resultado Rural Exterior antes de Recuperar "
          "Apuração de Resultado Rural Exterior"
        : "Repositório XML - Salvar Apuração de Resultado Rural Brasil antes de Recuperar "
          "Apuração de Resultado Rural Brasil";
    static constexpr const char *ErroSalvando = Exterior
        ? "Repositório XML - Erro salvando Apuração de Resultado Rural Exterior"
        : "Repositório XML - Erro salvando Apuração de Resultado Rural Brasil";

    static LocalXML Local()
    {
        // For Exterior true the place is ATIVIDADERURAL_EXTERIOR/ResultadoAR. Preencher appends
        // this child to a new set element under the same constant; with two different names the
        // record would miss the child already made.
        return FabricaAtividadeRural::Conjunto(Exterior).Dentro(ResultadoARXML::Elemento);
    }

    // What stays after a failed load still belongs to its set.
    static std::unique_ptr<ResultadoAR> Novo(const IdDeclaracao &)
    {
        auto resultado = std::make_unique<ResultadoAR>();
        // An item made here has not passed through FabricaItemAR, which takes Pais from the
        // enclosing element, so the template argument names the set instead.
        resultado->SetPais(AtividadeRural::Pais(Exterior));
        return resultado;
    }
};

} // namespace zirk
