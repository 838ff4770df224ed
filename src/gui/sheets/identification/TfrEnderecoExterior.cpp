#include "gui/sheets/identification/TfrEnderecoExterior.h"

#include "gui/controls/TGUITools.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zirk {

namespace {

constexpr const char *Instrucoes[] = {
    "O preenchimento dos campos de endereço de residente no exterior é diferente do",
    "preenchimento para residente no país. Se residente no exterior, siga os seguintes passos:",
    "",
    "1) Selecione, na tabela, a cidade e o país com representação diplomática mais próxima",
    "    de sua residência;",
    "2) Clique no botão [OK];",
    "3) O programa transportará para o campo \"Cód. EX\" o código correspondente à linha",
    "    selecionada;",
    "4) Preencha os demais campos do endereço com o local da residência, inclusive",
    "    selecionando o país por meio do list-box.",
};

} // namespace

TfrEnderecoExterior::TfrEnderecoExterior(IFachadaZirk &fachada, QWidget *pai)
    : QDialog(pai)
{
    setObjectName("TfrEnderecoExterior");
    setWindowTitle(QString::fromUtf8("Endereço no Exterior"));
    // Without title-bar buttons (the window manager is asked to let it be moved only): the form closes
    // with "&Ok".
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setFocusPolicy(Qt::NoFocus);
    QStringList linhas;
    for (const char *linha : Instrucoes)
        linhas << QString::fromUtf8(linha);
    Memo1->setPlainText(linhas.join('\n'));
    Memo1->setFixedHeight(Memo1->fontMetrics().lineSpacing() * 11 + 8);
    ListView1->setObjectName("ListView1");
    OKBtn->setObjectName("OKBtn");
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    TGUITools::PreencherRepresentacoes(*ListView1, fachada);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Memo1);
    layout->addWidget(ListView1, 1);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(OKBtn);
    layout->addLayout(botoes);
    // Of a fixed size, so that no window manager offers to maximise or resize it either (some keep a
    // close button on every window with a title whatever the flags ask).
    setFixedSize(QSize(600, 520).expandedTo(minimumSizeHint()));
}

void TfrEnderecoExterior::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    ListView1->setFocus();
}

std::string TfrEnderecoExterior::CodigoSelecionado() const
{
    const QList<QTreeWidgetItem *> selecionados = ListView1->selectedItems();
    return selecionados.isEmpty() ? std::string() : selecionados.front()->text(0).toStdString();
}

std::string TfrEnderecoExterior::SelecionarRepresentacao(IFachadaZirk &fachada, QWidget *pai)
{
    TfrEnderecoExterior formulario(fachada, pai);
    formulario.exec();
    return formulario.CodigoSelecionado();
}

} // namespace zirk
