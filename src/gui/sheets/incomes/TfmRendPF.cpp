#include "gui/sheets/incomes/TfmRendPF.h"

#include "base/messages/TMsgErro.h"
#include "gui/common/AjudaZirk.h"
#include "gui/imports/FMImportacaoCarneLeao.h"
#include "model/declaration/CadastroRendimentosPFExterior.h"
#include "model/declaration/ColecaoRendimentosPF.h"

#include <QFontMetrics>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace zirk {

// The sheet's help topic.
constexpr int ContextoAjuda = 4001;

namespace {

constexpr const char *InformacaoTitular
    = "Devem ser relacionados nesta ficha todos os rendimentos recebidos de pessoas físicas e do exterior, "
      "mesmo aqueles com valores menores do que o limite mensal de isenção.\r\nPara que o dependente seja "
      "considerado como dedução dos rendimentos na declaração, deve ser relacionado na ficha "
      "\"Dependentes\".\r\nPara que o valor da pensão alimentícia seja considerado como dedução dos "
      "rendimentos na declaração, deve ter o respectivo valor e seus beneficiários relacionados na ficha "
      "\"Pagamentos e Doações Efetuados\".";

constexpr int AlturaLinha = 19;
constexpr int LarguraMes = 40;
constexpr int LarguraValor = 76;

// The deduction per dependant is smaller in January.
void ConferirDeducaoDependentes(int mes, double valor)
{
    if (mes == 1)
        RendimentoPFExterior::ValidarDeducaoDependentesJaneiro(valor);
    else
        RendimentoPFExterior::ValidarDeducaoDependentes(valor);
}

} // namespace

TfmRendPF::TfmRendPF(const ContextoFicha &contexto, QWidget *pai)
    : TfmRendPF(contexto, false, pai)
{
}

TfmRendPF::TfmRendPF(const ContextoFicha &contexto, bool dependentes, QWidget *pai)
    : FichaGradeBase(contexto, "SGRendimentos", pai)
    , lInformacao(new QLabel(InformacaoTitular))
    , m_dependentes(dependentes)
{
    AjudaZirk::DefinirContexto(this, ContextoAjuda);
    DescricaoGrade descricao = DescricaoDaGrade();
    // No title is cut where the font is wider than the columns were made for.
    const QFontMetrics medidas = SGRendimentos->fontMetrics();
    QString tituloMaisLargo;
    for (const ColunaGrade &coluna : descricao.colunas)
        for (const QString &linha : coluna.titulo.split('\n'))
            if (medidas.horizontalAdvance(linha) > medidas.horizontalAdvance(tituloMaisLargo))
                tituloMaisLargo = linha;
    MontarGrade(std::move(descricao),
                {.largurasRotulos = {LarguraMes},
                 .larguraValor = LarguraValor,
                 .alturaLinha = AlturaLinha,
                 .linhasTitulo = 2,
                 .valorMaisLargo = tituloMaisLargo});
    lInformacao->setWordWrap(true);
    auto *acima = new QWidget;
    auto *coluna = new QVBoxLayout(acima);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->addWidget(lInformacao);
    coluna->addWidget(MontarPaineisGrupos());
    Dispor(this, acima);
}

QWidget *TfmRendPF::MontarPaineisGrupos()
{
    auto *faixa = new QWidget;
    faixa->setFixedHeight(AlturaLinha);
    for (const char *titulo : {"", "Rendimentos", "Deduções", "Carnê-Leão "}) {
        auto *painel = new QLabel(QString::fromUtf8(titulo), faixa);
        painel->setAlignment(Qt::AlignCenter);
        painel->setAutoFillBackground(true);
        painel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        QPalette cores = painel->palette();
        cores.setColor(QPalette::Window, Qt::blue);
        cores.setColor(QPalette::WindowText, Qt::white);
        painel->setPalette(cores);
        PaineisGrupos.push_back(painel);
    }
    return faixa;
}

// Each panel spans its columns as the grid draws them: the months' column, 1 and 2, 3 to 6, 7. The
// strip of panels and the grid start at the same left edge.
void TfmRendPF::PosicionarPaineisGrupos()
{
    const int inicio = SGRendimentos->frameWidth();
    auto x = [&](int coluna) {
        return inicio + SGRendimentos->columnViewportPosition(coluna);
    };
    const int primeira[] = {0, 1, 3, 7};
    const int ultima[] = {0, 2, 6, 7};
    for (int grupo = 0; grupo < 4; ++grupo) {
        const int esquerda = grupo == 0 ? 0 : x(primeira[grupo]);
        const int direita = x(ultima[grupo]) + SGRendimentos->columnWidth(ultima[grupo]);
        PaineisGrupos[grupo]->setGeometry(esquerda, 0, direita - esquerda, AlturaLinha);
    }
}

