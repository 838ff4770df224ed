/*
 * Gives access to the herds of one set at a time, as a list or by species, and adds up each column
 * of their movement. The inheritance is protected, so callers reach only what is re-exported or
 * redefined here and cannot choose an ordering. Lookups go through this class's own Recuperar,
 * while the totals hand a getter to the inherited Somar.
 */
#pragma once

#include "model/kit/NaDeclaracao.h"
#include "model/rural/CadastroConjuntosAR.h"
#include "model/rural/FamiliaRebanhoAR.h"

namespace zirk {

// The five herds of each set, with the totals of the movement.
class CadastroRebanhoAR : protected CadastroConjuntosAR<FamiliaRebanhoAR>
{
public:
    using CadastroConjuntosAR::CadastroConjuntosAR;
    using CadastroConjuntosAR::Salvar;
    using CadastroConjuntosAR::Validar;

    std::shared_ptr<IIteratorRebanhoAR> Recuperar(const IdDeclaracao &id, bool exterior)
    {
        // The qualifier is needed: the two-argument Recuperar hides the inherited one, and an
        // unqualified call with three arguments would not compile.
        return CadastroConjuntosAR::Recuperar(id, exterior, OrdemEntrada);
    }
    // The herd of the species `especie`; nullptr when the set has none.
    RebanhoAR *BuscarPorChave(const IdDeclaracao &id, bool exterior, int especie)
    {
        return Recuperar(id, exterior)->BuscarPorCodigo(especie);
    }

    double CalcularTotalEstoqueInicial(const IdDeclaracao &id, bool exterior)
    {
        // The totals differ only in the getter passed; each covers the one set chosen by
        // `exterior`.
        return Somar(id, exterior, &RebanhoAR::GetEstoqueInicial);
    }
    double CalcularTotalAquisicoes(const IdDeclaracao &id, bool exterior)
    {
        return Somar(id, exterior, &RebanhoAR::GetAquisicoes);
    }
    double CalcularTotalNascidos(const IdDeclaracao &id, bool exterior)
    {
        return Somar(id, exterior, &RebanhoAR::GetNascidos);
    }
    double CalcularTotalConsumosPerdas(const IdDeclaracao &id, bool exterior)
    {
        return Somar(id, exterior, &RebanhoAR::GetConsumosPerdas);
    }
    double CalcularTotalVendas(const IdDeclaracao &id, bool exterior)
    {
        return Somar(id, exterior, &RebanhoAR::GetVendas);
    }
};

// The herds of both sets.
template<>
struct NaDeclaracao<CadastroRebanhoAR>
    : VerificadaNaFicha<Modelos::Qualquer, EtapaVerificacao::AtividadeRural, RebanhoAR::Ficha>
{
};

} // namespace zirk
