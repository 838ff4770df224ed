#include "gui/sheets/variableincome/TfmRendaVariavelPlanilha.h"

#include "base/messages/TMsgErro.h"
#include "gui/common/AjudaZirk.h"
#include "gui/controls/TXStringGrid.h"
#include "model/common/TClasseStr.h"
#include "model/variableincome/CadastroRendaVariavelPlanilha.h"

#include <QFont>
#include <QLabel>

#include <array>
#include <cmath>
#include <string_view>

namespace zirk {

namespace {

constexpr int AlturaLinha = 20;
constexpr int AlturaLinhaAlta = 30;
constexpr int LarguraRotulo = 100;
constexpr int LarguraMes = 60;
// The room the sheet has beside the tree in the main window at the size it starts at: the months share
// what the labels, each shown whole, leave of it, so that December is seen without scrolling.
constexpr int LarguraGrade = 800;
// The size the grid's widths were laid out for: in the program's larger font the labels would leave the
// months too little room for a value in the thousands.
constexpr int TamanhoFonte = 8;
constexpr int UltimaLinha = 7;
constexpr int Dezembro = 12;

// The pending-issue labels of the seven lines, in their order.
constexpr std::array<std::string_view, UltimaLinha> CamposPendentes = {"Resutado líquido do Mês",
                                                                       "Resutado negativo até o mês anterior",
                                                                       "Base de cálculo do imposto",
                                                                       "Prejuízo a compensar",
                                                                       "Alíquota do imposto",
                                                                       "Imposto Devido",
                                                                       "Imposto Pago"};

} // namespace

TfmRendaVariavelPlanilha::TfmRendaVariavelPlanilha(const ContextoFicha &contexto, QWidget *pai)
    : FichaGrade(contexto,
                 OperacoesGrade<IIteratorRendaVariavelPlanilha>::Da<CadastroRendaVariavelPlanilha>(),
                 "sgRendimentos", pai)
{
    AjudaZirk::DefinirContexto(this, 11100);
    SetNomeFicha(Titulo);
    using R = RendaVariavelPlanilha;
    const std::function<R *(int)> mes = [this](int numero) {
        return Mes(numero);
    };
    // A typed value is stored and the months after it are computed again before the grid reads them.
    auto recalculando = [this](ColunaGrade coluna) {
        auto gravar = coluna.gravar;
        coluna.gravar = [this, gravar](int linha, double valor) {
            gravar(linha, valor);
            Recalcular();
        };
        return coluna;
    };
    ColunaGrade resultado = recalculando(
        ColunaGrade::De<R>("Resultado líquido do mês:", mes, &R::GetResutadoLiqMes, &R::SetResutadoLiqMes));
    resultado.negativos = true;
    ColunaGrade negativo = recalculando(ColunaGrade::De<R>(
        "Resultado negativo até o mês anterior:", mes, &R::GetResutadoNegMesAnt, &R::SetResutadoNegMesAnt));
    negativo.editavel = [](int numero) {
        return numero == 1;
    };
    ColunaGrade aliquota {"Alíquota do imposto:", [](int) { return Aliquota; }, {}, {}};
    aliquota.texto = [](int) {
        return QStringLiteral("20%");
    };
    // The months run across, the seven lines down.
    DescricaoGrade descricao {
        {ColunaRotulos::Meses()},
        {resultado, negativo,
         ColunaGrade::De<R>("Base de cálculo do imposto:", mes, &R::GetBaseCalculoImposto),
         ColunaGrade::De<R>("Prejuízo a compensar:", mes, &R::GetPrejuizoCompensar), aliquota,
         ColunaGrade::De<R>("Imposto devido:", mes, &R::GetImpostoDevido),
         recalculando(ColunaGrade::De<R>("Imposto pago:", mes, &R::GetImpostoPago, &R::SetImpostoPago))},
        {}};
    descricao.transposta = true;
    QFont fonte = sgRendimentos->font();
    fonte.setPointSize(TamanhoFonte);
    sgRendimentos->setFont(fonte);
    MontarGrade(std::move(descricao),
                {.largurasRotulos = {LarguraRotulo},
                 .larguraValor = LarguraMes,
                 .alturaLinha = AlturaLinha,
                 .linhasTitulo = 1,
                 .alturasLinhas = {AlturaLinhaAlta, AlturaLinhaAlta, AlturaLinhaAlta, AlturaLinhaAlta,
                                   AlturaLinha, AlturaLinha, AlturaLinha},
                 .rotulosInteiros = true,
                 .larguraGrade = LarguraGrade},
                {CamposPendentes.begin(), CamposPendentes.end()});

    auto *lGanhosPerdas = new QLabel(QStringLiteral("GANHOS LÍQUIDOS OU PERDAS"));
    lGanhosPerdas->setObjectName("lGanhosPerdas");
    QFont negrito = lGanhosPerdas->font();
    negrito.setBold(true);
    lGanhosPerdas->setFont(negrito);
    Dispor(this, lGanhosPerdas);
}

double TfmRendaVariavelPlanilha::CalcularBase(double negativo, double resultado)
{
    const double base = TClasseStr::TruncarDuasCasas(resultado - negativo);
    return base > 0 ? base : 0;
}

double TfmRendaVariavelPlanilha::CalcularPrejuizo(double negativo, double resultado)
{
    const double saldo = TClasseStr::TruncarDuasCasas(resultado - negativo);
    return saldo < 0 ? std::fabs(saldo) : 0;
}

double TfmRendaVariavelPlanilha::CalcularImposto(double base)
{
    return TClasseStr::TruncarDuasCasas(base * Aliquota);
}

void TfmRendaVariavelPlanilha::Recalcular()
{
    for (int numero = 1; numero <= Dezembro; ++numero) {
        RendaVariavelPlanilha &mes = *Mes(numero);
        mes.SetMes(numero);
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

// Every load shows the open declaration's months, computed again from what they hold.
void TfmRendaVariavelPlanilha::MostrarLinhas()
{
    Recalcular();
    Grade().Mostrar();
    Grade().Selecionar(1, 1);
}

void TfmRendaVariavelPlanilha::Editado()
{
    FichaGrade::Editado();
    GravarLinhas();
}

// Clears the month of the current column after the question; the months after it follow.
void TfmRendaVariavelPlanilha::ExcluirLinha()
{
    if (!Linhas())
        return;
    Grade().Concluir();
    const int numero = sgRendimentos->Col();
    if (numero < 1 || numero > Dezembro || Mensagens().Confirmar(ConfirmaExclusao) != ResultadoModal::Sim)
        return;
    RendaVariavelPlanilha &mes = *Mes(numero);
    mes.SetResutadoLiqMes(0);
    mes.SetResutadoNegMesAnt(0);
    mes.SetImpostoPago(0);
    Recalcular();
    Grade().Mostrar();
    Editado();
}

void TfmRendaVariavelPlanilha::IrParaFim()
{
    Grade().IrPara(Dezembro, UltimaLinha);
}

void TfmRendaVariavelPlanilha::IrParaPrimeiraLinha()
{
    Grade().IrPara(sgRendimentos->Col(), 1);
}

void TfmRendaVariavelPlanilha::IrParaUltimaLinha()
{
    Grade().IrPara(sgRendimentos->Col(), UltimaLinha);
}

} // namespace zirk
