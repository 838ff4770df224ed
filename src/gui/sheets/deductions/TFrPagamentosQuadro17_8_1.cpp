/*
 * Shows a modal notice with the legal conditions for deducting private pension or Fapi
 * contributions, worded for the payment code it receives. Mostrar builds the dialog and runs it
 * until the user closes it. The main text is chosen once, in the constructor, while the text for a
 * dependant's plan is looked up by the stored code only when the link is clicked, and shows
 * through the dialog's own message object.
 */
#include "gui/sheets/deductions/TFrPagamentosQuadro17_8_1.h"

#include "base/messages/TMsgErro.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zirk {

namespace {

// The main text for both codes: TextoPrincipal shows it as it stands for "13" and swaps one phrase
// for the other. Each \n starts a new paragraph in the label.
constexpr const char *TextoPrevidencia
    = "As deduções relativas às contribuições para entidades de previdência complementar e "
      "sociedades seguradoras domiciliadas no País e destinadas a custear benefícios "
      "complementares aos da Previdência Social, cujo ônus seja da própria pessoa física, ficam "
      "condicionadas ao recolhimento, também, de contribuições para o regime geral de "
      "previdência social ou, quando for o caso, para regime próprio de previdência social dos "
      "servidores titulares de cargo efetivo da União, dos Estados, do Distrito Federal ou dos "
      "Municípios, observada a contribuição mínima.\nExcetua-se do disposto acima o beneficiário "
      "de aposentadoria ou pensão concedidas por regime próprio de previdência ou pelo regime "
      "geral de previdência social.\nOs prêmios de seguro de vida com cláusula de cobertura por "
      "sobrevivência são indedutíveis para fins de determinação da base de cálculo do imposto "
      "devido na Declaração de Ajuste Anual, não devendo ser informados nesta ficha.";

// Shown from the link for code "13". The Fapi counterpart below is a separate constant, not
// derived from this one, so a change in the shared wording has to be made in both.
constexpr const char *TextoDependentePrevidencia
    = "As contribuições para planos de previdência complementar, cujo titular ou quotista seja "
      "dependente do declarante, podem ser deduzidas desde que o declarante seja contribuinte do "
      "regime geral de previdência social ou, quando for o caso, do regime próprio de "
      "previdência social dos servidores titulares de cargo efetivo da União, dos Estados, do "
      "Distrito Federal ou dos Municípios, observada a contribuição mínima.\nNa hipótese de "
      "dependente com mais de 16 anos, a dedução fica condicionada, ainda, ao recolhimento, em "
      "seu nome, de contribuições para o regime geral de previdência social, observada a "
      "contribuição mínima, ou, quando for o caso, para regime próprio de previdência social dos "
      "servidores titulares de cargo efetivo da União, dos Estados, do Distrito Federal ou dos "
      "Municípios.";

constexpr const char *TextoDependenteFapi
    = "As contribuições para o Fapi, cujo titular ou quotista seja dependente do declarante, "
      "podem ser deduzidas desde que o declarante seja contribuinte do regime geral de "
      "previdência social ou, quando for o caso, do regime próprio de previdência social dos "
      "servidores titulares de cargo efetivo da União, dos Estados, do Distrito Federal ou dos "
      "Municípios, observada a contribuição mínima. \nNa hipótese de dependente com mais de 16 "
      "anos, a dedução fica condicionada, ainda, ao recolhimento, em seu nome, de contribuições "
      "para o regime geral de previdência social, observada a contribuição mínima, de "
      "contribuições para o regime geral de previdência social, observada a contribuição mínima, "
      "ou, quando for o caso, para regime próprio de previdência social dos servidores titulares "
      "de cargo efetivo da União, dos Estados, do Distrito Federal ou dos Municípios.";

// Must stay a word-for-word part of TextoPrevidencia, accents and spaces included. If the two
// drift apart, find returns npos and replace throws std::out_of_range for the Fapi code.
constexpr const char *Previdencia
    = "para entidades de previdência complementar e sociedades seguradoras domiciliadas no "
      "País e destinadas";

// The Fapi's text is the private pension's, but for whom the contributions go to.
std::string TextoPrincipal(const std::string &codigo)
{
    // Works on a copy, so the constant stays whole for the next call.
    std::string texto = TextoPrevidencia;
    // For "14" the opening "contribuições para entidades de previdência complementar [...] e
    // destinadas a custear" becomes "contribuições para o Fapi destinadas a custear"; the rest is
    // unchanged.
    if (codigo != "13")
        texto.replace(texto.find(Previdencia), std::string(Previdencia).size(), "para o Fapi destinadas");
    return texto;
}

} // namespace

TFrPagamentosQuadro17_8_1::TFrPagamentosQuadro17_8_1(const std::string &codigo, TMsgErro mensagens,
                                                     QWidget *pai)
    : QDialog(pai)
    , m_codigo(codigo)
    , m_mensagens(std::move(mensagens))
{
    setObjectName("TFrPagamentosQuadro17_8_1");
    setWindowTitle("Informação");
    // With CustomizeWindowHint only the listed decorations are asked for, so the title bar has no
    // close button; OK, the default button, also answers Enter.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    lTexto->setObjectName("lTexto");
    lTexto->setWordWrap(true);
    lTexto->setText(QString::fromStdString(TextoPrincipal(codigo)));
    lCliqueAqui->setObjectName("lCliqueAqui");
    lCliqueAqui->setCursor(Qt::PointingHandCursor);
    bOk->setObjectName("bOk");
    bOk->setDefault(true);

    auto *link = new QHBoxLayout;
    link->addWidget(new QLabel("Caso se trate de contribuição paga em nome de dependente do declarante,"));
    link->addWidget(lCliqueAqui);
    link->addStretch();
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(bOk);
    botoes->addStretch();
    // The labels and buttons are created without a parent. Installing this layout on the dialog
    // and adding the rows to it makes them the dialog's children, which are deleted with it.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lTexto);
    layout->addLayout(link);
    layout->addLayout(botoes);
    setMinimumWidth(600);
    connect(bOk, &QPushButton::clicked, this, &QDialog::accept);
    // The label only emits linkActivated, as its "#" address is not meant to be opened. The lambda
    // reads m_codigo at the click, so the dialog keeps its own copy of the code.
    connect(lCliqueAqui, &QLabel::linkActivated, this,
            [this] { m_mensagens.MostrarInformacao(TextoDependente(m_codigo)); });
}

void TFrPagamentosQuadro17_8_1::Mostrar(const std::string &codigo, const TMsgErro &mensagens, QWidget *pai)
{
    // The dialog can live on the stack because exec returns only after it closes. Its result is
    // dropped: the notice informs and asks for no decision.
    TFrPagamentosQuadro17_8_1 dialogo(codigo, mensagens, pai);
    dialogo.exec();
}

std::string TFrPagamentosQuadro17_8_1::TextoDependente(const std::string &codigo)
{
    // Any code but "13" gets the Fapi text, the same split TextoPrincipal makes.
    return codigo == "13" ? TextoDependentePrevidencia : TextoDependenteFapi;
}

} // namespace zirk
