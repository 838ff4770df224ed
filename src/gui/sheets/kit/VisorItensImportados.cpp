#include "gui/sheets/kit/VisorItensImportados.h"

#include "base/messages/TMsgErro.h"
#include "base/settings/TIni.h"
#include "base/text/DataHora.h"
#include "gui/common/AjudaZirk.h"
#include "gui/controls/NovosControles.h"
#include "gui/controls/TBevelLabel.h"
#include "gui/imports/FMImportacaoGanhoCapital.h"
#include "model/common/Formatador.h"
#include "model/common/Validador.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace zirk {

namespace {

constexpr int LarguraRotulo = 330;

QTableWidget *NovaTabela(const QStringList &titulos)
{
    auto *tabela = new QTableWidget(0, static_cast<int>(titulos.size()));
    tabela->setHorizontalHeaderLabels(titulos);
    tabela->verticalHeader()->hide();
    tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabela->setSelectionMode(QAbstractItemView::SingleSelection);
    tabela->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    return tabela;
}

void Escrever(QTableWidget *tabela, int linha, int coluna, const QString &texto, Qt::Alignment alinhamento)
{
    auto *celula = new QTableWidgetItem(texto);
    celula->setTextAlignment(alinhamento | Qt::AlignVCenter);
    tabela->setItem(linha, coluna, celula);
}

// The options side by side, the chosen one marked. A click marks again the option chosen: the group
// shows the imported answer and cannot be changed.
std::pair<QGroupBox *, std::vector<QRadioButton *>> NovasOpcoes(const QString &rotulo,
                                                                const EscolhaVista &escolha)
{
    auto *grupo = new QGroupBox;
    grupo->setObjectName(rotulo);
    auto *linha = new QHBoxLayout(grupo);
    std::vector<QRadioButton *> botoes;
    for (const QString &opcao : escolha.opcoes) {
        auto *botao = new QRadioButton(opcao, grupo);
        botao->setAutoExclusive(false);
        linha->addWidget(botao);
        botoes.push_back(botao);
    }
    linha->addStretch(1);
    const auto marcar = [botoes, escolhida = escolha.escolhida] {
        for (int i = 0; i < static_cast<int>(botoes.size()); ++i)
            botoes[i]->setChecked(i == escolhida);
    };
    marcar();
    for (QRadioButton *botao : botoes)
        QObject::connect(botao, &QRadioButton::clicked, grupo, marcar);
    return {grupo, botoes};
}

} // namespace

