/*
 * Asks whether a declaration is to be complete or simplified, showing two explanatory panels above
 * the buttons. Each choice button ends the dialog with its own result code, and EscolherCompleta
 * runs the dialog and turns that code into an optional bool. Callers need only construct it and
 * call that method.
 */
#include "gui/operations/TfrOpcaoDeclaracao.h"

#include "gui/common/AjudaZirk.h"
#include "gui/common/Produto.h"
#include "gui/controls/NovosControles.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace zirk {

namespace {

constexpr const char *TituloSimplificada = "REGIME DE TRIBUTAÇÃO SIMPLIFICADA";
constexpr const char *TextoSimplificada
    = "A opção pela Declaração Simplificada poderá ser feita para qualquer valor de rendimento tributável, "
      "permitido o desconto de 20% dos rendimentos, limitado a R$11.167,20, dispensadas a comprovação de "
      "despesas e a discriminação de suas espécies. Se tiver rendimentos de atividade rural, clique no botão "
      "Ajuda ou pressione a tecla F1.";
constexpr const char *TituloOpcao = "OPÇÃO DE DECLARAÇÃO";
constexpr const char *TextoOpcao1
    = "Se não tiver certeza sobre a melhor opção, escolha <Declaração Completa>. ";
constexpr const char *TextoOpcao2
    = "Ao final, quando for gravar a declaração para entrega à DVN, o programa informará se a Declaração "
      "Simplificada lhe é mais favorável.";
// Width in pixels given to both paragraphs, so that the two panels line up and the dialog's fixed
// size follows from it.
constexpr int LarguraTexto = 440;

} // namespace

TfrOpcaoDeclaracao::TfrOpcaoDeclaracao(QWidget *pai)
    : QDialog(pai)
{
    setObjectName("TfrOpcaoDeclaracao");
    setWindowTitle(Produto);
    // Customised hints with only the title leave out the system menu and the close button, so the
    // dialog is left by its buttons or the Esc key.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Quadro(TituloSimplificada, QString::fromUtf8(TextoSimplificada)));
    layout->addWidget(
        Quadro(TituloOpcao, QString::fromUtf8(TextoOpcao1) + "\n" + QString::fromUtf8(TextoOpcao2)));
    layout->addWidget(Botoes());
    // Holds the dialog at its layout's size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget *TfrOpcaoDeclaracao::Quadro(const char *titulo, const QString &texto)
{
    auto *quadro = new QFrame(this);
    quadro->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(quadro);
    auto *lTitulo = new QLabel(QString::fromUtf8(titulo), quadro);
    QFont negrito = lTitulo->font();
    // The label's own font is copied and only its weight changed, so the title keeps the family
    // and size in use.
    negrito.setBold(true);
    lTitulo->setFont(negrito);
    lTitulo->setAlignment(Qt::AlignHCenter);
    layout->addWidget(lTitulo);
    layout->addWidget(NovosControles::Paragrafo(texto, LarguraTexto, quadro));
    return quadro;
}

QWidget *TfrOpcaoDeclaracao::Botoes()
{
    auto *painel = new QWidget(this);
    auto *layout = new QHBoxLayout(painel);
    layout->setContentsMargins(0, 0, 0, 0);
    m_bCompleta = new QPushButton(QString::fromUtf8("&Declaração Completa"), painel);
    m_bSimplificada = new QPushButton(QString::fromUtf8("Declaração &Simplificada"), painel);
    m_bCancelar = new QPushButton("&Cancelar", painel);
    // The text above promises the help, by the button or by F1.
    m_bAjuda = AjudaZirk::Botao(this, ContextoAjuda);
    // Enter picks the complete declaration, in line with the advice in the text for those who are
    // unsure.
    m_bCompleta->setDefault(true);
    // The two result codes must differ from each other and from QDialog::Rejected, which reject()
    // returns; otherwise a cancel would be taken for a choice.
    connect(m_bCompleta, &QPushButton::clicked, this, [this] { done(ResultadoCompleta); });
    connect(m_bSimplificada, &QPushButton::clicked, this, [this] { done(ResultadoSimplificada); });
    connect(m_bCancelar, &QPushButton::clicked, this, &QDialog::reject);
    layout->addStretch();
    layout->addWidget(m_bCompleta);
    layout->addWidget(m_bSimplificada);
    layout->addWidget(m_bCancelar);
    layout->addWidget(m_bAjuda);
    layout->addStretch();
    return painel;
}

// Gives true for complete, false for simplified and nullopt when the dialog is cancelled or
// dismissed with Esc. Callers have to test for a value first and then read it: an optional holding
// false still converts to true in a condition.
std::optional<bool> TfrOpcaoDeclaracao::EscolherCompleta()
{
    switch (exec()) {
    case ResultadoCompleta:
        return true;
    case ResultadoSimplificada:
        return false;
    default:
        return std::nullopt;
    }
}

} // namespace zirk
