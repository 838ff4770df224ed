#include "gui/controls/TArvorePastas.h"

#include "gui/controls/ModeloDePastas.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>

namespace zirk {

TArvorePastas::TArvorePastas(QWidget *pai)
    : QTreeView(pai)
    , m_pastas(new ModeloDePastas(this))
{
    setModel(m_pastas);
    header()->hide();
}

QModelIndex TArvorePastas::Indice(const QString &caminho) const
{
    return m_pastas->Indice(caminho);
}

QString TArvorePastas::Caminho(const QModelIndex &indice) const
{
    return m_pastas->Caminho(indice);
}

// As a tree looks for what is typed: the keys typed within the keyboard's interval of one another make
// one name; a new name is looked for from the folder below the highlight, the same letter pressed again
// walks among the folders that begin with it.
void TArvorePastas::keyboardSearch(const QString &texto)
{
    const bool continua = !texto.isEmpty() && NomeEmCurso();
    m_ultimaTecla.start();
    m_busca = continua ? m_busca + texto : texto;
    const bool mesmaLetra = m_busca.size() > 1 && m_busca.count(m_busca.back()) == m_busca.size();
    QModelIndex desde = currentIndex();
    if (!desde.isValid())
        desde = model()->index(0, 0, rootIndex());
    else if (!continua || mesmaLetra)
        desde = indexBelow(desde).isValid() ? indexBelow(desde) : model()->index(0, 0, rootIndex());
    const QModelIndex achada = Procurar(mesmaLetra ? m_busca.left(1) : m_busca, desde);
    if (achada.isValid()) {
        m_procurando = true;
        setCurrentIndex(achada);
        m_procurando = false;
    }
}

// The highlight moved by anything but the name typed (an arrow, a click) ends the name: what is typed
// next is a new one, looked for from there.
void TArvorePastas::currentChanged(const QModelIndex &atual, const QModelIndex &anterior)
{
    QTreeView::currentChanged(atual, anterior);
    if (!m_procurando)
        m_ultimaTecla.invalidate();
}

// The first folder shown, from `desde` downwards and then from the top, whose name begins with `inicio`.
QModelIndex TArvorePastas::Procurar(const QString &inicio, QModelIndex desde) const
{
    if (inicio.isEmpty() || !desde.isValid())
        return {};
    QModelIndex indice = desde;
    do {
        if (indice.data().toString().startsWith(inicio, Qt::CaseInsensitive))
            return indice;
        indice = indexBelow(indice);
        if (!indice.isValid())
            indice = model()->index(0, 0, rootIndex());
    } while (indice != desde);
    return {};
}

void TArvorePastas::keyPressEvent(QKeyEvent *evento)
{
    if (AbrirOuFechar(*evento)) {
        evento->accept();
        return;
    }
    QTreeView::keyPressEvent(evento);
}

// "+" opens the highlighted folder, "*" it and the folders in it, and "-" closes it;
// what is typed after them is a new name. A "-" typed within a name (as in "copias-2006") is part of it.
bool TArvorePastas::AbrirOuFechar(const QKeyEvent &tecla)
{
    const QModelIndex atual = currentIndex();
    if (!atual.isValid() || (tecla.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    switch (tecla.key()) {
    case Qt::Key_Plus:
        Abrir(atual);
        break;
    case Qt::Key_Asterisk:
        Abrir(atual);
        for (int linha = 0; linha < model()->rowCount(atual); ++linha)
            Abrir(model()->index(linha, 0, atual));
        break;
    case Qt::Key_Minus:
        if (NomeEmCurso()) {
            keyboardSearch(tecla.text());
            return true;
        }
        collapse(atual);
        break;
    default:
        return false;
    }
    m_ultimaTecla.invalidate();
    return true;
}

// The folder's folders are read now: while the tree has a layout pending, opening a folder only notes it.
void TArvorePastas::Abrir(const QModelIndex &pasta)
{
    expand(pasta);
    m_pastas->fetchMore(pasta);
}

bool TArvorePastas::NomeEmCurso() const
{
    return !m_busca.isEmpty() && m_ultimaTecla.isValid()
        && m_ultimaTecla.elapsed() <= QApplication::keyboardInputInterval();
}

} // namespace zirk
