/*
 * Shows a fixed warning about the limit on tax paid abroad, with two tax amounts and their
 * difference. Everything happens in the constructor: it takes the amounts already calculated,
 * formats them into the three labels and lays them out above a single OK button. The dialog
 * changes no declaration data.
 */
#include "gui/sheets/incomes/TfrAvisoExterior.h"

#include "base/text/NumeroTexto.h"
#include "gui/controls/NovosControles.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zirk {

namespace {

constexpr const char *Texto
    = "O imposto pago no exterior não pode exceder a diferença entre o imposto devido com a inclusão do "
      "respectivo rendimento do exterior e o imposto devido sem a inclusão desse rendimento.\n\n"
      "De acordo com os dados de sua declaração, o valor informado como imposto pago no exterior é maior "
      "que essa diferença.\n\n"
      "Na ficha Resumo da Declaração, para o cálculo do saldo de imposto a pagar ou do imposto a "
      "restituir, o programa considera o limite legal, mantendo, nesta ficha, o valor digitado apenas "
      "como referência.";

} // namespace

TfrAvisoExterior::TfrAvisoExterior(double com, double sem, QWidget *pai)
    : QDialog(pai)
    , bvlAvisoExteriorCom(NovosControles::Valor("bvlAvisoExteriorCom"))
    , bvlAvisoExteriorSem(NovosControles::Valor("bvlAvisoExteriorSem"))
    , bvlAvisoExteriorDiferenca(NovosControles::Valor("bvlAvisoExteriorDiferenca"))
{
    setWindowTitle("Limite de imposto pago no exterior");
    auto *texto = new QLabel(Texto);
    texto->setWordWrap(true);
    auto *grade = new QGridLayout;
    // Array order is row order on screen, so a new row needs only an entry here.
    const std::pair<const char *, TBevelLabel *> linhas[] = {
        {"Imposto devido com os rendimentos no exterior", bvlAvisoExteriorCom},
        {"Imposto devido sem os rendimentos no exterior", bvlAvisoExteriorSem},
        {"Diferença a ser considerada para o cálculo do imposto (limite legal)", bvlAvisoExteriorDiferenca}};
    int linha = 0;
    // Caption and value share a row because `linha` is incremented only in the second call, after
    // the caption is placed.
    for (const auto &[rotulo, valor] : linhas) {
        grade->addWidget(new QLabel(rotulo), linha, 0);
        grade->addWidget(valor, linha++, 1);
    }
    bvlAvisoExteriorCom->SetTexto(NumeroTexto::FormatarNumero(com, 2));
    bvlAvisoExteriorSem->SetTexto(NumeroTexto::FormatarNumero(sem, 2));
    // With `com` 1500 and `sem` 1200 the limit shown is 300; nothing clamps the result, so a `sem`
    // above `com` would show as negative.
    bvlAvisoExteriorDiferenca->SetTexto(NumeroTexto::FormatarNumero(com - sem, 2));
    auto *ok = new QPushButton("&OK");
    ok->setObjectName("bOk");
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // Installed on the dialog, this layout makes it the parent of the widgets created above
    // without one, so they are destroyed with it.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(texto);
    layout->addLayout(grade);
    layout->addWidget(ok, 0, Qt::AlignRight);
    setMinimumWidth(560);
}

} // namespace zirk
