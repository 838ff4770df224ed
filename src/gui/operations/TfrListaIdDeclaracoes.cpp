/*
 * Shows declarations as rows that carry their own key, and keeps the sort order in the settings. A
 * load runs from Carregar or Atualizar: the view is cleared, the virtual CarregarLinhas adds rows
 * through AcrescentarLinha, the rows are sorted unless their order is given, and the pictures come
 * last. A click on a caption changes the sort flags, sorts the rows in place and saves the flags.
 * Later questions about a row go back to its key through ChaveDoItem.
 */
#include "gui/operations/TfrListaIdDeclaracoes.h"

#include "base/messages/TMsgErro.h"
#include "base/settings/TIni.h"
#include "base/text/Texto.h"
#include "gui/common/GuardaExcecoes.h"
#include "gui/operations/ImagensDeclaracao.h"
#include "gui/operations/ItemDeclaracao.h"
#include "model/common/ClasseNumeroRecibo.h"
#include "model/common/Excecoes.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/IIteratorIdDeclaracao.h"
#include "operations/delivery/GravacaoCopia.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace zirk {

namespace {

struct Coluna
{
    const char *titulo;
    int largura;
    bool fixa;
    // The widest text the column shows in full, whatever the font.
    const char *amostra;
};

// The entries follow the numbering of ColunaRecibo, ColunaCPF and ColunaNome. The captions also
// carry meaning: ListViewColumnClick recognises the CPF column by finding "CPF" in its caption.
const std::array<Coluna, 3> Colunas = {{
    {"                    Nº do Recibo", 150, false, "                    Nº do Recibo"},
    {"  CPF", 100, true, "000.000.000-00"},
    {"  Nome", 350, true, ""},
}};
constexpr int FolgaColuna = 24;

constexpr int AlturaMinima = 200;

// Added to the state number by the model of the declaration.
constexpr int EstadoCompleta = 2;
constexpr int EstadoSimplificada = 4;
constexpr int EstadoTransmitida = 8;
constexpr int EstadoGravada = 1;
// These two are picture indices, not states: they replace the sums 10 and 12 in IndiceImagem.
constexpr int ImagemCompletaTransmitida = 7;
constexpr int ImagemSimplificadaTransmitida = 8;

} // namespace

// The base is initialised before the member, so `fachada` is copied into it first and moved only
// afterwards; moving it in the base's initialiser would leave m_fachada empty.
TfrListaIdDeclaracoes::TfrListaIdDeclaracoes(std::shared_ptr<IFachadaZirk> fachada, TIni configuracao,
                                             TMsgErro mensagens, QWidget *pai)
    : TFrameGenerico({fachada, std::move(configuracao), {}, std::move(mensagens)}, pai)
    , m_fachada(std::move(fachada))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    MontarLista();
    MontarLegenda();
    layout->addWidget(m_listView);
    layout->addWidget(m_panLegenda);
    // Read once here; later loads use these members, so a sort chosen in another list while this
    // one is open does not change it.
    m_ordPorCPF = Configuracao().GetOrdPorCPF();
    m_ordDescendente = Configuracao().GetOrdDescendente();
    SetNomeFicha(Titulo);
    SetPrimeiroControle(m_listView);
}

void TfrListaIdDeclaracoes::MontarLista()
{
    m_listView = new QTreeWidget(this);
    m_listView->setObjectName("ListView");
    m_listView->setRootIsDecorated(false);
    m_listView->setItemsExpandable(false);
    m_listView->setAllColumnsShowFocus(true);
    m_listView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_listView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listView->setIconSize(QSize(ImagensDeclaracao::Tamanho, ImagensDeclaracao::Tamanho));
    m_listView->setColumnCount(static_cast<int>(Colunas.size()));
    QStringList titulos;
    for (const Coluna &coluna : Colunas)
        titulos << QString::fromUtf8(coluna.titulo);
    m_listView->setHeaderLabels(titulos);
    QHeaderView *cabecalho = m_listView->header();
    // Without this the last column would stretch to fill the view and its computed width would not
    // hold.
    cabecalho->setStretchLastSection(false);
    cabecalho->setSectionsClickable(true);
    cabecalho->setSectionsMovable(false);
    int larguraColunas = 0;
    for (int i = 0; i < static_cast<int>(Colunas.size()); ++i) {
        // Takes the larger of the fixed width and the sample text plus a margin, so a large font
        // cannot cut the text. A sample 130 pixels wide gives 154 for the CPF column instead of
        // 100; the name has an empty sample and keeps 350.
        const int largura = std::max(
            Colunas[i].largura,
            m_listView->fontMetrics().horizontalAdvance(QString::fromUtf8(Colunas[i].amostra)) + FolgaColuna);
        m_listView->setColumnWidth(i, largura);
        larguraColunas += largura;
        if (Colunas[i].fixa)
            cabecalho->setSectionResizeMode(i, QHeaderView::Fixed);
    }
    // The three columns are seen whole, beside the room of a vertical scroll bar.
    m_listView->setMinimumSize(larguraColunas + 2 * m_listView->frameWidth()
                                   + m_listView->style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                               AlturaMinima);
    // The handler writes settings and may throw, and Qt does not support exceptions leaving a
    // slot, hence the guard around it.
    connect(cabecalho, &QHeaderView::sectionClicked, this,
            [this](int coluna) { GuardaExcecoes::Executar([&] { ListViewColumnClick(coluna); }); });
}