VisorItensImportados::VisorItensImportados(const ContextoFicha &contexto, const char *titulo,
                                           const char *nomeRelacao, const char *tituloRelacao,
                                           Importacao importacao, QWidget *pai)
    : TFrameGenerico(contexto, pai)
    , sgRelacao(NovaTabela({QStringLiteral("Item"), QString::fromUtf8(tituloRelacao), QStringLiteral("CPF")}))
    , btnImportar(new QPushButton(QStringLiteral("&Importar")))
    , btnAbrir(new QPushButton(QStringLiteral("A&brir ...")))
    , btnSair(new QPushButton(QStringLiteral("&Sair")))
    , lNumItem(new QLabel)
    , lDescItem(new QLabel)
    , pgItem(new QTabWidget)
    , paginas(new QStackedWidget)
    , m_importacao(importacao)
{
    btnAjuda = AjudaZirk::Botao(this, ContextoAjuda(), "Aj&uda");
    SetNomeFicha(titulo);
    sgRelacao->setObjectName(nomeRelacao);
    btnImportar->setObjectName("btnImportar");
    btnAbrir->setObjectName("btnAbrir");
    btnSair->setObjectName("btnSair");
    sgRelacao->setColumnWidth(0, 45);
    sgRelacao->setColumnWidth(1, 443);
    // The CPF column takes a whole masked CPF, whatever the font.
    const int larguraCpf
        = std::max(102,
                   sgRelacao->fontMetrics().horizontalAdvance(QStringLiteral("000.000.000-00"))
                       + 4 * sgRelacao->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 12);
    sgRelacao->setColumnWidth(2, larguraCpf);
    sgRelacao->setMinimumWidth(45 + 443 + larguraCpf + 4);
    sgRelacao->installEventFilter(this);

    auto *relacao = new QWidget;
    auto *colunaRelacao = new QVBoxLayout(relacao);
    colunaRelacao->addWidget(sgRelacao, 1);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(btnImportar);
    botoes->addWidget(btnAbrir);
    botoes->addWidget(btnAjuda);
    colunaRelacao->addLayout(botoes);

    auto *item = new QWidget;
    auto *colunaItem = new QVBoxLayout(item);
    auto *cabecalho = new QHBoxLayout;
    QFont negrito = lNumItem->font();
    negrito.setBold(true);
    lNumItem->setFont(negrito);
    lDescItem->setFont(negrito);
    cabecalho->addWidget(lNumItem);
    cabecalho->addWidget(new QLabel(QStringLiteral("-")));
    cabecalho->addWidget(lDescItem, 1);
    cabecalho->addWidget(btnSair);
    colunaItem->addLayout(cabecalho);
    colunaItem->addWidget(pgItem, 1);
    pgItem->setTabPosition(QTabWidget::South);

    paginas->addWidget(relacao);
    paginas->addWidget(item);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(paginas);

    connect(btnImportar, &QPushButton::clicked, this, [this] { Importar(); });
    connect(btnAbrir, &QPushButton::clicked, this, [this] { AbrirLinha(sgRelacao->currentRow()); });
    connect(btnSair, &QPushButton::clicked, this, [this] { Sair(); });
    connect(sgRelacao, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) { AbrirLinha(linha); });
    SetPrimeiroControle(sgRelacao);
}

void VisorItensImportados::Carregar(const IdDeclaracao &id)
{
    AntesDeCarregar();
    m_id = id;
    m_carregada = true;
    Sair();
    const std::vector<LinhaRelacao> linhas = Relacao(id);
    sgRelacao->clearContents();
    // An empty list keeps one blank row under the titles, as the list always shows one.
    sgRelacao->setRowCount(std::max<int>(1, static_cast<int>(linhas.size())));
    for (int i = 0; i < static_cast<int>(linhas.size()); ++i) {
        Escrever(sgRelacao, i, 0, NumeroNaLista(linhas[i].numero), Qt::AlignCenter);
        Escrever(sgRelacao, i, 1, linhas[i].descricao, Qt::AlignLeft);
        Escrever(sgRelacao, i, 2, linhas[i].cpf, Qt::AlignLeft);
    }
    btnAbrir->setEnabled(!linhas.empty());
    if (!linhas.empty())
        sgRelacao->setCurrentCell(0, 0);
    SetPrimeiroControle(sgRelacao);
}

void VisorItensImportados::AbrirLinha(int linha)
{
    if (!btnAbrir->isEnabled() || linha < 0 || linha >= sgRelacao->rowCount() || !sgRelacao->item(linha, 0))
        return;
    const int numero = sgRelacao->item(linha, 0)->text().toInt();
    const std::vector<AbaVista> abas = Abas(numero);
    if (abas.empty())
        return;
    Sair();
    lNumItem->setText(sgRelacao->item(linha, 0)->text());
    lDescItem->setText(sgRelacao->item(linha, 1)->text());
    for (int i = 0; i < static_cast<int>(abas.size()); ++i) {
        auto *pagina = new QWidget;
        MostrarAba(pagina, abas[i]);
        pgItem->addTab(pagina, abas[i].titulo);
        pgItem->setTabEnabled(i, abas[i].habilitada);
    }
    pgItem->setCurrentIndex(0);
    paginas->setCurrentIndex(1);
    AoMostrarItem(numero);
}

