/*
 * Offers the rows of a code box, or the pending issues, as plain lines in a modal list, and
 * applies the line chosen to the code box. SelecionarNaCaixa drives the code box case: it checks
 * the key, clicks the control's button if it has one, and otherwise fills the list, runs it and
 * hands the row back. Preencher keeps a copy of the lines, which Escolha compares with the source
 * read again after the list closes.
 */
#include "gui/common/TfrSelecaoACB.h"

#include "base/settings/TIni.h"
#include "gui/common/CaixaDaJanela.h"
#include "gui/controls/TGridBox.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QVBoxLayout>

namespace zirk {

namespace {

// The property of a control that names the button Alt+S clicks on it.
constexpr const char *BotaoDaSelecao = "zirkBotaoDaSelecao";

QAbstractButton *BotaoDe(const QWidget &controle)
{
    // Null when the control was given no button: the missing property converts to a null pointer,
    // and the cast keeps it null.
    return qobject_cast<QAbstractButton *>(controle.property(BotaoDaSelecao).value<QObject *>());
}

} // namespace

TfrSelecaoACB::TfrSelecaoACB(QWidget *pai)
    : QDialog(pai)
    , lbSelecao(new QListWidget(this))
    , btOk(new QPushButton("OK", this))
    , btCancel(new QPushButton("Cancel", this))
{
    setObjectName("frSelecaoACB");
    setWindowTitle(QString::fromUtf8(Titulo));
    setFixedSize(384, 179);
    lbSelecao->setObjectName("lbSelecao");
    lbSelecao->setFrameShape(QFrame::StyledPanel);
    lbSelecao->installEventFilter(this);
    btOk->setObjectName("btOk");
    btOk->setDefault(true);
    btCancel->setObjectName("btCancel");
    // Without this, "Cancel" would become the default button when focused, in place of "OK".
    btCancel->setAutoDefault(false);
    connect(btOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btOk);
    botoes->addWidget(btCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lbSelecao, 1);
    layout->addLayout(botoes);
}

bool TfrSelecaoACB::PedidoDeSelecao(const TIni &configuracao, int tecla, Qt::KeyboardModifiers modificadores)
{
    // The modifiers must be exactly Alt: Alt+Shift+S is not the request.
    return tecla == Qt::Key_S && modificadores == Qt::AltModifier && configuracao.GetMostraAcessibilidade();
}

bool TfrSelecaoACB::SelecionarNaCaixa(const TIni &configuracao, QWidget *foco, int tecla,
                                      Qt::KeyboardModifiers modificadores)
{
    if (!foco || !PedidoDeSelecao(configuracao, tecla, modificadores))
        return false;
    // A button given to the control comes before the list, even when the control is itself a code
    // box. A disabled one leaves the key untaken.
    if (QAbstractButton *botao = BotaoDe(*foco)) {
        if (!botao->isEnabled())
            return false;
        botao->click();
        return true;
    }
    // Guarded, because exec runs an event loop in which the code box may be destroyed; it is
    // tested again before its rows are read.
    QPointer<TGridBox> caixa = qobject_cast<TGridBox *>(foco);
    if (!caixa || caixa->isReadOnly())
        return false;
    const int coluna = caixa->ColunaSelecaoAcessivel;
    auto &lista = CaixaDaJanela<TfrSelecaoACB>(*foco->window());
    lista.PreencherLista(*caixa, coluna);
    // The key counts as taken even when the list is cancelled, since the request was served.
    if (lista.exec() != Accepted || !caixa)
        return true;
    const std::optional<int> linha = lista.Escolha(LinhasDe(*caixa, coluna));
    // The box says how it takes the row: through EscolherLinha, as a click would, or by just
    // setting the index.
    if (linha && caixa->SelecaoAcessivelComoClique)
        caixa->EscolherLinha(*linha);
    else if (linha)
        caixa->SetItemIndex(*linha);
    return true;
}

void TfrSelecaoACB::AcionarBotao(QWidget &controle, QAbstractButton &botao)
{
    // Stored as QObject *, the very type BotaoDe asks the property for; another pointer type might
    // not be read back.
    controle.setProperty(BotaoDaSelecao, QVariant::fromValue(static_cast<QObject *>(&botao)));
}

QStringList TfrSelecaoACB::LinhasDe(const TGridBox &caixa, int coluna)
{
    QStringList linhas;
    for (int linha = 0; linha < caixa.Count(); ++linha)
        linhas.append(QString::fromStdString(caixa.GetCell(linha, coluna)));
    return linhas;
}

QStringList TfrSelecaoACB::LinhasDe(const ListaPendencias &pendencias)
{
    if (pendencias.empty())
        return {QString::fromUtf8(SemPendencias)};
    QStringList linhas;
    for (const Pendencia &pendencia : pendencias)
        linhas.append(QString::fromStdString(pendencia.Ficha + SeparadorPendencia + pendencia.Mensagem));
    return linhas;
}

void TfrSelecaoACB::PreencherLista(const TGridBox &caixa, int coluna)
{
    Preencher(LinhasDe(caixa, coluna));
}

void TfrSelecaoACB::PreencherPendencias(const ListaPendencias &pendencias)
{
    Preencher(LinhasDe(pendencias));
}

void TfrSelecaoACB::Preencher(const QStringList &linhas)
{
    m_linhas = linhas;
    lbSelecao->clear();
    lbSelecao->addItems(linhas);
}

std::optional<int> TfrSelecaoACB::Escolha(const QStringList &linhasAtuais) const
{
    const int linha = lbSelecao->currentRow();
    // No current row gives -1 and no choice. With three lines shown and row 1 chosen, a source
    // that now gives four lines, or the same three in another order, also yields none: the index
    // could point to a different item.
    if (linha < 0 || linha >= m_linhas.size() || linhasAtuais != m_linhas)
        return std::nullopt;
    return linha;
}

void TfrSelecaoACB::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    lbSelecao->setFocus();
}

// Enter in the list confirms the line; typed letters search nothing.
bool TfrSelecaoACB::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto != lbSelecao || evento->type() != QEvent::KeyPress)
        return QDialog::eventFilter(objeto, evento);
    const auto *tecla = static_cast<QKeyEvent *>(evento);
    if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
        btOk->click();
        return true;
    }
    const QString texto = tecla->text();
    // True swallows the key. A plain or shifted letter, a keypad digit and the space stop here;
    // arrows have no text and Esc no printable one, so they go on, as do combinations with Ctrl or
    // Alt.
    return !texto.isEmpty() && texto.at(0).isPrint()
        && (tecla->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier;
}

} // namespace zirk
