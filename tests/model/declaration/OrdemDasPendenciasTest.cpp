/*
 * Pins the order in which a whole declaration lists its issues, for the complete and for the
 * simplified model. A fixture fills in-memory registers with faulty records, the model under test
 * is mounted on those registers, and its check fills one list that is flattened to "sheet | field"
 * strings. The expected sequence is a block common to both models followed by the entries of one
 * model alone. The registers are filled, and the id is marked complete or simplified, before the
 * model is built on them.
 */
#include "common/model/CadastrosEmMemoria.h"
#include "model/declaration/Bem.h"
#include "model/declaration/Dependente.h"
#include "model/declaration/Divida.h"
#include "model/declaration/Eleicao.h"
#include "model/declaration/InformacoesBancarias.h"
#include "model/declaration/Pagamento.h"
#include "model/declaration/RendImpostoPago.h"
#include "model/declaration/RendLucrosDividendos.h"
#include "model/declaration/RendPJ.h"
#include "model/declaration/RendimentoPFExterior.h"
#include "model/rural/BemAR.h"
#include "model/rural/CadastroReceitasDespesasAR.h"
#include "model/rural/CadastroReceitasDespesasExteriorAR.h"
#include "model/rural/CadastroResultadoAR.h"
#include "model/rural/DividaAR.h"
#include "model/rural/RebanhoAR.h"
#include "model/rural/ReceitaDespesaAR.h"
#include "model/rural/ReceitaDespesaExteriorAR.h"
#include "model/rural/ResultadoAR.h"
#include "model/variableincome/CadastroRendaVariavel.h"
#include "model/variableincome/RendaVariavel.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

namespace zirk {
namespace {

// The sheet and the field of each issue, in the order of the list the user reads.
std::vector<std::string> Sequencia(Declaracao &declaracao)
{
    // The check appends to a list owned here. Severity and message are dropped, so two issues on
    // the same sheet and field become equal strings, but both stay in the sequence and still
    // count.
    ListaPendencias lista;
    declaracao.VerificarPendencias(lista);
    std::vector<std::string> sequencia;
    for (const Pendencia &p : lista)
        sequencia.push_back(p.Ficha + " | " + p.Campo);
    return sequencia;
}

// Every part of both models with one fault of its own, and the declaration's own steps failing too:
// the list shows where each part's check stands among the others and among the declaration's steps.
struct TodasAsPartesComFalha
{
    // The id is marked and given its CPF before the parts are added, because the dependant and the
    // payment are built further down from the CPF read back from it. The four steps do not follow
    // the order of the expected list: that order has to come from the model's check, not from the
    // filling.
    explicit TodasAsPartesComFalha(bool completa)
    {
        cadastros.id.SetCompleta(completa);
        DeclaracaoDasPartes();
        PartesRurais();
        PartesDasFichas();
        PartesDosRendimentos();
    }

    void DeclaracaoDasPartes()
    {
        // Taxpayer and estate administrator get the same CPF, which is what the last "Espólio"
        // entry of the expected list objects to. The name is left blank, and no number of an
        // earlier receipt is set although the declaration is marked as a rectifying one.
        cadastros.id.SetCPF("11111111111");
        cadastros.id.SetNome("");
        cadastros.id.SetRetificadora(1);
        cadastros.repositorioInventariante->registro.SetCPFInventariante("11111111111");
    }

    void PartesRurais()
    {
        IdDeclaracao &id = cadastros.id;
        // The bool picks the sheet: false stands for the "Brasil" one and true for the "Exterior"
        // one in the expected list. This debt is the first rural record added, yet its entry comes
        // last among the rural sheets, so a check that merely followed insertion would fail.
        cadastros.repositorioDividasAR->Adicionar(id, false, std::make_unique<DividaAR>());
        cadastros.repositorioIdentificacaoAR->Adicionar(id, true, std::make_unique<IdentificacaoAR>());
        // Records that exist already are changed in place, while the kinds kept in lists get a new
        // faulty object whose ownership moves to the repository.
        cadastros.receitasAR.Recuperar(id)->GetItem(0)->SetReceitaBrutaMensal(-1);
        auto exterior = std::make_unique<ReceitaDespesaExteriorAR>();
        exterior->SetReceitaBrutaTotal(-1);
        cadastros.repositorioReceitasExteriorAR->Adicionar(id, std::move(exterior));
        cadastros.resultadoAR.Recuperar(id, true)->SetPrejuizoExercicioAnterior(1e12);
        auto rebanho = std::make_unique<RebanhoAR>();
        rebanho->SetVendas(1);
        cadastros.repositorioRebanhoAR->Adicionar(id, true, std::move(rebanho));
        // A record left blank can raise more than one issue: this one accounts for the three
        // entries of type, country and description.
        cadastros.repositorioBensAR->Adicionar(id, true, std::make_unique<BemAR>());
    }

