#include "gui/sheets/kit/DelegadoMeses.h"

#include "gui/controls/SaidaPeloTab.h"
#include "gui/controls/TGUITools.h"
#include "gui/controls/TeclasDaCelula.h"
#include "gui/sheets/kit/ModeloMeses.h"
#include "model/common/TClasseStr.h"
#include "model/common/TMsgErro.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include <utility>

namespace zirk {

namespace {

constexpr int EstiloSelecao = 2;
constexpr int EstiloJanela = 3;
// The length a cell's text grows to with digits and ','.
constexpr int TamanhoCelula = 14;

// '.' and '#' pass at any length ('#' is refused when the cell is left), digits and ',' while the
// text is short enough; every other printable character is discarded.
bool CaractereAceito(QChar caractere, qsizetype tamanho)
{
    if (caractere == '.' || caractere == '#')
        return true;
    return (caractere.isDigit() || caractere == ',') && tamanho < TamanhoCelula;
}

} // namespace

DelegadoMeses::DelegadoMeses(QAbstractItemView *vista, TMsgErro mensagens)
    : QStyledItemDelegate(vista)
    , m_vista(vista)
    , m_visor(vista->viewport())
    , m_mensagens(std::move(mensagens))
{
    m_vista->viewport()->installEventFilter(this);
}

QWidget *DelegadoMeses::createEditor(QWidget *pai, const QStyleOptionViewItem &opcao,
                                     const QModelIndex &indice) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(pai, opcao, indice);
    m_editor = editor;
    return editor;
}

void DelegadoMeses::paint(QPainter *pintor, const QStyleOptionViewItem &opcao,
                          const QModelIndex &indice) const
{
    // The painter counts the header as row 0 and the month names as column 0.
    const int estilo = opcao.state & QStyle::State_Selected ? EstiloSelecao : EstiloJanela;
    // The totals can be neither selected nor typed into, yet they read as plainly as the months.
    QPalette paleta = opcao.palette;
    if (!(indice.flags() & Qt::ItemIsEnabled) && m_vista->isEnabled())
        paleta.setCurrentColorGroup(m_vista->isActiveWindow() ? QPalette::Active : QPalette::Inactive);
    TGUITools::DesenharCelulaMeses(*pintor, opcao.rect, estilo, indice.column() + 1, indice.row() + 1,
                                   indice.data().toString(), true, paleta);
}

void DelegadoMeses::setModelData(QWidget *editor, QAbstractItemModel *modelo, const QModelIndex &indice) const
{
    auto *linha = qobject_cast<QLineEdit *>(editor);
    m_aceito = !linha || modelo->setData(indice, linha->text(), Qt::EditRole);
}

bool DelegadoMeses::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_visor) {
        if (evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::MouseButtonDblClick)
            return CliqueRetido();
        return false;
    }
    auto *editor = qobject_cast<QLineEdit *>(objeto);
    if (!editor)
        return QStyledItemDelegate::eventFilter(objeto, evento);
    if (evento->type() == QEvent::KeyPress) {
        m_recusadoAoSair = false;
        auto *tecla = static_cast<QKeyEvent *>(evento);
        const bool comando = tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
        const bool tab = tecla->key() == Qt::Key_Tab || tecla->key() == Qt::Key_Backtab;
        const bool adiante = tecla->key() == Qt::Key_Tab && !(tecla->modifiers() & Qt::ShiftModifier);
        if (tab && !comando && UltimaNaOrdem(m_vista->currentIndex(), adiante)) {
            Sair(editor, adiante);
            return true;
        }
        if (TeclasDaCelula::SaiDaCelula(*tecla, *editor)) {
            Avancar(editor, tecla->key(), tecla->modifiers());
            return true;
        }
        const QString texto = tecla->text();
        if (!comando && texto.size() == 1 && texto[0].isPrint()
            && !CaractereAceito(texto[0], editor->text().size()))
            return true;
    } else if (evento->type() == QEvent::KeyRelease && !ModeloMeses::CabeNaCelula(editor->text())) {
        editor->setText(editor->text().chopped(1));
        m_mensagens.MostrarErro(ModeloMeses::ValorInvalido);
    } else if (evento->type() == QEvent::FocusOut
               && static_cast<QFocusEvent *>(evento)->reason() == Qt::MouseFocusReason) {
        // A click elsewhere stores the cell as the focus leaves it; a refusal keeps the cursor there.
        m_aceito = true;
        const bool tratado = QStyledItemDelegate::eventFilter(objeto, evento);
        m_recusadoAoSair = !m_aceito;
        if (m_recusadoAoSair)
            m_vista->setFocus();
        return tratado;
    }
    return QStyledItemDelegate::eventFilter(objeto, evento);
}

bool DelegadoMeses::Concluir()
{
    if (!m_editor || !m_editor->isVisible())
        return true;
    return Guardar(m_editor);
}

// A click on the grid while a cell is typed: the cell is stored first, and a refused value keeps the
// cursor where it is: the click goes no further.
bool DelegadoMeses::CliqueRetido()
{
    if (std::exchange(m_recusadoAoSair, false))
        return true;
    if (!m_editor || !m_editor->isVisible())
        return false;
    return !Guardar(m_editor);
}

// The cell stored and its editor closed; false when the value was refused, which leaves the month as
// it was and the user in the cell.
bool DelegadoMeses::Guardar(QWidget *editor)
{
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (!m_aceito)
        // The refusal's box took the activation while the editor had the focus; the window gets it
        // back after the editor is gone, and the focus must find the grid, on the refused cell.
        m_vista->setFocus();
    return m_aceito;
}

bool DelegadoMeses::UltimaNaOrdem(const QModelIndex &atual, bool adiante) const
{
    const QAbstractItemModel *modelo = m_vista->model();
    const int colunas = modelo->columnCount();
    const int passo = adiante ? 1 : -1;
    for (int celula = atual.row() * colunas + atual.column() + passo;
         celula >= 0 && celula < modelo->rowCount() * colunas; celula += passo)
        if (modelo->index(celula / colunas, celula % colunas).flags() & Qt::ItemIsEditable)
            return false;
    return true;
}

void DelegadoMeses::Sair(QWidget *editor, bool adiante)
{
    if (Guardar(editor))
        SairPeloTab(*m_vista, adiante);
}

void DelegadoMeses::Avancar(QWidget *editor, int tecla, Qt::KeyboardModifiers modificadores)
{
    const QModelIndex atual = m_vista->currentIndex();
    if (!Guardar(editor))
        return;
    const CelulaGrade proxima
        = TeclasDaCelula::Destino({atual.column() + 1, atual.row() + 1}, tecla, modificadores,
                                  {1, m_vista->model()->columnCount(), 1, ModeloMeses::Meses});
    m_vista->setCurrentIndex(m_vista->model()->index(proxima.linha - 1, proxima.coluna - 1));
}

} // namespace zirk
