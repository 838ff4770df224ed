#include "gui/sheets/kit/QuadroAuxiliar.h"

#include "base/messages/TMsgErro.h"
#include "base/text/NumeroTexto.h"
#include "gui/common/BotoesDialogo.h"
#include "gui/common/GuardaExcecoes.h"
#include "gui/controls/LarguraDeValor.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QShortcut>
#include <QVBoxLayout>

namespace zirk {

namespace {

constexpr const char *TextoTransportar
    = "Ao clicar no botão \"Transportar\" o programa levará o valor indicado na linha \"Totais\", "
      "substituindo eventual valor já informado na ficha.";

// What a table's cell keeps on both sides of its text.
constexpr int MargensDaCelula = 12;

QPushButton *Botao(const char *nome, const char *texto)
{
    auto *botao = new QPushButton(texto);
    botao->setObjectName(nome);
    botao->setAutoDefault(false);
    return botao;
}

} // namespace

QuadroAuxiliar::QuadroAuxiliar(const QString &texto, const QStringList &colunas, int colunaTexto,
                               bool cancelar, TMsgErro mensagens, QWidget *pai)
    : QDialog(pai)
    , gridEspecificacao(new QTableWidget(0, static_cast<int>(colunas.size()) + 1))
    , btAdicionar(Botao("btAdicionar", "A&dicionar"))
    , btExcluir(Botao("btExcluir", "E&xcluir"))
    , btEditar(Botao("btEditar", "&Editar"))
    , PanTotal(new QLabel("0,00 "))
    , m_colunaTexto(colunaTexto + 1)
    , m_mensagens(std::move(mensagens))
{
    setWindowTitle(Titulo);
    auto *titulo = new QLabel(texto);
    titulo->setObjectName("labelTitulo");
    titulo->setWordWrap(true);

    gridEspecificacao->setObjectName("gridEspecificacao");
    gridEspecificacao->setHorizontalHeaderLabels(QStringList {""} + colunas);
    gridEspecificacao->setColumnHidden(0, true);
    gridEspecificacao->horizontalHeader()->setSectionResizeMode(m_colunaTexto, QHeaderView::Stretch);
    gridEspecificacao->verticalHeader()->hide();
    gridEspecificacao->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridEspecificacao->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridEspecificacao->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(gridEspecificacao, &QTableWidget::currentCellChanged, this, [this] { Habilitar(); });

    PanTotal->setObjectName("PanTotal");
    PanTotal->setFrameShape(QFrame::Panel);
    PanTotal->setFrameShadow(QFrame::Sunken);
    PanTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LarguraDeValor::Ajustar(*PanTotal);
    // The values' column, the last, shows the widest value whole (the cell's margins around it).
    gridEspecificacao->setColumnWidth(
        gridEspecificacao->columnCount() - 1,
        LarguraDeValor::DaColuna(gridEspecificacao->fontMetrics(), MargensDaCelula));

    // The line added is the last of the list: it comes selected, ready to be edited or deleted.
    connect(btAdicionar, &QPushButton::clicked, this, [this] {
        GuardaExcecoes::Executar([this] {
            if (!Adicionar())
                return;
            Recarregar();
            gridEspecificacao->setCurrentCell(gridEspecificacao->rowCount() - 1, m_colunaTexto);
        });
    });
    connect(btEditar, &QPushButton::clicked, this, [this] {
        GuardaExcecoes::Executar([this] {
            if (auto chave = ChaveSelecionada()) {
                Editar(*chave);
                Recarregar();
            }
        });
    });
    connect(btExcluir, &QPushButton::clicked, this, [this] {
        GuardaExcecoes::Executar([this] {
            if (auto chave = ChaveSelecionada()) {
                Excluir(*chave);
                Recarregar();
            }
        });
    });

    auto *botoes = new BotoesDialogo(this, "&Transportar", "&Cancelar", [this] { accept(); });
    bOk = botoes->Confirmar();
    botoes->Cancelar()->setVisible(cancelar);

    auto *lateral = new QVBoxLayout;
    lateral->addWidget(btAdicionar);
    lateral->addWidget(btExcluir);
    lateral->addWidget(btEditar);
    lateral->addStretch();
    auto *totais = new QHBoxLayout;
    totais->addStretch();
    totais->addWidget(new QLabel("Totais: "));
    totais->addWidget(PanTotal);
    auto *grade = new QVBoxLayout;
    grade->addWidget(gridEspecificacao);
    grade->addLayout(totais);
    auto *meio = new QHBoxLayout;
    meio->addLayout(grade, 1);
    meio->addLayout(lateral);
    auto *aviso = new QLabel(TextoTransportar);
    aviso->setObjectName("Label1");
    aviso->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(titulo);
    layout->addLayout(meio, 1);
    layout->addWidget(aviso);
    layout->addWidget(botoes);
    resize(560, 380);
}

void QuadroAuxiliar::AbrirPeloCampo(QWidget *campo, QAbstractButton *botao)
{
    auto *atalho = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Down), campo);
    atalho->setContext(Qt::WidgetShortcut);
    QObject::connect(atalho, &QShortcut::activated, botao, &QAbstractButton::click);
}

