/*
 * Builds a fixed-size modal box with a read-only text and "OK", and fills it again each time it is
 * asked for. MostrarDaFicha is the way in: it gets the box of the owner window, looks the text up
 * by its key, puts it in the memo and runs the box until it closes.
 */
#include "gui/common/TfrAcessibilidade.h"

#include "base/settings/TAcessibilidade.h"
#include "gui/common/CaixaDaJanela.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zirk {

TfrAcessibilidade::TfrAcessibilidade(QWidget *pai)
    : QDialog(pai)
    , mmAcessibilidade(new QPlainTextEdit(this))
    , btOk(new QPushButton("OK", this))
{
    setObjectName("frAcessibilidade");
    setWindowTitle(QString::fromUtf8(Titulo));
    setFixedSize(318, 217);
    mmAcessibilidade->setObjectName("mmAcessibilidade");
    mmAcessibilidade->setReadOnly(true);
    mmAcessibilidade->setFrameShape(QFrame::StyledPanel);
    // Read-only, the memo lets Tab reach the button.
    mmAcessibilidade->setTabChangesFocus(true);
    btOk->setObjectName("btOk");
    btOk->setDefault(true);
    connect(btOk, &QPushButton::clicked, this, &QDialog::accept);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btOk);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mmAcessibilidade, 1);
    layout->addLayout(botoes);
}

void TfrAcessibilidade::MostrarDaFicha(const TIni &configuracao, const std::string &chave, QWidget &dono)
{
    auto &caixa = CaixaDaJanela<TfrAcessibilidade>(dono);
    // Set before exec, since the box is reused and would otherwise show the text of its previous
    // use.
    caixa.MostrarTexto(TAcessibilidade(configuracao).ObterTexto(chave, TAcessibilidade::SecaoMensagens));
    caixa.exec();
}

void TfrAcessibilidade::MostrarTexto(const std::string &texto)
{
    mmAcessibilidade->setPlainText(QString::fromStdString(texto));
}

// A screen reader starts with the text.
void TfrAcessibilidade::showEvent(QShowEvent *evento)
{
    // The base class handles the show first; the focus is set here and not in the constructor, so
    // that a reused box starts at the text each time.
    QDialog::showEvent(evento);
    mmAcessibilidade->setFocus();
}

} // namespace zirk
