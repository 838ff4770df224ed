#include "gui/printing/TfrDestinoTexto.h"

#include "gui/common/BotoesDialogo.h"
#include "gui/controls/FocoDevolvido.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <filesystem>
#include <map>
#include <memory>
#include <system_error>
#include <utility>

namespace zirk {

namespace {

// The text file's place among the choices, after the preview.
constexpr int EscolhaArquivo = 1;

QString Legenda(const DestinoTexto &destino)
{
    switch (destino.tipo) {
    case DestinoTexto::Tipo::Fila:
        return QString::fromStdString("Fila de impressão " + destino.nome + " (o texto sem conversão)");
    case DestinoTexto::Tipo::Porta:
        return QString::fromStdString("Porta " + destino.nome + " (" + destino.caminho
                                      + ", o texto sem conversão)");
    case DestinoTexto::Tipo::Arquivo:
        return "Gravar em &arquivo de texto";
    case DestinoTexto::Tipo::Visualizacao:
        break;
    }
    return "&Visualizar a impressão (impressora do sistema ou arquivo PDF)";
}

// A queue or a port is the same place when its path is; the preview and the text file are one each.
bool MesmoLugar(const DestinoTexto &oferecido, const DestinoTexto &destino)
{
    if (oferecido.tipo != destino.tipo)
        return false;
    return oferecido.tipo == DestinoTexto::Tipo::Visualizacao || oferecido.tipo == DestinoTexto::Tipo::Arquivo
        || oferecido.caminho == destino.caminho;
}

// A folder of that name is no file to replace: writing there fails and says so.
bool ArquivoExistente(const std::string &caminho)
{
    std::error_code erro;
    const std::filesystem::file_status estado = std::filesystem::symlink_status(caminho, erro);
    return std::filesystem::exists(estado) && !std::filesystem::is_directory(estado);
}

} // namespace

TfrDestinoTexto::TfrDestinoTexto(const std::vector<DestinoTexto> &brutos, const std::string &arquivo,
                                 TMsgErro mensagens, QWidget *pai)
    : QDialog(pai)
    , m_mensagens(std::move(mensagens))
    , m_destino(new QButtonGroup(this))
{
    setObjectName("TfrDestinoTexto");
    setWindowTitle(QString::fromUtf8(Caption));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_destinos
        = {DestinoTexto {DestinoTexto::Tipo::Visualizacao}, DestinoTexto {DestinoTexto::Tipo::Arquivo}};
    m_destinos.insert(m_destinos.end(), brutos.begin(), brutos.end());
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QString::fromUtf8(Texto), this));
    for (size_t i = 0; i < m_destinos.size(); ++i) {
        auto *opcao = new QRadioButton(Legenda(m_destinos[i]), this);
        opcao->setObjectName(QStringLiteral("rbDestino%1").arg(i));
        m_destino->addButton(opcao, static_cast<int>(i));
        layout->addWidget(opcao);
    }
    m_destino->button(0)->setChecked(true);
    AcrescentarArquivo(*layout, arquivo);
    // The file's name and characters belong to its choice: Tab from it reaches them.
    QWidget::setTabOrder(m_destino->button(EscolhaArquivo), m_eArquivo);
    QWidget::setTabOrder(m_eArquivo, m_cbCodificacao);
    auto *botoes = new BotoesDialogo(this, "&OK", "&Cancelar", [this] { Confirmar(); });
    layout->addWidget(botoes);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The text file and its characters, under the choices.
void TfrDestinoTexto::AcrescentarArquivo(QVBoxLayout &layout, const std::string &arquivo)
{
    auto *grade = new QGridLayout;
    grade->setContentsMargins(24, 0, 0, 0);
    m_eArquivo = new QLineEdit(QString::fromStdString(arquivo), this);
    m_eArquivo->setObjectName("eArquivo");
    m_eArquivo->setMinimumWidth(m_eArquivo->fontMetrics().horizontalAdvance(QString(48, 'M')));
    m_cbCodificacao = new QComboBox(this);
    m_cbCodificacao->setObjectName("cbCodificacao");
    m_cbCodificacao->addItems({"Windows-1252", "UTF-8"});
    // Letters of their own: "V" is the preview's, "C" the button "&Cancelar"'s.
    auto *lArquivo = new QLabel("&Nome do arquivo:", this);
    lArquivo->setBuddy(m_eArquivo);
    auto *lCodificacao = new QLabel(QString::fromUtf8("Co&dificação:"), this);
    lCodificacao->setBuddy(m_cbCodificacao);
    grade->addWidget(lArquivo, 0, 0);
    grade->addWidget(m_eArquivo, 0, 1);
    grade->addWidget(lCodificacao, 1, 0);
    grade->addWidget(m_cbCodificacao, 1, 1, Qt::AlignLeft);
    layout.addLayout(grade);
}