    void PartesDasFichas()
    {
        IdDeclaracao &id = cadastros.id;
        cadastros.repositorioBens->Adicionar(id, std::make_unique<Bem>());
        cadastros.repositorioEleicoes->Adicionar(id, std::make_unique<Eleicao>());
        cadastros.repositorioDividas->Adicionar(id, std::make_unique<Divida>());
        cadastros.repositorioRendPJ->Adicionar(id, false, std::make_unique<RendPJ>());
        // The amount is positive but finer than a cent, so the fault lies in its decimals and not
        // in its sign.
        cadastros.rendaVariavel.Recuperar(id)->GetItem(0)->SetImpostoPago(0.001);
    }

    void PartesDosRendimentos()
    {
        IdDeclaracao &id = cadastros.id;
        // Only month 1 is touched; one bad month is enough to bring up the sheet.
        cadastros.mesesTitular->itens.GetColecao().BuscarPorMes(1)->SetRendPF(-1);
        cadastros.repositorioIsentos->Recuperar(id)->SetIsentoLucros(-1);
        cadastros.repositorioLucrosDividendos->Adicionar(id, FamiliaRendLucrosDividendos::Lista,
                                                         std::make_unique<RendLucrosDividendos>());
        cadastros.repositorioExclusivos->Recuperar(id)->SetOutros(-1);
        cadastros.repositorioDependentes->Adicionar(id, std::make_unique<Dependente>(id.GetCPF()));
        // With code 07 and neither name, number nor amount, the payment yields the three entries
        // that close the complete model's list. The simplified list has no entry for payments.
        auto pagamento = std::make_unique<Pagamento>(id.GetCPF());
        pagamento->SetCodigo("07");
        cadastros.repositorioPagamentos->Adicionar(id, std::move(pagamento));
        cadastros.repositorioRendImpostoPago->registro.SetImpRendFonteTit(100);
    }

