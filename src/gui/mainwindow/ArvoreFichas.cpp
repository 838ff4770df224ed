/*
 * Lays out the declaration's sheets as one flat list of nodes in tree order, where hierarchy is
 * carried only by each node's depth. Nos starts with an empty list and passes it through three
 * appenders for the declaration, the supporting statements and the summary, so the order of the
 * calls is the order of the tree. No sheet is made here: a sheet node carries its class, its title
 * and a function pointer by which the sheet can be made later. The helper templates differ in
 * whether that sheet is marked as made anew for every tree. The full and simplified forms share
 * the identification, legal-entity, asset and statement nodes, and differ in the other incomes and
 * in the summary.
 */
#include "gui/mainwindow/ArvoreFichas.h"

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

#include <utility>

namespace zirk {

namespace {

// Two nodes carry this title, the holder's and the dependants', so a search by title that stops at
// the first match reaches the holder's sheet.
constexpr const char *TituloRendPF = "Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior";
// Shared by the three sheets of the assets group; only their node texts tell them apart.
constexpr const char *TituloMoedaEstrangeira = "Moeda Estrangeira - Bens, Direitos e Aplicações Financeiras";
// The full form shows a shortened node text and keeps this as the title; the simplified form uses
// it for both.
constexpr const char *TituloEleicoes
    = "Doações a Partidos Políticos, Comitês Financeiros e Candidatos a Cargos Eletivos";

// A sheet made from the context alone.
template<class F> std::shared_ptr<TFrameGenerico> Fazer(const ContextoFicha &contexto, const PartilhaFichas &)
{
    return std::make_shared<F>(contexto);
}

// An income sheet from legal entities, which shares the answer about tax withheld without income.
template<class F>
std::shared_ptr<TFrameGenerico> FazerComImpostoPartilhado(const ContextoFicha &contexto,
                                                          const PartilhaFichas &partilha)
{
    // Passing the shared pointer, not the value of the flag, lets both income sheets see one
    // answer: what one writes through it the other reads.
    return std::make_shared<F>(contexto, partilha.impostoSemRendimentoConfirmado);
}

// The empty class is what makes NoArvore::Grupo() true, and the default factory leaves fazer null,
// so a group node must never be asked for a sheet.
NoArvore Grupo(int nivel, std::string texto, bool expandido = false)
{
    return {nivel, std::move(texto), std::nullopt, "", expandido, {}};
}

// A sheet of the class F, kept while any holder keeps it; its title is its node's text unless given.
template<class F> NoArvore Ficha(int nivel, std::string texto, std::string titulo = {})
{
    // The copy has to be taken before the text is moved into the node below; afterwards texto
    // could be empty and the title would be lost.
    if (titulo.empty())
        titulo = texto;
    // Nodes naming the same class get the same function pointer and the same false flag, so their
    // factories compare equal even when their texts and titles differ.
    return {nivel, std::move(texto), ClasseFicha::De<F>(), std::move(titulo), false, {&Fazer<F>, false}};
}

// A sheet of the class F made anew with every tree, by `fazer`.
template<class F>
NoArvore FichaDaArvore(int nivel, std::string texto, std::string titulo,
                       FabricaFicha::Fazer fazer = &Fazer<F>)
{
    // The title has no fallback to the text here: an empty one would stay empty.
    return {nivel, std::move(texto), ClasseFicha::De<F>(), std::move(titulo), false, {fazer, true}};
}

void AcrescentarRendPJ(std::vector<NoArvore> &nos)
{
    nos.push_back(Grupo(1, "Rend. Trib. Receb. de PJ"));
    nos.push_back(FichaDaArvore<TFMRendPJ>(2, "pelo Titular",
                                           "Rendimentos Tributáveis Recebidos de PJ pelo Titular",
                                           &FazerComImpostoPartilhado<TFMRendPJ>));
    nos.push_back(FichaDaArvore<TFMRendPjDependentes>(
        2, "pelos Dependentes", "Rendimentos Tributáveis Recebidos de PJ pelos Dependentes",
        &FazerComImpostoPartilhado<TFMRendPjDependentes>));
}

// Both forms call this, but at different points: after the payments in the full form, after the
// transports in the simplified one. A node added here appears in both.
void AcrescentarPatrimonio(std::vector<NoArvore> &nos)
{
    nos.push_back(Ficha<TfmBens>(1, "Bens e Direitos"));
    nos.push_back(Ficha<TfmDividas>(1, "Dívidas e Ônus Reais"));
    nos.push_back(Ficha<TfmConjuge>(1, "Informações do Cônjuge"));
    nos.push_back(Ficha<TfmInventariante>(1, "Espólio"));
}

void AcrescentarCompleta(std::vector<NoArvore> &nos)
{
    nos.push_back(Grupo(1, "Rend. Trib. Receb. de PF/Exterior"));
    nos.push_back(FichaDaArvore<TfmRendPF>(2, "pelo Titular", TituloRendPF));
    nos.push_back(FichaDaArvore<TfmRendPFDependente>(2, "pelos Dependentes", TituloRendPF));
    nos.push_back(Ficha<TfmRendimentoIsento>(1, "Rend. Isentos e Não-tributáveis",
                                             "Rendimentos Isentos e Não-tributáveis"));
    nos.push_back(Ficha<TfmTribExcl>(1, "Rend. Sujeitos à Trib. Exclusiva/Definitiva",
                                     "Rendimentos Sujeitos à Tributação Exclusiva/Definitiva"));
    nos.push_back(Ficha<TfmImpPago>(1, "Imposto Pago"));
    nos.push_back(Ficha<TFMDependentes>(1, "Dependentes"));
    // This node exists only in the full form, so a search for it in a simplified tree finds
    // nothing.
    nos.push_back(Ficha<TfmPagtos>(1, ArvoreFichas::Pagamentos));
    AcrescentarPatrimonio(nos);
    nos.push_back(
        Ficha<TfmEleicoes>(1, "Doações a Part. Políticos, Comitês Financ. e Candidatos", TituloEleicoes));
}

void AcrescentarSimplificada(std::vector<NoArvore> &nos)
{
    nos.push_back(Grupo(1, "Demais Rendimentos e Imposto Pago"));
    nos.push_back(Ficha<TfmRendImpPago>(2, "do Titular", "Demais Rendimentos e Imposto Pago do Titular"));
    nos.push_back(Ficha<TfmRendImpPagoDependente>(2, "dos Dependentes",
                                                  "Demais Rendimentos e Imposto Pago dos Dependentes"));
    nos.push_back(Ficha<TfmTransportes>(1, "Transportes"));
    AcrescentarPatrimonio(nos);
    nos.push_back(Ficha<TfmEleicoes>(1, TituloEleicoes));
}

// The rural sheets of one place; the Brasil and Exterior nodes ask for the same classes and so get
// the same instances, except the revenues and expenses abroad, which have a sheet of their own.
void AcrescentarRural(std::vector<NoArvore> &nos, const std::string &local)
{
    // The suffix keeps texts and titles distinct between the two places: "Bens da Atividade Rural"
    // becomes "Bens da Atividade Rural - Brasil" in one group and "Bens da Atividade Rural -
    // Exterior" in the other.
    const std::string lugar = " - " + local;
    // The group text is the bare place, without the suffix, because a rural sheet learns its place
    // from the text of its node's parent. The sheets must therefore stay exactly one level below
    // it.
    nos.push_back(Grupo(1, local));
    nos.push_back(Ficha<TfmIdentificacaoAR>(2, "Dados e Identificação do Imóvel Explorado" + lugar));
    // The comparison is by content, since local is a std::string. Both branches yield a NoArvore,
    // so the two sheet classes can meet in one expression.
    nos.push_back(local == ArvoreFichas::Exterior
                      ? Ficha<TFMReceitasDespesasExteriorAR>(2, "Receitas e Despesas" + lugar)
                      : Ficha<TfmReceitasDespesasAR>(2, "Receitas e Despesas" + lugar));
    nos.push_back(Ficha<TfmResultadoAR>(2, "Apuração do Resultado" + lugar));
    nos.push_back(Ficha<TfmRebanhoAR>(2, "Movimentação do Rebanho" + lugar));
    nos.push_back(Ficha<TfmBensAR>(2, "Bens da Atividade Rural" + lugar));
    nos.push_back(Ficha<TfmDividasAR>(2, "Dívidas Vinculadas à Atividade Rural" + lugar));
}

} // namespace

// A node's parent is the nearest earlier node one level up. The rural part runs 0 for "Atividade
// Rural", 1 for "Brasil", 2 for its six sheets, then 1 for "Exterior", which closes the first
// place. Moving a line can thus change a node's parent as well as its position.
std::vector<NoArvore> ArvoreFichas::Nos(bool completa)
{
    std::vector<NoArvore> nos;
    AcrescentarDeclaracao(nos, completa);
    AcrescentarDemonstrativos(nos);
    AcrescentarResumo(nos, completa);
    return nos;
}

void ArvoreFichas::AcrescentarDeclaracao(std::vector<NoArvore> &nos, bool completa)
{
    nos.push_back(Grupo(0, completa ? "Declaração Completa" : "Declaração Simplificada", true));
    nos.push_back(Ficha<TFMContribuinte>(1, Identificacao));
    AcrescentarRendPJ(nos);
    if (completa)
        AcrescentarCompleta(nos);
    else
        AcrescentarSimplificada(nos);
}

// Takes no form flag: these nodes are the same in the full and simplified trees.
void ArvoreFichas::AcrescentarDemonstrativos(std::vector<NoArvore> &nos)
{
    nos.push_back(Grupo(0, "Atividade Rural"));
    AcrescentarRural(nos, Brasil);
    AcrescentarRural(nos, Exterior);
    nos.push_back(Grupo(0, GanhosCapital));
    nos.push_back(Ficha<TfmBensImoveis>(1, "Ganhos de Capital - Bens Imóveis"));
    nos.push_back(Ficha<TfmBensMoveis>(1, "Ganhos de Capital - Bens Móveis"));
    nos.push_back(Ficha<TfmBensParticipacoes>(1, "Ganhos de Capital - Participações Societárias"));
    nos.push_back(Grupo(0, MoedaEstrangeira));
    nos.push_back(Grupo(1, "Bens, Direitos ou Aplicações Financeiras"));
    nos.push_back(Ficha<TfmVarCambialAlienacaoReais>(2, "Rend. Auferidos em Reais", TituloMoedaEstrangeira));
    nos.push_back(Ficha<TfmVarCambialAlienacaoMoedaEstrangeira>(2, "Rend. Auferidos em Moeda Estrangeira",
                                                                TituloMoedaEstrangeira));
    nos.push_back(Ficha<TfmVarCambialAmbasMoedas>(2, "Rend. Auferidos em Reais e em Moeda Estrangeira",
                                                  TituloMoedaEstrangeira));
    // Back at level 1, this sheet is a sibling of the assets group above, not its fourth child.
    nos.push_back(Ficha<TfmVarCambialAlienacaoEspecie>(1, "Espécie", "Moeda Estrangeira - Espécie"));
    nos.push_back(Grupo(0, "Renda Variável"));
    // The title repeats the text of the group above while the node text differs, so searching by
    // text and searching by title for "Renda Variável" lead to different nodes.
    nos.push_back(Ficha<TFMRendaVariavel>(1, RendaVariavelComum, "Renda Variável"));
    nos.push_back(FichaDaArvore<TfmRendaVariavelPlanilha>(1, "Operações Fundos Invest. Imob.",
                                                          "Operações Fundos Investimento Imobiliário"));
}

void ArvoreFichas::AcrescentarResumo(std::vector<NoArvore> &nos, bool completa)
{
    // In the simplified form the summary is a single top-level sheet, and the return keeps the
    // group below from being added under the same text. The text Resumo thus names a sheet node in
    // one form and a group without a sheet in the other.
    if (!completa) {
        nos.push_back(Ficha<TfmResumoSimples>(0, Resumo));
        return;
    }
    nos.push_back(Grupo(0, Resumo, true));
    nos.push_back(Ficha<TfmResumoCompleta>(1, "Rendimentos Tributáveis e Deduções"));
    // Found only in the full form; the simplified summary has no node with this text.
    nos.push_back(Ficha<TfmResumoCalculo>(1, CalculoImposto));
    nos.push_back(Ficha<TfmResumoOutras>(1, "Outras Informações"));
}

} // namespace zirk