std::string TfrDestinoTexto::ArquivoProposto(const std::string &pasta, const std::string &documento)
{
    const std::string nome = documento.empty() ? std::string(NomeArquivo) : documento + ExtensaoArquivo;
    return (std::filesystem::path(pasta) / nome).string();
}

SistemaImpressaoQt::EscolhaDestino TfrDestinoTexto::DoPrograma(TMsgErro mensagens)
{
    // What the person chose, kept for as long as the choice is (the program's run): the place, the file of
    // each printout by its name, the folder and the characters of the last file.
    struct Lembrado
    {
        DestinoTexto destino;
        std::map<std::string, std::string> arquivos;
        std::string pasta = QDir::currentPath().toStdString();
        DestinoTexto::Codificacao codificacao = DestinoTexto::Codificacao::Cp1252;
    };
    auto lembrado = std::make_shared<Lembrado>();
    return [lembrado, mensagens](const std::vector<DestinoTexto> &brutos, const std::string &documento) {
        const auto anterior = lembrado->arquivos.find(documento);
        TfrDestinoTexto dialogo(brutos,
                                anterior != lembrado->arquivos.end()
                                    ? anterior->second
                                    : ArquivoProposto(lembrado->pasta, documento),
                                mensagens, QApplication::activeWindow());
        dialogo.SetCodificacao(lembrado->codificacao);
        dialogo.SetDestino(lembrado->destino);
        std::optional<DestinoTexto> escolhido = dialogo.Escolher();
        if (!escolhido)
            return escolhido;
        lembrado->destino = *escolhido;
        if (escolhido->tipo == DestinoTexto::Tipo::Arquivo) {
            lembrado->arquivos[documento] = escolhido->caminho;
            lembrado->pasta = std::filesystem::path(escolhido->caminho).parent_path().string();
            lembrado->codificacao = escolhido->codificacao;
        }
        return escolhido;
    };
}

void TfrDestinoTexto::SetDestino(const DestinoTexto &destino)
{
    for (size_t i = 0; i < m_destinos.size(); ++i)
        if (MesmoLugar(m_destinos[i], destino)) {
            Marcar(static_cast<int>(i));
            return;
        }
    Marcar(0);
}

// The keyboard starts on the place chosen, as Tab into the choices reaches it.
void TfrDestinoTexto::Marcar(int escolha)
{
    m_destino->button(escolha)->setChecked(true);
    m_destino->button(escolha)->setFocus();
}

void TfrDestinoTexto::Confirmar()
{
    const DestinoTexto destino = Escolhido();
    if (destino.tipo == DestinoTexto::Tipo::Arquivo && ArquivoExistente(destino.caminho)
        && !PodeSubstituir(destino.caminho)) {
        DevolverFocoAoCampo(*m_eArquivo);
        return;
    }
    accept();
}

// "Não" comes first to Return, as in Qt's question: a file is never replaced by a key pressed on.
bool TfrDestinoTexto::PodeSubstituir(const std::string &caminho) const
{
    return m_mensagens.MostrarMensagem(caminho + JaExiste, Caption, TipoMensagem::Aviso, BotaoSim | BotaoNao,
                                       true)
        == ResultadoModal::Sim;
}

void TfrDestinoTexto::SetCodificacao(DestinoTexto::Codificacao codificacao)
{
    m_cbCodificacao->setCurrentIndex(codificacao == DestinoTexto::Codificacao::Utf8 ? 1 : 0);
}

std::optional<DestinoTexto> TfrDestinoTexto::Escolher()
{
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return Escolhido();
}

// A file named without its folder lies in the folder the program runs in.
DestinoTexto TfrDestinoTexto::Escolhido() const
{
    DestinoTexto destino = m_destinos.at(static_cast<size_t>(m_destino->checkedId()));
    if (destino.tipo == DestinoTexto::Tipo::Arquivo) {
        destino.caminho = std::filesystem::absolute(m_eArquivo->text().toStdString()).string();
        destino.codificacao = m_cbCodificacao->currentIndex() == 1 ? DestinoTexto::Codificacao::Utf8
                                                                   : DestinoTexto::Codificacao::Cp1252;
    }
    return destino;
}

} // namespace zirk