    teste::CadastrosEmMemoria cadastros;
};

// The issues both models list, as the user reads them: the rural sheets after their identification rule,
// the taxpayer between the name and the questions, the estate before its CPF rule, then the bank data
// (on the model's own summary sheet), the other sheets, and last the model's own issues: its incomes,
// its tax paid and its payments.
std::vector<std::string> ListaDoModelo(const std::string &fichaDoBanco,
                                       const std::vector<std::string> &proprias)
{
    // The block holds 43 entries, and vectors are compared by size and position. The taxpayer's
    // name stands in it twice, so losing one of the two equal entries fails the test just as a
    // swap would.
    std::vector<std::string> lista = {
        "Dados e Identificação do Imóvel Explorado - Brasil | Código da Atividade",
        "Dados e Identificação do Imóvel Explorado - Exterior | Código da Atividade",
        "Dados e Identificação do Imóvel Explorado - Exterior | Condição de Exploração",
        "Receitas e Despesas - Brasil | Receitas",
        "Receitas e Despesas - Exterior | Pais",
        "Receitas e Despesas - Exterior | Receita bruta anual - moeda estrangeira",
        "Apuração do Resultado - Exterior | Prejuízo de exercício anterior",
        "Movimentação do Rebanho - Exterior | Estoque Inicial",
        "Bens da Atividade Rural - Exterior | Tipo do Bem",
        "Bens da Atividade Rural - Exterior | Pais do Bem",
        "Bens da Atividade Rural - Exterior | Descricao do Bem",
        "Dívidas Vinculadas à Atividade Rural - Brasil | Descricao da Dívida",
        "Identificação do Contribuinte | Nome do Contribuinte",
        "Identificação do Contribuinte | Nome do Contribuinte",
        "Identificação do Contribuinte | Data de Nascimento",
        "Identificação do Contribuinte | Código de Ocupação Principal",
        "Identificação do Contribuinte | Título Eleitoral",
        "Identificação do Contribuinte | Código de Natureza da Ocupação",
        "Informações do Cônjuge | CPF do Cônjuge",
        "Identificação do Contribuinte | Tipo do Logradouro",
        "Identificação do Contribuinte | Nome do Logradouro",
        "Identificação do Contribuinte | UF",
        "Identificação do Contribuinte | CEP",
        "Identificação do Contribuinte | Município",
        "Identificação do Contribuinte | Pergunta \"Esta declaração é em conjunto\"",
        "Identificação do Contribuinte | Nº do recibo da declaração anterior",
        "Identificação do Contribuinte | Pergunta \"O atual endereço é diferente do constante na última "
        "declaração\"",
        "Espólio | N.º do CPF do Inventariante",
        "Espólio | Nome do Inventariante",
        "Espólio | O CPF do Inventariante não pode ser o mesmo do Contribuinte",
        fichaDoBanco + " | Código do Banco",
        "Bens e Direitos | Tipo do Bem ou Direito",
        "Bens e Direitos | Descricao do bem ou direito",
        "Bens e Direitos | Valor do Bem ou Direito no ano anterior",
        "Doações a Partidos Políticos, Comitês Financeiros e Candidatos a Cargos Eletivos | CNPJ do "
        "Candidato",
        "Doações a Partidos Políticos, Comitês Financeiros e Candidatos a Cargos Eletivos | Nome do "
        "Candidato",
        "Doações a Partidos Políticos, Comitês Financeiros e Candidatos a Cargos Eletivos | Valor das "
        "doações",
        "Dívidas e Ônus Reais | Código do Dívida",
        "Dívidas e Ônus Reais | Descrição da dívida",
        "Dívidas e Ônus Reais | Valor da Dívida no ano anterior",
        "Rendimentos Tributáveis Recebidos de PJ pelo Titular | CNPJ/CPF da Principal Fonte Pagadora",
        "Rendimentos Tributáveis Recebidos de PJ pelo Titular | Rendimento Tributável recebido",
        "Renda Variável | Imposto Pago",
    };
    lista.insert(lista.end(), proprias.begin(), proprias.end());
    return lista;
}

// Runs the same faults through either model, so a difference between the two results comes from
// the model and its flag, not from the data.
template<class Modelo> std::vector<std::string> SequenciaDoModelo()
{
    // The flag in the id has to agree with the model type. The fixture is declared before the
    // declaration because the model receives a pointer into it: locals are destroyed in reverse
    // order, so the id outlives the model.
    TodasAsPartesComFalha partes(std::is_same_v<Modelo, DeclaracaoCompleta>);
    Modelo declaracao(&partes.cadastros.id);
    partes.cadastros.Montar(declaracao);
    // The bank data are reached through the declaration and not through the registers, so the
    // fixture cannot prepare them. Automatic debit is switched on with no bank code given, which
    // leads to the "Código do Banco" entry.
    declaracao.GetInformacoesBancarias().SetDebitoAutomatico(true);
    return Sequencia(declaracao);
}

TEST(OrdemDasPendencias, Completa)
{
    // 13 entries of its own after the 43 common ones make 56. The sheet of income from individuals
    // and abroad comes up twice, the second time after the dependants, so entries must not be
    // regrouped by sheet.
    EXPECT_EQ(
        SequenciaDoModelo<DeclaracaoCompleta>(),
        ListaDoModelo("Cálculo do Imposto",
                      {
                          "Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior | RendPF",
                          "Rendimentos Isentos e Não-tributáveis | Lucros e Dividendos Recebidos",
                          "Rendimentos Isentos e Não-tributáveis | Botão Lucros e Dividendos",
                          "Rendimentos Isentos e Não-tributáveis | Botão Lucros e Dividendos",
                          "Rendimentos Isentos e Não-tributáveis | Botão Lucros e Dividendos",
                          "Rendimentos Sujeitos à Tributação Exclusiva/Definitiva | Outros (Especifique):",
                          "Rendimentos Sujeitos à Tributação Exclusiva/Definitiva | Outros (Especifique):",
                          "Dependentes | Código do Dependente",
                          "Dependentes | Nome do Dependente",
                          "Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior | LivroCaixa",
                          "Pagamentos e Doações Efetuados | Nome do Beneficiário",
                          "Pagamentos e Doações Efetuados | CPF/CNPJ do Beneficiário",
                          "Pagamentos e Doações Efetuados | Valor do Pagamento ou Doação",
                      }));
}

TEST(OrdemDasPendencias, Simplificada)
{
    // Only 4 entries follow the common 43, which makes 47. The faulty dependant, payment and
    // monthly income are still in the registers, but this model is expected to list nothing for
    // them.
    EXPECT_EQ(
        SequenciaDoModelo<DeclaracaoSimplificada>(),
        ListaDoModelo("Resumo da Declaração",
                      {
                          "Demais Rendimentos e Imposto Pago do Titular | Imposto de renda na fonte (Lei nº "
                          "11.033/2004)",
                          "Demais Rendimentos e Imposto Pago dos Dependentes | Botão Lucros e Dividendos",
                          "Demais Rendimentos e Imposto Pago dos Dependentes | Botão Lucros e Dividendos",
                          "Demais Rendimentos e Imposto Pago dos Dependentes | Botão Lucros e Dividendos",
                      }));
}

} // namespace
} // namespace zirk
