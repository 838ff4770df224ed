/*
 * Builds a small dialog from a DescricaoAviso: optional title, paragraph, link line and closing
 * button, stacked in one layout. Following the link goes through AbrirEndereco, which hands the
 * address to m_enderecos and, if the description asks for it, closes the dialog.
 */
#include "gui/notices/AvisoComLink.h"

#include "gui/controls/NovosControles.h"

#include <QLabel>
#include <QVBoxLayout>

namespace zirk {

namespace {

constexpr int LarguraTexto = 420;

QLabel *Titulo(const char *texto, QWidget *pai)
{
    auto *titulo = new QLabel(QString::fromUtf8(texto), pai);
    titulo->setObjectName("lTitulo");
    QFont negrito = titulo->font();
    negrito.setBold(true);
    negrito.setPointSizeF(negrito.pointSizeF() * 1.3);
    titulo->setFont(negrito);
    titulo->setAlignment(Qt::AlignHCenter);
    return titulo;
}

// The label shows rich text, so each part is escaped first. The three values are filled in by a
// single arg call, so a percent sequence inside an address is not taken for a placeholder.
QString TextoDoLink(const DescricaoAviso &descricao)
{
    const QString endereco = QString::fromUtf8(descricao.endereco).toHtmlEscaped();
    const QString palavras
        = descricao.textoLink ? QString::fromUtf8(descricao.textoLink).toHtmlEscaped() : endereco;
    const QString antes
        = descricao.antesDoLink ? QString::fromUtf8(descricao.antesDoLink).toHtmlEscaped() : QString();
    return QStringLiteral("%1<a href=\"%2\">%3</a>").arg(antes, endereco, palavras);
}

} // namespace

AvisoComLink::AvisoComLink(const DescricaoAviso &descricao, AberturaEnderecos enderecos, QWidget *pai)
    : QDialog(pai)
    , m_endereco(QString::fromUtf8(descricao.endereco))
    , m_enderecos(std::move(enderecos))
    , m_linkFecha(descricao.linkFecha)
{
    setObjectName(descricao.nome);
    setWindowTitle(QString::fromUtf8(descricao.legenda));
    // No border icons but the caption.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // A width of 0 or less means the default of 420.
    const int largura = descricao.largura > 0 ? descricao.largura : LarguraTexto;
    auto *layout = new QVBoxLayout(this);
    if (descricao.titulo)
        layout->addWidget(Titulo(descricao.titulo, this));
    QLabel *texto = NovosControles::Paragrafo(QString::fromUtf8(descricao.texto), largura, this);
    texto->setObjectName("lTexto");
    layout->addWidget(texto);
    m_link = new QLabel(TextoDoLink(descricao), this);
    m_link->setObjectName(descricao.nomeLink);
    m_link->setTextFormat(Qt::RichText);
    m_link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    m_link->setCursor(Qt::PointingHandCursor);
    m_link->setAlignment(Qt::AlignHCenter);
    // The label only reports the activation, and the page opened is m_endereco, not the text of
    // the href.
    connect(m_link, &QLabel::linkActivated, this, [this] { AbrirEndereco(); });
    layout->addWidget(m_link);
    m_fechar = NovosControles::BotaoQueFecha(QString::fromUtf8(descricao.botao), "bFechar", this, layout);
    // The window keeps to the layout's size hint and the user cannot resize it. MostrarMemoria
    // lifts this to set its own size.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void AvisoComLink::AbrirEndereco()
{
    m_enderecos.Abrir(m_endereco);
    // For a modal notice accept() ends exec(); for a modeless one it just hides the window.
    if (m_linkFecha)
        accept();
}

} // namespace zirk
