/*
 * Shows a year of monthly results with the loss carried in, the tax base, the loss to carry on,
 * the rate, the tax due and the tax paid. The results, the tax paid and January's carried loss are
 * typed; Recalcular derives the rest from January to December, since each month's loss feeds the
 * next. It runs on loading, after each typed value and after a month is cleared, before the grid
 * reads the months again. The months live in m_meses, so Carregar must run before anything is
 * computed.
 */
#include "gui/fichas/TfmRendaVariavelPlanilha.h"

#include "gui/AjudaZirk.h"
#include "gui/controles/TCellEditor.h"
#include "gui/controles/TXStringGrid.h"
#include "gui/fichas/GradeFicha.h"
#include "model/common/Excecoes.h"
#include "model/common/TClasseStr.h"
#include "model/common/TMsgErro.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <array>
#include <cmath>
#include <string_view>

namespace zirk {

namespace {

constexpr int AlturaLinha = 20;
constexpr int LarguraMes = 60;
constexpr int LarguraValor = 100;
// Counts the value columns only; the month labels take one more column, at index 0.
constexpr int Colunas = 7;
constexpr int Dezembro = 12;

// The pending-issue labels of the seven lines, in the order of their columns.
constexpr std::array<std::string_view, Colunas> CamposPendentes = {"Resutado líquido do Mês",
                                                                   "Resutado negativo até o mês anterior",
                                                                   "Base de cálculo do imposto",
                                                                   "Prejuízo a compensar",
                                                                   "Alíquota do imposto",
                                                                   "Imposto Devido",
                                                                   "Imposto Pago"};

} // namespace

TfmRendaVariavelPlanilha::TfmRendaVariavelPlanilha(QWidget *pai)
    : TFrameGenerico(pai)
    , sgRendimentos(new TXStringGrid)
{
    AjudaZirk::DefinirContexto(this, 11100);
    SetNomeFicha(Titulo);
    sgRendimentos->setObjectName("sgRendimentos");
    using R = RendaVariavelPlanilha;
    const std::function<R *(int)> mes = [this](int numero) {
        return Mes(numero);
    };
    // A typed value is stored and the months after it are computed again before the grid reads them.
    auto recalculando = [this](ColunaGrade coluna) {
        // The setter is copied first, because the next line overwrites coluna.gravar and the new
        // function would otherwise call itself.
        auto gravar = coluna.gravar;
        coluna.gravar = [this, gravar](int linha, double valor) {
            gravar(linha, valor);
            Recalcular();
        };
        return coluna;
    };
    ColunaGrade resultado = recalculando(
        ColunaGrade::De<R>("Resultado líquido do mês", mes, &R::GetResutadoLiqMes, &R::SetResutadoLiqMes));
    // A month's result may be a loss, so GradeFicha lets a minus be typed and keeps the sign when
    // it cleans this column's text.
    resultado.negativos = true;
    ColunaGrade negativo = recalculando(ColunaGrade::De<R>(
        "Resultado negativo até o mês anterior", mes, &R::GetResutadoNegMesAnt, &R::SetResutadoNegMesAnt));
    // Only January's carried loss is typed; from February on Recalcular overwrites it with the
    // loss left by the month before.
    negativo.editavel = [](int linha) {
        return linha == 1;
    };
    // The same rate is shown in each row as a percentage. The column has no setter, so GradeFicha
    // treats its cells as computed.
    ColunaGrade aliquota {"Alíquota do imposto (%)", [](int) { return Aliquota * 100; }, {}, {}};
    // The column order must match CamposPendentes, since CarregarPendencia turns a name's position
    // into a column. IrParaFim also counts on the tax paid being last.
    DescricaoGrade descricao {
        {ColunaRotulos::Meses()},
        {resultado, negativo,
         ColunaGrade::De<R>("Base de cálculo do imposto", mes, &R::GetBaseCalculoImposto),
         ColunaGrade::De<R>("Prejuízo a compensar", mes, &R::GetPrejuizoCompensar), aliquota,
         ColunaGrade::De<R>("Imposto devido", mes, &R::GetImpostoDevido),
         recalculando(ColunaGrade::De<R>("Imposto pago", mes, &R::GetImpostoPago, &R::SetImpostoPago))},
        {}};
    m_grade = new GradeFicha(sgRendimentos, std::move(descricao), [this] { Editado(); });

    sgRendimentos->setColumnWidth(0, LarguraMes);
    for (int coluna = 1; coluna <= Colunas; ++coluna)
        sgRendimentos->setColumnWidth(coluna, LarguraValor);
    for (int linha = 0; linha < sgRendimentos->RowCount(); ++linha)
        sgRendimentos->setRowHeight(linha, linha == 0 ? 3 * AlturaLinha : AlturaLinha);
    // The width is 60 + 7 * 100 + 4 = 764 pixels and the height (3 + 12) * 20 + 4 = 304, with no
    // total row.
    sgRendimentos->setFixedSize(LarguraMes + Colunas * LarguraValor + 4,
                                3 * AlturaLinha + 12 * AlturaLinha + 4);

    auto *lGanhosPerdas = new QLabel(QStringLiteral("GANHOS LÍQUIDOS OU PERDAS"));
    lGanhosPerdas->setObjectName("lGanhosPerdas");
    QFont negrito = lGanhosPerdas->font();
    negrito.setBold(true);
    lGanhosPerdas->setFont(negrito);
    auto *linha = new QHBoxLayout;
    linha->addWidget(sgRendimentos);
    linha->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lGanhosPerdas);
    layout->addLayout(linha);
    layout->addStretch(1);
    SetPrimeiroControle(sgRendimentos);
}