double QuadroAuxiliar::Total() const
{
    double total = 0;
    for (int linha = 0; linha < gridEspecificacao->rowCount(); ++linha)
        total += gridEspecificacao->item(linha, 0)->data(Qt::UserRole).toDouble();
    return total;
}

std::string QuadroAuxiliar::Descricoes() const
{
    QStringList textos;
    for (int linha = 0; linha < gridEspecificacao->rowCount(); ++linha) {
        const QString texto = gridEspecificacao->item(linha, m_colunaTexto)->text();
        if (!texto.isEmpty())
            textos << texto;
    }
    return textos.join(", ").left(TamanhoDescricoes).toStdString();
}

double QuadroAuxiliar::Executar(std::string &descricoes, double atual)
{
    Recarregar();
    if (gridEspecificacao->rowCount() > 0)
        gridEspecificacao->setCurrentCell(0, m_colunaTexto);
    if (exec() != QDialog::Accepted)
        return atual;
    descricoes = Descricoes();
    const double total = NumeroTexto::TextoParaReal(NumeroTexto::FormatarFixo(Total(), 2)).value_or(0);
    if (atual > 0 && total == 0)
        return m_mensagens.Confirmar(PerguntaZero) == ResultadoModal::Sim ? 0 : atual;
    return total;
}

void QuadroAuxiliar::Recarregar()
{
    const std::vector<Linha> linhas = Linhas();
    const int quantidade = static_cast<int>(linhas.size());
    gridEspecificacao->setRowCount(quantidade);
    for (int linha = 0; linha < quantidade; ++linha) {
        auto *chave = new QTableWidgetItem(QString::number(linhas[linha].chave));
        chave->setData(Qt::UserRole, linhas[linha].valor);
        gridEspecificacao->setItem(linha, 0, chave);
        for (int coluna = 0; coluna < linhas[linha].celulas.size(); ++coluna) {
            auto *celula = new QTableWidgetItem(linhas[linha].celulas[coluna]);
            if (coluna + 1 == gridEspecificacao->columnCount() - 1)
                celula->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            gridEspecificacao->setItem(linha, coluna + 1, celula);
        }
    }
    PanTotal->setText(QString::fromStdString(NumeroTexto::FormatarNumero(Total(), 2)) + " ");
    Habilitar();
}

std::optional<int> QuadroAuxiliar::ChaveSelecionada() const
{
    const int linha = gridEspecificacao->currentRow();
    if (linha < 0 || linha >= gridEspecificacao->rowCount())
        return std::nullopt;
    return gridEspecificacao->item(linha, 0)->text().toInt();
}

void QuadroAuxiliar::Habilitar()
{
    const bool linha = ChaveSelecionada().has_value();
    btEditar->setEnabled(linha);
    btExcluir->setEnabled(linha);
}

} // namespace zirk
