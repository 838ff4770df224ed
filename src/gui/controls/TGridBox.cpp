#include "gui/controls/TGridBox.h"

#include "gui/controls/ColagemNaLinha.h"
#include "model/common/Excecoes.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cctype>
#include <memory>
#include <utility>

namespace zirk {

namespace {

constexpr int LarguraPadrao = 64;

} // namespace

TGridBox::TGridBox(QWidget *pai)
    : QLineEdit(pai)
    , m_botao(new QToolButton(this))
    , m_popup(new QFrame(this, Qt::Popup))
    , m_grade(new QTableWidget(m_popup))
{
    m_botao->setArrowType(Qt::DownArrow);
    m_botao->setCursor(Qt::ArrowCursor);
    m_botao->setFocusPolicy(Qt::NoFocus);
    connect(m_botao, &QToolButton::clicked, this, [this] {
        if (Aberto())
            Fechar(false);
        else
            Abrir();
    });
    m_popup->setFrameStyle(QFrame::Box | QFrame::Plain);
    auto *layout = new QVBoxLayout(m_popup);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(m_grade);
    m_grade->horizontalHeader()->hide();
    m_grade->verticalHeader()->hide();
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grade->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grade->setFrameStyle(QFrame::NoFrame);
    m_grade->installEventFilter(this);
    connect(m_grade, &QTableWidget::cellClicked, this,
            [this](int linha, int coluna) { ClicarCelula(linha, coluna); });
    connect(this, &QLineEdit::textEdited, this, [this] { AoDigitar(); });
    m_larguras.assign(m_colunas, LarguraPadrao);
    ColagemNaLinha::ComoCodigo(*this);
}

TGridBox::~TGridBox() = default;

void TGridBox::SetDropDownCols(int colunas)
{
    m_colunas = std::max(1, colunas);
    m_larguras.resize(m_colunas, LarguraPadrao);
    m_gradeDesatualizada = true;
}

void TGridBox::SetColWidth(int coluna, int largura)
{
    if (coluna >= 0 && coluna < m_colunas)
        m_larguras[coluna] = largura;
}

int TGridBox::ColWidth(int coluna) const
{
    return coluna >= 0 && coluna < m_colunas ? m_larguras[coluna] : 0;
}

void TGridBox::Limpar()
{
    m_linhas.clear();
    m_indice = -1;
    m_gradeDesatualizada = true;
}

void TGridBox::Adicionar(const std::string &item)
{
    QStringList celulas = Celulas(item);
    if (celulas.size() > m_colunas)
        throw EListError(ErroLinha);
    m_linhas.push_back(std::move(celulas));
    m_gradeDesatualizada = true;
}

// The values of a comma text: a value in double quotes may hold commas and blanks, and a doubled
// quote inside it stands for one.
QStringList TGridBox::Celulas(const std::string &item)
{
    const QString texto = QString::fromStdString(item);
    QStringList celulas;
    qsizetype i = 0;
    while (i <= texto.size()) {
        QString valor;
        if (i < texto.size() && texto[i] == '"') {
            for (++i; i < texto.size(); ++i) {
                if (texto[i] == '"' && i + 1 < texto.size() && texto[i + 1] == '"')
                    valor += texto[++i];
                else if (texto[i] == '"')
                    break;
                else
                    valor += texto[i];
            }
            i = texto.indexOf(',', i);
        } else {
            const qsizetype virgula = texto.indexOf(',', i);
            valor = texto.mid(i, virgula < 0 ? -1 : virgula - i);
            i = virgula;
        }
        celulas.append(valor);
        if (i < 0)
            break;
        ++i;
    }
    return celulas;
}

std::string TGridBox::GetCell(int linha, int coluna) const
{
    if (linha < 0 || linha >= Count())
        return "";
    const QStringList &celulas = m_linhas[linha];
    if (coluna < 0) {
        QStringList citadas;
        for (const QString &celula : celulas)
            citadas.append('"' + QString(celula).replace("\"", "\"\"") + '"');
        return citadas.join(',').toStdString();
    }
    return coluna < celulas.size() ? celulas[coluna].toStdString() : "";
}

int TGridBox::IndexOfCell(int coluna, const std::string &valor) const
{
    for (int i = 0; i < Count(); ++i)
        if (GetCell(i, coluna) == valor)
            return i;
    return -1;
}

void TGridBox::SetItemIndex(int indice)
{
    if (indice == m_indice)
        return;
    if (indice >= Count())
        throw EListError(ForaDosLimites);
    Tomar(indice);
}

void TGridBox::EscolherLinha(int linha)
{
    Escolher(linha);
    emit ItemClicado(linha);
}

void TGridBox::Escolher(int indice)
{
    if (indice == m_indice)
        return;
    if (indice >= Count())
        throw EListError(ForaDosLimites);
    Tomar(indice, true);
}

void TGridBox::SelecionarCodigo(const std::string &codigo)
{
    QSignalBlocker bloqueio(this);
    const int indice = IndexOfCell(0, codigo);
    if (indice >= 0)
        SetItemIndex(indice);
    else
        m_indice = -1;
    setText(QString::fromStdString(codigo));
}

void TGridBox::Tomar(int indice, bool pelaPessoa)
{
    m_indice = indice;
    const QString codigo = indice < 0 ? QString() : QString::fromStdString(GetCell(indice, 0));
    if (pelaPessoa) {
        // Typed over the text, with none of a typed text's signals: the row is taken, not looked for.
        const QSignalBlocker bloqueio(this);
        selectAll();
        insert(codigo);
    } else {
        setText(codigo);
    }
    setModified(true);
    emit Alterado();
    if (indice >= 0)
        emit ItemClicado(indice);
}

// The text is announced first, with the row it had; then the row follows the text when a row's
// whole text equals it.
void TGridBox::AoDigitar()
{
    emit Alterado();
    m_indice = -1;
    // The open list shows the row of the code typed, which Enter then takes.
    if (Aberto()) {
        const int linha = IndexOfCell(0, text().toStdString());
        m_digitadoSemLinha = linha < 0;
        if (linha >= 0)
            m_grade->setCurrentCell(linha, 0);
    }
    if (text().isEmpty())
        return;
    for (int i = 0; i < Count(); ++i)
        if (QString::fromStdString(GetCell(i, -1)).compare(text(), Qt::CaseInsensitive) == 0
            || (m_linhas[i].size() == 1 && m_linhas[i][0].compare(text(), Qt::CaseInsensitive) == 0)) {
            m_indice = i;
            return;
        }
}

bool TGridBox::Aberto() const
{
    return m_popup->isVisible();
}

QSize TGridBox::TamanhoPopup() const
{
    const int linhas = std::min(m_linhasVisiveis, std::max(1, Count()));
    const bool rolagem = Count() > m_linhasVisiveis;
    int largura = 2 + (rolagem ? qApp->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0);
    for (int coluna = 0; coluna < m_colunas; ++coluna)
        largura += m_larguras[coluna] + 1;
    return {largura, 2 + linhas * (m_alturaLinha + 1)};
}

void TGridBox::PreencherGrade()
{
    m_grade->clear();
    m_grade->setColumnCount(m_colunas);
    m_grade->setRowCount(Count());
    for (int linha = 0; linha < Count(); ++linha)
        for (int coluna = 0; coluna < m_colunas; ++coluna)
            m_grade->setItem(linha, coluna,
                             new QTableWidgetItem(QString::fromStdString(GetCell(linha, coluna))));
    for (int coluna = 0; coluna < m_colunas; ++coluna)
        m_grade->setColumnWidth(coluna, m_larguras[coluna]);
    m_grade->verticalHeader()->setDefaultSectionSize(m_alturaLinha);
    m_gradeDesatualizada = false;
}

// Under the edit, or above it when the screen has no room below.
void TGridBox::Abrir()
{
    if (isReadOnly() || Aberto())
        return;
    if (m_gradeDesatualizada)
        PreencherGrade();
    const QSize tamanho = TamanhoPopup();
    QPoint canto = mapToGlobal(QPoint(0, height()));
    if (const QScreen *tela = screen()) {
        const QRect area = tela->availableGeometry();
        if (canto.y() + tamanho.height() > area.bottom())
            canto.setY(mapToGlobal(QPoint(0, 0)).y() - tamanho.height());
        canto.setX(std::clamp(canto.x(), area.left(), std::max(area.left(), area.right() - tamanho.width())));
    }
    m_popup->setGeometry(QRect(canto, tamanho));
    m_grade->scrollToTop();
    m_grade->setCurrentCell(std::max(0, m_indice), 0);
    m_digitadoSemLinha = false;
    m_digitouNaLista = false;
    m_popup->show();
    m_grade->setFocus();
}

void TGridBox::Fechar(bool aceitar)
{
    if (!Aberto())
        return;
    m_popup->hide();
    const int escolhida = m_grade->currentRow();
    if (aceitar && !isReadOnly() && escolhida >= 0 && escolhida < Count() && escolhida != m_indice)
        Tomar(escolhida, true);
    if (aceitar && hasFocus())
        selectAll();
}

void TGridBox::ClicarCelula(int linha, int coluna)
{
    if (linha < 0 || linha >= Count())
        return;
    if (AoClicarItem && !AoClicarItem(linha, coluna))
        return;
    m_grade->setCurrentCell(linha, 0);
    // A row taken was announced by Tomar; a click on the current row takes nothing, and is still a
    // pick.
    const int antes = m_indice;
    Fechar(true);
    if (m_indice == antes)
        emit ItemClicado(linha);
}

void TGridBox::keyPressEvent(QKeyEvent *evento)
{
    const bool alt = evento->modifiers() & Qt::AltModifier;
    if (alt && evento->key() == Qt::Key_Down) {
        Abrir();
        return;
    }
    if (evento->modifiers() == Qt::NoModifier
        && (evento->key() == Qt::Key_Up || evento->key() == Qt::Key_Down)) {
        const int passo = evento->key() == Qt::Key_Up ? -1 : 1;
        const int novo = m_indice + passo;
        if (novo >= 0 && novo < Count())
            Escolher(novo);
        selectAll();
        return;
    }
    if (m_buscaPelaInicial && BuscarPelaInicial(*evento))
        return;
    QLineEdit::keyPressEvent(evento);
}

bool TGridBox::BuscarPelaInicial(const QKeyEvent &tecla)
{
    if ((tecla.modifiers() & ~Qt::ShiftModifier) != Qt::NoModifier || tecla.text().size() != 1)
        return false;
    const char letra = tecla.text().at(0).toLatin1();
    if (!((letra >= 'a' && letra <= 'z') || (letra >= 'A' && letra <= 'Z')))
        return false;
    const std::string inicial(1, static_cast<char>(std::toupper(static_cast<unsigned char>(letra))));
    for (int i = 0; i < Count(); ++i)
        if (GetCell(i, 0).rfind(inicial, 0) == 0) {
            Escolher(i);
            break;
        }
    selectAll();
    return true;
}

bool TGridBox::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_grade && evento->type() == QEvent::KeyPress)
        return TeclaNaLista(*static_cast<QKeyEvent *>(evento));
    return QLineEdit::eventFilter(objeto, evento);
}

