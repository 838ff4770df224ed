#include "gui/mainwindow/ArvoreFichas.h"

namespace zirk {

namespace {

constexpr const char *TituloRendPF = "Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior";
constexpr const char *TituloMoedaEstrangeira = "Moeda Estrangeira - Bens, Direitos e Aplicações Financeiras";
constexpr const char *TituloEleicoes
    = "Doações a Partidos Políticos, Comitês Financeiros e Candidatos a Cargos Eletivos";

NoArvore Grupo(int nivel, const char *texto, bool expandido = false)
{
    return {nivel, texto, std::nullopt, "", expandido};
}

NoArvore Ficha(int nivel, const char *texto, ClasseFicha classe, const char *titulo)
{
    return {nivel, texto, classe, titulo, false};
}

// A sheet whose title is its node's text.
NoArvore Ficha(int nivel, const char *texto, ClasseFicha classe)
{
    return Ficha(nivel, texto, classe, texto);
}

void AcrescentarRendPJ(std::vector<NoArvore> &nos)
{
    nos.push_back(Grupo(1, "Rend. Trib. Receb. de PJ"));
    nos.push_back(Ficha(2, "pelo Titular", ClasseFicha::TFMRendPJ,
                        "Rendimentos Tributáveis Recebidos de PJ pelo Titular"));
    nos.push_back(Ficha(2, "pelos Dependentes", ClasseFicha::TFMRendPjDependentes,
                        "Rendimentos Tributáveis Recebidos de PJ pelos Dependentes"));
}

void AcrescentarPatrimonio(std::vector<NoArvore> &nos)
{
    nos.push_back(Ficha(1, "Bens e Direitos", ClasseFicha::TfmBens));
    nos.push_back(Ficha(1, "Dívidas e Ônus Reais", ClasseFicha::TfmDividas));
    nos.push_back(Ficha(1, "Informações do Cônjuge", ClasseFicha::TfmConjuge));
    nos.push_back(Ficha(1, "Espólio", ClasseFicha::TfmInventariante));
}

void AcrescentarCompleta(std::vector<NoArvore> &nos)
{
    nos.push_back(Grupo(1, "Rend. Trib. Receb. de PF/Exterior"));
    nos.push_back(Ficha(2, "pelo Titular", ClasseFicha::TfmRendPF, TituloRendPF));
    nos.push_back(Ficha(2, "pelos Dependentes", ClasseFicha::TfmRendPFDependente, TituloRendPF));
    nos.push_back(Ficha(1, "Rend. Isentos e Não-tributáveis", ClasseFicha::TfmRendimentoIsento,
                        "Rendimentos Isentos e Não-tributáveis"));
    nos.push_back(Ficha(1, "Rend. Sujeitos à Trib. Exclusiva/Definitiva", ClasseFicha::TfmTribExcl,
                        "Rendimentos Sujeitos à Tributação Exclusiva/Definitiva"));
    nos.push_back(Ficha(1, "Imposto Pago", ClasseFicha::TfmImpPago));
    nos.push_back(Ficha(1, "Dependentes", ClasseFicha::TFMDependentes));
    nos.push_back(Ficha(1, ArvoreFichas::Pagamentos, ClasseFicha::TfmPagtos));
    AcrescentarPatrimonio(nos);
    nos.push_back(Ficha(1, "Doações a Part. Políticos, Comitês Financ. e Candidatos",
                        ClasseFicha::TfmEleicoes, TituloEleicoes));
}

void AcrescentarSimplificada(std::vector<NoArvore> &nos)
{
    nos.push_back(Grupo(1, "Demais Rendimentos e Imposto Pago"));
    nos.push_back(
        Ficha(2, "do Titular", ClasseFicha::TfmRendImpPago, "Demais Rendimentos e Imposto Pago do Titular"));
    nos.push_back(Ficha(2, "dos Dependentes", ClasseFicha::TfmRendImpPagoDependente,
                        "Demais Rendimentos e Imposto Pago dos Dependentes"));
    nos.push_back(Ficha(1, "Transportes", ClasseFicha::TfmTransportes));
    AcrescentarPatrimonio(nos);
    nos.push_back(Ficha(1, TituloEleicoes, ClasseFicha::TfmEleicoes));
}

// The rural sheets of one place; the Brasil and Exterior nodes ask for the same classes and so get
// the same instances, except the revenues and expenses abroad, which have a sheet of their own.
void AcrescentarRural(std::vector<NoArvore> &nos, const std::string &local)
{
    const bool exterior = local == ArvoreFichas::Exterior;
    auto ficha = [&](const std::string &inicio, ClasseFicha classe) {
        std::string texto = inicio + " - " + local;
        nos.push_back({2, texto, classe, texto, false});
    };
    nos.push_back({1, local, std::nullopt, "", false});
    ficha("Dados e Identificação do Imóvel Explorado", ClasseFicha::TfmIdentificacaoAR);
    ficha("Receitas e Despesas",
          exterior ? ClasseFicha::TFMReceitasDespesasExteriorAR : ClasseFicha::TfmReceitasDespesasAR);
    ficha("Apuração do Resultado", ClasseFicha::TfmResultadoAR);
    ficha("Movimentação do Rebanho", ClasseFicha::TfmRebanhoAR);
    ficha("Bens da Atividade Rural", ClasseFicha::TfmBensAR);
    ficha("Dívidas Vinculadas à Atividade Rural", ClasseFicha::TfmDividasAR);
}

} // namespace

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
    nos.push_back(Ficha(1, Identificacao, ClasseFicha::TFMContribuinte));
    AcrescentarRendPJ(nos);
    if (completa)
        AcrescentarCompleta(nos);
    else
        AcrescentarSimplificada(nos);
}

