#pragma once

namespace zirk {

// The sheets of the tree, one value for each sheet class and named as it: the tree says which sheet
// each node shows by one of these and the catalogue makes that class for it, so that a node that
// names no sheet the program has does not build.
enum class ClasseFicha {
    TFMContribuinte,
    TFMRendPJ,
    TFMRendPjDependentes,
    TfmBens,
    TfmRendPF,
    TfmRendPFDependente,
    TfmDividas,
    TfmEleicoes,
    TfmInventariante,
    TfmRebanhoAR,
    TfmReceitasDespesasAR,
    TFMReceitasDespesasExteriorAR,
    TfmRendimentoIsento,
    TfmTribExcl,
    TfmImpPago,
    TfmRendImpPago,
    TfmRendImpPagoDependente,
    TfmTransportes,
    TfmResumoCompleta,
    TfmResumoCalculo,
    TfmResumoOutras,
    TfmResumoSimples,
    TfmConjuge,
    TFMRendaVariavel,
    TfmRendaVariavelPlanilha,
    TfmBensImoveis,
    TfmBensMoveis,
    TfmBensParticipacoes,
    TfmVarCambialAlienacaoReais,
    TfmVarCambialAlienacaoMoedaEstrangeira,
    TfmVarCambialAmbasMoedas,
    TfmVarCambialAlienacaoEspecie,
    TfmIdentificacaoAR,
    TfmResultadoAR,
    TfmBensAR,
    TfmDividasAR,
    TFMDependentes,
    TfmPagtos,
};

} // namespace zirk
