/*
 * Ties five flat model records to their form in the XML document. Each descriptor takes the model
 * type and the keep-blank flag from a common base and adds an element name and a table of fields.
 * FabricaPorCampos is then instantiated on the descriptor for a single record and FabricaColecao
 * for a list of them, so the aliases at the end are the names other code uses.
 */
#pragma once

#include "model/capitalgains/CalculoPrazoGanhoCapital.h"
#include "model/capitalgains/CustoAquisicaoParticipacaoSocietaria.h"
#include "model/capitalgains/PlanilhaApuracaoCusto.h"
#include "model/capitalgains/ReducaoImovelGanhoCapital.h"
#include "model/capitalgains/ReformaImovelGanhoCapital.h"
#include "store/kit/FabricaColecao.h"

namespace zirk {

// The flat records nested in the assets of the capital-gains document. Each is written whatever it
// holds: a list of these records never leaves one out.
template<class T> struct RegistroGanhoCapitalXML
{
    using Item = T;
    // Rows can count by their place as well as by their content. If blank ones were dropped, a
    // year with only March filled in would be stored as one row instead of twelve.
    static constexpr bool SemBranco = true;
};

// One monthly row; the asset writers always give the list its twelve rows, months 1 to 12.
struct CalculoPrazoGanhoCapitalXML : RegistroGanhoCapitalXML<CalculoPrazoGanhoCapital>
{
    // The element name belongs to the stored format: saved documents carry it, so it must stay as
    // it is even if the C++ type is renamed.
    static constexpr const char *Elemento = "CPGC";
    // Gives a reference, so the table behind it needs static storage; a list local to the function
    // would dangle.
    static const CamposXML<Item> &Campos();
};

struct ReformaImovelGanhoCapitalXML : RegistroGanhoCapitalXML<ReformaImovelGanhoCapital>
{
    static constexpr const char *Elemento = "Reforma";
    static const CamposXML<Item> &Campos();
};

struct ReducaoImovelGanhoCapitalXML : RegistroGanhoCapitalXML<ReducaoImovelGanhoCapital>
{
    static constexpr const char *Elemento = "Reducao";
    static const CamposXML<Item> &Campos();
};

struct PlanilhaApuracaoCustoXML : RegistroGanhoCapitalXML<PlanilhaApuracaoCusto>
{
    static constexpr const char *Elemento = "PAC";
    static const CamposXML<Item> &Campos();
};

struct CustoAquisicaoParticipacaoSocietariaXML : RegistroGanhoCapitalXML<CustoAquisicaoParticipacaoSocietaria>
{
    static constexpr const char *Elemento = "CAPS";
    static const CamposXML<Item> &Campos();
};

using FabricaCalculoPrazoGanhoCapital = FabricaPorCampos<CalculoPrazoGanhoCapitalXML>;
using FabricaReformaImovelGanhoCapital = FabricaPorCampos<ReformaImovelGanhoCapitalXML>;
using FabricaReducaoImovelGanhoCapital = FabricaPorCampos<ReducaoImovelGanhoCapitalXML>;
using FabricaPlanilhaApuracaoCusto = FabricaPorCampos<PlanilhaApuracaoCustoXML>;
using FabricaCustoAquisicaoParticipacaoSocietaria = FabricaPorCampos<CustoAquisicaoParticipacaoSocietariaXML>;

using FabricaColecaoCalculoPrazoGanhoCapital = FabricaColecao<CalculoPrazoGanhoCapitalXML>;
using FabricaColecaoReformaImovelGanhoCapital = FabricaColecao<ReformaImovelGanhoCapitalXML>;
using FabricaColecaoReducaoImovelGanhoCapital = FabricaColecao<ReducaoImovelGanhoCapitalXML>;
using FabricaColecaoPlanilhaApuracaoCustoGanhoCapital = FabricaColecao<PlanilhaApuracaoCustoXML>;
using FabricaColecaoCustoAquisicaoGanhoCapital = FabricaColecao<CustoAquisicaoParticipacaoSocietariaXML>;

} // namespace zirk
