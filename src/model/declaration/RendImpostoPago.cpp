/*
 * Checks the totals typed for the simplified model and appends their issues to one shared list
 * through two collectors, one for each sheet. The amounts are checked for a negative sign first;
 * the demonstratives are read only afterwards, when a tax under Lei nº 11.033/2004 is positive.
 * The test of origin is static and keeps no state, so it needs no object of this class.
 */
#include "model/declaration/RendImpostoPago.h"

#include "model/common/ColetorPendencias.h"
#include "model/common/TClasseStr.h"
#include "model/declaration/IDemonstrativosLei11033.h"

namespace zirk {

namespace {

const char *const CampoTotalPF = "Total dos Rendimentos Tributáveis Recebidos de Pessoa Física/Exterior";
const char *const CampoLei11033 = "Imposto de renda na fonte (Lei nº 11.033/2004)";

} // namespace

void RendImpostoPago::Validar(const IdDeclaracao &id, ListaPendencias &pendencias,
                              IDemonstrativosLei11033 *demonstrativos) const
{
    ColetorPendencias titular(pendencias, FichaTitular, 0);
    ColetorPendencias dependentes(pendencias, FichaDependentes, 0);
    // The setters keep the values as typed, so the cut to cents has to happen here, before the
    // sign is tested.
    auto verificar = [](ColetorPendencias &ficha, const char *campo, double valor) {
        ficha.VerificarValorNaoNegativo(campo, TClasseStr::TruncarDuasCasas(valor));
    };
    verificar(titular, CampoTotalPF, m_rendTribPFImpPago);
    verificar(titular, CampoTotalPF, m_impComplementarPFImpPago);
    verificar(titular, CampoTotalPF, m_rendTribIsenNTribPFImpPago);
    verificar(titular, CampoTotalPF, m_lucrosDividendos);
    // Typed on the holder's sheet, so its issue names that sheet.
    verificar(titular, CampoTotalPF, m_rendTribExclPFImpPago);
    verificar(dependentes, "13o. salário recebido por dependentes", m_rendTribExcl13Dependentes);
    verificar(titular, "13o. salário recebido pelo Titular", m_rendTribExcl13Titular);

    // Leaving here lets a caller pass null demonstratives as long as neither tax is positive.
    if (m_impRendFonteTit <= 0 && m_impRendFonteDep <= 0)
        return;
    if (!SemOrigemLei11033(id, demonstrativos))
        return;
    const char *mensagem = "Imposto de renda na fonte (Lei nº 11.033/2004) com valor indevido";
    // One answer about the origin serves both sheets, but only a sheet with tax gets the error: 0
    // for the holder and 50.00 for the dependants gives one issue, on the dependants' sheet.
    if (m_impRendFonteTit > 0)
        titular.Adicionar(true, CampoLei11033, mensagem);
    if (m_impRendFonteDep > 0)
        dependentes.Adicionar(true, CampoLei11033, mensagem);
}

bool RendImpostoPago::SemOrigemLei11033(const IdDeclaracao &id, IDemonstrativosLei11033 *demonstrativos)
{
    // Null raises an exception; read as "no origin" it would refuse a tax that may well have one.
    if (!demonstrativos)
        throw Exception("Demais rendimentos sem os demonstrativos do imposto da Lei nº 11.033/2004.");
    // A single company share is origin enough, so the months are not fetched.
    if (demonstrativos->RecuperarParticipacoes(id)->Quantidade() > 0)
        return false;
    auto meses = demonstrativos->RecuperarRendaVariavel(id);
    // A month that is not found is skipped. The two markets are tested apart, so 100 in common and
    // -100 in day-trade do not cancel out and still count as an origin.
    for (int mes = 1; mes <= 12; ++mes) {
        const RendaVariavel *rendaVariavel = meses->BuscarPorMes(mes);
        // A month whose gains and losses add up to exactly 0 counts as empty.
        if (rendaVariavel
            && (rendaVariavel->GetGCComuns().CalcularTotal() != 0
                || rendaVariavel->GetGCDayTrade().CalcularTotal() != 0))
            return false;
    }
    return true;
}

} // namespace zirk
