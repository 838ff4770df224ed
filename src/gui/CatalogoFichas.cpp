/*
 * Turns a sheet's class name into a live sheet through a map of creators, filled at construction
 * and changeable one class at a time. A request enters through Criar, which builds anew for the
 * classes listed as ordinary and otherwise looks first for a living instance; Fabricar does the
 * building and sets the title. Instances are held only weakly, so the callers decide how long a
 * sheet lives. One flag, owned by the catalogue and its creators together, is handed to the two
 * sheets of incomes from legal entities.
 */
#include "gui/CatalogoFichas.h"

#include "gui/sheets/assetsdebts/TfmBens.h"
#include "gui/sheets/assetsdebts/TfmDividas.h"
#include "gui/sheets/capitalgains/TfmBensImoveis.h"
#include "gui/sheets/capitalgains/TfmBensMoveis.h"
#include "gui/sheets/capitalgains/TfmBensParticipacoes.h"
#include "gui/sheets/deductions/TfmEleicoes.h"
#include "gui/sheets/deductions/TfmPagtos.h"
#include "gui/sheets/foreigncurrency/TfmVarCambialAlienacaoEspecie.h"
#include "gui/sheets/foreigncurrency/TfmVarCambialAlienacaoMoedaEstrangeira.h"
#include "gui/sheets/foreigncurrency/TfmVarCambialAlienacaoReais.h"
#include "gui/sheets/foreigncurrency/TfmVarCambialAmbasMoedas.h"
#include "gui/sheets/identification/TFMContribuinte.h"
#include "gui/sheets/identification/TFMDependentes.h"
#include "gui/sheets/identification/TfmConjuge.h"
#include "gui/sheets/identification/TfmInventariante.h"
#include "gui/sheets/incomes/TFMRendPJ.h"
#include "gui/sheets/incomes/TFMRendPjDependentes.h"
#include "gui/sheets/incomes/TfmImpPago.h"
#include "gui/sheets/incomes/TfmRendImpPago.h"
#include "gui/sheets/incomes/TfmRendImpPagoDependente.h"
#include "gui/sheets/incomes/TfmRendPF.h"
#include "gui/sheets/incomes/TfmRendPFDependente.h"
#include "gui/sheets/incomes/TfmRendimentoIsento.h"
#include "gui/sheets/incomes/TfmTribExcl.h"
#include "gui/sheets/rural/TFMReceitasDespesasExteriorAR.h"
#include "gui/sheets/rural/TfmBensAR.h"
#include "gui/sheets/rural/TfmDividasAR.h"
#include "gui/sheets/rural/TfmIdentificacaoAR.h"
#include "gui/sheets/rural/TfmRebanhoAR.h"
#include "gui/sheets/rural/TfmReceitasDespesasAR.h"
#include "gui/sheets/rural/TfmResultadoAR.h"
#include "gui/sheets/summaries/TfmResumoCalculo.h"
#include "gui/sheets/summaries/TfmResumoCompleta.h"
#include "gui/sheets/summaries/TfmResumoOutras.h"
#include "gui/sheets/summaries/TfmResumoSimples.h"
#include "gui/sheets/summaries/TfmTransportes.h"
#include "gui/sheets/variableincome/TFMRendaVariavel.h"
#include "gui/sheets/variableincome/TfmRendaVariavelPlanilha.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <string_view>