double TfmRendaVariavelPlanilha::CalcularBase(double negativo, double resultado)
{
    // The carried loss is a positive amount taken off the result. A loss of 300 and a result of
    // 1000 give a base of 700; with a result of 200 the balance is -100 and the base 0.
    const double base = TClasseStr::TruncarDuasCasas(resultado - negativo);
    return base > 0 ? base : 0;
}

double TfmRendaVariavelPlanilha::CalcularPrejuizo(double negativo, double resultado)
{
    // Uses the same balance as CalcularBase, so at most one of the two is above zero. A loss of
    // 300 and a result of 200 leave 100 to compensate; a result of 1000 leaves 0.
    const double saldo = TClasseStr::TruncarDuasCasas(resultado - negativo);
    return saldo < 0 ? std::fabs(saldo) : 0;
}

double TfmRendaVariavelPlanilha::CalcularImposto(double base)
{
    // The rate is applied as a fraction here; only the grid's rate column multiplies it by 100.
    return TClasseStr::TruncarDuasCasas(base * Aliquota);
}

void TfmRendaVariavelPlanilha::Recalcular()
{
    // The order matters, as each month takes the loss just computed for the one before. If January
    // has a result of -500 and no carried loss, it leaves 500; February with 800 then gets a base
    // of 300 and passes on 0.
    for (int numero = 1; numero <= Dezembro; ++numero) {
        RendaVariavelPlanilha &mes = *Mes(numero);
        mes.SetMes(numero);
        // January has no month before it in the grid and keeps the loss that was typed.
        if (numero > 1)
            mes.SetResutadoNegMesAnt(Mes(numero - 1)->GetPrejuizoCompensar());
        const double negativo = mes.GetResutadoNegMesAnt();
        const double resultado = mes.GetResutadoLiqMes();
        mes.SetBaseCalculoImposto(CalcularBase(negativo, resultado));
        mes.SetPrejuizoCompensar(CalcularPrejuizo(negativo, resultado));
        mes.SetAliquotaImposto(Aliquota);
        mes.SetImpostoDevido(CalcularImposto(mes.GetBaseCalculoImposto()));
    }
}

void TfmRendaVariavelPlanilha::Editado()
{
    SetModificado(true);
    AvisarAlteracao();
}

// Every load shows the open declaration's months, computed again from what they hold.
void TfmRendaVariavelPlanilha::Carregar(const IdDeclaracao &id)
{
    m_grade->Concluir();
    m_id = id;
    m_meses = Fachada().RecuperarRendaVariavelPlanilha(id);
    // Must come before Mostrar, which reads the derived values from the months.
    Recalcular();
    m_grade->Mostrar();
    m_grade->Selecionar(m_grade->ColunaDoValor(0), 1);
    SetPrimeiroControle(sgRendimentos);
}

void TfmRendaVariavelPlanilha::CarregarPendencia(const IdDeclaracao &id, const Pendencia &pendencia)
{
    Carregar(id);
    // The sheet is already loaded when an unknown field name raises the exception; only the
    // selection fails.
    if (!m_grade->SelecionarCampo(CamposPendentes, pendencia.Campo, pendencia.Item))
        throw Exception(CampoNaoTratado + GetNomeFicha());
}

void TfmRendaVariavelPlanilha::Salvar()
{
    // The editing is ended before the months are written, not after, when a change would miss this
    // save.
    m_grade->Concluir();
    if (m_meses)
        Fachada().SalvarRendaVariavelPlanilha(m_id);
}

// Clears the month of the current row after the question; the months after it follow.
void TfmRendaVariavelPlanilha::ExcluirLinha()
{
    if (!m_meses)
        return;
    m_grade->Concluir();
    const int numero = sgRendimentos->Row();
    // The range is tested before the question is asked, so the title row brings up no dialog. Row
    // and month numbers are the same.
    if (numero < 1 || numero > Dezembro || TMsgErro::Confirmar(ConfirmaExclusao) != ResultadoModal::Sim)
        return;
    RendaVariavelPlanilha &mes = *Mes(numero);
    mes.SetResutadoLiqMes(0);
    // This zero lasts only for January; in later months Recalcular replaces it at once with the
    // loss of the month before.
    mes.SetResutadoNegMesAnt(0);
    mes.SetImpostoPago(0);
    Recalcular();
    // Typed cells were changed behind the grid, so the whole grid is read again and not just the
    // computed cells.
    m_grade->Mostrar();
    // The setters were called directly and not through the grid, so the change has to be announced
    // here.
    Editado();
}

void TfmRendaVariavelPlanilha::IrParaFim()
{
    m_grade->Concluir();
    m_grade->Selecionar(m_grade->ColunaDoValor(Colunas - 1), Dezembro);
}

void TfmRendaVariavelPlanilha::IrParaPrimeiraLinha()
{
    m_grade->Concluir();
    m_grade->Selecionar(sgRendimentos->Col(), 1);
}

void TfmRendaVariavelPlanilha::IrParaUltimaLinha()
{
    m_grade->Concluir();
    // The column is kept. In the carried loss column December cannot be typed, so Selecionar does
    // nothing and the current cell stays.
    m_grade->Selecionar(sgRendimentos->Col(), Dezembro);
}

} // namespace zirk
