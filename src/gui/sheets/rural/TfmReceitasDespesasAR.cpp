/*
 * Describes a grid of months with two typed amount columns and a total row, which FichaGrade then
 * reads, shows and writes. Before each reading, AntesDeLer may offer an import when the
 * declaration has no amounts yet, while the button asks for one on demand. A pending issue about
 * the month itself ends in an exception instead of a focused cell.
 */
#include "gui/sheets/rural/TfmReceitasDespesasAR.h"

#include "gui/common/AjudaZirk.h"
#include "gui/common/GuardaExcecoes.h"
#include "gui/imports/FMImportacaoAtividadeRural.h"
#include "model/common/Excecoes.h"
#include "model/rural/CadastroReceitasDespesasAR.h"

#include <QHBoxLayout>

namespace zirk {

// The sheet's help topic.
constexpr int ContextoAjuda = 17503;

namespace {

constexpr int AlturaLinha = 19;
constexpr int LarguraMes = 101;
constexpr int LarguraValor = 202;

} // namespace

TfmReceitasDespesasAR::TfmReceitasDespesasAR(const ContextoFicha &contexto, QWidget *pai)
    : FichaGrade(contexto, OperacoesGrade<IIteratorReceitasDespesasAR>::Da<CadastroReceitasDespesasAR>(),
                 "sgARRecDesp", pai)
    , btnImportar(new QPushButton("&Importar"))
{
    AjudaZirk::DefinirContexto(this, ContextoAjuda);
    SetNomeFicha(Titulo);
    // The row is looked up through Linhas() at each call, so the columns hold no pointer to a
    // month of one particular load.
    std::function<ReceitaDespesaAR *(int)> mes = [this](int numero) {
        return Linhas()->BuscarPorMes(numero);
    };
    using R = ReceitaDespesaAR;
    DescricaoGrade descricao {
        {ColunaRotulos::Meses()},
        {ColunaGrade::De<R>("Receita bruta mensal", mes, &R::GetReceitaBrutaMensal, &R::SetReceitaBrutaMensal,
                            &R::ValidarValor),
         ColunaGrade::De<R>("Despesas de custeio/investimento", mes, &R::GetDespesaCusteioInvestimento,
                            &R::SetDespesaCusteioInvestimento, &R::ValidarValor)},
        "Total"};
    // The last list names the pending-issue labels in the order of the two amount columns;
    // reordering one means reordering the other.
    MontarGrade(std::move(descricao), {{LarguraMes}, LarguraValor, AlturaLinha, 3}, {"Receitas", "Despesas"});

    btnImportar->setObjectName("btnImportar");
    connect(btnImportar, &QPushButton::clicked, this, [this] {
        // Qt does not support exceptions leaving a slot, so whatever the import throws has to be
        // caught inside the guard.
        GuardaExcecoes::Executar([this] {
            PedirImportacao(Id(), FMImportacaoAtividadeRural::PeloBotao(Escolhas().pasta, Mensagens()));
        });
    });
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(btnImportar);
    botoes->addStretch(1);
    Dispor(this, nullptr, botoes);
}

void TfmReceitasDespesasAR::AntesDeLer(const IdDeclaracao &id)
{
    SetNomeFicha(Titulo);
    if (!Fachada().TemValoresReceitasDespesasAR(id))
        OferecerImportacao(id, FMImportacaoAtividadeRural::OfertaDaFicha(Escolhas().pasta, Mensagens()));
}

// A month the rows do not have is a damaged file, not a field to show.
void TfmReceitasDespesasAR::CarregarPendencia(const IdDeclaracao &id, const Pendencia &pendencia)
{
    if (pendencia.Campo != "Mês") {
        FichaGrade::CarregarPendencia(id, pendencia);
        return;
    }
    // Loading first leaves the sheet showing the declaration concerned when the error is raised.
    Carregar(id);
    throw Exception(MesInvalido + GetNomeFicha());
}

} // namespace zirk