// The list has the keyboard while it is open, but the box keeps the person's typing: the arrows and the
// page keys move the list's row, Enter takes it, Escape and Alt+Down close the list; any other key is the
// box's, as if the list were not there. Tab leaves the box as from the box itself, the list closed
// without taking a row, so that what was typed is checked as the box is left; a key with Ctrl or Alt
// closes the list the same way before it acts.
bool TGridBox::TeclaNaLista(const QKeyEvent &tecla)
{
    const int codigo = tecla.key();
    const bool alt = tecla.modifiers() & Qt::AltModifier;
    if (codigo == Qt::Key_Return || codigo == Qt::Key_Enter) {
        Fechar(!m_digitadoSemLinha);
        return true;
    }
    if (codigo == Qt::Key_Escape || (codigo == Qt::Key_Down && alt)) {
        Fechar(false);
        return true;
    }
    const bool daLista = codigo == Qt::Key_Up || codigo == Qt::Key_Down || codigo == Qt::Key_Left
        || codigo == Qt::Key_Right || codigo == Qt::Key_PageUp || codigo == Qt::Key_PageDown;
    if (daLista && !alt) {
        m_digitadoSemLinha = false;
        return false;
    }
    // Leaving the box, and a command's key (Ctrl or Alt held), close the list first.
    const bool comando = tecla.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (codigo == Qt::Key_Tab || codigo == Qt::Key_Backtab || comando)
        Fechar(false);
    // The first character typed over the open list replaces the code shown, as in a field entered.
    if (!tecla.text().isEmpty() && tecla.text().at(0).isPrint() && !std::exchange(m_digitouNaLista, true))
        selectAll();
    const std::unique_ptr<QKeyEvent> paraACaixa(tecla.clone());
    QCoreApplication::sendEvent(this, paraACaixa.get());
    return true;
}

void TGridBox::resizeEvent(QResizeEvent *evento)
{
    QLineEdit::resizeEvent(evento);
    const int largura = qApp->style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 2;
    m_botao->setGeometry(width() - largura - 2, 2, largura, height() - 4);
    setTextMargins(0, 0, largura, 0);
}

} // namespace zirk
