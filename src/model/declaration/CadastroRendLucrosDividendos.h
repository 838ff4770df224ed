#pragma once

#include "model/declaration/FamiliaRendLucrosDividendos.h"
#include "model/declaration/RendImpostoPago.h"
#include "model/declaration/RendIsentosNaoTributaveis.h"
#include "model/kit/CadastroListasPorChave.h"
#include "model/kit/NaDeclaracao.h"

namespace zirk {

class CadastroRendLucrosDividendos : public CadastroListasPorChave<FamiliaRendLucrosDividendos, std::string>
{
public:
    using CadastroListasPorChave::CadastroListasPorChave;

    // Checks every line in list order, numbered from 1: on the exempt-income sheet for the complete
    // model (`isento`), on the other-income sheets for the simplified one.
    void Validar(const IdDeclaracao &id, ListaPendencias &pendencias, bool isento)
    {
        ValidarCadaItem(*Recuperar(id, FamiliaRendLucrosDividendos::Lista), pendencias, isento);
    }
};

// The lines of profits and dividends are checked in both models, among the incomes: on the exempt-income
// sheet of the complete model, on the holder's other incomes of the simplified one.
template<> struct NaDeclaracao<CadastroRendLucrosDividendos>
{
    static constexpr Modelos Verificada = Modelos::Qualquer;
    static constexpr EtapaVerificacao Etapa = EtapaVerificacao::Rendimentos;
    static void Verificar(CadastroRendLucrosDividendos &cadastro, const VerificacaoDaParte &v)
    {
        const bool isento = v.modelo != Modelo::Simplificada;
        v.NaFicha(isento ? RendIsentosNaoTributaveis::Ficha : RendImpostoPago::FichaTitular,
                  [&] { cadastro.Validar(v.id, v.pendencias, isento); });
    }
};

} // namespace zirk
