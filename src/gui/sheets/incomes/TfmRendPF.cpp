#include "gui/sheets/incomes/TfmRendPF.h"

#include "gui/calculator/TfrmCalculadora.h"
#include "gui/common/AjudaZirk.h"
#include "gui/imports/FMImportacaoCarneLeao.h"
#include "gui/sheets/kit/DelegadoMeses.h"
#include "model/common/TMsgErro.h"
#include "model/declaration/CadastroRendimentosPFExterior.h"
#include "model/declaration/ColecaoRendimentosPF.h"

#include <QHeaderView>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace zirk {

namespace {

constexpr const char *InformacaoTitular
    = "Devem ser relacionados nesta ficha todos os rendimentos recebidos de pessoas físicas e do exterior, "
      "mesmo aqueles com valores menores do que o limite mensal de isenção.\r\nPara que o dependente seja "
      "considerado como dedução dos rendimentos na declaração, deve ser relacionado na ficha "
      "\"Dependentes\".\r\nPara que o valor da pensão alimentícia seja considerado como dedução dos "
      "rendimentos na declaração, deve ter o respectivo valor e seus beneficiários relacionados na ficha "
      "\"Pagamentos e Doações Efetuados\".";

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
    : TFrameGenerico(contexto, pai)
    , SGRendimentos(new QTableView)
    , lInformacao(new QLabel(InformacaoTitular))
    , m_dependentes(dependentes)
    , m_modelo(new ModeloMeses(
          ColunasDaGrade(),
          [this] {
              SetModificado(true);
              AvisarAlteracao();
          },
          true, Mensagens(), this))
{
    AjudaZirk::DefinirContexto(this, 4001);
    SGRendimentos->setObjectName("SGRendimentos");
    SGRendimentos->setModel(m_modelo);
    m_delegado = new DelegadoMeses(SGRendimentos, Mensagens());
    SGRendimentos->setItemDelegate(m_delegado);
    SGRendimentos->setEditTriggers(QAbstractItemView::AllEditTriggers);
    SGRendimentos->setSelectionMode(QAbstractItemView::SingleSelection);
    SGRendimentos->verticalHeader()->setDefaultSectionSize(19);
    SGRendimentos->horizontalHeader()->setDefaultSectionSize(76);
    SGRendimentos->horizontalHeader()->setFixedHeight(2 * 19 + 6);
    // No title is cut where the font is wider than the columns were made for.
    for (int coluna = 0; coluna < m_modelo->columnCount(); ++coluna)
        SGRendimentos->setColumnWidth(
            coluna, std::max(76, SGRendimentos->horizontalHeader()->sectionSizeHint(coluna)));
    TfrmCalculadora::AceitarArrasto(SGRendimentos);
    lInformacao->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lInformacao);
    auto *grupos = MontarPaineisGrupos();
    layout->addWidget(grupos);
    layout->addWidget(SGRendimentos, 1);
    layout->setSpacing(0);
    connect(SGRendimentos->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this] { PosicionarPaineisGrupos(); });
    SetPrimeiroControle(SGRendimentos);
}