void VisorItensImportados::MostrarAba(QWidget *pagina, const AbaVista &aba)
{
    AbaMostrada &mostrada = m_abasMostradas.emplace_back();
    auto *coluna = new QVBoxLayout(pagina);
    auto *valores = new QGridLayout;
    coluna->addLayout(valores);
    int linha = 0;
    for (std::size_t i = 0; i < aba.valores.size(); ++i) {
        for (const GrupoVista &grupo : aba.grupos) {
            if (grupo.inicio == i) {
                // The group's values go on in a frame of their own, aligned as the others.
                auto *moldura = new QGroupBox(grupo.titulo);
                moldura->setObjectName(QStringLiteral("grupo:") + grupo.titulo);
                valores->setColumnStretch(1, 1);
                valores = new QGridLayout(moldura);
                coluna->addWidget(moldura);
                linha = 0;
            }
        }
        MostrarValor(*valores, linha++, aba, i, mostrada);
    }
    valores->setColumnStretch(1, 1);
    for (const GradeVista &grade : aba.grades) {
        QTableWidget *tabela = NovaTabela(grade.titulos);
        tabela->setSelectionMode(QAbstractItemView::NoSelection);
        tabela->setRowCount(static_cast<int>(grade.linhas.size()));
        tabela->horizontalHeader()->setMinimumHeight(48);
        for (int l = 0; l < static_cast<int>(grade.linhas.size()); ++l)
            for (int c = 0; c < static_cast<int>(grade.linhas[l].size()); ++c)
                Escrever(tabela, l, c, grade.linhas[l][c], c == 0 ? Qt::AlignCenter : Qt::AlignRight);
        tabela->resizeColumnsToContents();
        coluna->addWidget(tabela, 1);
        mostrada.grades.push_back(tabela);
    }
    coluna->addStretch(0);
}

// One value a row, its label beside it: amounts to the right, texts to the left; a value shown as
// options is a row of radio buttons that always show the option chosen.
void VisorItensImportados::MostrarValor(QGridLayout &valores, int linha, const AbaVista &aba,
                                        std::size_t indice, AbaMostrada &mostrada)
{
    const QString &rotulo = aba.valores[indice].first;
    const QString &texto = aba.valores[indice].second;
    valores.addWidget(NovosControles::Paragrafo(rotulo, LarguraRotulo), linha, 0);
    const auto escolha = std::find_if(aba.escolhas.begin(), aba.escolhas.end(),
                                      [&rotulo](const auto &e) { return e.first == rotulo; });
    if (escolha != aba.escolhas.end()) {
        auto [grupo, botoes] = NovasOpcoes(rotulo, escolha->second);
        valores.addWidget(grupo, linha, 1);
        mostrada.opcoes.emplace(rotulo, OpcoesMostradas {grupo, std::move(botoes)});
        return;
    }
    static const QRegularExpression numero(QStringLiteral("^-?[0-9.]+,[0-9]+%?$"));
    auto *valor = new TBevelLabel(nullptr, numero.match(texto).hasMatch() ? Qt::AlignRight : Qt::AlignLeft);
    valor->setObjectName(rotulo);
    valor->SetTexto(texto);
    valor->setMinimumHeight(24);
    valores.addWidget(valor, linha, 1);
    mostrada.valores.emplace(rotulo, valor); // a label repeated on a tab: the first is its value
}

void VisorItensImportados::Sair()
{
    paginas->setCurrentIndex(0);
    m_abasMostradas.clear();
    while (pgItem->count() > 0) {
        QWidget *pagina = pgItem->widget(0);
        pgItem->removeTab(0);
        delete pagina;
    }
    lNumItem->clear();
    lDescItem->clear();
}

