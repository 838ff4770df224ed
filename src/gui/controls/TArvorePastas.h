#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTreeView>

namespace zirk {

class ModeloDePastas;

// The folders of the machine as a tree to choose one in, from "/" down (see ModeloDePastas). A folder's
// name typed finds it among the folders shown, the first at or below the highlight, as in any tree; "+",
// "*" and "-" open and close the highlighted folder and begin no name: the name typed at once after them
// is looked for anew, however quickly it comes. Only a "-" typed within a name belongs to it.
class TArvorePastas : public QTreeView
{
    Q_OBJECT

public:
    explicit TArvorePastas(QWidget *pai = nullptr);

    // The folder at `caminho` (an absolute path), its parents read on the way; invalid when there is
    // none.
    QModelIndex Indice(const QString &caminho) const;
    // The absolute path of the folder at `indice`.
    QString Caminho(const QModelIndex &indice) const;

    void keyboardSearch(const QString &texto) override;

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void currentChanged(const QModelIndex &atual, const QModelIndex &anterior) override;

private:
    bool AbrirOuFechar(const QKeyEvent &tecla);
    void Abrir(const QModelIndex &pasta);
    // Whether the keys typed so far, each within the keyboard's interval of the one before, are a name
    // still being typed.
    bool NomeEmCurso() const;
    QModelIndex Procurar(const QString &inicio, QModelIndex desde) const;

    ModeloDePastas *m_pastas;
    QString m_busca;
    QElapsedTimer m_ultimaTecla;
    bool m_procurando = false;
};

} // namespace zirk
