#include "gui/common/ApresentadorMensagensQt.h"

#include "gui/common/AjudaZirk.h"
#include "gui/common/CursorEspera.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

#include <array>

namespace zirk {

namespace {

struct BotaoPadrao
{
    BotaoMensagem botao;
    const char *rotulo;
    QMessageBox::ButtonRole papel;
    ResultadoModal resultado;
};

// In the order the boxes list their buttons.
constexpr std::array<BotaoPadrao, 8> BotoesPadrao = {{
    {BotaoSim, "&Sim", QMessageBox::YesRole, ResultadoModal::Sim},
    {BotaoNao, "&Não", QMessageBox::NoRole, ResultadoModal::Nao},
    {BotaoOk, "Ok", QMessageBox::AcceptRole, ResultadoModal::Ok},
    {BotaoCancelar, "Cancelar", QMessageBox::RejectRole, ResultadoModal::Cancelar},
    {BotaoAbortar, "&Abortar", QMessageBox::RejectRole, ResultadoModal::Abortar},
    {BotaoRepetir, "&Repetir", QMessageBox::AcceptRole, ResultadoModal::Repetir},
    {BotaoIgnorar, "&Ignorar", QMessageBox::AcceptRole, ResultadoModal::Ignorar},
    {BotaoAjuda, "&Ajuda", QMessageBox::HelpRole, ResultadoModal::Nenhum},
}};

QMessageBox::Icon IconeDoTipo(TipoMensagem tipo)
{
    switch (tipo) {
    case TipoMensagem::Aviso:
        return QMessageBox::Warning;
    case TipoMensagem::Erro:
        return QMessageBox::Critical;
    case TipoMensagem::Informacao:
        return QMessageBox::Information;
    case TipoMensagem::Confirmacao:
        return QMessageBox::Question;
    case TipoMensagem::Personalizada:
        break;
    }
    return QMessageBox::NoIcon;
}

// The model breaks lines with a carriage return. A word wider than a line of the box (a path, which has no
// blank to break at) goes on over several lines, each broken after one of its folders' separators, so that
// the person reads it whole; a piece no line can hold (a folder's name of thousands of characters) is cut
// in its middle, its start and end kept, so that the box never grows wider than the screen: a line may
// take a third of the screen's width.
QString PalavraComQuebras(const QString &palavra, const QFontMetrics &metricas, int largura)
{
    if (metricas.horizontalAdvance(palavra) <= largura)
        return palavra;
    const QStringList partes = palavra.split('/');
    QString cortada;
    QString linha;
    for (qsizetype i = 0; i < partes.size(); ++i) {
        const QString peca = i + 1 < partes.size() ? partes[i] + '/' : partes[i];
        const bool larga = metricas.horizontalAdvance(peca) > largura;
        const int sobra = largura - metricas.horizontalAdvance(linha);
        if (!linha.isEmpty() && (larga ? sobra < largura / 2 : metricas.horizontalAdvance(peca) > sobra)) {
            cortada += linha + '\n';
            linha.clear();
        }
        linha += larga
            ? metricas.elidedText(peca, Qt::ElideMiddle, largura - metricas.horizontalAdvance(linha))
            : peca;
    }
    return cortada + linha;
}

QString TextoComQuebras(const std::string &texto, const QFontMetrics &metricas, int largura)
{
    const QString linhas = QString::fromStdString(texto).replace("\r\n", "\n").replace('\r', '\n');
    QString cortado;
    qsizetype inicio = 0;
    while (inicio < linhas.size()) {
        qsizetype fim = inicio;
        while (fim < linhas.size() && !linhas[fim].isSpace())
            ++fim;
        cortado += PalavraComQuebras(linhas.mid(inicio, fim - inicio), metricas, largura);
        if (fim < linhas.size())
            cortado += linhas[fim];
        inicio = fim + 1;
    }
    return cortado;
}

const std::string &RotuloDe(const BotaoPadrao &padrao, const PedidoMensagem &pedido)
{
    static const std::string nenhum;
    if (padrao.botao == BotaoSim && !pedido.rotuloSim.empty())
        return pedido.rotuloSim;
    if (padrao.botao == BotaoCancelar && !pedido.rotuloCancelar.empty())
        return pedido.rotuloCancelar;
    return nenhum;
}

// The box belongs to the window it is shown over (a dialog open, else the active window): the window
// manager then gives that window back its activation, and with it the keyboard, as the box closes. A
// box of no window leaves the window manager to choose, and on some desktops no window gets the keys.
// Only the window system is told: the box stays the presenter's own, whatever becomes of the window.
void TransitoriaDaJanelaAtiva(QMessageBox &dialogo)
{
    QWidget *sob = QApplication::activeModalWidget();
    if (!sob)
        sob = QApplication::activeWindow();
    if (!sob || !sob->windowHandle())
        return;
    dialogo.winId();
    dialogo.windowHandle()->setTransientParent(sob->windowHandle());
}

} // namespace

ApresentadorMensagensQt::Caixa ApresentadorMensagensQt::Montar(const PedidoMensagem &pedido)
{
    Caixa caixa;
    caixa.dialogo = std::make_unique<QMessageBox>();
    QMessageBox &dialogo = *caixa.dialogo;
    dialogo.setIcon(IconeDoTipo(pedido.tipo));
    dialogo.setWindowTitle(QString::fromStdString(pedido.titulo));
    dialogo.setText(TextoComQuebras(pedido.texto, QFontMetrics(dialogo.font()),
                                    dialogo.screen()->availableGeometry().width() / 3));
    // A box is answered, not set aside or enlarged: a title and a close box, no minimise or maximise.
    dialogo.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    // Ctrl+C copies the box's title and text, as the system's own message boxes do: a user keeps or
    // reads out elsewhere what a box said.
    auto *copiar = new QShortcut(QKeySequence::Copy, &dialogo);
    QObject::connect(copiar, &QShortcut::activated, &dialogo, [&dialogo] {
        QGuiApplication::clipboard()->setText(dialogo.windowTitle() + '\n' + dialogo.text());
    });
    AcrescentarBotoes(caixa, pedido);
    AlargarBotoes(caixa, pedido.alargamentoBotoes);
    TransitoriaDaJanelaAtiva(dialogo);
    return caixa;
}

void ApresentadorMensagensQt::AcrescentarBotoes(Caixa &caixa, const PedidoMensagem &pedido)
{
    std::vector<QPushButton *> botoes;
    for (const BotaoPadrao &padrao : BotoesPadrao) {
        if (!(pedido.botoes & padrao.botao))
            continue;
        const std::string &rotulo = RotuloDe(padrao, pedido);
        QString texto = QString::fromUtf8(rotulo.empty() ? padrao.rotulo : rotulo.c_str());
        QPushButton *botao = caixa.dialogo->addButton(texto, padrao.papel);
        // Enter answers with the box's default button wherever the focus stands: "&Ajuda" opens its help
        // only when pressed itself.
        if (padrao.botao == BotaoAjuda)
            botao->setAutoDefault(false);
        caixa.resultados[botao] = padrao.resultado;
        botoes.push_back(botao);
    }
    // With the tab flag the box opens on its second button, so that Enter at once answers with it.
    std::size_t inicial = pedido.tabulacao && botoes.size() > 1 ? 1 : 0;
    if (!botoes.empty())
        caixa.dialogo->setDefaultButton(botoes[inicial]);
}

// The relabelled buttons of a two-button question grow so that their longer labels fit.
void ApresentadorMensagensQt::AlargarBotoes(Caixa &caixa, int alargamento)
{
    if (alargamento <= 0)
        return;
    for (auto &[botao, resultado] : caixa.resultados) {
        if (resultado == ResultadoModal::Sim || resultado == ResultadoModal::Cancelar)
            botao->setMinimumWidth(botao->sizeHint().width() + alargamento);
    }
}

ResultadoModal ApresentadorMensagensQt::Apresentar(const PedidoMensagem &pedido)
{
    Caixa caixa = Montar(pedido);
    // "&Ajuda" answers nothing: it opens the box's help and the box stays for an answer.
    for (;;) {
        {
            CursorEspera seta(Qt::ArrowCursor);
            caixa.dialogo->exec();
        }
        QAbstractButton *clicado = caixa.dialogo->clickedButton();
        if (!clicado || caixa.dialogo->buttonRole(clicado) != QMessageBox::HelpRole)
            break;
        AjudaZirk::Abrir(pedido.contextoAjuda ? pedido.contextoAjuda : AjudaZirk::Conteudo);
    }
    auto escolhido = caixa.resultados.find(caixa.dialogo->clickedButton());
    return escolhido != caixa.resultados.end() ? escolhido->second : ResultadoModal::Nenhum;
}

} // namespace zirk
