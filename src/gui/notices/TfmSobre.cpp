/*
 * Builds the about box and scrolls its credits. Two pages share one stack: the texts, and a frame
 * with a taller panel of credit labels inside it. A click on the picture reaches AlternarCreditos,
 * which swaps the pages and starts or stops the clock; each tick makes PassoCreditos move the
 * panel. The credit lines go through a hidden list, and the tag at the start of a line decides its
 * font before being cut off.
 */
#include "gui/notices/TfmSobre.h"

#include "gui/notices/AnimacaoSobre.h"
#include "gui/notices/CentrarJanela.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace zirk {

namespace {

constexpr int Largura = 625;
constexpr int Altura = 347;
constexpr int LarguraCreditos = 400;
constexpr int AlturaCreditos = 240;

// The credit lines: a line may start with a four-character tag that chooses its font.
const char *const Creditos[] = {
    "<F2>Coordenação",
    "<F5>Coordenação-Geral de Tributação",
    "<F5>Coordenação-Geral de Tecnologia da Informação",
    "",
    "<F2>Especificação",
    "<F5>Divisão de Declarações de Pessoa Física",
    "",
    "<F2>Desenvolvimento",
    "<F5>Equipe de Desenvolvimento do ZIRK",
    "",
    "<F2>Testes",
    "<F5>Equipe de Homologação",
    "",
    "<F3>Agradecimentos",
    "<F5>A todos os contribuintes que enviaram sugestões",
};

struct FonteCredito
{
    const char *marca;
    int pixels;
    QColor cor;
};

// Searched from the top, the first matching tag deciding size and colour. A new tag needs a row
// here and must be four characters long, since AcrescentarCredito cuts exactly that many.
const FonteCredito FontesCredito[] = {
    {"<F1>", 24, QColor(0, 128, 128)},
    {"<F2>", 16, Qt::black},
    {"<F3>", 15, QColor(0, 0, 128)},
    {"<F5>", 13, QColor(0, 0, 128)},
};
// Serves lines that match no tag above, so a credit added without one comes out in 16-pixel red.
const FonteCredito FonteSemMarca {"", 16, Qt::red};

const FonteCredito &FonteDa(const QString &linha)
{
    for (const FonteCredito &fonte : FontesCredito)
        if (linha.startsWith(QLatin1String(fonte.marca)))
            return fonte;
    return FonteSemMarca;
}

QLabel *Rotulo(const char *nome, const QString &texto, int pontos, bool negrito, QWidget *pai)
{
    auto *rotulo = new QLabel(texto, pai);
    rotulo->setObjectName(nome);
    rotulo->setAlignment(Qt::AlignHCenter);
    QFont fonte = rotulo->font();
    // Zero keeps the default size; QFont does not accept a point size of zero or less.
    if (pontos > 0)
        fonte.setPointSize(pontos);
    fonte.setBold(negrito);
    rotulo->setFont(fonte);
    return rotulo;
}

} // namespace

TfmSobre::TfmSobre(const QString &versao, QWidget *pai)
    : QDialog(pai)
{
    setObjectName("TfmSobre");
    setWindowTitle("Sobre o ZIRK 2007");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setFixedSize(Largura, Altura);
    m_animacao = new AnimacaoSobre(this);
    connect(m_animacao, &AnimacaoSobre::Clicado, this, &TfmSobre::AlternarCreditos);
    m_paginas = new QStackedWidget(this);
    // The order matters: the first page added is the one shown at opening, and AlternarCreditos
    // returns to the texts as page 0.
    m_paginas->addWidget(MontarTextos());
    m_paginas->addWidget(MontarCreditos());
    // Only possible after MontarTextos, which creates the label.
    m_labVersao->setText(QStringLiteral("Versão ") + versao);
    m_ok = new QPushButton("&OK", this);
    m_ok->setObjectName("bOk");
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    auto *esquerda = new QVBoxLayout;
    esquerda->addWidget(m_animacao);
    esquerda->addStretch();
    auto *corpo = new QHBoxLayout;
    corpo->addLayout(esquerda);
    corpo->addWidget(m_paginas, 1);
    auto *rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(m_ok);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(corpo, 1);
    layout->addLayout(rodape);
    // Only the interval is set here; the clock starts when the credits are first shown.
    m_relogio.setInterval(IntervaloCreditos);
    connect(&m_relogio, &QTimer::timeout, this, &TfmSobre::PassoCreditos);
}

