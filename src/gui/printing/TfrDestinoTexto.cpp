#include "gui/printing/TfrDestinoTexto.h"

#include "gui/common/BotoesDialogo.h"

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
#include <memory>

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

} // namespace

TfrDestinoTexto::TfrDestinoTexto(const std::vector<DestinoTexto> &brutos, const std::string &arquivo,
                                 QWidget *pai)
    : QDialog(pai)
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
    auto *botoes = new BotoesDialogo(this, "&OK", "&Cancelar", [this] { accept(); });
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

SistemaImpressaoQt::EscolhaDestino TfrDestinoTexto::DoPrograma()
{
    // The text file and its characters chosen last, kept for as long as the choice is (the program's run).
    struct Lembrado
    {
        std::string arquivo
            = (std::filesystem::path(QDir::currentPath().toStdString()) / NomeArquivo).string();
        DestinoTexto::Codificacao codificacao = DestinoTexto::Codificacao::Cp1252;
    };
    auto lembrado = std::make_shared<Lembrado>();
    return [lembrado](const std::vector<DestinoTexto> &brutos) {
        TfrDestinoTexto dialogo(brutos, lembrado->arquivo, QApplication::activeWindow());
        dialogo.SetCodificacao(lembrado->codificacao);
        std::optional<DestinoTexto> escolhido = dialogo.Escolher();
        if (escolhido && escolhido->tipo == DestinoTexto::Tipo::Arquivo) {
            lembrado->arquivo = escolhido->caminho;
            lembrado->codificacao = escolhido->codificacao;
        }
        return escolhido;
    };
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
