#include "gui/mainwindow/CatalogoFichas.h"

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
#include <stdexcept>

namespace zirk {

namespace {

// Classes made anew with every tree.
constexpr std::array ClassesOrdinarias
    = {ClasseFicha::TFMRendPJ, ClasseFicha::TFMRendPjDependentes, ClasseFicha::TfmRendPF,
       ClasseFicha::TfmRendPFDependente, ClasseFicha::TfmRendaVariavelPlanilha};

} // namespace

void CatalogoFichas::Registrar(ClasseFicha classe, Criador criador)
{
    if (criador)
        m_substitutas[classe] = std::move(criador);
    else
        m_substitutas.erase(classe);
}

bool CatalogoFichas::InstanciaUnica(ClasseFicha classe)
{
    return std::find(ClassesOrdinarias.begin(), ClassesOrdinarias.end(), classe) == ClassesOrdinarias.end();
}

std::shared_ptr<TFrameGenerico> CatalogoFichas::Criar(ClasseFicha classe, const std::string &titulo,
                                                      const ContextoFicha &contexto)
{
    if (!InstanciaUnica(classe))
        return Fabricar(classe, titulo, contexto);
    std::weak_ptr<TFrameGenerico> &instancia = m_instancias[classe];
    if (auto viva = instancia.lock())
        return viva;
    auto nova = Fabricar(classe, titulo, contexto);
    instancia = nova;
    return nova;
}

std::shared_ptr<TFrameGenerico> CatalogoFichas::Fabricar(ClasseFicha classe, const std::string &titulo,
                                                         const ContextoFicha &contexto) const
{
    auto substituta = m_substitutas.find(classe);
    auto ficha = substituta != m_substitutas.end() ? substituta->second(contexto)
                                                   : FichaDoPrograma(classe, contexto);
    ficha->SetNomeFicha(titulo);
    return ficha;
}

// Every class has its case: a class added to ClasseFicha without one does not build. The holder's and
// the dependants' incomes from legal entities share the answer about tax withheld without income.
std::shared_ptr<TFrameGenerico> CatalogoFichas::FichaDoPrograma(ClasseFicha classe,
                                                                const ContextoFicha &contexto) const
{
    switch (classe) {
    case ClasseFicha::TFMContribuinte:
        return std::make_shared<TFMContribuinte>(contexto);
    case ClasseFicha::TFMRendPJ:
        return std::make_shared<TFMRendPJ>(contexto, m_impostoSemRendimentoConfirmado);
    case ClasseFicha::TFMRendPjDependentes:
        return std::make_shared<TFMRendPjDependentes>(contexto, m_impostoSemRendimentoConfirmado);
    case ClasseFicha::TfmBens:
        return std::make_shared<TfmBens>(contexto);
    case ClasseFicha::TfmRendPF:
        return std::make_shared<TfmRendPF>(contexto);
    case ClasseFicha::TfmRendPFDependente:
        return std::make_shared<TfmRendPFDependente>(contexto);
    case ClasseFicha::TfmDividas:
        return std::make_shared<TfmDividas>(contexto);
    case ClasseFicha::TfmEleicoes:
        return std::make_shared<TfmEleicoes>(contexto);
    case ClasseFicha::TfmInventariante:
        return std::make_shared<TfmInventariante>(contexto);
    case ClasseFicha::TfmRebanhoAR:
        return std::make_shared<TfmRebanhoAR>(contexto);
    case ClasseFicha::TfmReceitasDespesasAR:
        return std::make_shared<TfmReceitasDespesasAR>(contexto);
    case ClasseFicha::TFMReceitasDespesasExteriorAR:
        return std::make_shared<TFMReceitasDespesasExteriorAR>(contexto);
    case ClasseFicha::TfmRendimentoIsento:
        return std::make_shared<TfmRendimentoIsento>(contexto);
    case ClasseFicha::TfmTribExcl:
        return std::make_shared<TfmTribExcl>(contexto);
    case ClasseFicha::TfmImpPago:
        return std::make_shared<TfmImpPago>(contexto);
    case ClasseFicha::TfmRendImpPago:
        return std::make_shared<TfmRendImpPago>(contexto);
    case ClasseFicha::TfmRendImpPagoDependente:
        return std::make_shared<TfmRendImpPagoDependente>(contexto);
    case ClasseFicha::TfmTransportes:
        return std::make_shared<TfmTransportes>(contexto);
    case ClasseFicha::TfmResumoCompleta:
        return std::make_shared<TfmResumoCompleta>(contexto);
    case ClasseFicha::TfmResumoCalculo:
        return std::make_shared<TfmResumoCalculo>(contexto);
    case ClasseFicha::TfmResumoOutras:
        return std::make_shared<TfmResumoOutras>(contexto);
    case ClasseFicha::TfmResumoSimples:
        return std::make_shared<TfmResumoSimples>(contexto);
    case ClasseFicha::TfmConjuge:
        return std::make_shared<TfmConjuge>(contexto);
    case ClasseFicha::TFMRendaVariavel:
        return std::make_shared<TFMRendaVariavel>(contexto);
    case ClasseFicha::TfmRendaVariavelPlanilha:
        return std::make_shared<TfmRendaVariavelPlanilha>(contexto);
    case ClasseFicha::TfmBensImoveis:
        return std::make_shared<TfmBensImoveis>(contexto);
    case ClasseFicha::TfmBensMoveis:
        return std::make_shared<TfmBensMoveis>(contexto);
    case ClasseFicha::TfmBensParticipacoes:
        return std::make_shared<TfmBensParticipacoes>(contexto);
    case ClasseFicha::TfmVarCambialAlienacaoReais:
        return std::make_shared<TfmVarCambialAlienacaoReais>(contexto);
    case ClasseFicha::TfmVarCambialAlienacaoMoedaEstrangeira:
        return std::make_shared<TfmVarCambialAlienacaoMoedaEstrangeira>(contexto);
    case ClasseFicha::TfmVarCambialAmbasMoedas:
        return std::make_shared<TfmVarCambialAmbasMoedas>(contexto);
    case ClasseFicha::TfmVarCambialAlienacaoEspecie:
        return std::make_shared<TfmVarCambialAlienacaoEspecie>(contexto);
    case ClasseFicha::TfmIdentificacaoAR:
        return std::make_shared<TfmIdentificacaoAR>(contexto);
    case ClasseFicha::TfmResultadoAR:
        return std::make_shared<TfmResultadoAR>(contexto);
    case ClasseFicha::TfmBensAR:
        return std::make_shared<TfmBensAR>(contexto);
    case ClasseFicha::TfmDividasAR:
        return std::make_shared<TfmDividasAR>(contexto);
    case ClasseFicha::TFMDependentes:
        return std::make_shared<TFMDependentes>(contexto);
    case ClasseFicha::TfmPagtos:
        return std::make_shared<TfmPagtos>(contexto);
    }
    throw std::logic_error("Ficha desconhecida");
}

} // namespace zirk