namespace zirk {

namespace {

// Classes made anew with every tree.
constexpr std::array<std::string_view, 5> ClassesOrdinarias
    = {"TFMRendPJ", "TFMRendPjDependentes", "TfmRendPF", "TfmRendPFDependente", "TfmRendaVariavelPlanilha"};

// Each sheet made gets its context and `partes`.
template<class Ficha, class... Partes> CatalogoFichas::Criador Criador(Partes... partes)
{
    // The parts are captured by copy and passed again at each call, so a shared pointer among them
    // leads every sheet of this creator to the same object and keeps that object alive as long as
    // the creator.
    return [partes...](const ContextoFicha &contexto) {
        return std::make_shared<Ficha>(contexto, partes...);
    };
}

// The sheets of this version, by class; every other class of the tree is a placeholder. The
// holder's and the dependants' incomes from legal entities share the answer about tax withheld
// without income.
std::map<std::string, CatalogoFichas::Criador>
FichasDoPrograma(const std::shared_ptr<bool> &impostoSemRendimentoConfirmado)
{
    // The keys are matched letter by letter with the names given to Criar, so the mixed prefixes
    // matter: "TFMRendPJ" is found, "TfmRendPJ" is not.
    return {{"TFMContribuinte", Criador<TFMContribuinte>()},
            {"TFMRendPJ", Criador<TFMRendPJ>(impostoSemRendimentoConfirmado)},
            {"TFMRendPjDependentes", Criador<TFMRendPjDependentes>(impostoSemRendimentoConfirmado)},
            {"TfmBens", Criador<TfmBens>()},
            {"TfmRendPF", Criador<TfmRendPF>()},
            {"TfmRendPFDependente", Criador<TfmRendPFDependente>()},
            {"TfmDividas", Criador<TfmDividas>()},
            {"TfmEleicoes", Criador<TfmEleicoes>()},
            {"TfmInventariante", Criador<TfmInventariante>()},
            {"TfmRebanhoAR", Criador<TfmRebanhoAR>()},
            {"TfmReceitasDespesasAR", Criador<TfmReceitasDespesasAR>()},
            {"TFMReceitasDespesasExteriorAR", Criador<TFMReceitasDespesasExteriorAR>()},
            {"TfmRendimentoIsento", Criador<TfmRendimentoIsento>()},
            {"TfmTribExcl", Criador<TfmTribExcl>()},
            {"TfmImpPago", Criador<TfmImpPago>()},
            {"TfmRendImpPago", Criador<TfmRendImpPago>()},
            {"TfmRendImpPagoDependente", Criador<TfmRendImpPagoDependente>()},
            {"TfmTransportes", Criador<TfmTransportes>()},
            {"TfmResumoCompleta", Criador<TfmResumoCompleta>()},
            {"TfmResumoCalculo", Criador<TfmResumoCalculo>()},
            {"TfmResumoOutras", Criador<TfmResumoOutras>()},
            {"TfmResumoSimples", Criador<TfmResumoSimples>()},
            {"TfmConjuge", Criador<TfmConjuge>()},
            {"TFMRendaVariavel", Criador<TFMRendaVariavel>()},
            {"TfmRendaVariavelPlanilha", Criador<TfmRendaVariavelPlanilha>()},
            {"TfmBensImoveis", Criador<TfmBensImoveis>()},
            {"TfmBensMoveis", Criador<TfmBensMoveis>()},
            {"TfmBensParticipacoes", Criador<TfmBensParticipacoes>()},
            {"TfmVarCambialAlienacaoReais", Criador<TfmVarCambialAlienacaoReais>()},
            {"TfmVarCambialAlienacaoMoedaEstrangeira", Criador<TfmVarCambialAlienacaoMoedaEstrangeira>()},
            {"TfmVarCambialAmbasMoedas", Criador<TfmVarCambialAmbasMoedas>()},
            {"TfmVarCambialAlienacaoEspecie", Criador<TfmVarCambialAlienacaoEspecie>()},
            {"TfmIdentificacaoAR", Criador<TfmIdentificacaoAR>()},
            {"TfmResultadoAR", Criador<TfmResultadoAR>()},
            {"TfmBensAR", Criador<TfmBensAR>()},
            {"TfmDividasAR", Criador<TfmDividasAR>()},
            {"TFMDependentes", Criador<TFMDependentes>()},
            {"TfmPagtos", Criador<TfmPagtos>()}};
}

// Compares by content, so a std::string can be sought among the string_view entries.
bool Contem(const auto &lista, const std::string &classe)
{
    return std::find(lista.begin(), lista.end(), classe) != lista.end();
}

} // namespace

// The creators copy the flag's pointer here, so m_impostoSemRendimentoConfirmado must stay
// declared before m_criadores: members are initialised in declaration order, whatever the order
// written here.
CatalogoFichas::CatalogoFichas()
    : m_criadores(FichasDoPrograma(m_impostoSemRendimentoConfirmado))
{
}

// Affects only sheets built later: a single-instance sheet that is still alive goes on being
// returned by Criar until its last holder lets it go.
void CatalogoFichas::Registrar(const std::string &classe, Criador criador)
{
    if (criador) {
        m_criadores[classe] = std::move(criador);
        return;
    }
    // Back to the program's own sheet, or to the placeholder.
    auto doPrograma = FichasDoPrograma(m_impostoSemRendimentoConfirmado);
    // The table was rebuilt around the same flag, so a restored income sheet still shares its
    // answer with the other one.
    if (auto propria = doPrograma.find(classe); propria != doPrograma.end())
        m_criadores[classe] = propria->second;
    else
        m_criadores.erase(classe);
}

// Decided by exclusion: a name absent from ClassesOrdinarias, even an unknown one, counts as
// single-instance. "TfmRendPF" gives false, "TfmBens" gives true.
bool CatalogoFichas::InstanciaUnica(const std::string &classe)
{
    return !Contem(ClassesOrdinarias, classe);
}

// Tells whether a creator exists, not whether a sheet has been made.
bool CatalogoFichas::Registrada(const std::string &classe) const
{
    return m_criadores.contains(classe);
}

std::shared_ptr<TFrameGenerico> CatalogoFichas::Criar(const std::string &classe, const std::string &titulo,
                                                      const ContextoFicha &contexto)
{
    // Ordinary classes bypass m_instancias, so two requests for "TfmRendPF" give two independent
    // sheets, each with its own title and context.
    if (!InstanciaUnica(classe))
        return Fabricar(classe, titulo, contexto);
    // The first request for a class inserts an empty weak pointer, whose lock() gives null just as
    // an expired one does. The reference stays valid while the sheet is built, because inserting
    // into a std::map does not move its other entries.
    std::weak_ptr<TFrameGenerico> &instancia = m_instancias[classe];
    if (auto viva = instancia.lock())
        return viva;
    // If the build throws, the entry stays empty or expired and the next request simply tries
    // again.
    auto nova = Fabricar(classe, titulo, contexto);
    // Storing a shared pointer here instead would keep the sheet alive as long as the catalogue.
    instancia = nova;
    return nova;
}

std::shared_ptr<TFrameGenerico> CatalogoFichas::Fabricar(const std::string &classe, const std::string &titulo,
                                                         const ContextoFicha &contexto) const
{
    auto criador = m_criadores.find(classe);
    // Every node of the trees names a sheet the program has: a missing one is a fault of the build.
    if (criador == m_criadores.end())
        throw std::logic_error("Ficha não registrada: " + classe);
    // A registered creator must return a sheet, never null, since the result is used at once.
    auto ficha = criador->second(contexto);
    // The title is set after construction, so a sheet cannot rely on it in its constructor.
    ficha->SetNomeFicha(titulo);
    return ficha;
}

} // namespace zirk