QWidget *TfmRendPF::MontarPaineisGrupos()
{
    auto *faixa = new QWidget;
    faixa->setFixedHeight(19);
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

// Each panel spans its columns as the grid draws them: the months' column, 1 and 2, 3 to 6, 7.
void TfmRendPF::PosicionarPaineisGrupos()
{
    QHeaderView *cabecalho = SGRendimentos->horizontalHeader();
    const int inicio = SGRendimentos->frameWidth() + SGRendimentos->verticalHeader()->width();
    auto x = [&](int coluna) {
        return inicio + cabecalho->sectionViewportPosition(coluna);
    };
    const int primeira[] = {0, 0, 2, 6};
    const int ultima[] = {-1, 1, 5, 6};
    PaineisGrupos[0]->setGeometry(0, 0, inicio, 19);
    for (int grupo = 1; grupo < 4; ++grupo) {
        const int esquerda = x(primeira[grupo]);
        const int direita = x(ultima[grupo]) + cabecalho->sectionSize(ultima[grupo]);
        PaineisGrupos[grupo]->setGeometry(esquerda, 0, direita - esquerda, 19);
    }
}

void TfmRendPF::resizeEvent(QResizeEvent *evento)
{
    TFrameGenerico::resizeEvent(evento);
    PosicionarPaineisGrupos();
}

std::vector<ColunaMeses> TfmRendPF::ColunasDaGrade()
{
    std::function<RendimentoPFExterior *(int)> mes = [this](int numero) {
        return m_colecao->BuscarPorMes(numero);
    };
    using R = RendimentoPFExterior;
    std::vector<ColunaMeses> colunas = {
        ColunaMeses::De<R>("Pessoa\nFísica", mes, &R::GetRendPF, &R::SetRendPF),
        ColunaMeses::De<R>("Exterior", mes, &R::GetRendExterior, &R::SetRendExterior),
        ColunaMeses::De<R>("Previdência\noficial", mes, &R::GetPrevidenciaOficial, &R::SetPrevidenciaOficial),
        ColunaMeses::De<R>("Dependentes", mes, &R::GetDeducaoDependentes, &R::SetDeducaoDependentes),
        ColunaMeses::De<R>("Pensão\nalimentícia", mes, &R::GetPensaoAlimenticia, &R::SetPensaoAlimenticia),
        ColunaMeses::De<R>("Livro\nCaixa", mes, &R::GetLivroCaixa, &R::SetLivroCaixa),
        ColunaMeses::De<R>("Darf pago\ncód. 0190", mes, &R::GetCarneLeao, &R::SetCarneLeao)};
    colunas[3].conferir = ConferirDeducaoDependentes;
    return colunas;
}

void TfmRendPF::Carregar(const IdDeclaracao &id)
{
    m_id = id;
    if (!m_dependentes && Configuracao().GetMostraTelasMensagens()
        && !Fachada().Cadastro<CadastroRendimentosPFExterior>().TemValores(id, false))
        OferecerImportacao(id, FMImportacaoCarneLeao::OfertaDaFicha(Escolhas().pasta, Mensagens()));
    m_colecao = Fachada().Lista<CadastroRendimentosPFExterior>(id, m_dependentes).Recuperar();
    m_modelo->Recarregar();
    SGRendimentos->setCurrentIndex(m_modelo->index(0, 0));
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
    const int mes = std::clamp(pendencia.Item, 1, static_cast<int>(ModeloMeses::Meses));
    SGRendimentos->setCurrentIndex(m_modelo->index(mes - 1, coluna));
}

void TfmRendPF::IrPara(int mes, int coluna)
{
    // The cell being typed is stored first; a refused one keeps the cursor.
    if (!m_delegado->Concluir())
        return;
    SGRendimentos->setFocus();
    SGRendimentos->setCurrentIndex(m_modelo->index(mes - 1, coluna));
}

void TfmRendPF::ExcluirLinha()
{
    const QModelIndex atual = SGRendimentos->currentIndex();
    if (!m_colecao || !atual.isValid() || atual.row() >= ModeloMeses::Meses)
        return;
    if (Mensagens().Confirmar(PerguntaExcluirLinha) != ResultadoModal::Sim)
        return;
    m_modelo->ZerarMes(atual.row() + 1);
}

void TfmRendPF::IrParaFim()
{
    IrPara(ModeloMeses::Meses, m_modelo->columnCount() - 1);
}

void TfmRendPF::IrParaPrimeiraLinha()
{
    IrPara(1, std::max(0, SGRendimentos->currentIndex().column()));
}

void TfmRendPF::IrParaUltimaLinha()
{
    IrPara(ModeloMeses::Meses, std::max(0, SGRendimentos->currentIndex().column()));
}

void TfmRendPF::Salvar()
{
    if (m_colecao)
        Fachada().Lista<CadastroRendimentosPFExterior>(m_id, m_dependentes).Salvar();
    SetModificado(false);
}

} // namespace zirk
