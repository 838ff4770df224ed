#include "gui/controls/TEditorCelula.h"
#include "gui/controls/FocoDeOutraJanela.h"
#include "gui/controls/LarguraDeValor.h"
#include "gui/controls/TXStringGrid.h"
#include "gui/controls/TeclasDaCelula.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace zirk {

TEditorCelula::TEditorCelula(QObject *pai)
    : TCellEditor(pai)
{
}

TEditorCelula::~TEditorCelula()
{
    // The line going away takes the focus with it: that is no end of an editing.
    m_editando = false;
    delete m_linha;
}

QLineEdit *TEditorCelula::Linha()
{
    if (!m_linha) {
        m_linha = new QLineEdit(Grid() ? Grid()->viewport() : nullptr);
        m_linha->setObjectName(objectName() + "Linha");
        m_linha->setFrame(false);
        m_linha->setAlignment(Qt::AlignRight);
        m_linha->hide();
        m_linha->installEventFilter(this);
        // A value wider than a cell that cannot widen is typed in a smaller font, seen whole.
        connect(m_linha, &QLineEdit::textChanged, m_linha,
                [linha = m_linha.data()] { LarguraDeValor::Caber(*linha); });
    }
    if (Grid() && m_linha->parentWidget() != Grid()->viewport())
        m_linha->setParent(Grid()->viewport());
    return m_linha;
}

bool TEditorCelula::EhALinha(const QObject *objeto) const
{
    // Known by what it is before it is compared: the line is read as a QLineEdit only while it is one.
    const auto *linha = qobject_cast<const QLineEdit *>(objeto);
    return linha && linha == m_linha;
}

void TEditorCelula::BeginEdit()
{
    TXStringGrid *grade = Grid();
    if (!grade || m_escondendo)
        return;
    QLineEdit *linha = Linha();
    linha->setText(grade->Cells(grade->ColunaEditada(), grade->LinhaEditada()));
    m_editando = true;
    linha->show();
    linha->setFocus();
    linha->selectAll();
    // The character that started the editing replaces the text, as typing over a cell does; it is
    // typed over the text selected, so that the line's validator refuses it as it would any other key,
    // and an undo gives back the cell's text, never an empty cell.
    const QChar primeiro = grade->UltimoCaractere();
    if (!primeiro.isNull())
        linha->insert(QString(primeiro));
}

void TEditorCelula::SetBounds(const QRect &retangulo)
{
    Linha()->setGeometry(retangulo.adjusted(1, 1, -1, -1));
    LarguraDeValor::Caber(*Linha());
}

// The grid ends the editing itself (a click on another cell, a new size): what was typed is not lost.
void TEditorCelula::EndEdit()
{
    if (m_editando && Grid()) {
        m_editando = false;
        Grid()->SetEditText(Grid()->ColunaEditada(), Grid()->LinhaEditada(), m_linha->text());
    }
    Esconder();
}

void TEditorCelula::WindowDestroyed()
{
    m_editando = false;
    delete m_linha;
}

void TEditorCelula::Concluir()
{
    if (m_editando)
        Encerrar(0, Qt::NoModifier);
}

void TEditorCelula::Reler()
{
    if (!m_editando || !Grid())
        return;
    m_linha->setText(Grid()->Cells(Grid()->ColunaEditada(), Grid()->LinhaEditada()));
    m_linha->selectAll();
}

void TEditorCelula::Encerrar(int tecla, Qt::KeyboardModifiers modificadores)
{
    // Written while the editing is still the grid's, which is the only moment the cell is known.
    m_editando = false;
    SetValue(m_linha->text());
    if (tecla == 0)
        Esconder();
    emit Terminou(tecla, modificadores);
    // A key the grid's owner did not move on with leaves the grid on the same cell.
    if (!m_editando)
        Esconder();
}

void TEditorCelula::Esconder()
{
    m_editando = false;
    if (!m_linha || !m_linha->isVisible())
        return;
    // The focus goes back to the grid, which shows no editor again until the user edits or moves.
    // While a message box about the value is up, the line is still the one its window gives the
    // focus back to: the grid takes that place, so that the keyboard is not left on a hidden line.
    m_escondendo = true;
    const bool focoDaJanela = m_linha->hasFocus() || m_linha->window()->focusWidget() == m_linha;
    if (focoDaJanela && Grid())
        Grid()->setFocus();
    m_linha->hide();
    m_escondendo = false;
}

bool TEditorCelula::eventFilter(QObject *objeto, QEvent *evento)
{
    // Only the line is watched; the events of its end (the focus and the sight it loses) end no editing.
    if (!EhALinha(objeto) || !m_editando)
        return TCellEditor::eventFilter(objeto, evento);
    if (evento->type() == QEvent::FocusOut) {
        // A menu, a box or another window opened while typing (a key taken back, a help item, a notice)
        // holds the keyboard for a while only: the window gives the focus back to the line, and the
        // editing goes on where it was, its digits kept. Whatever stores the sheet meanwhile takes the
        // line's text as it stands.
        if (FocoDeOutraJanela(static_cast<QFocusEvent *>(evento)->reason()))
            return false;
        Concluir();
        // A refused value opens its cell again at once (a click elsewhere ended it), the stored text
        // selected to be typed over: the line's own end of this focus would take that selection away.
        return m_editando;
    }
    if (evento->type() != QEvent::KeyPress)
        return false;
    auto *tecla = static_cast<QKeyEvent *>(evento);
    // Escape gives the cell's text back, selected, and the editing goes on: what is typed next replaces
    // it, and every key walks on from the cell as from any editing.
    if (tecla->key() == Qt::Key_Escape) {
        Reler();
        return true;
    }
    // With Ctrl the arrows and Delete are the window's commands (to the first or the last line, the
    // month emptied), which have run before the key came here: the cell does not move, nor lose a word of
    // what it holds, as well.
    const bool comandoDaJanela
        = tecla->key() == Qt::Key_Up || tecla->key() == Qt::Key_Down || tecla->key() == Qt::Key_Delete;
    if (comandoDaJanela && (tecla->modifiers() & Qt::ControlModifier))
        return true;
    if (!TeclasDaCelula::SaiDaCelula(*tecla, *m_linha))
        return false;
    Encerrar(tecla->key() == Qt::Key_Enter ? Qt::Key_Return : tecla->key(), tecla->modifiers());
    return true;
}

} // namespace zirk