void ArvoreFichas::AcrescentarDemonstrativos(std::vector<NoArvore> &nos)
{
    nos.push_back(Grupo(0, "Atividade Rural"));
    AcrescentarRural(nos, Brasil);
    AcrescentarRural(nos, Exterior);
    nos.push_back(Grupo(0, GanhosCapital));
    nos.push_back(Ficha(1, "Ganhos de Capital - Bens Imóveis", ClasseFicha::TfmBensImoveis));
    nos.push_back(Ficha(1, "Ganhos de Capital - Bens Móveis", ClasseFicha::TfmBensMoveis));
    nos.push_back(
        Ficha(1, "Ganhos de Capital - Participações Societárias", ClasseFicha::TfmBensParticipacoes));
    nos.push_back(Grupo(0, MoedaEstrangeira));
    nos.push_back(Grupo(1, "Bens, Direitos ou Aplicações Financeiras"));
    nos.push_back(Ficha(2, "Rend. Auferidos em Reais", ClasseFicha::TfmVarCambialAlienacaoReais,
                        TituloMoedaEstrangeira));
    nos.push_back(Ficha(2, "Rend. Auferidos em Moeda Estrangeira",
                        ClasseFicha::TfmVarCambialAlienacaoMoedaEstrangeira, TituloMoedaEstrangeira));
    nos.push_back(Ficha(2, "Rend. Auferidos em Reais e em Moeda Estrangeira",
                        ClasseFicha::TfmVarCambialAmbasMoedas, TituloMoedaEstrangeira));
    nos.push_back(
        Ficha(1, "Espécie", ClasseFicha::TfmVarCambialAlienacaoEspecie, "Moeda Estrangeira - Espécie"));
    nos.push_back(Grupo(0, "Renda Variável"));
    nos.push_back(Ficha(1, RendaVariavelComum, ClasseFicha::TFMRendaVariavel, "Renda Variável"));
    nos.push_back(Ficha(1, "Operações Fundos Invest. Imob.", ClasseFicha::TfmRendaVariavelPlanilha,
                        "Operações Fundos Investimento Imobiliário"));
}

void ArvoreFichas::AcrescentarResumo(std::vector<NoArvore> &nos, bool completa)
{
    if (!completa) {
        nos.push_back(Ficha(0, Resumo, ClasseFicha::TfmResumoSimples));
        return;
    }
    nos.push_back(Grupo(0, Resumo, true));
    nos.push_back(Ficha(1, "Rendimentos Tributáveis e Deduções", ClasseFicha::TfmResumoCompleta));
    nos.push_back(Ficha(1, CalculoImposto, ClasseFicha::TfmResumoCalculo));
    nos.push_back(Ficha(1, "Outras Informações", ClasseFicha::TfmResumoOutras));
}

} // namespace zirk
