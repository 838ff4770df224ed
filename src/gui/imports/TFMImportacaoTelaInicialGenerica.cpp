/*
 * Shows a modal start screen that explains an import and runs a callback when the person goes on.
 * Executar wraps the caller's callback with the optional question, and the click handler runs that
 * wrapper while this screen is still open, then closes it. The constructor needs the texts just
 * while it runs, since the labels take their own QString copies.
 */
#include "gui/imports/TFMImportacaoTelaInicialGenerica.h"

#include "base/messages/TMsgErro.h"
#include "gui/common/AjudaZirk.h"
#include "gui/common/GuardaExcecoes.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace zirk {

namespace {

QLabel *Rotulo(const std::string &texto, const char *nome, QWidget *pai)
{
    auto *rotulo = new QLabel(QString::fromStdString(texto), pai);
    rotulo->setObjectName(nome);
    rotulo->setWordWrap(true);
    return rotulo;
}

void NegritoAzul(QLabel *rotulo, int aumento = 0)
{
    QFont fonte = rotulo->font();
    fonte.setBold(true);
    fonte.setPointSize(fonte.pointSize() + aumento);
    rotulo->setFont(fonte);
    rotulo->setStyleSheet("color: navy");
}

QPushButton *Botao(const char *legenda, const char *nome, QWidget *pai)
{
    auto *botao = new QPushButton(QString::fromUtf8(legenda), pai);
    botao->setObjectName(nome);
    botao->setMinimumWidth(90);
    return botao;
}

} // namespace

TFMImportacaoTelaInicialGenerica::TFMImportacaoTelaInicialGenerica(const Textos &textos,
                                                                   std::function<void()> aoSelecionar,
                                                                   QWidget *pai)
    : QDialog(pai)
    , m_lbCabecalho(Rotulo(textos.cabecalho, "lbCabecalho", this))
    , m_lbTextoExplicativo(Rotulo(textos.explicativo, "lbTextoExplicativo", this))
    , m_bbSelecao(Botao("&Seleção", "bbSelecao", this))
    , m_bbRetorna(Botao("&Fechar", "bbRetorna", this))
    , m_bbAjuda(Botao("&Ajuda", "bbAjuda", this))
    , m_aoSelecionar(std::move(aoSelecionar))
{
    setObjectName("TFMImportacaoTelaInicialGenerica");
    setWindowTitle(QString::fromStdString(textos.caption));
    // CustomizeWindowHint drops the default title-bar buttons and the close button is not asked
    // for again, so "&Fechar" is the visible way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    m_lbCabecalho->setAlignment(Qt::AlignCenter);
    NegritoAzul(m_lbCabecalho, 3);
    NegritoAzul(m_lbTextoExplicativo);
    AjudaZirk::LigarBotao(m_bbAjuda, textos.contextoAjuda);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_lbCabecalho);
    layout->addSpacing(8);
    layout->addWidget(m_lbTextoExplicativo);
    layout->addSpacing(12);
    auto *grade = new QGridLayout;
    // The table points at strings inside `textos`, valid while the constructor runs. A row pairs a
    // button with its explanation, so the two can't drift apart in the grid.
    const std::pair<QPushButton *, std::pair<const std::string *, const char *>> linhas[] = {
        {m_bbSelecao, {&textos.btSel, "lbBtSel"}},
        {m_bbRetorna, {&textos.btFechar, "lbBtFechar"}},
        {m_bbAjuda, {&textos.btAjuda, "lbBtAjuda"}},
    };
    int linha = 0;
    for (const auto &[botao, rotulo] : linhas) {
        grade->addWidget(botao, linha, 0, Qt::AlignTop);
        // `linha` advances here, after the button has used it, so button and explanation share a
        // row: 0, 1, then 2.
        grade->addWidget(Rotulo(*rotulo.first, rotulo.second, this), linha++, 1);
    }
    grade->setColumnStretch(1, 1);
    grade->setHorizontalSpacing(12);
    layout->addLayout(grade);
    setMinimumWidth(520);

    connect(m_bbSelecao, &QPushButton::clicked, this, [this] { bbSelecaoClick(); });
    connect(m_bbRetorna, &QPushButton::clicked, this, [this] { done(ResultadoFechar); });
}

void TFMImportacaoTelaInicialGenerica::Executar(const Textos &textos, const char *pergunta,
                                                const TMsgErro &mensagens, std::function<void()> aoSelecionar,
                                                QWidget *pai)
{
    // The lambda captures by reference, which holds because exec() blocks until the screen closes.
    // A null `pergunta` skips the question.
    TFMImportacaoTelaInicialGenerica inicio(
        textos,
        [&] {
            if (pergunta && mensagens.Confirmar(pergunta) != ResultadoModal::Sim)
                return;
            aoSelecionar();
        },
        pai);
    inicio.exec();
}

void TFMImportacaoTelaInicialGenerica::bbSelecaoClick()
{
    GuardaExcecoes::Executar([this] { m_aoSelecionar(); });
    // Also reached when the question was declined or the selection screen was left without
    // importing: the callback then just returns, and the start screen closes all the same.
    accept();
}

} // namespace zirk
