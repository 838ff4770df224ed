/*
 * Keeps one static table of rows and derives from it a list of report parts for each model. Linhas
 * holds the rows, with a box name per model and the part's own box left null; DoModelo copies the
 * rows that have a box for the wanted model and fills it in; Partes keeps both results. A caller
 * walks one list in order, asks Escolhida whether the selection keeps a part, and runs that part's
 * descrever with a SecoesDaDeclaracao to get its sections. Building the lists reads nothing from a
 * declaration; that happens when descrever runs.
 */
#include "printing/declaration/ParteDaDeclaracao.h"

#include "printing/declaration/SecoesDaDeclaracao.h"

#include <algorithm>

namespace zirk {

using relatorio::Secao;

namespace {

using Secoes = std::vector<Secao>;
using Grupo = ParteDaDeclaracao::Grupo;
using S = const SecoesDaDeclaracao &;

// Descricao returns a vector because the spouse's row gives three sections; the other rows give
// one and wrap it here. The section is moved in with push_back, since a braced initializer list
// would copy it.
Secoes Uma(Secao secao)
{
    Secoes secoes;
    secoes.push_back(std::move(secao));
    return secoes;
}

// A row of the table: the part as each model that prints it shows it; a model whose box is null does
// not print the part.
struct Linha
{
    // A row with both names set serves both models from one description: cbBens and cbBensSimpl
    // lead to the same Bens section and flag. Where the models differ in section or flag they have
    // separate rows with one name null, as RendJuridica and RendJuridicaSimpl do.
    const char *caixaCompleta;
    const char *caixaSimplificada;
    // Its caixa stays null in the table because the name depends on the model; DoModelo sets it on
    // the copy it hands out.
    ParteDaDeclaracao parte;
};

// The spouse's part is chosen by either of its flags: it prints in whichever layout its data call for.
const std::vector<const char *> BandeirasDoConjuge {SrVisible::ConjugeComp, SrVisible::ConjugeSimp};

// Every part of both models, in print order.
const std::vector<Linha> &Linhas()
{
    // Only the two summary rows are outside Q. They share the box name cbResumo but have different
    // flags, so Deixar on one leaves the other model's flag as it was. Moving a row moves the part
    // in the list of each model that has it. The table copies BandeirasDoConjuge on the first
    // call, so that call must come after the namespace-scope vector is initialized.
    constexpr Grupo Q = Grupo::Quadros;
    // clang-format off
    static const std::vector<Linha> linhas {
        {"cbIdentificacao", "cbIdentificacaoSimpl", {nullptr, "Identificação do contribuinte", Q,
         {"Identificacao"},
         [](S s) { return Uma(s.Identificacao()); }}},
        {"cbJuridica", nullptr, {nullptr, "Rend. receb. de pes. jurídicas pelo titular", Q,
         {"RendJuridica"},
         [](S s) { return Uma(s.RendJuridica(false, false)); }}},
        {nullptr, "cbJuridicaSimpl", {nullptr, "Rend. receb. de pes. jurídicas pelo titular", Q,
         {"RendJuridicaSimpl"},
         [](S s) { return Uma(s.RendJuridica(false, true)); }}},
        {"cbJuridicaDep", nullptr, {nullptr, "Rend. receb. de pes. jur. pelos dependentes", Q,
         {"RendJuridicaDep"},
         [](S s) { return Uma(s.RendJuridica(true, false)); }}},
        {nullptr, "cbJuridicaDepSimpl", {nullptr, "Rend. receb. de pes. jur. pelos dependentes", Q,
         {"RendJuridicaDepSimpl"},
         [](S s) { return Uma(s.RendJuridica(true, true)); }}},
        {"cbFisica", nullptr, {nullptr, "Rend. receb. de pes. físicas pelo titular", Q,
         {"RendFisica"},
         [](S s) { return Uma(s.Rendimentos().RendFisica(false)); }}},
        {"cbFisicaDep", nullptr, {nullptr, "Rend. receb. de pes. fís. pelos dependentes ", Q,
         {"RendFisicaDep"},
         [](S s) { return Uma(s.Rendimentos().RendFisica(true)); }}},
        {"cbIsentos", nullptr, {nullptr, "Rendimentos isentos e não-tributáveis", Q,
         {"Isentos"},
         [](S s) { return Uma(s.Rendimentos().Isentos()); }}},
        {"cbExclusiva", nullptr, {nullptr, "Rend. sujeitos à tribut. exclusiva/definitiva", Q,
         {"Exclusiva"},
         [](S s) { return Uma(s.Rendimentos().Exclusiva()); }}},
        {"cbImpostoPago", nullptr, {nullptr, "Imposto pago", Q,
         {"ImpostoPago"},
         [](S s) { return Uma(s.ImpostoPago()); }}},
        {nullptr, "cbDemaisRendTitSimpl", {nullptr, "Demais rendim. e imposto pago do titular", Q,
         {"DemaisRendTitSimpl"},
         [](S s) { return Uma(s.Resumos().RendImpostoPago(false)); }}},
        {nullptr, "cbDemaisRendDepSimpl", {nullptr, "Demais rend. e imp. pago dos dependentes", Q,
         {"DemaisRendDepSimpl"},
         [](S s) { return Uma(s.Resumos().RendImpostoPago(true)); }}},
        {nullptr, "cbTransportesSimpl", {nullptr, "Transportes", Q,
         {"TransportesSimpl"},
         [](S s) { return Uma(s.Resumos().Transportes()); }}},
        {"cbDependentes", nullptr, {nullptr, "Dependentes", Q,
         {"Dependentes"},
         [](S s) { return Uma(s.Listas().Dependentes(true)); }}},
        {"cbPagamentos", nullptr, {nullptr, "Pagamentos e doações efetuados", Q,
         {"Pagamentos"},
         [](S s) { return Uma(s.Listas().Pagamentos()); }}},
        {"cbBens", "cbBensSimpl", {nullptr, "Declaração de bens e direitos", Q,
         {"Bens"},
         [](S s) { return Uma(s.Listas().Bens()); }}},
        {"cbDividas", "cbDividasSimpl", {nullptr, "Dívidas e ônus reais", Q,
         {"Dividas"},
         [](S s) { return Uma(s.Listas().Dividas()); }}},
        {"cbDoacoesCampanha", "cbDoacoesCampanhaSimpl", {nullptr, "Doações a Partidos, Comitês Fin. e Candidatos", Q,
         {"DoacoesCampanha"},
         [](S s) { return Uma(s.Listas().DoacoesCampanha()); }}},
        {"cbConjuge", "cbConjugeSimpl", {nullptr, "Informações do cônjuge", Q,
         BandeirasDoConjuge,
         [](S s) { return s.Conjuge(); }}},
        {"cbEspolioSaida", "cbEspolioSimpl", {nullptr, "Espólio", Q,
         {"Espolio"},
         [](S s) { return Uma(s.Listas().Inventariante()); }}},
        {"cbResumo", nullptr, {nullptr, "RESUMO", Grupo::Resumo,
         {"Resumo"},
         [](S s) { return Uma(s.Resumos().ResumoCompleta()); }}},
        {nullptr, "cbResumo", {nullptr, "RESUMO", Grupo::Resumo,
         {"ResumoSimpl"},
         [](S s) { return Uma(s.Resumos().ResumoSimplificada()); }}},
    };
    // clang-format on
    return linhas;
}

// The rows of one model, each with that model's box.
std::vector<ParteDaDeclaracao> DoModelo(bool completa)
{
    std::vector<ParteDaDeclaracao> partes;
    for (const Linha &linha : Linhas()) {
        const char *caixa = completa ? linha.caixaCompleta : linha.caixaSimplificada;
        // The cbJuridica row has no simplified name, so DoModelo(false) passes over it and takes
        // the next one, cbJuridicaSimpl; DoModelo(true) does the reverse. The kept rows stay in
        // table order.
        if (!caixa)
            continue;
        // The name goes to the copy just added, not to the static row, so one row can give
        // cbConjuge in one list and cbConjugeSimpl in the other.
        partes.push_back(linha.parte);
        partes.back().caixa = caixa;
    }
    return partes;
}

} // namespace

// For the spouse's part one of its two flags is enough. A part with an empty flag list would not
// be chosen, since any_of over an empty range is false.
bool ParteDaDeclaracao::Escolhida(const SrVisible &selecao) const
{
    return std::any_of(bandeiras.begin(), bandeiras.end(),
                       [&selecao](const char *bandeira) { return selecao.Ligada(bandeira); });
}

// The whole list has to be cleared: for the spouse, switching off ConjugeComp alone would leave
// ConjugeSimp on and Escolhida still true.
void ParteDaDeclaracao::Deixar(SrVisible &selecao) const
{
    for (const char *bandeira : bandeiras)
        selecao.Desligar(bandeira);
}

// Both lists are built on the first call, whichever model it asks for, and live until the program
// ends, so a caller may keep the reference or pointers to the parts in it.
const std::vector<ParteDaDeclaracao> &ParteDaDeclaracao::Partes(bool completa)
{
    static const std::vector<ParteDaDeclaracao> doModeloCompleto = DoModelo(true);
    static const std::vector<ParteDaDeclaracao> doModeloSimplificado = DoModelo(false);
    return completa ? doModeloCompleto : doModeloSimplificado;
}

} // namespace zirk
