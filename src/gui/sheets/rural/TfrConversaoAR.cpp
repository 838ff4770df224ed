/*
 * Asks a question with two buttons, each of which closes the dialog with its own result code, and
 * turns that code into a yes or no for the caller. The constructor lays out the text and ties the
 * buttons to the codes; EscolherCompleta runs the dialog and reads the code that comes back.
 */
#include "gui/sheets/rural/TfrConversaoAR.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace zirk {

TfrConversaoAR::TfrConversaoAR(QWidget *pai)
    : QDialog(pai)
{
    setWindowTitle("ZIRK 2007");
    // The heading centred over the paragraphs, whatever the width the font gives the label.
    auto *lTitulo = new QLabel(QString::fromUtf8("OPÇÃO DE DECLARAÇÃO"));
    lTitulo->setObjectName("lTitulo");
    lTitulo->setAlignment(Qt::AlignHCenter);
    auto *lTexto = new QLabel(QString::fromUtf8(
        "          Não poderá optar pela Declaração com Tributação Simplificada o contribuinte que, nesta "
        "declaração, apresentou resultado negativo na atividade rural e deseja compensá-lo com o resultado "
        "positivo dos anos posteriores.\n"
        "          Você deseja compensar o prejuízo com resultados positivos dos anos posteriores?"));
    lTexto->setObjectName("lTexto");
    QFont negrito = lTexto->font();
    negrito.setBold(true);
    lTexto->setFont(negrito);
    lTitulo->setFont(negrito);
    lTexto->setWordWrap(true);
    lTexto->setMinimumWidth(460);
    BtCompleto->setObjectName("BtCompleto");
    BtCorrige->setObjectName("BtCorrige");
    // The codes 2 and 3 stay apart from Qt's own Rejected (0) and Accepted (1), so a button press
    // is never mistaken for a plain close.
    connect(BtCompleto, &QPushButton::clicked, this, [this] { done(ResultadoCompleta); });
    connect(BtCorrige, &QPushButton::clicked, this, [this] { done(ResultadoSimplificada); });
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtCompleto);
    botoes->addWidget(BtCorrige);
    botoes->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lTitulo);
    layout->addSpacing(lTitulo->fontMetrics().height());
    layout->addWidget(lTexto);
    layout->addLayout(botoes);
}

bool TfrConversaoAR::EscolherCompleta()
{
    // The test is against the simplified code, not for the complete one: SIM gives 2 and NÃO gives
    // 3, while Esc gives 0, which also comes out true.
    return exec() != ResultadoSimplificada;
}

} // namespace zirk
