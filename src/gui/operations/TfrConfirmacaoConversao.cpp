/*
 * Shows what a declaration yields under the simplified and the complete model and asks whether to
 * convert it. The static entry point compares the two balances first and builds the dialog only
 * when the simplified one is better. The dialog merely returns the answer: the conversion itself
 * is left to the caller.
 */
#include "gui/operations/TfrConfirmacaoConversao.h"

#include "gui/controls/LarguraDeValor.h"
#include "model/common/Formatador.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zirk {

namespace {

// The text is read as UTF-8 because the captions carry accents; vertical centring is added to
// whatever horizontal alignment is asked for.
QLabel *Rotulo(const char *texto, QWidget *pai, Qt::Alignment alinhamento = Qt::AlignLeft)
{
    auto *rotulo = new QLabel(QString::fromUtf8(texto), pai);
    rotulo->setAlignment(alinhamento | Qt::AlignVCenter);
    return rotulo;
}

} // namespace

// The value labels are made in the initialiser list by a member function, which works because the
// QDialog base already exists by then and Valor uses no other member of this class.
TfrConfirmacaoConversao::TfrConfirmacaoConversao(const Figuras &simplificada, const Figuras &completa,
                                                 QWidget *pai)
    : QDialog(pai)
    , m_bvRestituirSimp(Valor("bvRestituirSimp", simplificada.restituir))
    , m_bvPagarSimp(Valor("bvPagarSimp", simplificada.pagar))
    , m_bvRestituirCompleta(Valor("bvRestituirCompleta", completa.restituir))
    , m_bvPagarCompleta(Valor("bvPagarCompleta", completa.pagar))
{
    setObjectName("TfrConfirmacaoConversao");
    setWindowTitle(QString::fromUtf8(Caption));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto *layout = new QVBoxLayout(this);
    auto *titulo = Rotulo(Titulo, this);
    titulo->setObjectName("lTitulo");
    titulo->setWordWrap(true);
    QFont negrito = titulo->font();
    negrito.setBold(true);
    titulo->setFont(negrito);
    layout->addWidget(titulo);
    layout->addSpacing(8);

    auto *grade = new QGridLayout;
    auto *resultado = Rotulo("Resultado da Declaração", this, Qt::AlignHCenter);
    resultado->setFont(negrito);
    // The heading spans columns 1 and 2, over both models; column 0 is kept for the row captions.
    grade->addWidget(resultado, 0, 1, 1, 2);
    grade->addWidget(Rotulo("Simplificada", this, Qt::AlignHCenter), 1, 1);
    grade->addWidget(Rotulo("Completa", this, Qt::AlignHCenter), 1, 2);
    grade->addWidget(Rotulo("Imposto a restituir ", this), 2, 0);
    grade->addWidget(Rotulo("Imposto a pagar", this), 3, 0);
    grade->addWidget(m_bvRestituirSimp, 2, 1);
    grade->addWidget(m_bvPagarSimp, 3, 1);
    grade->addWidget(m_bvRestituirCompleta, 2, 2);
    grade->addWidget(m_bvPagarCompleta, 3, 2);
    grade->setHorizontalSpacing(12);
    layout->addLayout(grade);
    layout->addSpacing(8);

    auto *pergunta = Rotulo(Pergunta, this);
    pergunta->setWordWrap(true);
    layout->addWidget(pergunta);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    m_bGravar = new QPushButton(QString::fromUtf8("&Sim"), this);
    // Return therefore answers "&Sim", whereas Escape rejects the dialog just as "&Não" does.
    m_bGravar->setDefault(true);
    m_bCancelar = new QPushButton(QString::fromUtf8("&Não"), this);
    botoes->addWidget(m_bGravar);
    botoes->addWidget(m_bCancelar);
    botoes->addStretch();
    layout->addLayout(botoes);
    connect(m_bGravar, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_bCancelar, &QPushButton::clicked, this, &QDialog::reject);
    setMinimumWidth(460);
}

QLabel *TfrConfirmacaoConversao::Valor(const char *nome, double valor)
{
    // The amount becomes text once, at construction, so a later change to the figures would not
    // show.
    auto *rotulo = new QLabel(QString::fromStdString(Formatador::FormatarValor(valor)), this);
    rotulo->setObjectName(nome);
    rotulo->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LarguraDeValor::Ajustar(*rotulo);
    return rotulo;
}

bool TfrConfirmacaoConversao::ConfirmarConversao(const Figuras &simplificada, const Figuras &completa,
                                                 QWidget *pai)
{
    // Nothing to propose when the complete model's balance is at least the simplified one's.
    if (completa.restituir - completa.pagar >= simplificada.restituir - simplificada.pagar)
        return false;
    TfrConfirmacaoConversao dialogo(simplificada, completa, pai);
    // False thus means either that there was nothing to propose or that the user declined, and the
    // caller cannot tell which.
    return dialogo.exec() == QDialog::Accepted;
}

} // namespace zirk