void VisorItensImportados::Importar()
{
    if (!m_carregada)
        return;
    const int tipo = static_cast<int>(m_importacao);
    PedirImportacao(m_id,
                    [tipo, escolhaPasta = Escolhas().pasta,
                     mensagens = Mensagens()](IFachadaZirk &fachada, const IdDeclaracao &id, QWidget *pai) {
                        FMImportacaoGanhoCapital::ExecutarImportacao(fachada, id, tipo, escolhaPasta,
                                                                     mensagens, pai);
                    });
    Carregar(m_id);
}

const VisorItensImportados::AbaMostrada *VisorItensImportados::Mostrada(int aba) const
{
    return aba >= 0 && aba < static_cast<int>(m_abasMostradas.size()) ? &m_abasMostradas[aba] : nullptr;
}

QString VisorItensImportados::Valor(int aba, const QString &rotulo) const
{
    const AbaMostrada *mostrada = Mostrada(aba);
    if (!mostrada)
        return {};
    if (const auto valor = mostrada->valores.find(rotulo); valor != mostrada->valores.end())
        return valor->second->Texto();
    if (const auto opcoes = mostrada->opcoes.find(rotulo); opcoes != mostrada->opcoes.end())
        for (const QRadioButton *botao : opcoes->second.botoes)
            if (botao->isChecked())
                return botao->text();
    return {};
}

QGroupBox *VisorItensImportados::Opcoes(int aba, const QString &rotulo) const
{
    const AbaMostrada *mostrada = Mostrada(aba);
    if (!mostrada)
        return nullptr;
    const auto opcoes = mostrada->opcoes.find(rotulo);
    return opcoes != mostrada->opcoes.end() ? opcoes->second.grupo : nullptr;
}

void VisorItensImportados::EscreverValor(int aba, const QString &rotulo, const QString &texto)
{
    const AbaMostrada *mostrada = Mostrada(aba);
    if (!mostrada)
        return;
    if (const auto valor = mostrada->valores.find(rotulo); valor != mostrada->valores.end())
        valor->second->SetTexto(texto);
}

std::vector<QTableWidget *> VisorItensImportados::Grades(int aba) const
{
    const AbaMostrada *mostrada = Mostrada(aba);
    return mostrada ? mostrada->grades : std::vector<QTableWidget *> {};
}

bool VisorItensImportados::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == sgRelacao && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            AbrirLinha(sgRelacao->currentRow());
            return true;
        }
    }
    return TFrameGenerico::eventFilter(objeto, evento);
}

void VisorItensImportados::MostrarAviso(const char *titulo, const char *texto) const
{
    if (Configuracao().GetMostraTelasMensagens())
        Mensagens().MostrarMensagem(texto, titulo, TipoMensagem::Informacao, BotaoOk | BotaoAjuda, false,
                                    ContextoAjuda());
}

int VisorItensImportados::ContextoAjuda() const
{
    return m_importacao == Importacao::GanhosCapital ? AjudaGanhosCapital : AjudaMoedaEstrangeira;
}

QString VisorItensImportados::Moeda(double valor)
{
    return QString::fromStdString(Formatador::FormatarValor(valor));
}

QString VisorItensImportados::Percentual(double valor)
{
    return Moeda(valor) + QStringLiteral("%");
}

QString VisorItensImportados::Data(double data)
{
    return Validador::DataInformada(data) ? QString::fromStdString(DataHora::DataParaTexto(data)) : QString();
}

QString VisorItensImportados::SimNao(bool sim, const char *sim_)
{
    return sim ? QString::fromUtf8(sim_) : QStringLiteral("Não");
}

void VisorItensImportados::EscolhaSimNao(AbaVista &aba, const QString &pergunta, bool sim, const char *sim_)
{
    aba.Escolha(pergunta, {QString::fromUtf8(sim_), QStringLiteral("Não")}, sim ? 0 : 1);
}

QString VisorItensImportados::NumeroItem(int numero)
{
    return numero < 10 ? QStringLiteral("0%1").arg(numero) : QString::number(numero);
}

} // namespace zirk
