/*
 * Builds a small dialog from a bold title, a wrapped text and one OK button, and composes that
 * text. The constructor asks Texto for the wording once and nothing changes it later, so the flag
 * given at construction settles which of the two closing sentences is shown.
 */
#include "gui/sheets/rural/TfrAvisoAberturaAR.h"

#include <QVBoxLayout>

namespace zirk {

TfrAvisoAberturaAR::TfrAvisoAberturaAR(bool exterior, QWidget *pai)
    : QDialog(pai)
{
    setWindowTitle("ZIRK 2007");
    // CustomizeWindowHint drops the default window buttons and only the title is asked back, so
    // the dialog is left by OK or by Esc.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto *lTitulo = new QLabel("DEMONSTRATIVO DA ATIVIDADE RURAL");
    QFont negrito = lTitulo->font();
    negrito.setBold(true);
    lTitulo->setFont(negrito);
    lTitulo->setAlignment(Qt::AlignCenter);
    lItens->setObjectName("lItens");
    lItens->setWordWrap(true);
    // Word wrap and the minimum width of 480 work together: the long conditions break into lines
    // without squeezing the dialog into a narrow column.
    lItens->setText(Texto(exterior));
    lItens->setMinimumWidth(480);
    bOK->setObjectName("bOK");
    connect(bOK, &QPushButton::clicked, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lTitulo);
    layout->addWidget(lItens);
    layout->addWidget(bOK, 0, Qt::AlignCenter);
}

// The conditions are common to both nodes; with `exterior` true the last sentence names Atividade
// Rural Brasil, with false Atividade Rural Exterior.
QString TfrAvisoAberturaAR::Texto(bool exterior)
{
    return QString::fromUtf8(
               "Preencha este demonstrativo, caso se enquadre em qualquer uma das condições a seguir:\n"
               "a) apurou resultado positivo da atividade rural, em qualquer montante, e desde que esteja "
               "obrigado a apresentar esta declaração;\n"
               "b) o montante de sua participação nas receitas brutas das unidades rurais exploradas "
               "individualmente, em parceria ou em condomínio, em 2006, foi superior a R$74.961,60, caso "
               "tenha exclusivamente receitas de atividade rural;\n"
               "c) deseja compensar prejuízo de anos anteriores e/ou do próprio periodo a que se referir "
               "esta declaração.\n\n")
        + QString::fromUtf8(exterior
                                ? "Para informações sobre atividade rural no Brasil, selecione a opção "
                                  "Atividade Rural Brasil"
                                : "Para informações sobre atividade rural no Exterior, selecione a opção "
                                  "Atividade Rural Exterior");
}

} // namespace zirk
