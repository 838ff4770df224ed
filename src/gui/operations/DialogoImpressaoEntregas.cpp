#include "gui/operations/DialogoImpressaoEntregas.h"

#include "gui/CursorEspera.h"
#include "gui/EscolhaPasta.h"
#include "gui/GuardaExcecoes.h"
#include "model/common/Excecoes.h"
#include "model/common/Formatador.h"
#include "model/common/TMsgErro.h"
#include "operations/delivery/GeradorTXT.h"
#include "printing/kit/VisualizacaoImpressaoQt.h"
#include "printing/text/ImpressaoReciboTXT.h"
#include "textformat/DocumentoTXT.h"
#include "textformat/RepositorioDeclaracaoCentralTXT.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QSignalBlocker>

#include <filesystem>

namespace zirk {

namespace {

namespace fs = std::filesystem;

constexpr int Retificadora = 1;

QLabel *Rotulo(QWidget *pai, const char *nome)
{
    auto *rotulo = new QLabel(pai);
    rotulo->setObjectName(nome);
    return rotulo;
}

} // namespace

DialogoImpressaoEntregas::DialogoImpressaoEntregas(std::shared_ptr<IFachadaZirk> fachada, const char *titulo,
                                                   const char *instrucao,
                                                   relatorio::IVisualizacaoImpressao *visualizacao,
                                                   QWidget *pai)
    : QDialog(pai)
    , m_fachada(std::move(fachada))
    , m_transmissor(m_fachada)
    , m_visualizacao(visualizacao)
    , m_titulo(titulo)
{
    if (!m_visualizacao) {
        m_visualizacaoPropria = std::make_unique<relatorio::VisualizacaoImpressaoQt>(this);
        m_visualizacao = m_visualizacaoPropria.get();
    }
    setWindowTitle(QString::fromUtf8(titulo));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_layout = new QVBoxLayout(this);
    auto *rotulo = new QLabel(QString::fromUtf8(instrucao), this);
    rotulo->setObjectName("Label1");
    rotulo->setWordWrap(true);
    m_layout->addWidget(rotulo);
    m_layout->addWidget(MontarFontes());
    auto *fundo = new QWidget(this);
    fundo->setObjectName("pnFundo");
    new QVBoxLayout(fundo);
    fundo->layout()->setContentsMargins(0, 0, 0, 0);
    m_lista = new TfrListaId(m_fachada, fundo);
    fundo->layout()->addWidget(m_lista);
    m_lista->SetMultiSelecao(true);
    m_lista->Ativar(fundo, IdDeclaracao());
    connect(m_lista->ListView(), &QTreeWidget::itemSelectionChanged, this,
            [this] { GuardaExcecoes::Executar([this] { AoSelecionar(); }); });
    m_layout->addWidget(fundo, 1);
    m_layout->addWidget(MontarDetalhes());
    m_layout->addWidget(MontarBotoes());
    resize(620, 480);
}

QWidget *DialogoImpressaoEntregas::MontarFontes()
{
    auto *grupo = new QGroupBox(this);
    auto *fontes = new QHBoxLayout(grupo);
    m_sbDriveC = new QPushButton(QString::fromUtf8(GeradorTXT::PastaGravadas), grupo);
    m_sbDriveC->setObjectName("SbDriveC");
    m_sbPastas = new QPushButton(QString::fromUtf8("Pastas"), grupo);
    m_sbPastas->setObjectName("SbPastas");
    for (QPushButton *botao : {m_sbDriveC, m_sbPastas}) {
        botao->setAutoDefault(false);
        fontes->addWidget(botao);
    }
    fontes->addStretch();
    connect(m_sbDriveC, &QPushButton::clicked, this,
            [this] { GuardaExcecoes::Executar([this] { sbDriveClick(false); }); });
    connect(m_sbPastas, &QPushButton::clicked, this,
            [this] { GuardaExcecoes::Executar([this] { sbDriveClick(true); }); });
    return grupo;
}

QWidget *DialogoImpressaoEntregas::MontarDetalhes()
{
    auto *painel = new QGroupBox(this);
    painel->setObjectName("Panel2");
    auto *detalhes = new QVBoxLayout(painel);
    m_labelCPF = Rotulo(painel, "LabelCPF");
    m_labelNome = Rotulo(painel, "LabelNome");
    m_labelRetifica = Rotulo(painel, "LabelRetifica");
    for (QLabel *rotulo : {m_labelCPF, m_labelNome, m_labelRetifica})
        detalhes->addWidget(rotulo);
    return painel;
}

QWidget *DialogoImpressaoEntregas::MontarBotoes()
{
    auto *quadro = new QWidget(this);
    auto *botoes = new QHBoxLayout(quadro);
    botoes->addStretch();
    m_btImprimir = new QPushButton("&Imprimir", quadro);
    m_btImprimir->setObjectName("btImprimir");
    m_btImprimir->setDefault(true);
    m_btSair = new QPushButton("&Sair", quadro);
    m_btSair->setObjectName("btSair");
    botoes->addWidget(m_btImprimir);
    botoes->addWidget(m_btSair);
    m_btImprimir->setEnabled(false);
    connect(m_btImprimir, &QPushButton::clicked, this,
            [this] { GuardaExcecoes::Executar([this] { btImprimirClick(); }); });
    connect(m_btSair, &QPushButton::clicked, this, &QDialog::reject);
    return quadro;
}

void DialogoImpressaoEntregas::HabilitarImpressao(bool habilitada)
{
    m_btImprimir->setEnabled(habilitada);
}

void DialogoImpressaoEntregas::LimparDetalhes()
{
    for (QLabel *rotulo : {m_labelCPF, m_labelNome, m_labelRetifica})
        rotulo->clear();
}

void DialogoImpressaoEntregas::sbDriveClick(bool pastas)
{
    m_lista->CarregarListaDeclaracoes({});
    m_indices.clear();
    LimparDetalhes();
    HabilitarImpressao(false);
    std::string pasta = GeradorTXT::PastaDasGravadas();
    if (pastas) {
        const std::optional<std::string> escolhida
            = EscolhaPasta::Escolher(this, m_titulo, m_pasta.empty() ? pasta : m_pasta);
        if (!escolhida && m_pasta.empty())
            return;
        pasta = escolhida ? *escolhida + "/" : m_pasta;
    }
    try {
        Listar(pasta);
    } catch (const std::exception &erro) {
        TMsgErro::MostrarErro("%s", {std::string(erro.what())});
    }
}

void DialogoImpressaoEntregas::Listar(const std::string &pasta)
{
    CursorEspera espera;
    m_pasta = pasta;
    m_indices.clear();
    const std::vector<IdDeclaracaoPtr> chaves = m_transmissor.ListarDeclaracoesPasta(pasta);
    std::vector<IdDeclaracaoPtr> listadas;
    for (size_t i = 0; i < chaves.size(); ++i) {
        if (!Listado(pasta, fs::path(m_transmissor.Arquivo(i)).filename().string()))
            continue;
        listadas.push_back(chaves[i]);
        m_indices.push_back(i);
    }
    m_lista->CarregarListaDeclaracoes(std::move(listadas));
    if (m_indices.empty())
        TMsgErro::MostrarAviso("%s", {std::string(MensagemListaVazia())});
}

std::string DialogoImpressaoEntregas::NomeArquivo(size_t linha) const
{
    return fs::path(m_transmissor.Arquivo(m_indices.at(linha))).filename().string();
}

void DialogoImpressaoEntregas::AoSelecionar()
{
    const auto selecionados = m_lista->ItensSelecionados();
    m_btImprimir->setEnabled(!selecionados.empty());
    if (selecionados.size() == 1)
        MostrarDeclaracao(m_lista->IndiceDoItem(selecionados.front()));
    else
        LimparDetalhes();
}

bool DialogoImpressaoEntregas::MostrarDeclaracao(size_t linha)
{
    try {
        const IdDeclaracaoPtr id = m_transmissor.ObterIdDeclaracao(m_indices.at(linha));
        m_labelCPF->setText(QString::fromStdString("CPF: " + Formatador::FormatarCPF(id->GetCPF())));
        m_labelNome->setText(QString::fromStdString("Nome: " + id->GetNome()));
        m_labelRetifica->setText(id->GetRetificadora() == Retificadora ? "Retificadora" : "Original");
        if (!VerificarRecibo(m_pasta, NomeArquivo(linha), *id))
            return false;
        HabilitarImpressao(true);
        m_btImprimir->setFocus();
        return true;
    } catch (const Exception &erro) {
        TMsgErro::MostrarErro("%s", {std::string(erro.what())});
    }
    HabilitarImpressao(false);
    return false;
}

bool DialogoImpressaoEntregas::VerificarRecibo(const std::string &pasta, const std::string &arquivo,
                                               const IdDeclaracao &id)
{
    const std::string nomeRecibo = ImpressaoReciboTXT::ArquivoRecibo(pasta, arquivo);
    if (!fs::exists(nomeRecibo))
        return false;
    RepositorioDeclaracaoCentralTXT(DocumentoTXT::TipoRecibo, nomeRecibo).VerificarRecibo(id, "");
    RepositorioDeclaracaoCentralTXT declaracao(DocumentoTXT::TipoDeclaracao,
                                               ImpressaoReciboTXT::ArquivoDeclaracao(pasta, arquivo));
    declaracao.Abrir();
    const std::string hash = declaracao.ObterHash();
    RepositorioDeclaracaoCentralTXT(DocumentoTXT::TipoRecibo, nomeRecibo)
        .RegistroRecibo()
        .VerificarRecibo(hash);
    return true;
}

// Each row is checked on its own: a damaged receipt is told and skipped, and the others are printed.
void DialogoImpressaoEntregas::btImprimirClick()
{
    if (!ConfirmarImpressao())
        return;
    bool impresso = false;
    {
        CursorEspera espera;
        const QSignalBlocker bloqueio(m_lista->ListView());
        for (QTreeWidgetItem *item : m_lista->ItensSelecionados()) {
            if (!ImprimirLinha(m_lista->IndiceDoItem(item)))
                continue;
            item->setSelected(false);
            impresso = true;
        }
    }
    m_lista->ListView()->viewport()->update();
    if (impresso)
        TMsgErro::MostrarInformacao("%s", {std::string(FimImpressao)});
}

bool DialogoImpressaoEntregas::ImprimirLinha(size_t linha)
{
    if (!MostrarDeclaracao(linha))
        return false;
    try {
        const IdDeclaracaoPtr id = m_transmissor.ObterIdDeclaracao(m_indices.at(linha));
        return Imprimir(Formatador::FormatarCPF(id->GetCPF()), m_pasta, NomeArquivo(linha));
    } catch (const std::exception &erro) {
        TMsgErro::MostrarErro("%s", {std::string(erro.what())});
    }
    return false;
}

} // namespace zirk
