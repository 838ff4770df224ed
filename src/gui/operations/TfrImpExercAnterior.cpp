/*
 * Asks whether to import last year's data and, on a yes, runs the import. Comando chains the two
 * steps for the main window: PerguntarImportacao shows the question and gives a three-way answer,
 * then Importar passes the work to ImportaExercicioAnterior. That class gets a callback with which
 * it can open the program's file dialog, so the dialog's parent and help context stay on this
 * side.
 */
#include "gui/operations/TfrImpExercAnterior.h"

#include "base/settings/TIni.h"
#include "gui/common/AjudaZirk.h"
#include "gui/common/CursorEspera.h"
#include "gui/common/IJanelaComandos.h"
#include "gui/common/TOpenDialogZirk.h"
#include "operations/imports/ImportaExercicioAnterior.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace zirk {

namespace {

// The answers avoid 0 and 1, which QDialog uses for Rejected and Accepted. Escape ends the dialog
// with 0, which matches neither constant, so it can be told from a "&Não" (3).
constexpr int RespostaSim = 2;
constexpr int RespostaNao = 3;

} // namespace

void TfrImpExercAnterior::Comando(IJanelaComandos &janela)
{
    // Compares an optional with true: both false and an empty answer leave here, and only "&Sim"
    // goes on.
    if (PerguntarImportacao(janela.Janela()) != true)
        return;
    Importar(janela.FachadaDaJanela(), janela.Configuracao(), janela.Escolhas().arquivos, janela.Mensagens(),
             true, janela.Janela());
    // Runs whatever the import returned, as its result is not looked at: a cancelled import
    // reaches this line too.
    janela.FormActivate();
}

TfrImpExercAnterior::TfrImpExercAnterior(QWidget *pai)
    : QDialog(pai)
{
    setObjectName("TfrImpExercAnterior");
    setWindowTitle(QString::fromUtf8(Caption));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto *layout = new QVBoxLayout(this);
    auto *texto = new QLabel(QString::fromUtf8(Texto), this);
    texto->setObjectName("lTexto");
    // Without wrapping, the label would be as wide as the longest paragraph of the text; the
    // minimum width keeps the wrapped text from becoming narrow and tall.
    texto->setWordWrap(true);
    texto->setMinimumWidth(440);
    layout->addWidget(texto);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    m_bSim = new QPushButton("&Sim", this);
    m_bSim->setObjectName("bSim");
    m_bSim->setDefault(true);
    m_bNao = new QPushButton(QString::fromUtf8("&Não"), this);
    m_bNao->setObjectName("bNao");
    botoes->addWidget(m_bSim);
    botoes->addWidget(m_bNao);
    // The text above sends the user to it, by the button or by F1.
    botoes->addWidget(AjudaZirk::Botao(this, ContextoAjuda));
    layout->addLayout(botoes);
    connect(m_bSim, &QPushButton::clicked, this, [this] { done(RespostaSim); });
    connect(m_bNao, &QPushButton::clicked, this, [this] { done(RespostaNao); });
}

std::optional<bool> TfrImpExercAnterior::PerguntarImportacao(QWidget *pai)
{
    TfrImpExercAnterior pergunta(pai);
    const int resposta = pergunta.exec();
    if (resposta == RespostaSim)
        return true;
    if (resposta == RespostaNao)
        return false;
    return std::nullopt;
}

std::optional<IdDeclaracao> TfrImpExercAnterior::Importar(const std::shared_ptr<IFachadaZirk> &fachada,
                                                          const TIni &configuracao,
                                                          const TOpenDialogZirk &arquivos,
                                                          const TMsgErro &mensagens, bool comMensagem,
                                                          QWidget *pai)
{
    // The callback receives the folder to start in and returns what the file dialog gives. It
    // holds `arquivos` by reference, so it must not be kept for use after the caller's dialog
    // object is gone.
    return ImportaExercicioAnterior::Importar(fachada, configuracao, mensagens, comMensagem,
                                              [pai, &arquivos](const std::string &pasta) {
                                                  TOpenDialogZirk::Pedido pedido;
                                                  pedido.titulo = ImportaExercicioAnterior::Titulo;
                                                  pedido.filtro = ImportaExercicioAnterior::Filtro;
                                                  pedido.mascaras = ImportaExercicioAnterior::Mascaras();
                                                  pedido.pastaInicial = pasta;
                                                  pedido.textoOK = ImportaExercicioAnterior::TextoOK;
                                                  pedido.semNomeArquivo = true;
                                                  pedido.contextoAjuda = ContextoAjuda;
                                                  return arquivos.Executar(pai, pedido);
                                              });
}

} // namespace zirk
