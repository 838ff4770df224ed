#include "printing/declaration/ParteDaDeclaracao.h"

#include "printing/declaration/SecoesDaDeclaracao.h"

#include <algorithm>

namespace zirk {

using relatorio::Secao;

namespace {

using Secoes = std::vector<Secao>;
using Grupo = ParteDaDeclaracao::Grupo;
using S = const SecoesDaDeclaracao &;

Secoes Uma(Secao secao)
{
    Secoes secoes;
    secoes.push_back(std::move(secao));
    return secoes;
}

// The spouse's part is chosen by either of its flags: it prints in whichever layout its data call for.
const std::vector<ParteDaDeclaracao::Bandeira> BandeirasDoConjuge {
    {&SrVisible::GetConjugeComp, &SrVisible::SetConjugeComp},
    {&SrVisible::GetConjugeSimp, &SrVisible::SetConjugeSimp},
};

} // namespace

bool ParteDaDeclaracao::Escolhida(const SrVisible &selecao) const
{
    return std::any_of(bandeiras.begin(), bandeiras.end(),
                       [&selecao](const Bandeira &bandeira) { return (selecao.*bandeira.ler)(); });
}

void ParteDaDeclaracao::Deixar(SrVisible &selecao) const
{
    for (const Bandeira &bandeira : bandeiras)
        (selecao.*bandeira.gravar)(false);
}

const std::vector<ParteDaDeclaracao> &ParteDaDeclaracao::Partes(bool completa)
{
    using V = SrVisible;
    constexpr Grupo Q = Grupo::Quadros;
    // clang-format off
    static const std::vector<ParteDaDeclaracao> doModeloCompleto {
        {"cbIdentificacao", "Identificação do contribuinte", Q,
         {{&V::GetIdentificacao, &V::SetIdentificacao}},
         [](S s) { return Uma(s.Identificacao()); }},
        {"cbJuridica", "Rend. receb. de pes. jurídicas pelo titular", Q,
         {{&V::GetRendJuridica, &V::SetRendJuridica}},
         [](S s) { return Uma(s.RendJuridica(false, false)); }},
        {"cbJuridicaDep", "Rend. receb. de pes. jur. pelos dependentes", Q,
         {{&V::GetRendJuridicaDep, &V::SetRendJuridicaDep}},
         [](S s) { return Uma(s.RendJuridica(true, false)); }},
        {"cbFisica", "Rend. receb. de pes. físicas pelo titular", Q,
         {{&V::GetRendFisica, &V::SetRendFisica}},
         [](S s) { return Uma(s.Rendimentos().RendFisica(false)); }},
        {"cbFisicaDep", "Rend. receb. de pes. fís. pelos dependentes ", Q,
         {{&V::GetRendFisicaDep, &V::SetRendFisicaDep}},
         [](S s) { return Uma(s.Rendimentos().RendFisica(true)); }},
        {"cbIsentos", "Rendimentos isentos e não-tributáveis", Q,
         {{&V::GetIsentos, &V::SetIsentos}},
         [](S s) { return Uma(s.Rendimentos().Isentos()); }},
        {"cbExclusiva", "Rend. sujeitos à tribut. exclusiva/definitiva", Q,
         {{&V::GetExclusiva, &V::SetExclusiva}},
         [](S s) { return Uma(s.Rendimentos().Exclusiva()); }},
        {"cbImpostoPago", "Imposto pago", Q,
         {{&V::GetImpostoPago, &V::SetImpostoPago}},
         [](S s) { return Uma(s.ImpostoPago()); }},
        {"cbDependentes", "Dependentes", Q,
         {{&V::GetDependentes, &V::SetDependentes}},
         [](S s) { return Uma(s.Listas().Dependentes(true)); }},
        {"cbPagamentos", "Pagamentos e doações efetuados", Q,
         {{&V::GetPagamentos, &V::SetPagamentos}},
         [](S s) { return Uma(s.Listas().Pagamentos()); }},
        {"cbBens", "Declaração de bens e direitos", Q,
         {{&V::GetBens, &V::SetBens}},
         [](S s) { return Uma(s.Listas().Bens()); }},
        {"cbDividas", "Dívidas e ônus reais", Q,
         {{&V::GetDividas, &V::SetDividas}},
         [](S s) { return Uma(s.Listas().Dividas()); }},
        {"cbDoacoesCampanha", "Doações a Partidos, Comitês Fin. e Candidatos", Q,
         {{&V::GetDoacoesCampanha, &V::SetDoacoesCampanha}},
         [](S s) { return Uma(s.Listas().DoacoesCampanha()); }},
        {"cbConjuge", "Informações do cônjuge", Q,
         BandeirasDoConjuge,
         [](S s) { return s.Conjuge(); }},
        {"cbEspolioSaida", "Espólio", Q,
         {{&V::GetEspolio, &V::SetEspolio}},
         [](S s) { return Uma(s.Listas().Inventariante()); }},
        {"cbResumo", "RESUMO", Grupo::Resumo,
         {{&V::GetResumo, &V::SetResumo}},
         [](S s) { return Uma(s.Resumos().ResumoCompleta()); }},
    };
    static const std::vector<ParteDaDeclaracao> doModeloSimplificado {
        {"cbIdentificacaoSimpl", "Identificação do contribuinte", Q,
         {{&V::GetIdentificacao, &V::SetIdentificacao}},
         [](S s) { return Uma(s.Identificacao()); }},
        {"cbJuridicaSimpl", "Rend. receb. de pes. jurídicas pelo titular", Q,
         {{&V::GetRendJuridicaSimpl, &V::SetRendJuridicaSimpl}},
         [](S s) { return Uma(s.RendJuridica(false, true)); }},
        {"cbJuridicaDepSimpl", "Rend. receb. de pes. jur. pelos dependentes", Q,
         {{&V::GetRendJuridicaDepSimpl, &V::SetRendJuridicaDepSimpl}},
         [](S s) { return Uma(s.RendJuridica(true, true)); }},
        {"cbDemaisRendTitSimpl", "Demais rendim. e imposto pago do titular", Q,
         {{&V::GetDemaisRendTitSimpl, &V::SetDemaisRendTitSimpl}},
         [](S s) { return Uma(s.Resumos().RendImpostoPago(false)); }},
        {"cbDemaisRendDepSimpl", "Demais rend. e imp. pago dos dependentes", Q,
         {{&V::GetDemaisRendDepSimpl, &V::SetDemaisRendDepSimpl}},
         [](S s) { return Uma(s.Resumos().RendImpostoPago(true)); }},
        {"cbTransportesSimpl", "Transportes", Q,
         {{&V::GetTransportesSimpl, &V::SetTransportesSimpl}},
         [](S s) { return Uma(s.Resumos().Transportes()); }},
        {"cbBensSimpl", "Declaração de bens e direitos", Q,
         {{&V::GetBens, &V::SetBens}},
         [](S s) { return Uma(s.Listas().Bens()); }},
        {"cbDividasSimpl", "Dívidas e ônus reais", Q,
         {{&V::GetDividas, &V::SetDividas}},
         [](S s) { return Uma(s.Listas().Dividas()); }},
        {"cbDoacoesCampanhaSimpl", "Doações a Partidos, Comitês Fin. e Candidatos", Q,
         {{&V::GetDoacoesCampanha, &V::SetDoacoesCampanha}},
         [](S s) { return Uma(s.Listas().DoacoesCampanha()); }},
        {"cbConjugeSimpl", "Informações do cônjuge", Q,
         BandeirasDoConjuge,
         [](S s) { return s.Conjuge(); }},
        {"cbEspolioSimpl", "Espólio", Q,
         {{&V::GetEspolio, &V::SetEspolio}},
         [](S s) { return Uma(s.Listas().Inventariante()); }},
        {"cbResumo", "RESUMO", Grupo::Resumo,
         {{&V::GetResumoSimpl, &V::SetResumoSimpl}},
         [](S s) { return Uma(s.Resumos().ResumoSimplificada()); }},
    };
    // clang-format on
    return completa ? doModeloCompleto : doModeloSimplificado;
}

} // namespace zirk
