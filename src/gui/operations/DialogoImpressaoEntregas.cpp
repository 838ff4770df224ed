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

#include <QHBoxLayout>
#include <QSignalBlocker>

#include <filesystem>

namespace zirk {

namespace {

namespace fs = std::filesystem;

} // namespace

DialogoImpressaoEntregas::DialogoImpressaoEntregas(std::shared_ptr<IFachadaZirk> fachada, const char *titulo,
                                                   const char *instrucao,
                                                   relatorio::IVisualizacaoImpressao *visualizacao,
                                                   QWidget *pai)
    : DialogoEntregas(std::move(fachada), titulo, instrucao, pai)
    , m_visualizacao(visualizacao)
    , m_titulo(titulo)
{
    if (!m_visualizacao) {
        m_visualizacaoPropria = std::make_unique<relatorio::VisualizacaoImpressaoQt>(this);
        m_visualizacao = m_visualizacaoPropria.get();
    }
    Layout()->addWidget(MontarBotoes());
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

void DialogoImpressaoEntregas::sbDriveClick(bool pastas)
{
    Lista()->CarregarListaDeclaracoes({});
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
    const std::vector<IdDeclaracaoPtr> chaves = Transmissor().ListarDeclaracoesPasta(pasta);
    std::vector<IdDeclaracaoPtr> listadas;
    for (size_t i = 0; i < chaves.size(); ++i) {
        if (!Listado(pasta, fs::path(Transmissor().Arquivo(i)).filename().string()))
            continue;
        listadas.push_back(chaves[i]);
        m_indices.push_back(i);
    }
    Lista()->CarregarListaDeclaracoes(std::move(listadas));
    if (m_indices.empty())
        TMsgErro::MostrarAviso("%s", {std::string(MensagemListaVazia())});
}

std::string DialogoImpressaoEntregas::NomeArquivo(size_t linha) const
{
    return fs::path(Transmissor().Arquivo(m_indices.at(linha))).filename().string();
}

void DialogoImpressaoEntregas::AoSelecionar()
{
    const auto selecionados = Lista()->ItensSelecionados();
    m_btImprimir->setEnabled(!selecionados.empty());
    if (selecionados.size() == 1)
        MostrarDeclaracao(Lista()->IndiceDoItem(selecionados.front()));
    else
        LimparDetalhes();
}

bool DialogoImpressaoEntregas::MostrarDeclaracao(size_t linha)
{
    try {
        const IdDeclaracaoPtr id = Transmissor().ObterIdDeclaracao(m_indices.at(linha));
        MostrarIdentificacao(*id);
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
        const QSignalBlocker bloqueio(Lista()->ListView());
        for (QTreeWidgetItem *item : Lista()->ItensSelecionados()) {
            if (!ImprimirLinha(Lista()->IndiceDoItem(item)))
                continue;
            item->setSelected(false);
            impresso = true;
        }
    }
    Lista()->ListView()->viewport()->update();
    if (impresso)
        TMsgErro::MostrarInformacao("%s", {std::string(FimImpressao)});
}

bool DialogoImpressaoEntregas::ImprimirLinha(size_t linha)
{
    if (!MostrarDeclaracao(linha))
        return false;
    try {
        const IdDeclaracaoPtr id = Transmissor().ObterIdDeclaracao(m_indices.at(linha));
        return Imprimir(Formatador::FormatarCPF(id->GetCPF()), m_pasta, NomeArquivo(linha));
    } catch (const std::exception &erro) {
        TMsgErro::MostrarErro("%s", {std::string(erro.what())});
    }
    return false;
}

} // namespace zirk
