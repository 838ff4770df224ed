/*
 * Shows a grid of twelve months with gross revenue, expenses and a total row, plus an import
 * button. GradeFicha handles typing, checking and drawing, and reaches the month objects in
 * m_meses through the getters and setters bound here. Carregar fetches m_meses and Salvar passes
 * the declaration id back to the facade, so the grid has values to show only after a load.
 */
#include "gui/fichas/TfmReceitasDespesasAR.h"

#include "gui/AjudaZirk.h"
#include "gui/GuardaExcecoes.h"
#include "gui/controles/TCellEditor.h"
#include "gui/controles/TXStringGrid.h"
#include "gui/fichas/GradeFicha.h"
#include "gui/operations/FMImportacaoAtividadeRural.h"
#include "model/common/Excecoes.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zirk {

namespace {

constexpr int AlturaLinha = 19;
constexpr int LarguraMes = 101;
constexpr int LarguraValor = 202;

} // namespace

TfmReceitasDespesasAR::TfmReceitasDespesasAR(QWidget *pai)
    : TFrameGenerico(pai)
    , sgARRecDesp(new TXStringGrid)
    , btnImportar(new QPushButton("&Importar"))
{
    AjudaZirk::DefinirContexto(this, 17503);
    SetNomeFicha(Titulo);
    sgARRecDesp->setObjectName("sgARRecDesp");
    // The month is looked up in m_meses at each call, so the columns built here stay valid when
    // Carregar replaces the collection.
    std::function<ReceitaDespesaAR *(int)> mes = [this](int numero) {
        return m_meses->BuscarPorMes(numero);
    };
    using R = ReceitaDespesaAR;
    DescricaoGrade descricao {
        {ColunaRotulos::Meses()},
        {ColunaGrade::De<R>("Receita bruta mensal", mes, &R::GetReceitaBrutaMensal, &R::SetReceitaBrutaMensal,
                            &R::ValidarValor),
         ColunaGrade::De<R>("Despesas de custeio/investimento", mes, &R::GetDespesaCusteioInvestimento,
                            &R::SetDespesaCusteioInvestimento, &R::ValidarValor)},
        "Total"};
    m_grade = new GradeFicha(sgARRecDesp, std::move(descricao), [this] {
        SetModificado(true);
        AvisarAlteracao();
    });

    sgARRecDesp->setColumnWidth(0, LarguraMes);
    sgARRecDesp->setColumnWidth(1, LarguraValor);
    sgARRecDesp->setColumnWidth(2, LarguraValor);
    for (int linha = 0; linha < sgARRecDesp->RowCount(); ++linha)
        sgARRecDesp->setRowHeight(linha, linha == 0 ? 3 * AlturaLinha : AlturaLinha);
    // Three title lines plus 13 rows (twelve months and the total) give (3 + 13) * 19 + 4 = 308
    // pixels of height; the width is 101 + 2 * 202 + 4 = 509.
    sgARRecDesp->setFixedSize(LarguraMes + 2 * LarguraValor + 4, 3 * AlturaLinha + 13 * AlturaLinha + 4);

    btnImportar->setObjectName("btnImportar");
    connect(btnImportar, &QPushButton::clicked, this, [this] {
        GuardaExcecoes::Executar([this] { PedirImportacao(m_id, &FMImportacaoAtividadeRural::PeloBotao); });
    });

    auto *linha = new QHBoxLayout;
    linha->addWidget(sgARRecDesp);
    linha->addStretch(1);
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(btnImportar);
    botoes->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(linha);
    layout->addLayout(botoes);
    layout->addStretch(1);
    SetPrimeiroControle(sgARRecDesp);
}

void TfmReceitasDespesasAR::Carregar(const IdDeclaracao &id)
{
    // An open edit has to end while m_id and m_meses still belong to the declaration shown before.
    m_grade->Concluir();
    m_id = id;
    SetNomeFicha(Titulo);
    // The offer comes before the months are fetched, so the call below reads them after whatever
    // the import did.
    if (!Fachada().TemValoresReceitasDespesasAR(id))
        OferecerImportacao(id, &FMImportacaoAtividadeRural::OfertaDaFicha);
    m_meses = Fachada().RecuperarReceitasDespesasAR(id);
    m_grade->Mostrar();
    SetPrimeiroControle(sgARRecDesp);
}

void TfmReceitasDespesasAR::CarregarPendencia(const IdDeclaracao &id, const Pendencia &pendencia)
{
    Carregar(id);
    if (pendencia.Campo == "Mês")
        throw Exception(MesInvalido + GetNomeFicha());
    int valor = 0;
    if (pendencia.Campo == "Despesas")
        valor = 1;
    else if (pendencia.Campo != "Receitas")
        throw Exception(CampoNaoTratado + GetNomeFicha());
    // Row 0 holds the titles, so a month's number is also its row. Value 1 after one label column
    // is grid column 2.
    m_grade->Selecionar(m_grade->ColunaDoValor(valor), pendencia.Item);
}

void TfmReceitasDespesasAR::Salvar()
{
    m_grade->Concluir();
    // m_meses is null until the first load, and a sheet that was not loaded writes nothing.
    if (m_meses)
        Fachada().SalvarReceitasDespesasAR(m_id);
}

} // namespace zirk