void TfrListaIdDeclaracoes::MontarLegenda()
{
    m_panLegenda = new QWidget(this);
    m_panLegenda->setObjectName("PanLegenda");
    m_panLegenda->setToolTip("legenda");
    auto *layout = new QHBoxLayout(m_panLegenda);
    const std::array<std::pair<int, const char *>, 4> itens = {{
        {ImagensDeclaracao::Completa, "Completa"},
        {ImagensDeclaracao::Simplificada, "Simplificada"},
        {ImagensDeclaracao::Gravada, "Gravada"},
        {ImagensDeclaracao::Transmitida, "Transmitida"},
    }};
    for (const auto &[indice, rotulo] : itens) {
        auto *imagem = new QLabel(m_panLegenda);
        imagem->setPixmap(ImagensDeclaracao::Imagem(indice));
        layout->addWidget(imagem);
        layout->addWidget(new QLabel(QString::fromUtf8(rotulo), m_panLegenda));
        layout->addSpacing(16);
    }
    layout->addStretch();
}

// Besides switching the pictures and their legend, this is the step that gives freshly loaded rows
// their icons, since AcrescentarLinha sets none.
void TfrListaIdDeclaracoes::SetMostrarImagens(bool mostrar)
{
    m_mostrarImagens = mostrar;
    m_panLegenda->setVisible(mostrar);
    for (int i = 0; i < m_listView->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = m_listView->topLevelItem(i);
        item->setIcon(ColunaRecibo,
                      mostrar ? QIcon(ImagensDeclaracao::Imagem(IndiceImagem(ChaveDoItem(item)))) : QIcon());
    }
}

void TfrListaIdDeclaracoes::SetMultiSelecao(bool multipla)
{
    m_multiSelecao = multipla;
    m_listView->setSelectionMode(multipla ? QAbstractItemView::ExtendedSelection
                                          : QAbstractItemView::SingleSelection);
}

// Takes effect on the order at the next load: rows already sorted stay where they are until then.
void TfrListaIdDeclaracoes::SetOrdemDada(bool dada)
{
    m_ordemDada = dada;
    m_listView->header()->setSectionsClickable(!dada);
}

// The key passed in is not used, as the list does not depend on the open declaration.
void TfrListaIdDeclaracoes::Carregar(const IdDeclaracao &)
{
    SetMultiSelecao(m_multiSelecao);
    Atualizar();
}

void TfrListaIdDeclaracoes::Atualizar()
{
    // Destroys the row items, so item pointers obtained before a reload must not be used after it.
    m_listView->clear();
    CarregarLista();
    SetMostrarImagens(m_mostrarImagens);
}

void TfrListaIdDeclaracoes::CarregarLinhas()
{
    std::shared_ptr<IIteratorIdDeclaracao> chaves
        = m_fachada->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracoes();
    // A null iterator leaves the list empty.
    for (int i = 0; chaves && i < chaves->Quantidade(); ++i)
        AcrescentarLinha(*chaves->GetItem(i));
}

// Works on the rows already loaded, and a later Atualizar brings the removed ones back, so it has
// to be called again after each reload.
void TfrListaIdDeclaracoes::ManterSomenteTransmitidas()
{
    // Runs from the last row up because a removal shifts the rows below it: removing row 2 going
    // down would make the old row 3 the new row 2 and skip it. takeTopLevelItem gives up
    // ownership, so the row is deleted here.
    for (int i = m_listView->topLevelItemCount() - 1; i >= 0; --i)
        if (!GravacaoCopia::TemParTransmitido(ChaveDoItem(m_listView->topLevelItem(i)), Configuracao()))
            delete m_listView->takeTopLevelItem(i);
}

void TfrListaIdDeclaracoes::CarregarLista()
{
    CarregarLinhas();
    // With a given order no column counts as sorted, and the rows stay as CarregarLinhas added
    // them.
    if (m_ordemDada) {
        m_colunaOrdenacao = SemColuna;
        return;
    }
    // The order last chosen, as read at construction; the settings are written only when it changes.
    m_colunaOrdenacao = m_ordPorCPF ? ColunaCPF : ColunaNome;
    OrdenarPelaColuna(m_colunaOrdenacao);
}

