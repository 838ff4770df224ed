/*
 * Fills the in-memory registries with their starting state and gathers them into the tuple that a
 * declaration's set is built from. The tuple is made while the members are being initialised,
 * before the constructor's body adds the months and the mock's answers.
 */
#include "common/model/CadastrosEmMemoria.h"

namespace zirk::teste {

namespace {
// The walk over a list of assets, as the repository hands it out.
template<class T>
std::shared_ptr<IIteratorGanhoCapital<T>> Colecao(const std::shared_ptr<ListaPossuidora<T>> &lista)
{
    // A new walk for each call, over the same shared list.
    return std::make_shared<ColecaoBemGanhoCapital<T>>(Visao(lista));
}
} // namespace

CadastrosEmMemoria::CadastrosEmMemoria()
{
    for (int mes = 1; mes <= 12; ++mes)
        repositorioReceitasAR->Adicionar(id, FamiliaReceitasDespesasAR::NovoNoIndice(mes));
    // The list is read when the call comes, so assets a test adds later are seen.
    ON_CALL(*repositorioGanhosCapital, RecuperarBensImoveis).WillByDefault([this](const IdDeclaracao &) {
        return Colecao(bensImoveis);
    });
    ON_CALL(*repositorioGanhosCapital, RecuperarBensMoveis).WillByDefault([this](const IdDeclaracao &) {
        return Colecao(bensMoveis);
    });
    ON_CALL(*repositorioGanhosCapital, RecuperarParticipacoes).WillByDefault([this](const IdDeclaracao &) {
        return Colecao(participacoes);
    });
}

// Runs as the initialiser of `conjunto`, so every registry named here must be declared before it.
CadastrosDeclaracao::Todos CadastrosEmMemoria::Emprestados()
{
    return std::make_tuple(
        Emprestado(declaracoes), Emprestado(resumos), tabelas.Compartilhado(), Emprestado(conjuges),
        Emprestado(procuradores), Emprestado(alimentandos), Emprestado(ganhosCapital),
        Emprestado(especificacoes), Emprestado(variacaoCambial), Emprestado(identificacaoAR),
        Emprestado(receitasAR), Emprestado(receitasExteriorAR), Emprestado(resultadoAR),
        Emprestado(rebanhoAR), Emprestado(bensAR), Emprestado(dividasAR), Emprestado(contribuintes),
        Emprestado(inventariantes), Emprestado(bens), Emprestado(eleicoes), Emprestado(dividas),
        Emprestado(rendPJ), Emprestado(rendaVariavel), Emprestado(planilha), Emprestado(rendImpostoPago),
        Emprestado(rendimentosPF), Emprestado(isentos), Emprestado(lucrosDividendos), Emprestado(exclusivos),
        Emprestado(dependentes), pagamentos);
}

} // namespace zirk::teste
