/*
 * Runs a modal dialog showing how a group of deductions compares with its legal limit. Each of the
 * two static functions adds up its deductions, gathers the texts and the labelled rows, and runs a
 * dialog built on the stack until the user closes it. The private constructor turns that data into
 * paragraphs and a two-column grid, so both cases share one layout. Nothing here tests whether the
 * limit is exceeded: the caller decides when to show the dialog. The value labels are kept in
 * m_linhas, from which Demonstrativo reads the rows back.
 */
#include "gui/sheets/deductions/TfrLimiteDeducao.h"

#include "base/messages/TMsgErro.h"
#include "base/text/NumeroTexto.h"
#include "gui/controls/LarguraDeValor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zirk {

namespace {

constexpr const char *PrimeiroPrevidencia
    = "     As deduções relativas a contribuições a entidades de Previdência Privada e ao FAPI "
      "não podem exceder, em conjunto, a 12% dos rendimentos tributáveis.";

constexpr const char *FechoPrevidencia
    = "     Para  o  cálculo do imposto devido, o  programa levará em consideração o limite "
      "legal, entretanto, nesta ficha devem ser informados os valores efetivamente pagos, "
      "independen- temente do limite de dedução.";

constexpr const char *PrimeiroIncentivo
    = "     As deduções relativas ao Estatuto da Criança, Incentivo à Cultura e Incentivo à "
      "Atividade Audiovisual, em conjunto, não podem exceder a 6% do valor do imposto.";

constexpr const char *FechoIncentivo
    = "     Para o cálculo do imposto devido, o programa levará em consideração o limite "
      "permitido, entretanto, nesta ficha devem ser informados os valores efetivamente pagos, "
      "independentemente do limite de dedução.";

// The markers are filled in order, first the total and then the limit. Both take text because the
// amounts arrive already formatted, so a new wording must keep two %s in this order.
constexpr const char *SegundoParagrafo
    = "     De acordo com os dados de sua declaração, o total de deduções é R$ %s e o limite "
      "legal é R$ %s, conforme o demonstrativo abaixo.";

// Formats with the same call as the second paragraph, so the total reads alike in the sentence and
// in the grid.
QString Valor(double valor)
{
    return QString::fromStdString(NumeroTexto::FormatarNumero(valor, 2));
}

// The label has no parent here; it gets one when the constructor adds it to the dialog's layout.
QLabel *Paragrafo(const std::string &texto)
{
    auto *rotulo = new QLabel(QString::fromStdString(texto));
    rotulo->setWordWrap(true);
    return rotulo;
}

} // namespace

TfrLimiteDeducao::TfrLimiteDeducao(const Textos &textos, double total, double permitido, const Linhas &linhas,
                                   QWidget *pai)
    : QDialog(pai)
{
    setObjectName(textos.objeto);
    setWindowTitle(textos.caption);
    // CustomizeWindowHint drops the default title bar buttons and only the title is asked for
    // again, so the dialog is ended with OK or with Escape, which QDialog handles itself.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    lSegundo->setObjectName("lSegundo");
    lSegundo->setWordWrap(true);
    lSegundo->setText(QString::fromStdString(TMsgErro::FmtMsgErr(
        SegundoParagrafo,
        {NumeroTexto::FormatarNumero(total, 2), NumeroTexto::FormatarNumero(permitido, 2)})));
    bOk->setObjectName("bOk");
    bOk->setDefault(true);

    auto *titulo = new QLabel(textos.titulo);
    QFont negrito = titulo->font();
    negrito.setBold(true);
    titulo->setFont(negrito);
    titulo->setAlignment(Qt::AlignHCenter);
    auto *demonstrativo = new QGridLayout;
    demonstrativo->addWidget(titulo, 0, 0, 1, 2);
    for (const auto &[rotulo, valor] : linhas) {
        auto *nome = new QLabel(QString::fromStdString(rotulo));
        auto *quantia = new QLabel(Valor(valor));
        quantia->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        quantia->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        LarguraDeValor::Ajustar(*quantia);
        // The row is read once, before either label is added. The title fills row 0, so the first
        // pair goes to row 1 and the next to row 2; asking again after adding the name would put
        // the amount one row lower.
        const int linha = demonstrativo->rowCount();
        demonstrativo->addWidget(nome, linha, 0);
        demonstrativo->addWidget(quantia, linha, 1);
        // These pointers don't own the labels, which belong to the dialog once the grid is in its
        // layout.
        m_linhas.emplace_back(nome, quantia);
    }
    auto *centro = new QHBoxLayout;
    centro->addStretch();
    centro->addLayout(demonstrativo);
    centro->addStretch();
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(bOk);
    botoes->addStretch();
    // Installing this layout on the dialog makes the labels and the button added to it, directly
    // or through nested layouts, children of the dialog, which then deletes them.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Paragrafo(textos.primeiro));
    layout->addWidget(lSegundo);
    layout->addLayout(centro);
    layout->addWidget(Paragrafo(textos.fecho));
    layout->addLayout(botoes);
    setMinimumWidth(560);
    connect(bOk, &QPushButton::clicked, this, &QDialog::accept);
}

// The last row is worked out here from the income, while permitido appears only in the paragraph,
// so the two agree only if the caller applied the same 12%. With an income of 100000, a pension of
// 10000 and a Fapi of 3000, the total is 13000 against 12000.
void TfrLimiteDeducao::MostrarLimitePrevidenciaPrivada(double rendimentoTributavel, double permitido,
                                                       double previdencia, double fapi, QWidget *pai)
{
    const double total = previdencia + fapi;
    TfrLimiteDeducao dialogo({"TfrPagamentosQuadro17_8_7",
                              "Limite de Contribuição à Previdência Privada e FAPI",
                              "Demonstrativo de Limite", PrimeiroPrevidencia, FechoPrevidencia},
                             total, permitido,
                             {{"Contribuição à Previdência Privada", previdencia},
                              {"FAPI", fapi},
                              {"Total", total},
                              {"Rendimento Tributável", rendimentoTributavel},
                              {"12% do rendimento tributável", rendimentoTributavel * 0.12}},
                             pai);
    dialogo.exec();
}

// The parameters run audiovisual, cultura, crianca, the reverse of the numbered rows, and all are
// doubles, so a swapped argument still compiles. Unlike the pension case, the last row shows
// permitido itself and no percentage is calculated here.
void TfrLimiteDeducao::MostrarLimiteIncentivo(double permitido, double imposto, double audiovisual,
                                              double cultura, double crianca, QWidget *pai)
{
    const double total = crianca + cultura + audiovisual;
    TfrLimiteDeducao dialogo({"TfrPagamentosQuadro17_8_8", "Limite de Dedução de Incentivo",
                              "Demonstrativo de Limite de Dedução de Incentivo", PrimeiroIncentivo,
                              FechoIncentivo},
                             total, permitido,
                             {{"1 - Estatuto da Criança", crianca},
                              {"2 - Incentivo à Cultura", cultura},
                              {"3 -Incentivo à Atividade Audiovisual", audiovisual},
                              {"Total(1+2+3)", total},
                              {"Imposto", imposto},
                              {"6% do imposto", permitido}},
                             pai);
    dialogo.exec();
}

// Takes the texts from the labels themselves, so amounts come back formatted, in the order the
// rows were given.
std::vector<std::pair<std::string, std::string>> TfrLimiteDeducao::Demonstrativo() const
{
    std::vector<std::pair<std::string, std::string>> linhas;
    for (const auto &[nome, quantia] : m_linhas)
        linhas.emplace_back(nome->text().toStdString(), quantia->text().toStdString());
    return linhas;
}

} // namespace zirk
