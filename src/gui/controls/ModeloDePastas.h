#pragma once

#include <QAbstractItemModel>
#include <QIcon>
#include <QString>

#include <memory>
#include <vector>

namespace zirk {

// The folders of the machine as a tree, from "/" down, hidden folders too (a destination may lie below
// one, and the tree is its only way there). A folder's folders are read the moment the folder is opened,
// in the caller's thread: a name typed at once after the key that opens it finds them, however quickly
// it comes. They are sorted as a person reads them: by name, digits as numbers, case aside. A folder
// that cannot be read shows no folders and tells nothing: it is only being browsed.
class ModeloDePastas : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit ModeloDePastas(QObject *pai = nullptr);
    ~ModeloDePastas() override;

    // The folder at `caminho` (an absolute path), its parents read on the way; invalid when there is
    // none.
    QModelIndex Indice(const QString &caminho);
    // The absolute path of the folder at `indice`.
    QString Caminho(const QModelIndex &indice) const;

    QModelIndex index(int linha, int coluna, const QModelIndex &pai = {}) const override;
    QModelIndex parent(const QModelIndex &indice) const override;
    int rowCount(const QModelIndex &pai = {}) const override;
    int columnCount(const QModelIndex &pai = {}) const override;
    bool hasChildren(const QModelIndex &pai = {}) const override;
    bool canFetchMore(const QModelIndex &pai) const override;
    void fetchMore(const QModelIndex &pai) override;
    QVariant data(const QModelIndex &indice, int papel = Qt::DisplayRole) const override;

private:
    struct Pasta;

    Pasta *DoIndice(const QModelIndex &indice) const;
    QModelIndex IndiceDe(Pasta &pasta) const;

    std::unique_ptr<Pasta> m_raiz;
    QIcon m_icone;
};

} // namespace zirk