QWidget *TfmSobre::MontarTextos()
{
    // Made without a parent, because the stack takes ownership when the page is added.
    auto *pagina = new QWidget;
    auto *layout = new QVBoxLayout(pagina);
    layout->addWidget(Rotulo("lMinisterio", QString::fromUtf8("MINISTÉRIO DA FAZENDA"), 11, true, pagina));
    layout->addWidget(Rotulo("lOrgao", QString::fromUtf8("DRAVONA - DVN"), 11, true, pagina));
    layout->addSpacing(12);
    layout->addWidget(Rotulo("LabNomePrograma", "Programa ZIRK2007", 16, true, pagina));
    layout->addWidget(Rotulo("LabNomeEx", "ZIRK2007", 0, false, pagina));
    m_labVersao = Rotulo("LabVersao", QString(), 0, false, pagina);
    layout->addWidget(m_labVersao);
    layout->addSpacing(12);
    QLabel *desenvolvedor = Rotulo(
        "Label7",
        QString::fromUtf8("Programa desenvolvido pela DVN para a Declaração de Ajuste Anual do Imposto "
                          "de Renda da Pessoa Física."),
        0, false, pagina);
    desenvolvedor->setWordWrap(true);
    desenvolvedor->setVisible(true);
    layout->addWidget(desenvolvedor);
    layout->addWidget(
        Rotulo("lAno", QString::fromUtf8("Exercício 2007 - Ano-calendário 2006"), 0, false, pagina));
    layout->addStretch();
    return pagina;
}

// The credits lie in a panel taller than its frame; the first, empty line is as high as the frame, so
// that the credits come in from below.
QWidget *TfmSobre::MontarCreditos()
{
    m_moldura = new QWidget;
    m_moldura->setObjectName("PanCreditos");
    m_moldura->setFixedSize(LarguraCreditos, AlturaCreditos);
    m_listBox = new QListWidget(m_moldura);
    m_listBox->setObjectName("ListBox");
    // Never shown: it only holds the tagged lines from which the labels are made.
    m_listBox->hide();
    for (const char *linha : Creditos)
        m_listBox->addItem(QString::fromUtf8(linha));
    // Inserted at row 0 after the loop, so that the heading comes before the other credits.
    m_listBox->insertItem(0, "<F1>Programa ZIRK2007");
    m_panNomes = new QWidget(m_moldura);
    m_panNomes->setObjectName("PanNomes");
    // Starts as high as the frame, one pixel down. The first credit is placed at 240 in the panel,
    // which is 241 in the frame, just below the visible rows 0 to 239; two ticks bring its first
    // row into view.
    m_panNomes->setGeometry(0, 1, LarguraCreditos, AlturaCreditos);
    auto *vazio = new QLabel(m_panNomes);
    vazio->setGeometry(0, 0, LarguraCreditos, AlturaCreditos);
    for (int i = 0; i < m_listBox->count(); ++i)
        AcrescentarCredito(m_listBox->item(i)->text());
    return m_moldura;
}

void TfmSobre::AcrescentarCredito(const QString &linha)
{
    const FonteCredito &fonte = FonteDa(linha);
    // Cuts four characters from a line that starts with '<', whether or not the tag is known:
    // "<F2>Testes" shows "Testes", while "<F4>Testes" would show the same text in the untagged
    // font. FonteDa therefore needs the whole line, before the cut.
    const QString texto = linha.startsWith('<') ? linha.mid(4) : linha;
    auto *rotulo = new QLabel(texto, m_panNomes);
    rotulo->setAlignment(Qt::AlignHCenter);
    QFont letra = rotulo->font();
    letra.setPixelSize(fonte.pixels);
    letra.setBold(true);
    rotulo->setFont(letra);
    QPalette cores = rotulo->palette();
    cores.setColor(QPalette::WindowText, fonte.cor);
    rotulo->setPalette(cores);
    // Asked for after the font is set, since the height depends on it.
    const int altura = rotulo->sizeHint().height();
    // The panel's height so far is the top of the next label. If the first label, at 240, is 30
    // high, the panel grows to 270 and the second starts there, so calls must come in display
    // order.
    rotulo->setGeometry(0, m_panNomes->height(), LarguraCreditos, altura);
    m_panNomes->resize(LarguraCreditos, m_panNomes->height() + altura);
}

bool TfmSobre::CreditosVisiveis() const
{
    return m_paginas->currentWidget() == m_moldura;
}

void TfmSobre::AlternarCreditos()
{
    const bool mostrar = !CreditosVisiveis();
    m_paginas->setCurrentWidget(mostrar ? m_moldura : m_paginas->widget(0));
    // Reset on both swaps, so that the credits start from below each time and do not resume where
    // they stopped.
    m_panNomes->move(0, 1);
    if (mostrar)
        m_relogio.start();
    else
        m_relogio.stop();
}

// One pixel up per tick; past its own height the panel starts again at the top of the frame.
void TfmSobre::PassoCreditos()
{
    // With a panel 600 high, y runs from 1 down to -615 and the next step returns it to 1. The
    // panel has left the frame at -600, so the last 15 pixels are a short pause. That round takes
    // 617 ticks, about 21.6 seconds.
    int topo = m_panNomes->y() - 1;
    if (topo < -(m_panNomes->height() + 15))
        topo = 1;
    m_panNomes->move(0, topo);
}

void Sobreu::MostrarSobre(const QString &versao, QWidget *principal)
{
    TfmSobre sobre(versao, principal);
    // The adjustSize inside leaves the size as it is, because the constructor fixed it.
    CentrarJanela(sobre, principal);
    sobre.exec();
}

} // namespace zirk
