/*
 * Lets the user pick one occupation from a tree and hands back its code. The constructor fills the
 * tree and, for the second-level nodes, a map from text to code; a click or Enter looks the
 * current node up there, stores the code and accepts the dialog. Closing the form without a choice
 * leaves the starting "-1" as the result.
 */
#include "gui/sheets/identification/TfrOcupacaoPrincipal.h"

#include "model/tables/CadastroTabelas.h"
#include "model/tables/ElementoTabelaComposite.h"

#include <QKeyEvent>
#include <QVBoxLayout>

namespace zirk {

namespace {

QString TextoDoNo(const ElementoTabela &linha)
{
    // Trimmed so that a row with an empty code shows its description without a leading space.
    return QString::fromStdString(linha.GetCodigo() + " " + linha.GetDescricao()).trimmed();
}

} // namespace

TfrOcupacaoPrincipal::TfrOcupacaoPrincipal(IFachadaZirk &fachada, QWidget *pai)
    : QDialog(pai)
{
    setObjectName("TfrOcupacaoPrincipal");
    setWindowTitle(QString::fromUtf8("Ocupação Principal"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    tvOcupacaoPrincipal->setObjectName("tvOcupacaoPrincipal");
    tvOcupacaoPrincipal->setHeaderHidden(true);
    tvOcupacaoPrincipal->setIndentation(19);
    tvOcupacaoPrincipal->installEventFilter(this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tvOcupacaoPrincipal);
    resize(520, 420);
    connect(tvOcupacaoPrincipal, &QTreeWidget::itemClicked, this,
            &TfrOcupacaoPrincipal::tvOcupacaoPrincipalClick);
    Preencher(fachada);
}

void TfrOcupacaoPrincipal::Preencher(IFachadaZirk &fachada)
{
    // A tree already filled stays as it is, so a second call adds no duplicate groups.
    if (tvOcupacaoPrincipal->topLevelItemCount() > 0)
        return;
    IteratorTabela grupos = fachada.Cadastro<CadastroTabelas>().ObterOcupacaoPrincipal();
    while (grupos && grupos->TemProximo()) {
        const ElementoTabela *grupo = grupos->Proximo();
        auto *raiz = new QTreeWidgetItem(tvOcupacaoPrincipal, {TextoDoNo(*grupo)});
        // A row that is not a composite has no children to ask for: the null iterator skips the
        // inner loop and the row stands as a bare group.
        const auto *composto = dynamic_cast<const ElementoTabelaComposite *>(grupo);
        const IteratorTabela filhos = composto ? composto->GetFilhos() : nullptr;
        while (filhos && filhos->TemProximo()) {
            const ElementoTabela *ocupacao = filhos->Proximo();
            auto *no = new QTreeWidgetItem(raiz, {TextoDoNo(*ocupacao)});
            // The node's displayed text is the key, so it must be the same string that the click
            // later reads back.
            m_ocupacoes[no->text(0)] = ocupacao->GetCodigo();
        }
    }
    tvOcupacaoPrincipal->expandAll();
    if (tvOcupacaoPrincipal->topLevelItemCount() > 0)
        tvOcupacaoPrincipal->setCurrentItem(tvOcupacaoPrincipal->topLevelItem(0));
}

// A first-level node is a group, not an occupation: it chooses nothing.
void TfrOcupacaoPrincipal::tvOcupacaoPrincipalClick()
{
    const QTreeWidgetItem *no = tvOcupacaoPrincipal->currentItem();
    if (!no)
        return;
    auto ocupacao = m_ocupacoes.find(no->text(0));
    if (ocupacao == m_ocupacoes.end())
        return;
    m_resultado = ocupacao->second;
    accept();
}

bool TfrOcupacaoPrincipal::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == tvOcupacaoPrincipal && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            tvOcupacaoPrincipalClick();
            // Consumed here, so neither the tree nor the dialog acts on the key as well.
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

std::string TfrOcupacaoPrincipal::SelecionarOcupacaoPrincipal(IFachadaZirk &fachada, QWidget *pai)
{
    TfrOcupacaoPrincipal formulario(fachada, pai);
    // The return value of exec is not needed: m_resultado changes only just before accept, so a
    // cancelled form still holds "-1".
    formulario.exec();
    return formulario.Resultado();
}

} // namespace zirk
