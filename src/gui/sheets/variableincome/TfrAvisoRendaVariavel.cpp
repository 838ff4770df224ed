/*
 * Builds and shows a fixed-size notice made of a title, a paragraph, a list of items and a closing
 * button. The constructor stacks them in the order they are added to the layout, and Mostrar
 * covers the whole life of the box, from construction to destruction.
 */
#include "gui/sheets/variableincome/TfrAvisoRendaVariavel.h"

#include "gui/common/Produto.h"
#include "gui/controls/NovosControles.h"
#include "gui/notices/CentrarJanela.h"

#include <QLabel>
#include <QVBoxLayout>

namespace zirk {

namespace {

constexpr int LarguraTexto = 460;

// One string for the four items: adjacent literals join, and the blank lines between items come
// from the doubled line breaks.
constexpr const char *Itens
    = "a) alienação de ações no mercado à vista em bolsa de valores;\n\n"
      "b) alienação de ouro, ativo financeiro, no mercado disponível ou à vista em bolsa de mercadorias, de "
      "futuro ou diretamente junto a instituições financeiras;\n\n"
      "c) operações nos mercados a termo, de opções e futuro, realizadas em bolsa de valores, de mercadorias "
      "e de futuros, com qualquer ativo;\n\n"
      "d) operações realizadas em mercados de liquidação futura, fora de bolsa, inclusive com opções "
      "flexíveis.";

} // namespace

TfrAvisoRendaVariavel::TfrAvisoRendaVariavel(QWidget *pai)
    : QDialog(pai)
{
    setObjectName("TfrAvisoRendaVariavel");
    setWindowTitle(QString::fromUtf8(Produto));
    // No border icons but the caption.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto *layout = new QVBoxLayout(this);
    m_titulo = new QLabel(QString::fromUtf8(Titulo), this);
    m_titulo->setObjectName("lTitulo");
    // font() gives a read-only reference, so the bold face is set on a copy and handed back.
    QFont negrito = m_titulo->font();
    negrito.setBold(true);
    m_titulo->setFont(negrito);
    m_titulo->setAlignment(Qt::AlignHCenter);
    layout->addWidget(m_titulo);
    m_texto = NovosControles::Paragrafo(QString::fromUtf8(Texto), LarguraTexto, this);
    m_texto->setObjectName("lTexto");
    layout->addWidget(m_texto);
    m_itens = NovosControles::Paragrafo(QString::fromUtf8(Itens), LarguraTexto, this);
    m_itens->setObjectName("lItens");
    layout->addWidget(m_itens);
    m_ok = NovosControles::BotaoQueFecha("&OK", "bOK", this, layout);
    // Ties the window to the layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrAvisoRendaVariavel::Mostrar(QWidget *principal)
{
    // Lives on the stack: exec blocks until the box closes, then it is destroyed and leaves its
    // parent's children.
    TfrAvisoRendaVariavel aviso(principal);
    CentrarJanela(aviso, principal);
    aviso.exec();
}

} // namespace zirk