void TfmRendPF::resizeEvent(QResizeEvent *evento)
{
    FichaGradeBase::resizeEvent(evento);
    PosicionarPaineisGrupos();
}

DescricaoGrade TfmRendPF::DescricaoDaGrade()
{
    std::function<RendimentoPFExterior *(int)> mes = [this](int numero) {
        return m_colecao->BuscarPorMes(numero);
    };
    using R = RendimentoPFExterior;
    DescricaoGrade descricao {
        {ColunaRotulos::Meses(QString())},
        {ColunaGrade::De<R>("Pessoa\nFísica", mes, &R::GetRendPF, &R::SetRendPF),
         ColunaGrade::De<R>("Exterior", mes, &R::GetRendExterior, &R::SetRendExterior),
         ColunaGrade::De<R>("Previdência\noficial", mes, &R::GetPrevidenciaOficial,
                            &R::SetPrevidenciaOficial),
         ColunaGrade::De<R>("Dependentes", mes, &R::GetDeducaoDependentes, &R::SetDeducaoDependentes),
         ColunaGrade::De<R>("Pensão\nalimentícia", mes, &R::GetPensaoAlimenticia, &R::SetPensaoAlimenticia),
         ColunaGrade::De<R>("Livro\nCaixa", mes, &R::GetLivroCaixa, &R::SetLivroCaixa),
         ColunaGrade::De<R>("Darf pago\ncód. 0190", mes, &R::GetCarneLeao, &R::SetCarneLeao)},
        QStringLiteral("Total")};
    descricao.colunas[3].conferir = ConferirDeducaoDependentes;
    // The keys of a money cell, as in every grid: a point among the decimals, or any character but the
    // digits, the points and one comma, is refused as it is typed, never told only as the cell is left.
    descricao.tabSaiDaGrade = true;
    descricao.pintadaComoMeses = true;
    return descricao;
}

void TfmRendPF::Carregar(const IdDeclaracao &id)
{
    m_id = id;
    if (!m_dependentes && Configuracao().GetMostraTelasMensagens()
        && !Fachada().Cadastro<CadastroRendimentosPFExterior>().TemValores(id, false))
        OferecerImportacao(id, FMImportacaoCarneLeao::OfertaDaFicha(Escolhas().pasta, Mensagens()));
    m_colecao = Fachada().Lista<CadastroRendimentosPFExterior>(id, m_dependentes).Recuperar();
    // An editing under way shows the month read now, never the one of the months shown before.
    Grade().Mostrar();
    Grade().Selecionar(Grade().ColunaDoValor(0), 1);
    PosicionarPaineisGrupos();
    // Leaving the sheet always writes the months.
    SetModificado(true);
}

void TfmRendPF::CarregarPendencia(const IdDeclaracao &id, const Pendencia &pendencia)
{
    // Loaded as the holder's sheet is: a jump to an issue shows no note.
    TfmRendPF::Carregar(id);
    // Every column is a field of the grid; the month and column are its cell.
    CamposPendencia campos;
    for (const char *coluna : Colunas)
        campos.emplace_back(coluna, SGRendimentos);
    FocarCampoPendente(pendencia, campos);
    const int coluna = static_cast<int>(std::find(std::begin(Colunas), std::end(Colunas), pendencia.Campo)
                                        - std::begin(Colunas));
    Grade().Selecionar(Grade().ColunaDoValor(coluna), std::clamp(pendencia.Item, 1, Meses));
}

int TfmRendPF::ColunaAtual() const
{
    return std::max(0, SGRendimentos->Col() - Grade().ColunaDoValor(0));
}

void TfmRendPF::IrPara(int mes, int coluna)
{
    Grade().IrPara(Grade().ColunaDoValor(coluna), mes);
}

void TfmRendPF::ExcluirLinha()
{
    const int mes = SGRendimentos->Row();
    if (!m_colecao || mes < 1 || mes > Meses || !Grade().Concluir())
        return;
    if (Mensagens().Confirmar(PerguntaExcluirLinha) != ResultadoModal::Sim)
        return;
    Grade().ZerarLinha(mes);
}

void TfmRendPF::IrParaFim()
{
    IrPara(Meses, static_cast<int>(std::size(Colunas)) - 1);
}

void TfmRendPF::IrParaPrimeiraLinha()
{
    IrPara(1, ColunaAtual());
}

void TfmRendPF::IrParaUltimaLinha()
{
    IrPara(Meses, ColunaAtual());
}

void TfmRendPF::Salvar()
{
    Grade().Concluir();
    if (m_colecao)
        Fachada().Lista<CadastroRendimentosPFExterior>(m_id, m_dependentes).Salvar();
    SetModificado(false);
}

} // namespace zirk
