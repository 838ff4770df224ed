/*
 * Puts a yes/no question in a window that does not block, and stores the answer through its own
 * TIni. Both buttons and Escape lead to Responder, which writes the preference, refreshes the menu
 * mark and only then closes. The main window is the Qt parent, and that link is how Compartilhada
 * finds an open window without a separate pointer being kept. Callers must not hold the returned
 * pointer past the closing.
 */
#include "gui/notices/TfmMostraQuadroAberturaFicha.h"

#include "gui/common/AjudaZirk.h"
#include "gui/common/GuardaExcecoes.h"
#include "gui/controls/NovosControles.h"
#include "gui/notices/CentrarJanela.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <QVBoxLayout>
#include <utility>

namespace zirk {

namespace {

constexpr const char *Explicacao
    = "Esta opção faz com que os quadros de abertura das fichas deixem de ser mostrados em todas as "
      "declarações deste computador.\n\n"
      "Deve ser usada somente por quem já conhece o preenchimento da declaração e o programa.\n\n"
      "A relação dos quadros de abertura de fichas está no Ajuda.";
constexpr const char *Pergunta = "Deseja que os quadros de abertura de fichas sejam mostrados ?";
constexpr int LarguraTexto = 380;

QLabel *Texto(const char *texto, QWidget *pai)
{
    return NovosControles::Paragrafo(QString::fromUtf8(texto), LarguraTexto, pai);
}

} // namespace

TfmMostraQuadroAberturaFicha::TfmMostraQuadroAberturaFicha(TIni ini, QAction *marca, QWidget *pai)
    : QDialog(pai)
    , m_ini(std::move(ini))
    , m_marca(marca)
{
    setObjectName("TfmMostraQuadroAberturaFicha");
    setWindowTitle(QString::fromUtf8("Informação"));
    // A title bar without a close button, so that the question is answered by its buttons or by
    // Escape.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The window deletes itself, so it must be created with new, as Mostrar does.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Texto(Explicacao, this));
    QLabel *pergunta = Texto(Pergunta, this);
    QFont negrito = pergunta->font();
    negrito.setBold(true);
    pergunta->setFont(negrito);
    layout->addWidget(pergunta);
    m_sim = new QPushButton("&Sim", this);
    m_sim->setObjectName("bSim");
    m_sim->setDefault(true);
    m_nao = new QPushButton(QString::fromUtf8("&Não"), this);
    m_nao->setObjectName("bNao");
    // Yes calls Responder directly: accept() is not overridden and would close the window without
    // storing anything.
    connect(m_sim, &QPushButton::clicked, this,
            [this] { GuardaExcecoes::Executar([this] { Responder(true); }); });
    connect(m_nao, &QPushButton::clicked, this, &TfmMostraQuadroAberturaFicha::reject);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(m_sim);
    botoes->addWidget(m_nao);
    // The list of the opening boxes is a topic of its own.
    botoes->addWidget(AjudaZirk::Botao(this, ContextoAjudaQuadros));
    AjudaZirk::DefinirContexto(this, ContextoAjuda);
    botoes->addStretch();
    layout->addLayout(botoes);
    // Ties the window to the size its layout asks for; the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

TfmMostraQuadroAberturaFicha *TfmMostraQuadroAberturaFicha::Mostrar(TIni ini, QAction *marca,
                                                                    QWidget *principal)
{
    auto *janela = new TfmMostraQuadroAberturaFicha(std::move(ini), marca, principal);
    janela->show();
    CentrarJanela(*janela, principal);
    return janela;
}

TfmMostraQuadroAberturaFicha *TfmMostraQuadroAberturaFicha::Compartilhada(const QWidget &principal)
{
    // Qt keeps child windows in the order they were attached, so last() is the newest. With A and
    // then B open this gives B, and A again once B is deleted.
    const auto janelas = principal.findChildren<TfmMostraQuadroAberturaFicha *>(Qt::FindDirectChildrenOnly);
    return janelas.isEmpty() ? nullptr : janelas.last();
}

// Escape answers No, as the question's cancel button does.
void TfmMostraQuadroAberturaFicha::reject()
{
    // QDialog also sends a request to close the window here, so that path stores No too.
    GuardaExcecoes::Executar([this] { Responder(false); });
}

void TfmMostraQuadroAberturaFicha::Responder(bool mostrar)
{
    // A preference that cannot be written raises, and the window stays open with its question.
    m_ini.SetMostraTelasMensagens(mostrar);
    // The action may be null. Otherwise it is not owned and must outlive the window.
    if (m_marca)
        m_marca->setChecked(m_ini.GetMostraTelasMensagens());
    // Calls done() and not reject(), whose override would come back here without end. Reached only
    // after the preference is written.
    done(mostrar ? Accepted : Rejected);
}

} // namespace zirk
