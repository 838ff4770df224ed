#include "gui/mainwindow/ArvoreFichas.h"

namespace zirk {

namespace {

constexpr const char *TituloRendPF = "Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior";
constexpr const char *TituloMoedaEstrangeira = "Moeda Estrangeira - Bens, Direitos e Aplicações Financeiras";
constexpr const char *TituloEleicoes
    = "Doações a Partidos Políticos, Comitês Financeiros e Candidatos a Cargos Eletivos";

NoArvore Grupo(int nivel, const char *texto, bool expandido = false)
{
    return {nivel, texto, "", "", expandido};
}

NoArvore Ficha(int nivel, const char *texto, const char *classe, const char *titulo)
{
    return {nivel, texto, classe, titulo, false};
}

// A sheet whose title is its node's text.
NoArvore Ficha(int nivel, const char *texto, const char *classe)
{
    return Ficha(nivel, texto, classe, texto);
}

void AcrescentarRendPJ(std::vector<NoArvore> &nos)
{
    nos.push_back(Grupo(1, "Rend. Trib. Receb. de PJ"));
    nos.push_back(
        Ficha(2, "pelo Titular", "TFMRendPJ", "Rendimentos Tributáveis Recebidos de PJ pelo Titular"));
    nos.push_back(Ficha(2, "pelos Dependentes", "TFMRendPjDependentes",
                        "Rendimentos Tributáveis Recebidos de PJ pelos Dependentes"));
}

void AcrescentarPatrimonio(std::vector<NoArvore> &nos)
{
    nos.push_back(Ficha(1, "Bens e Direitos", "TfmBens"));
    nos.push_back(Ficha(1, "Dívidas e Ônus Reais", "TfmDividas"));
    nos.push_back(Ficha(1, "Informações do Cônjuge", "TfmConjuge"));
    nos.push_back(Ficha(1, "Espólio", "TfmInventariante"));
}

void AcrescentarCompleta(std::vector<NoArvore> &nos)
{
    nos.push_back(Grupo(1, "Rend. Trib. Receb. de PF/Exterior"));
    nos.push_back(Ficha(2, "pelo Titular", "TfmRendPF", TituloRendPF));
    nos.push_back(Ficha(2, "pelos Dependentes", "TfmRendPFDependente", TituloRendPF));
    nos.push_back(Ficha(1, "Rend. Isentos e Não-tributáveis", "TfmRendimentoIsento",
                        "Rendimentos Isentos e Não-tributáveis"));
    nos.push_back(Ficha(1, "Rend. Sujeitos à Trib. Exclusiva/Definitiva", "TfmTribExcl",
                        "Rendimentos Sujeitos à Tributação Exclusiva/Definitiva"));
    nos.push_back(Ficha(1, "Imposto Pago", "TfmImpPago"));
    nos.push_back(Ficha(1, "Dependentes", "TFMDependentes"));
    nos.push_back(Ficha(1, ArvoreFichas::Pagamentos, "TfmPagtos"));
    AcrescentarPatrimonio(nos);
    nos.push_back(
        Ficha(1, "Doações a Part. Políticos, Comitês Financ. e Candidatos", "TfmEleicoes", TituloEleicoes));
}

void AcrescentarSimplificada(std::vector<NoArvore> &nos)
{
    nos.push_back(Grupo(1, "Demais Rendimentos e Imposto Pago"));
    nos.push_back(Ficha(2, "do Titular", "TfmRendImpPago", "Demais Rendimentos e Imposto Pago do Titular"));
    nos.push_back(Ficha(2, "dos Dependentes", "TfmRendImpPagoDependente",
                        "Demais Rendimentos e Imposto Pago dos Dependentes"));
    nos.push_back(Ficha(1, "Transportes", "TfmTransportes"));
    AcrescentarPatrimonio(nos);
    nos.push_back(Ficha(1, TituloEleicoes, "TfmEleicoes"));
}

// The rural sheets of one place; the Brasil and Exterior nodes ask for the same classes and so get
// the same instances, except the revenues and expenses abroad, which have a sheet of their own.
void AcrescentarRural(std::vector<NoArvore> &nos, const std::string &local)
{
    const bool exterior = local == ArvoreFichas::Exterior;
    auto ficha = [&](const std::string &inicio, const char *classe) {
        std::string texto = inicio + " - " + local;
        nos.push_back({2, texto, classe, texto, false});
    };
    nos.push_back({1, local, "", "", false});
    ficha("Dados e Identificação do Imóvel Explorado", "TfmIdentificacaoAR");
    ficha("Receitas e Despesas", exterior ? "TFMReceitasDespesasExteriorAR" : "TfmReceitasDespesasAR");
    ficha("Apuração do Resultado", "TfmResultadoAR");
    ficha("Movimentação do Rebanho", "TfmRebanhoAR");
    ficha("Bens da Atividade Rural", "TfmBensAR");
    ficha("Dívidas Vinculadas à Atividade Rural", "TfmDividasAR");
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
    nos.push_back(Ficha(1, Identificacao, "TFMContribuinte"));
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
    nos.push_back(Ficha(1, "Ganhos de Capital - Bens Imóveis", "TfmBensImoveis"));
    nos.push_back(Ficha(1, "Ganhos de Capital - Bens Móveis", "TfmBensMoveis"));
    nos.push_back(Ficha(1, "Ganhos de Capital - Participações Societárias", "TfmBensParticipacoes"));
    nos.push_back(Grupo(0, MoedaEstrangeira));
    nos.push_back(Grupo(1, "Bens, Direitos ou Aplicações Financeiras"));
    nos.push_back(
        Ficha(2, "Rend. Auferidos em Reais", "TfmVarCambialAlienacaoReais", TituloMoedaEstrangeira));
    nos.push_back(Ficha(2, "Rend. Auferidos em Moeda Estrangeira", "TfmVarCambialAlienacaoMoedaEstrangeira",
                        TituloMoedaEstrangeira));
    nos.push_back(Ficha(2, "Rend. Auferidos em Reais e em Moeda Estrangeira", "TfmVarCambialAmbasMoedas",
                        TituloMoedaEstrangeira));
    nos.push_back(Ficha(1, "Espécie", "TfmVarCambialAlienacaoEspecie", "Moeda Estrangeira - Espécie"));
    nos.push_back(Grupo(0, "Renda Variável"));
    nos.push_back(Ficha(1, RendaVariavelComum, "TFMRendaVariavel", "Renda Variável"));
    nos.push_back(Ficha(1, "Operações Fundos Invest. Imob.", "TfmRendaVariavelPlanilha",
                        "Operações Fundos Investimento Imobiliário"));
}

void ArvoreFichas::AcrescentarResumo(std::vector<NoArvore> &nos, bool completa)
{
    if (!completa) {
        nos.push_back(Ficha(0, Resumo, "TfmResumoSimples"));
        return;
    }
    nos.push_back(Grupo(0, Resumo, true));
    nos.push_back(Ficha(1, "Rendimentos Tributáveis e Deduções", "TfmResumoCompleta"));
    nos.push_back(Ficha(1, CalculoImposto, "TfmResumoCalculo"));
    nos.push_back(Ficha(1, "Outras Informações", "TfmResumoOutras"));
}

} // namespace zirk
