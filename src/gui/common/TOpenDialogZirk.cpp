#include "gui/common/TOpenDialogZirk.h"

#include "gui/common/AjudaZirk.h"
#include "gui/common/EscolhaPasta.h"

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStringList>
#include <QTimer>

#include <algorithm>

namespace zirk {

namespace {

// Up and Down in the box of the file's name walk the list of files as they do in the list itself: the
// file walked to is chosen, its name in the box, and Enter takes it. A name typed in the box is typed as
// always.
void SetasPercorremALista(QFileDialog &dialogo)
{
    auto *nome = dialogo.findChild<QLineEdit *>("fileNameEdit");
    if (!nome)
        return;
    for (const Qt::Key seta : {Qt::Key_Up, Qt::Key_Down}) {
        auto *atalho = new QShortcut(QKeySequence(seta), nome, nullptr, nullptr, Qt::WidgetShortcut);
        QObject::connect(atalho, &QShortcut::activated, &dialogo, [&dialogo, nome, seta] {
            // The list shown: the names alone, or their details.
            const char *vista = dialogo.viewMode() == QFileDialog::Detail ? "treeView" : "listView";
            auto *lista = dialogo.findChild<QAbstractItemView *>(vista);
            const int linhas = lista ? lista->model()->rowCount(lista->rootIndex()) : 0;
            if (linhas == 0)
                return;
            const QModelIndex atual = lista->currentIndex();
            const int linha = atual.isValid()
                ? std::clamp(atual.row() + (seta == Qt::Key_Down ? 1 : -1), 0, linhas - 1)
                : 0;
            const QModelIndex arquivo = lista->model()->index(linha, 0, lista->rootIndex());
            lista->setCurrentIndex(arquivo);
            nome->setText(arquivo.data().toString());
        });
    }
}

} // namespace

TOpenDialogZirk TOpenDialogZirk::DoSistema()
{
    return TOpenDialogZirk([](QWidget *pai, const Pedido &pedido) {
        const std::unique_ptr<QFileDialog> dialogo = Montar(pai, pedido);
        std::vector<std::string> escolhidos;
        if (dialogo->exec() == QDialog::Accepted)
            for (const QString &arquivo : dialogo->selectedFiles())
                escolhidos.push_back(arquivo.toStdString());
        return escolhidos;
    });
}

std::vector<std::string> TOpenDialogZirk::Executar(QWidget *pai, const Pedido &pedido) const
{
    if (!m_escolhedor)
        return {};
    return m_escolhedor(pai, pedido);
}

std::unique_ptr<QFileDialog> TOpenDialogZirk::Montar(QWidget *pai, const Pedido &pedido)
{
    QStringList mascaras;
    for (const std::string &mascara : pedido.mascaras)
        mascaras << QString::fromStdString(mascara);
    auto dialogo = std::make_unique<QFileDialog>(pai, QString::fromStdString(pedido.titulo),
                                                 QString::fromStdString(pedido.pastaInicial));
    dialogo->setOption(QFileDialog::DontUseNativeDialog);
    dialogo->setFileMode(pedido.multiplos ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    dialogo->setNameFilter(QString::fromStdString(pedido.filtro) + " (" + mascaras.join(' ') + ")");
    EscolhaPasta::Legendas(*dialogo, pedido.textoOK);
    dialogo->setLabelText(QFileDialog::FileName, "Nome do Arquivo");
    dialogo->setLabelText(QFileDialog::FileType, "Tipo do arquivo");
    if (pedido.semNomeArquivo) {
        // Qt's own dialog names its parts; the list stays the one way to choose, and it has the keyboard
        // as the dialog opens: the box that would have had it is hidden.
        for (const char *parte : {"fileNameLabel", "fileNameEdit"})
            if (auto *controle = dialogo->findChild<QWidget *>(parte))
                controle->hide();
        QFileDialog *aberto = dialogo.get();
        QTimer::singleShot(0, aberto, [aberto] {
            const char *vista = aberto->viewMode() == QFileDialog::Detail ? "treeView" : "listView";
            if (auto *lista = aberto->findChild<QAbstractItemView *>(vista))
                lista->setFocus(Qt::OtherFocusReason);
        });
    } else {
        SetasPercorremALista(*dialogo);
    }
    if (pedido.contextoAjuda != 0) {
        // F1 anywhere in the dialog opens its help, as its button does.
        AjudaZirk::DefinirContexto(dialogo.get(), pedido.contextoAjuda);
        if (auto *botoes = dialogo->findChild<QDialogButtonBox *>("buttonBox")) {
            QPushButton *ajuda = botoes->addButton("&Ajuda", QDialogButtonBox::HelpRole);
            ajuda->setObjectName("bAjuda");
            AjudaZirk::LigarBotao(ajuda, pedido.contextoAjuda);
        }
    }
    return dialogo;
}

} // namespace zirk
