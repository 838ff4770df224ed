#include "gui/sheets/variableincome/TFMRendaVariavel.h"

#include "base/messages/TMsgErro.h"
#include "base/settings/TIni.h"
#include "gui/common/AjudaZirk.h"
#include "gui/controls/FocoDevolvido.h"
#include "gui/controls/NovosControles.h"
#include "gui/sheets/variableincome/TfrAvisoRendaVariavel.h"
#include "model/common/Excecoes.h"
#include "model/common/Formatador.h"
#include "model/variableincome/CadastroRendaVariavel.h"

#include <QGridLayout>
#include <QLabel>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <initializer_list>

namespace zirk {

// The sheet's help topic.
constexpr int ContextoAjuda = 11001;

namespace {

constexpr int AlturaLinha = 20;
constexpr int LarguraMercado = 260;
constexpr int Dezembro = 12;
constexpr const char *FormatoComSinal = ",0.00;-,0.00";

constexpr std::array<const char *, 12> Abreviaturas
    = {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN", "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};
constexpr std::array<const char *, 12> NomesMeses
    = {"JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",   "MAIO",     "JUNHO",
       "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};

// The thirteen markets in the order of their rows and of GanhosLiquidosPerdas::Mercado.
QStringList Mercados()
{
    return {QStringLiteral("Mercado à vista - ações"),
            QStringLiteral("Mercado à vista - ouro"),
            QStringLiteral("Mercado à vista - ouro at. fin. fora bolsa"),
            QStringLiteral("Mercado de opções - ações"),
            QStringLiteral("Mercado de opções - ouro"),
            QStringLiteral("Mercado de opções - fora de bolsa"),
            QStringLiteral("Mercado de opções - outros"),
            QStringLiteral("Mercado futuro - dólar dos EUA"),
            QStringLiteral("Mercado futuro - índices"),
            QStringLiteral("Mercado futuro - juros"),
            QStringLiteral("Mercado futuro - outros"),
            QStringLiteral("Mercado a termo - ações/ouro"),
            QStringLiteral("Mercado a termo - outros")};
}

TCurrencyEdit *Digitado(const char *nome, bool comSinal, const TMsgErro &mensagens)
{
    TCurrencyEdit *edit = NovosControles::Moeda(nome, mensagens);
    edit->SetDisplayFormat(comSinal ? FormatoComSinal : ",0.00;");
    return edit;
}

void Escrever(TBevelLabel *rotulo, double valor)
{
    rotulo->SetTexto(Formatador::FormatarValor(valor));
}

void Escrever(TCurrencyEdit *edit, double valor)
{
    QSignalBlocker bloqueio(edit);
    edit->SetValue(valor);
}

} // namespace

TFMRendaVariavel::TFMRendaVariavel(const ContextoFicha &contexto, QWidget *pai)
    : FichaGrade(contexto, OperacoesGrade<IIteratorRendaVariavel>::Da<CadastroRendaVariavel>(), "sgMercados",
                 pai)
    , tbRendimentoPfMes(new QTabBar)
    , lGanhosPerdas(new QLabel)
    , meResultadoComum(NovosControles::Valor("meResultadoComum"))
    , meResultadoDayTrade(NovosControles::Valor("meResultadoDayTrade"))
    , meNegativoOpComuns(Digitado("meNegativoOpComuns", false, Mensagens()))
    , meNegativoOpDayTrade(Digitado("meNegativoOpDayTrade", false, Mensagens()))
    , meBaseCalculoComum(NovosControles::Valor("meBaseCalculoComum"))
    , meBaseCalculoDayTrade(NovosControles::Valor("meBaseCalculoDayTrade"))
    , mePrejuizoComum(NovosControles::Valor("mePrejuizoComum"))
    , mePrejuizoDayTrade(NovosControles::Valor("mePrejuizoDayTrade"))
    , meImpostoDevidoComum(NovosControles::Valor("meImpostoDevidoComum"))
    , meImpostoDevidoDayTrade(NovosControles::Valor("meImpostoDevidoDayTrade"))
    , meRendaVarTotalDevido(NovosControles::Valor("meRendaVarTotalDevido"))
    , meRendaVarFonteAnteriores(NovosControles::Valor("meRendaVarFonteAnteriores"))
    , meIRFonteDayTradeMes(Digitado("meIRFonteDayTradeMes", false, Mensagens()))
    , meRendaVarFonteCompensar(NovosControles::Valor("meRendaVarFonteCompensar"))
    , meImpRendaFonteLei(Digitado("meImpRendaFonteLei", false, Mensagens()))
    , MEImpostoPagarRendaVariavel(NovosControles::Valor("MEImpostoPagarRendaVariavel"))
    , MEImpostoPagoRendaVariavel(Digitado("MEImpostoPagoRendaVariavel", false, Mensagens()))
    , m_campos([this] { return MesAtual(); }, [this] { ValorDigitado(); }, Mensagens(), Recusas())
{
    AjudaZirk::DefinirContexto(this, ContextoAjuda);
    SetNomeFicha(Titulo);
    tbRendimentoPfMes->setObjectName("tbRendimentoPfMes");
    lGanhosPerdas->setObjectName("lGanhosPerdas");

    // The two values of a market row: the month's common or day-trade operations.
    auto coluna = [this](const char *titulo, bool dayTrade) {
        auto valores = [this, dayTrade](int) -> GanhosLiquidosPerdas & {
            RendaVariavel &mes = *MesAtual();
            return dayTrade ? mes.GetGCDayTrade() : mes.GetGCComuns();
        };
        using M = GanhosLiquidosPerdas::Mercado;
        ColunaGrade grade {
            QString::fromUtf8(titulo), [valores](int linha) { return valores(linha).GetValor(M(linha - 1)); },
            [valores](int linha, double valor) { valores(linha).SetValor(M(linha - 1), valor); },
            [](int, double valor) {
                RendaVariavel::ValidarValor(valor);
            }};
        grade.negativos = true;
        return grade;
    };
    DescricaoGrade mercados {{{QStringLiteral("Tipo de Mercado/Ativo"), Mercados(), Qt::AlignLeft}},
                             {coluna("Operações Comuns", false), coluna("Operações Day-Trade", true)},
                             {}};
    // The markets are the first fields of the month, not the whole sheet: Tab goes on to the fields
    // under them.
    mercados.tabSaiDaGrade = true;
    // The grid's two columns and the values under them, one width: the widest of theirs.
    int largura = 0;
    for (const QWidget *valor : std::initializer_list<const QWidget *> {meResultadoComum, meNegativoOpComuns})
        largura = std::max(largura, valor->minimumSizeHint().width());
    // The withholding under the law shows in bold while it is locked (TravarImpostoLei).
    const QFont propria = meImpRendaFonteLei->font();
    QFont negrito = propria;
    negrito.setBold(true);
    meImpRendaFonteLei->setFont(negrito);
    largura = std::max(largura, meImpRendaFonteLei->minimumSizeHint().width());
    meImpRendaFonteLei->setFont(propria);
    MontarGrade(std::move(mercados), {{LarguraMercado}, largura, AlturaLinha, 2});

    using C = CampoFicha<RendaVariavel>;
    using R = RendaVariavel;
    // Each value is stored as it is typed; leaving its field holds the withholdings under the law
    // against the tax due, which the value may have moved.
    const auto ligar = [this](C campo) {
        campo.sair = [this](RendaVariavel &) {
            ConferirImpostoLei(Foco::NoImpostoLei);
            return false;
        };
        m_campos.Ligar(std::move(campo));
    };
    ligar(C::Moeda(meNegativoOpComuns, "", &R::GetResultNegAteMesAnteriorOpComuns,
                   &R::SetResultNegAteMesAnteriorOpComuns));
    ligar(C::Moeda(meNegativoOpDayTrade, "", &R::GetResultNegAteMesAnteriorOpDayTrade,
                   &R::SetResultNegAteMesAnteriorOpDayTrade));
    ligar(C::Moeda(meIRFonteDayTradeMes, "", &R::GetIRFonteDayTradeMes, &R::SetIRFonteDayTradeMes));
    ligar(C::Moeda(meImpRendaFonteLei, "", &R::GetImpostoRendaFonteLei, &R::SetImpostoRendaFonteLei));
    ligar(C::Moeda(MEImpostoPagoRendaVariavel, "", &R::GetImpostoPago, &R::SetImpostoPago));

    for (const char *mes : Abreviaturas)
        tbRendimentoPfMes->addTab(QString::fromLatin1(mes));
    connect(tbRendimentoPfMes, &QTabBar::currentChanged, this,
            [this](int indice) { SelecionarMes(indice + 1); });
    LigarTeclasDoMes();
    Montar();
}

// Ctrl+PgDown and Ctrl+PgUp turn the month from any field of the sheet, as they turn the pages of tabs;
// without them the grid took the keys as its own PgDown and PgUp, and the next value typed went to the
// month's last or first market. The month's first market takes the keys typed next.
void TFMRendaVariavel::LigarTeclasDoMes()
{
    const std::pair<QKeySequence, int> teclas[]
        = {{QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1}, {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}};
    for (const auto &[tecla, passo] : teclas) {
        auto *atalho = new QShortcut(tecla, this);
        atalho->setContext(Qt::WidgetWithChildrenShortcut);
        connect(atalho, &QShortcut::activated, this, [this, passo = passo] {
            const int mes = m_mes + passo;
            if (mes < 1 || mes > Dezembro)
                return;
            SelecionarMes(mes);
            sgMercados->setFocus(Qt::ShortcutFocusReason);
            Grade().Selecionar(Grade().ColunaDoValor(0), 1);
        });
    }
}

TFMRendaVariavel::~TFMRendaVariavel() = default;

void TFMRendaVariavel::Montar()
{
    QFont negrito = lGanhosPerdas->font();
    negrito.setBold(true);
    lGanhosPerdas->setFont(negrito);

    auto *resultados = new QGridLayout;
    int linha = 0;
    const int LarguraValor = Tabela()->columnWidth(Grade().ColunaDoValor(0));
    auto par = [&](const char *rotulo, QWidget *comum, QWidget *dayTrade) {
        resultados->addWidget(new QLabel(QString::fromUtf8(rotulo)), linha, 0);
        comum->setFixedWidth(LarguraValor);
        dayTrade->setFixedWidth(LarguraValor);
        resultados->addWidget(comum, linha, 1);
        resultados->addWidget(dayTrade, linha, 2);
        ++linha;
    };
    auto um = [&](const char *rotulo, QWidget *valor) {
        resultados->addWidget(new QLabel(QString::fromUtf8(rotulo)), linha, 0);
        valor->setFixedWidth(LarguraValor);
        resultados->addWidget(valor, linha, 2);
        ++linha;
    };
    par("RESULTADO LÍQUIDO DO MÊS", meResultadoComum, meResultadoDayTrade);
    par("Resultado negativo até mês anterior", meNegativoOpComuns, meNegativoOpDayTrade);
    par("BASE DE CÁLCULO DO IMPOSTO", meBaseCalculoComum, meBaseCalculoDayTrade);
    par("Prejuízo a compensar", mePrejuizoComum, mePrejuizoDayTrade);
    auto *aliquotaComum = NovosControles::Valor("meAliquotaOutrosComum", Qt::AlignCenter);
    auto *aliquotaDayTrade = NovosControles::Valor("meAliquotaOutrosDtrade", Qt::AlignCenter);
    aliquotaComum->SetTexto(QStringLiteral("15%"));
    aliquotaDayTrade->SetTexto(QStringLiteral("20%"));
    par("Alíquota do imposto", aliquotaComum, aliquotaDayTrade);
    par("IMPOSTO DEVIDO", meImpostoDevidoComum, meImpostoDevidoDayTrade);
    auto *consolidacao = new QLabel(QStringLiteral("CONSOLIDAÇÃO DO MÊS"));
    consolidacao->setObjectName("lRendaVarConsolida");
    consolidacao->setFont(negrito);
    resultados->addWidget(consolidacao, linha++, 0);
    um("Total do imposto devido", meRendaVarTotalDevido);
    um("IR fonte de Day-Trade meses anteriores", meRendaVarFonteAnteriores);
    um("IR fonte de Day-Trade no mês", meIRFonteDayTradeMes);
    um("IR fonte de Day-Trade a compensar", meRendaVarFonteCompensar);
    um("Imposto renda na fonte (Lei nº 11.033, de 2004)", meImpRendaFonteLei);
    um("Imposto a pagar", MEImpostoPagarRendaVariavel);
    um("Imposto pago", MEImpostoPagoRendaVariavel);
    // The values stand under the grid's two columns.
    resultados->setHorizontalSpacing(0);
    resultados->setColumnMinimumWidth(0, LarguraMercado + 2);
    resultados->setColumnStretch(3, 1);

    auto *conteudo = new QWidget;
    Dispor(conteudo, lGanhosPerdas, resultados);
    auto *rolagem = new QScrollArea;
    rolagem->setObjectName("ScrollBox1");
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidget(conteudo);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tbRendimentoPfMes);
    layout->addWidget(rolagem, 1);
    OrdenarTabulacao(rolagem);
}

// The month is chosen from the keyboard on its tabs (Left and Right), before the month's fields: the
// markets, common before day-trade, the two carried negative results (January only), then the
// withholding of the month, the withholding under the law and the tax paid.
void TFMRendaVariavel::OrdenarTabulacao(QWidget *rolagem)
{
    tbRendimentoPfMes->setFocusPolicy(Qt::StrongFocus);
    rolagem->setFocusPolicy(Qt::NoFocus);
    QWidget *const ordem[]
        = {tbRendimentoPfMes,    sgMercados,         meNegativoOpComuns,        meNegativoOpDayTrade,
           meIRFonteDayTradeMes, meImpRendaFonteLei, MEImpostoPagoRendaVariavel};
    for (std::size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);
}

// Every load starts in January of the open declaration; no month of a declaration shown before
// stays in the sheet.
void TFMRendaVariavel::MostrarLinhas()
{
    {
        QSignalBlocker bloqueio(tbRendimentoPfMes);
        tbRendimentoPfMes->setCurrentIndex(0);
    }
    CarregarMes(1);
    ExibirAvisoAbertura();
    Grade().Selecionar(Grade().ColunaDoValor(0), 1);
}

// Who must fill the demonstrative is told at every load, while the opening boxes are wanted.
void TFMRendaVariavel::ExibirAvisoAbertura()
{
    if (m_avisoNaAbertura && Configuracao().GetMostraTelasMensagens())
        TfrAvisoRendaVariavel::Mostrar(window());
}

void TFMRendaVariavel::CarregarPendencia(const IdDeclaracao &id, const Pendencia &pendencia)
{
    const QScopedValueRollback semAviso(m_avisoNaAbertura, false);
    Carregar(id);
    if (pendencia.Item >= 1 && pendencia.Item <= Dezembro)
        SelecionarMes(pendencia.Item);
}

// Every save holds the withholdings under the law against the tax due, whatever changed since.
void TFMRendaVariavel::Salvar()
{
    Grade().Concluir();
    ConferirImpostoLei(Foco::OndeEsta);
    FichaGrade::Salvar();
}

void TFMRendaVariavel::SelecionarMes(int mes)
{
    if (!Linhas() || mes < 1 || mes > Dezembro)
        return;
    Salvar();
    CarregarMes(mes);
}

void TFMRendaVariavel::CarregarMes(int mes)
{
    m_mes = mes;
    {
        QSignalBlocker bloqueio(tbRendimentoPfMes);
        tbRendimentoPfMes->setCurrentIndex(mes - 1);
    }
    lGanhosPerdas->setText(QString::fromUtf8(TituloMes) + QString::fromUtf8(NomesMeses[mes - 1]));
    m_campos.Mostrar(*MesAtual());
    Grade().Mostrar();
    HabilitarResultadoNegativo(mes == 1);
    AtualizarCalculos();
}

// The carried negative results are typed in January only; later months show the model's.
void TFMRendaVariavel::HabilitarResultadoNegativo(bool habilitar)
{
    for (TCurrencyEdit *edit : {meNegativoOpComuns, meNegativoOpDayTrade}) {
        edit->setReadOnly(!habilitar);
        edit->setEnabled(habilitar);
        edit->setFocusPolicy(habilitar ? Qt::StrongFocus : Qt::NoFocus);
    }
}

void TFMRendaVariavel::AtualizarCalculos()
{
    auto &cadastro = Fachada().Cadastro<CadastroRendaVariavel>();
    const int mes = m_mes;
    using M = CadastroRendaVariavel::Mercado;
    // Each value of the month, of the common operations and of the day trade.
    const auto mercados = [&](auto *comum, auto *dayTrade, auto valor) {
        Escrever(comum, (cadastro.*valor)(Id(), mes, M::Comuns));
        Escrever(dayTrade, (cadastro.*valor)(Id(), mes, M::DayTrade));
    };
    mercados(meResultadoComum, meResultadoDayTrade, &CadastroRendaVariavel::CalcularResultadoMes);
    if (mes > 1)
        mercados(meNegativoOpComuns, meNegativoOpDayTrade,
                 &CadastroRendaVariavel::CalcularResultNegAteMesAnterior);
    mercados(meBaseCalculoComum, meBaseCalculoDayTrade, &CadastroRendaVariavel::CalcularBaseCalculoMes);
    mercados(mePrejuizoComum, mePrejuizoDayTrade, &CadastroRendaVariavel::CalcularPrejuizoCompensarMes);
    mercados(meImpostoDevidoComum, meImpostoDevidoDayTrade, &CadastroRendaVariavel::CalcularImpostoDevidoMes);
    const double total = cadastro.CalcularTotalImpostoDevidoMes(Id(), mes);
    Escrever(meRendaVarTotalDevido, total);
    const double anteriores = cadastro.CalcularIRFonteMesesAnterioresDayTrade(Id(), mes);
    TravarImpostoLei(total <= anteriores + MesAtual()->GetIRFonteDayTradeMes());
    Escrever(meRendaVarFonteAnteriores, anteriores);
    Escrever(meRendaVarFonteCompensar, cadastro.CalcularIRFonteDayTradeACompensar(Id(), mes));
    Escrever(MEImpostoPagarRendaVariavel, cadastro.CalcularImpostoAPagarMes(Id(), mes));
}

// With no tax left after the day-trade withholding, no withholding under the law can be told: the
// field shows 0,00 and so does the month.
void TFMRendaVariavel::TravarImpostoLei(bool travar)
{
    if (travar) {
        if (meImpRendaFonteLei->hasFocus())
            DevolverFocoAoCampo(*MEImpostoPagoRendaVariavel);
        MesAtual()->SetImpostoRendaFonteLei(0);
        Escrever(meImpRendaFonteLei, 0);
    }
    QFont fonte = meImpRendaFonteLei->font();
    fonte.setBold(travar);
    meImpRendaFonteLei->setFont(fonte);
    meImpRendaFonteLei->setReadOnly(travar);
    meImpRendaFonteLei->setEnabled(!travar);
}

// The withholding under the law cannot pass the tax due less the day-trade withholding. The tax due of a
// month follows the months before it (the loss and the day-trade withholding they carry), so every month
// is held against its own: one above it is told, once, and stored as 0, the field of the month shown
// keeping what was typed until the month is shown again.
void TFMRendaVariavel::ConferirImpostoLei(Foco foco)
{
    if (!Linhas() || m_conferindoLei)
        return;
    auto &cadastro = Fachada().Cadastro<CadastroRendaVariavel>();
    bool acima = false;
    bool noMesMostrado = false;
    for (int mes = 1; mes <= Dezembro; ++mes) {
        RendaVariavel *valores = Linhas()->BuscarPorMes(mes);
        if (!valores)
            continue;
        const double lei = valores->GetImpostoRendaFonteLei();
        const double limite = cadastro.CalcularTotalImpostoDevidoMes(Id(), mes)
            - valores->GetIRFonteDayTradeMes() - cadastro.CalcularIRFonteMesesAnterioresDayTrade(Id(), mes);
        if (lei <= 0 || lei <= limite)
            continue;
        valores->SetImpostoRendaFonteLei(0);
        acima = true;
        noMesMostrado = noMesMostrado || mes == m_mes;
    }
    if (!acima)
        return;
    SetModificado(true);
    AtualizarCalculos();
    const QScopedValueRollback conferindo(m_conferindoLei, true);
    // The field is typed again: the focus is back on it before the box, whatever Tab left it for.
    if (noMesMostrado && foco == Foco::NoImpostoLei && meImpRendaFonteLei->isEnabled() && isVisible())
        m_campos.Devolver(meImpRendaFonteLei);
    Mensagens().MostrarInformacao(LeiMaiorQueDevido);
}

// The month's computed lines follow every typed value at once.
void TFMRendaVariavel::ValorDigitado()
{
    SetModificado(true);
    AtualizarCalculos();
}

// A market's cell is stored as it is left: the withholdings under the law are held against the tax due
// it moved.
void TFMRendaVariavel::Editado()
{
    ValorDigitado();
    ConferirImpostoLei(Foco::NoImpostoLei);
}

} // namespace zirk
