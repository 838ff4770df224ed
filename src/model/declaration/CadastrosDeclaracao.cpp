/*
 * Gives callers that know the set only by name a way to reach one registry in it. A single
 * template forwards to Obter, and the explicit instantiations after it emit one compiled function
 * for each registry type, which other sources find at link time. The registries can stay
 * forward-declared here, because only their shared pointers are dereferenced.
 */
#include "model/declaration/CadastrosDeclaracao.h"

#include "model/declaration/CadastroDoConjunto.h"

namespace zirk {

// The set is const but the registry returned is not, so callers can change it. They borrow it: the
// set drops its pointers when destroyed, and the reference must not be relied on past that.
template<class C> C &CadastroDoConjunto(const CadastrosDeclaracao &conjunto)
{
    return conjunto.Obter<C>();
}

// One line a registry of `Todos`, in its order: the only body of each, which every caller links to.
template CadastroDeclaracoes &CadastroDoConjunto(const CadastrosDeclaracao &);
// The type in angle brackets is left out because the compiler deduces C from the return type.
template ControladorResumos &CadastroDoConjunto(const CadastrosDeclaracao &);
template CadastroTabelas &CadastroDoConjunto(const CadastrosDeclaracao &);
template CadastroConjuges &CadastroDoConjunto(const CadastrosDeclaracao &);
template CadastroProcuradores &CadastroDoConjunto(const CadastrosDeclaracao &);
template CadastroAlimentandos &CadastroDoConjunto(const CadastrosDeclaracao &);
template CadastroGanhosCapital &CadastroDoConjunto(const CadastrosDeclaracao &);
template CadastroRendEspecificacoes &CadastroDoConjunto(const CadastrosDeclaracao &);
template CadastroVariacaoCambial &CadastroDoConjunto(const CadastrosDeclaracao &);
template CadastroIdentificacaoAR &CadastroDoConjunto(const CadastrosDeclaracao &);
template CadastroReceitasDespesasAR &CadastroDoConjunto(const CadastrosDeclaracao &);
template CadastroReceitasDespesasExteriorAR &CadastroDoConjunto(const CadastrosDeclaracao &);
template CadastroResultadoAR &CadastroDoConjunto(const CadastrosDeclaracao &);
template CadastroRebanhoAR &CadastroDoConjunto(const CadastrosDeclaracao &);
template CadastroBensAR &CadastroDoConjunto(const CadastrosDeclaracao &);
template CadastroDividasAR &CadastroDoConjunto(const CadastrosDeclaracao &);
template CadastroContribuintes &CadastroDoConjunto(const CadastrosDeclaracao &);
template CadastroInventariantes &CadastroDoConjunto(const CadastrosDeclaracao &);
template CadastroBens &CadastroDoConjunto(const CadastrosDeclaracao &);
template CadastroEleicoes &CadastroDoConjunto(const CadastrosDeclaracao &);
template CadastroDividas &CadastroDoConjunto(const CadastrosDeclaracao &);
// This line, for example, serves CadastroDoConjunto<CadastroRendPJ>(conjunto), which returns the
// object behind the set's shared_ptr<CadastroRendPJ>.
template CadastroRendPJ &CadastroDoConjunto(const CadastrosDeclaracao &);
template CadastroRendaVariavel &CadastroDoConjunto(const CadastrosDeclaracao &);
template CadastroRendaVariavelPlanilha &CadastroDoConjunto(const CadastrosDeclaracao &);
template CadastroRendImpostoPago &CadastroDoConjunto(const CadastrosDeclaracao &);
template CadastroRendimentosPFExterior &CadastroDoConjunto(const CadastrosDeclaracao &);
template CadastroRendIsentosNaoTributaveis &CadastroDoConjunto(const CadastrosDeclaracao &);
template CadastroRendLucrosDividendos &CadastroDoConjunto(const CadastrosDeclaracao &);
template CadastroRendTribExclusiva &CadastroDoConjunto(const CadastrosDeclaracao &);
template CadastroDependentes &CadastroDoConjunto(const CadastrosDeclaracao &);
template CadastroPagamentos &CadastroDoConjunto(const CadastrosDeclaracao &);

} // namespace zirk
