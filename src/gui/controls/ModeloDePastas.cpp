/*
 * Serves a folder tree to Qt's views, reading each level on demand. An index carries a pointer to
 * its node, and a node knows its parent and its row, so one is turned into the other without a
 * search. A nameless root node stands for the invalid index and holds the one visible top folder.
 * Below that, fetchMore adds the children, whether a view asks for them or Indice walks down a
 * path.
 */
#include "gui/controls/ModeloDePastas.h"

#include <QCollator>
#include <QDir>
#include <QFileIconProvider>

#include <algorithm>

namespace zirk {

struct ModeloDePastas::Pasta
{
    QString nome;
    Pasta *pai = nullptr;
    int linha = 0;
    // Whether its folders have been read: until then it may have some, as far as the tree knows.
    bool lida = false;
    // Held by pointer, so that a node's address, which the indexes carry, stays the same when the
    // vector grows.
    std::vector<std::unique_ptr<Pasta>> filhas;

    Pasta &Acrescentar(const QString &nomeDaFilha)
    {
        auto filha = std::make_unique<Pasta>();
        filha->nome = nomeDaFilha;
        filha->pai = this;
        // The size before the insertion is the new row; it stays right because folders are only
        // appended.
        filha->linha = static_cast<int>(filhas.size());
        filhas.push_back(std::move(filha));
        return *filhas.back();
    }
};

namespace {

constexpr QDir::Filters SoPastas = QDir::AllDirs | QDir::Hidden | QDir::NoDotAndDotDot;

QStringList PastasEm(const QString &caminho)
{
    QStringList nomes = QDir(caminho).entryList(SoPastas, QDir::NoSort);
    QCollator ordem;
    // "Pasta 2" comes before "Pasta 10".
    ordem.setNumericMode(true);
    ordem.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(nomes.begin(), nomes.end(),
              [&ordem](const QString &a, const QString &b) { return ordem.compare(a, b) < 0; });
    return nomes;
}

} // namespace

ModeloDePastas::ModeloDePastas(QObject *pai)
    : QAbstractItemModel(pai)
    , m_raiz(std::make_unique<Pasta>())
    , m_icone(QFileIconProvider().icon(QFileIconProvider::Folder))
{
    // The tree's only top folder is the machine's root, shown by its path.
    m_raiz->lida = true;
    m_raiz->Acrescentar(QDir::rootPath());
}

ModeloDePastas::~ModeloDePastas() = default;

ModeloDePastas::Pasta *ModeloDePastas::DoIndice(const QModelIndex &indice) const
{
    return indice.isValid() ? static_cast<Pasta *>(indice.internalPointer()) : m_raiz.get();
}

QModelIndex ModeloDePastas::IndiceDe(Pasta &pasta) const
{
    return &pasta == m_raiz.get() ? QModelIndex() : createIndex(pasta.linha, 0, &pasta);
}

QModelIndex ModeloDePastas::Indice(const QString &caminho)
{
    const QString limpo = QDir::cleanPath(caminho);
    if (!QDir::isAbsolutePath(limpo))
        return {};
    Pasta *pasta = m_raiz->filhas.front().get();
    // "/" has no parts and gives the top folder itself. Names must match exactly, case included,
    // though the sorting ignores it.
    for (const QString &parte : limpo.split(u'/', Qt::SkipEmptyParts)) {
        // Reads the level before searching it, and does nothing if it was read already.
        fetchMore(IndiceDe(*pasta));
        const auto filha = std::find_if(pasta->filhas.begin(), pasta->filhas.end(),
                                        [&parte](const auto &candidata) { return candidata->nome == parte; });
        if (filha == pasta->filhas.end())
            return {};
        pasta = filha->get();
    }
    return IndiceDe(*pasta);
}

QString ModeloDePastas::Caminho(const QModelIndex &indice) const
{
    const Pasta *pasta = DoIndice(indice);
    if (pasta == m_raiz.get())
        return {};
    if (pasta->pai == m_raiz.get())
        return pasta->nome;
    const QString doPai = Caminho(parent(indice));
    // The top folder's path already ends in a slash: "/" and "home" give "/home", then "ana" gives
    // "/home/ana".
    return doPai.endsWith(u'/') ? doPai + pasta->nome : doPai + u'/' + pasta->nome;
}

QModelIndex ModeloDePastas::index(int linha, int coluna, const QModelIndex &pai) const
{
    const Pasta *pasta = DoIndice(pai);
    if (coluna != 0 || linha < 0 || linha >= static_cast<int>(pasta->filhas.size()))
        return {};
    return IndiceDe(*pasta->filhas[static_cast<size_t>(linha)]);
}

QModelIndex ModeloDePastas::parent(const QModelIndex &indice) const
{
    if (!indice.isValid())
        return {};
    // A valid index never stands for the root node, so its parent pointer is not null.
    return IndiceDe(*DoIndice(indice)->pai);
}

int ModeloDePastas::rowCount(const QModelIndex &pai) const
{
    if (pai.column() > 0)
        return 0;
    return static_cast<int>(DoIndice(pai)->filhas.size());
}

int ModeloDePastas::columnCount(const QModelIndex &) const
{
    return 1;
}

bool ModeloDePastas::hasChildren(const QModelIndex &pai) const
{
    const Pasta *pasta = DoIndice(pai);
    // An unread folder claims to have children, so that a view lets it be opened; once read, it
    // answers by what was found.
    return !pasta->lida || !pasta->filhas.empty();
}

bool ModeloDePastas::canFetchMore(const QModelIndex &pai) const
{
    return !DoIndice(pai)->lida;
}

void ModeloDePastas::fetchMore(const QModelIndex &pai)
{
    Pasta *pasta = DoIndice(pai);
    if (pasta->lida)
        return;
    // Set before the reading, so an empty or unreadable folder is not listed again at each
    // request.
    pasta->lida = true;
    const QStringList nomes = PastasEm(Caminho(pai));
    if (nomes.isEmpty())
        return;
    // The last row is inclusive: three names are rows 0 to 2. No names would give an invalid
    // range, hence the return above.
    beginInsertRows(pai, 0, static_cast<int>(nomes.size()) - 1);
    for (const QString &nome : nomes)
        pasta->Acrescentar(nome);
    endInsertRows();
}

QVariant ModeloDePastas::data(const QModelIndex &indice, int papel) const
{
    if (!indice.isValid())
        return {};
    switch (papel) {
    case Qt::DisplayRole:
        return DoIndice(indice)->nome;
    case Qt::DecorationRole:
        return m_icone;
    default:
        return {};
    }
}

} // namespace zirk