void TfrListaIdDeclaracoes::AcrescentarLinha(const IdDeclaracao &chave)
{
    auto *item = new ItemDeclaracao(chave);
    item->setText(ColunaCPF, QString::fromStdString(chave.GetCPFFormatado()));
    item->setText(ColunaNome, QString::fromStdString(chave.GetNome()));
    // The row joins the list before its receipt is worked out, so a declaration with an invalid
    // receipt number still appears, with that cell blank, after the message.
    m_listView->addTopLevelItem(item);
    try {
        item->setText(ColunaRecibo, QString::fromStdString(TextoRecibo(chave)));
    } catch (const ENumeroReciboInvalido &erro) {
        Mensagens().MostrarErro("Declaração de %s: %s", {chave.GetCPFFormatado(), std::string(erro.what())});
    }
}

std::string TfrListaIdDeclaracoes::TextoRecibo(const IdDeclaracao &chave)
{
    if (chave.GetRecibo().empty())
        return "";
    // A receipt base gets its two check digits; a stored text that is no receipt number is refused
    // here with the receipt's own message rather than shown as if it were one.
    std::string numero = ClasseNumeroRecibo::GerarNumero(chave.GetRecibo());
    // Checked before the dash goes in, while the number is still plain. Twelve characters such as
    // "123456789012" then become "1234567890-12"; another length is returned without a dash.
    ClasseNumeroRecibo::Validar(numero);
    return numero.size() == 12 ? numero.insert(10, "-") : numero;
}

int TfrListaIdDeclaracoes::IndiceImagem(const IdDeclaracao &chave)
{
    // A receipt outranks the written flag. A written complete declaration gives 1 + 2 = 3, used
    // directly as the picture; a simplified one with a receipt gives 8 + 4 = 12, which is mapped
    // to 8.
    int estado = 0;
    if (!chave.GetRecibo().empty())
        estado = EstadoTransmitida;
    else if (chave.GetGerada())
        estado = EstadoGravada;
    estado += chave.GetCompleta() ? EstadoCompleta : EstadoSimplificada;
    // The states below transmitted are their own picture's index.
    if (estado == EstadoTransmitida + EstadoCompleta)
        return ImagemCompletaTransmitida;
    if (estado == EstadoTransmitida + EstadoSimplificada)
        return ImagemSimplificadaTransmitida;
    return estado;
}

void TfrListaIdDeclaracoes::ListViewColumnClick(int coluna)
{
    if (m_ordemDada)
        return;
    // Compares with the column clicked, not the one sorted by. A first click on the receipt column
    // sorts by name ascending, a second reverses it, and a click on the name column then counts as
    // a new column and returns to ascending.
    if (coluna == m_colunaOrdenacao) {
        m_ordDescendente = !m_ordDescendente;
    } else {
        m_ordDescendente = false;
        m_colunaOrdenacao = coluna;
    }
    // Any column but the CPF's sorts by name.
    m_ordPorCPF = m_listView->headerItem()->text(coluna).contains("CPF");
    OrdenarPelaColuna(m_ordPorCPF ? ColunaCPF : ColunaNome);
    TIni &ini = Configuracao();
    // Only the two flags are saved, not the column clicked, so after a click on the receipt column
    // the next load reports the name column as the sorted one.
    ini.SetOrdPorCPF(m_ordPorCPF);
    ini.SetOrdDescendente(m_ordDescendente);
}

void TfrListaIdDeclaracoes::OrdenarPelaColuna(int coluna)
{
    m_listView->sortItems(coluna, m_ordDescendente ? Qt::DescendingOrder : Qt::AscendingOrder);
}

const IdDeclaracao &TfrListaIdDeclaracoes::ChaveDoItem(const QTreeWidgetItem *item)
{
    // The cast is unchecked: the item must be a row made by AcrescentarLinha, and not null.
    return static_cast<const ItemDeclaracao *>(item)->Chave();
}

// Stops at the first row with that key; without a match the current row and the selection stay as
// they were.
bool TfrListaIdDeclaracoes::Escolher(const std::string &chave)
{
    for (int i = 0; i < m_listView->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = m_listView->topLevelItem(i);
        if (ChaveDoItem(item).GetIDDeclaracao() == chave) {
            m_listView->setCurrentItem(item);
            item->setSelected(true);
            return true;
        }
    }
    return false;
}

std::vector<QTreeWidgetItem *> TfrListaIdDeclaracoes::ItensSelecionados() const
{
    std::vector<QTreeWidgetItem *> itens;
    // Walking from the top yields display order, whatever the order in which the rows were
    // selected.
    for (int i = 0; i < m_listView->topLevelItemCount(); ++i) {
        if (m_listView->topLevelItem(i)->isSelected())
            itens.push_back(m_listView->topLevelItem(i));
    }
    return itens;
}

} // namespace zirk
