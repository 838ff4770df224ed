/*
 * Lays out the column shared by the delivery dialogs and leaves its behaviour to the subclasses.
 * Clicks on a source and changes of selection pass through GuardaExcecoes to the pure virtual
 * sbDriveClick and AoSelecionar. Subclasses fill the details panel with MostrarIdentificacao, add
 * lines with AcrescentarDetalhe and empty it with LimparDetalhes. The Tab order is worked out at
 * the first showing, when the controls added by the subclass constructor are already in the
 * layout.
 */
#include "gui/operations/DialogoEntregas.h"

#include "base/settings/TIni.h"
#include "gui/common/GuardaExcecoes.h"
#include "model/common/Formatador.h"
#include "operations/delivery/GeradorTXT.h"

#include <QGroupBox>
#include <QHBoxLayout>

#include <utility>
#include <vector>

namespace zirk {

namespace {

constexpr int Retificadora = 1;

} // namespace

// The transmitter is built from the members, because the parameters have already been moved from.
// This relies on m_fachada and m_configuracao being declared before m_transmissor in the class.
DialogoEntregas::DialogoEntregas(std::shared_ptr<IFachadaZirk> fachada, TIni configuracao, TMsgErro mensagens,
                                 const char *titulo, const char *instrucao, QWidget *pai,
                                 bool listaDeDeclaracoes)
    : QDialog(pai)
    , m_fachada(std::move(fachada))
    , m_configuracao(std::move(configuracao))
    , m_mensagens(std::move(mensagens))
    , m_transmissor(m_fachada, m_configuracao)
{
    setWindowTitle(QString::fromUtf8(titulo));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_layout = new QVBoxLayout(this);
    auto *rotulo = new QLabel(QString::fromUtf8(instrucao), this);
    rotulo->setObjectName("Label1");
    rotulo->setWordWrap(true);
    m_layout->addWidget(rotulo);
    m_layout->addWidget(MontarFontes());
    // The instruction is item 0 and the sources item 1, so the list lands at 2, which is
    // PosicaoDaLista. When it is left out, m_lista stays null and a subclass must not use Lista().
    // The stretch gives the list the spare height.
    if (listaDeDeclaracoes)
        m_layout->addWidget(MontarLista(), 1);
    m_layout->addWidget(MontarDetalhes());
    resize(620, 480);
}

QWidget *DialogoEntregas::MontarFontes()
{
    auto *grupo = new QGroupBox(this);
    auto *fontes = new QHBoxLayout(grupo);
    // Letters of their own: G and P are no other control's in any of the dialogs.
    m_sbDriveC = new QPushButton("&" + QString::fromUtf8(GeradorTXT::PastaGravadas), grupo);
    m_sbDriveC->setObjectName("SbDriveC");
    m_sbPastas = new QPushButton(QString::fromUtf8("&Pastas"), grupo);
    m_sbPastas->setObjectName("SbPastas");
    for (QPushButton *botao : {m_sbDriveC, m_sbPastas}) {
        // Buttons in a dialog are auto-default unless told otherwise, and Enter could then choose
        // a source.
        botao->setAutoDefault(false);
        fontes->addWidget(botao);
    }
    fontes->addStretch();
    // The virtual call waits for the click, when the subclass is fully built.
    connect(m_sbDriveC, &QPushButton::clicked, this,
            [this] { GuardaExcecoes::Executar([this] { sbDriveClick(false); }); });
    connect(m_sbPastas, &QPushButton::clicked, this,
            [this] { GuardaExcecoes::Executar([this] { sbDriveClick(true); }); });
    return grupo;
}

namespace {

// The controls Tab stops at, in the order the layout shows them: top to bottom, left to right.
void ColetarParadas(const QLayout &layout, std::vector<QWidget *> &paradas);

// Adds the control before whatever its layout holds. Children placed outside a layout are not
// found.
void ColetarParadas(QWidget &controle, std::vector<QWidget *> &paradas)
{
    // StrongFocus and WheelFocus contain the Tab bit and count as stops; ClickFocus does not.
    if (controle.focusPolicy() & Qt::TabFocus)
        paradas.push_back(&controle);
    if (const QLayout *layout = controle.layout())
        ColetarParadas(*layout, paradas);
}

void ColetarParadas(const QLayout &layout, std::vector<QWidget *> &paradas)
{
    // Goes down into widgets and nested layouts in the order they were added; spacers and
    // stretches are neither, and are passed over.
    for (int i = 0; i < layout.count(); ++i) {
        QLayoutItem *item = layout.itemAt(i);
        if (QWidget *controle = item->widget())
            ColetarParadas(*controle, paradas);
        else if (const QLayout *dentro = item->layout())
            ColetarParadas(*dentro, paradas);
    }
}

} // namespace

// Tab follows what the person sees, whatever order the dialog and its subclass made the controls in:
// from the sources through the list to the buttons, and from the last button round to the sources and
// on into the list again.
void DialogoEntregas::showEvent(QShowEvent *evento)
{
    // The flag is set as it is read, so a later showing keeps the order. Controls added after the
    // first showing are not chained here.
    if (!std::exchange(m_tabulado, true)) {
        std::vector<QWidget *> paradas;
        ColetarParadas(*m_layout, paradas);
        // Links neighbours: stops A, B, C give the pairs A-B and B-C. Starting at 1 makes an empty
        // or single-entry list do nothing.
        for (std::size_t i = 1; i < paradas.size(); ++i)
            QWidget::setTabOrder(paradas[i - 1], paradas[i]);
    }
    QDialog::showEvent(evento);
}

QWidget *DialogoEntregas::MontarLista()
{
    auto *fundo = new QWidget(this);
    fundo->setObjectName("pnFundo");
    new QVBoxLayout(fundo);
    fundo->layout()->setContentsMargins(0, 0, 0, 0);
    m_lista = new TfrListaId(m_fachada, m_configuracao, m_mensagens, fundo);
    fundo->layout()->addWidget(m_lista);
    m_lista->SetMultiSelecao(true);
    m_lista->Ativar(fundo, IdDeclaracao());
    // Connected after Ativar because this runs inside the base constructor, where AoSelecionar is
    // still pure virtual and the detail labels do not exist yet. A selection change raised during
    // activation must not reach it.
    connect(m_lista->ListView(), &QTreeWidget::itemSelectionChanged, this,
            [this] { GuardaExcecoes::Executar([this] { AoSelecionar(); }); });
    return fundo;
}

QWidget *DialogoEntregas::MontarDetalhes()
{
    auto *painel = new QGroupBox(this);
    painel->setObjectName("Panel2");
    // Set before the first AcrescentarDetalhe, which finds both its panel and its place through
    // this layout.
    m_layoutDetalhes = new QVBoxLayout(painel);
    m_labelCPF = AcrescentarDetalhe("LabelCPF");
    m_labelNome = AcrescentarDetalhe("LabelNome");
    m_labelRetifica = AcrescentarDetalhe("LabelRetifica");
    return painel;
}

QLabel *DialogoEntregas::AcrescentarDetalhe(const char *nome)
{
    QWidget *painel = m_layoutDetalhes->parentWidget();
    auto *rotulo = new QLabel(painel);
    rotulo->setObjectName(nome);
    m_layoutDetalhes->addWidget(rotulo);
    // Registered so that LimparDetalhes also empties the lines added by a subclass. The vector
    // does not own the labels; the panel frees them.
    m_detalhes.push_back(rotulo);
    return rotulo;
}

// Writes only the three common lines; those a subclass added keep their text until it changes or
// clears them.
void DialogoEntregas::MostrarIdentificacao(const IdDeclaracao &id)
{
    m_labelCPF->setText(QString::fromStdString("CPF: " + Formatador::FormatarCPF(id.GetCPF())));
    m_labelNome->setText(QString::fromStdString("Nome: " + id.GetNome()));
    // Only the value 1 reads as rectifying; anything else, 0 or 2 alike, is shown as original.
    m_labelRetifica->setText(id.GetRetificadora() == Retificadora ? "Retificadora" : "Original");
}

void DialogoEntregas::LimparDetalhes()
{
    // Empties the texts but keeps the labels, so they can be filled again for the next selection.
    for (QLabel *rotulo : m_detalhes)
        rotulo->clear();
}

} // namespace zirk
