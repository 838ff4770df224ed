/*
 * Lists the delivery files of a chosen folder and prints the selected ones, checking each against
 * its receipt first. sbDriveClick picks the folder and Listar asks the transmitter for its files,
 * keeps those the subclass accepts and fills the list. Selecting a single row shows its
 * declaration and checks its receipt, and btImprimirClick repeats that check for each selected row
 * before calling the subclass's Imprimir. Rows lead back to files only through m_indices, which
 * holds positions in the transmitter's latest listing, so list, m_indices and transmitter must
 * change together.
 */
#include "gui/operations/DialogoImpressaoEntregas.h"

#include "base/messages/TMsgErro.h"
#include "base/settings/TIni.h"
#include "gui/common/AjudaZirk.h"
#include "gui/common/CursorEspera.h"
#include "gui/common/EscolhaPasta.h"
#include "gui/common/GuardaExcecoes.h"
#include "model/common/Excecoes.h"
#include "model/common/Formatador.h"
#include "operations/delivery/ConferenciaRecibo.h"
#include "operations/delivery/GeradorTXT.h"
#include "printing/common/ArquivoPdf.h"
#include "printing/kit/VisualizacaoImpressaoQt.h"
#include "printing/text/ImpressaoReciboTXT.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QSignalBlocker>

#include <filesystem>
#include <numeric>

namespace zirk {

namespace {

namespace fs = std::filesystem;

} // namespace

DialogoImpressaoEntregas::DialogoImpressaoEntregas(std::shared_ptr<IFachadaZirk> fachada, TIni configuracao,
                                                   TMsgErro mensagens, const char *titulo,
                                                   const char *instrucao, int contextoAjuda,
                                                   relatorio::IVisualizacaoImpressao *visualizacao,
                                                   QWidget *pai, EscolhaPasta escolhaPasta)
    : DialogoEntregas(std::move(fachada), std::move(configuracao), std::move(mensagens), titulo, instrucao,
                      pai, false)
    , m_visualizacao(visualizacao)
    , m_titulo(titulo)
    , m_escolhaPasta(std::move(escolhaPasta))
{
    // A preview passed in is only pointed to and must outlive the dialog. Without one the dialog
    // owns a Qt preview through m_visualizacaoPropria, so m_visualizacao is never null when
    // Visualizacao() dereferences it.
    if (!m_visualizacao) {
        m_visualizacaoPropria = std::make_unique<relatorio::VisualizacaoImpressaoQt>(
            this, ArquivoPdf::Gravacao(Configuracao().Disco()));
        m_visualizacao = m_visualizacaoPropria.get();
    }
    m_recibos = new ListaDeRecibos(this);
    Layout()->insertWidget(PosicaoDaLista, m_recibos, 1);
    // The list is still empty here, so no selection can reach AoSelecionar before MontarBotoes
    // creates the button it sets.
    connect(m_recibos, &ListaDeRecibos::SelecaoMudou, this,
            [this] { GuardaExcecoes::Executar([this] { AoSelecionar(); }); });
    Layout()->addWidget(MontarBotoes(contextoAjuda));
}

QWidget *DialogoImpressaoEntregas::MontarBotoes(int contextoAjuda)
{
    auto *quadro = new QWidget(this);
    auto *botoes = new QHBoxLayout(quadro);
    m_bitBtn2 = new QPushButton(QString::fromUtf8(Dificuldade), quadro);
    m_bitBtn2->setObjectName("BitBtn2");
    // A QPushButton in a QDialog is auto-default unless told otherwise, and would take Enter from
    // "&Imprimir" while it has the focus.
    m_bitBtn2->setAutoDefault(false);
    AjudaZirk::LigarBotao(m_bitBtn2, ContextoDificuldade);
    botoes->addWidget(m_bitBtn2);
    botoes->addStretch();
    m_btImprimir = new QPushButton("&Imprimir", quadro);
    m_btImprimir->setObjectName("btImprimir");
    m_btImprimir->setDefault(true);
    m_btSair = new QPushButton("&Sair", quadro);
    m_btSair->setObjectName("btSair");
    botoes->addWidget(m_btImprimir);
    botoes->addWidget(m_btSair);
    // The button may open a topic other than the dialog's own, which F1 opens.
    m_btAjuda = AjudaZirk::Botao(this, contextoAjuda);
    m_btAjuda->setObjectName("btAjuda");
    AjudaZirk::DefinirContexto(this, ContextoAjuda);
    botoes->addWidget(m_btAjuda);
    m_btImprimir->setEnabled(false);
    // Qt does not support exceptions leaving a slot, so the handler runs inside
    // GuardaExcecoes::Executar.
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
    // The old rows go before the folder is asked for, so giving up the first choice leaves an
    // empty list with printing disabled.
    LimparLista();
    std::string pasta = GeradorTXT::PastaDasGravadas(Configuracao());
    if (pastas) {
        const std::optional<std::string> escolhida = m_escolhaPasta.Escolher(
            this, m_titulo, m_pasta.empty() ? pasta : m_pasta, EscolhaPasta::Selecionar);
        if (!escolhida && m_pasta.empty())
            return;
        // The separator is added only to a fresh choice, "/media/a" becoming "/media/a/"; m_pasta
        // is reused exactly as it was last listed.
        pasta = escolhida ? *escolhida + "/" : m_pasta;
    }
    ListarGuardado(pasta);
}

void DialogoImpressaoEntregas::ListarNovamente()
{
    if (m_pasta.empty())
        return;
    LimparLista();
    ListarGuardado(m_pasta);
}

// Leaves m_pasta alone: sbDriveClick falls back on it after a cancelled choice, and
// ListarNovamente passes it on by reference after calling this.
void DialogoImpressaoEntregas::LimparLista()
{
    m_recibos->Limpar();
    m_indices.clear();
    LimparDetalhes();
    HabilitarImpressao(false);
}

// Both callers clear the list first, so a listing that throws leaves no rows of the previous
// folder behind the error box.
void DialogoImpressaoEntregas::ListarGuardado(const std::string &pasta)
{
    try {
        Listar(pasta);
    } catch (const std::exception &erro) {
        Mensagens().MostrarErro("%s", {std::string(erro.what())});
    }
}

void DialogoImpressaoEntregas::Listar(const std::string &pasta)
{
    CursorEspera espera;
    // Kept before the files are read, so that ListarNovamente can try the same folder again after
    // a failure.
    m_pasta = pasta;
    m_indices.clear();
    const std::vector<IdDeclaracaoPtr> chaves = Transmissor().ListarDeclaracoesPasta(pasta);
    std::vector<IdDeclaracaoPtr> listadas;
    for (size_t i = 0; i < chaves.size(); ++i) {
        // The key at `i` and the transmitter's Arquivo(i) describe the same file, which is why `i`
        // itself is stored for the rows that pass.
        if (!Listado(pasta, fs::path(Transmissor().Arquivo(i)).filename().string()))
            continue;
        listadas.push_back(chaves[i]);
        m_indices.push_back(i);
    }
    // Keys and positions are reordered in step. If files 0, 2 and 3 of the transmitter are listed
    // and the order is {2, 0, 1}, m_indices becomes {3, 0, 2}, and row 0 then opens file 3.
    std::vector<IdDeclaracaoPtr> linhas;
    std::vector<size_t> indices;
    for (size_t posicao : OrdemDasLinhas(listadas)) {
        linhas.push_back(listadas.at(posicao));
        indices.push_back(m_indices.at(posicao));
    }
    m_indices = std::move(indices);
    m_recibos->Carregar(linhas);
    if (m_indices.empty())
        Mensagens().MostrarAviso("%s", {std::string(MensagemListaVazia())});
    else
        m_recibos->ListBox()->setFocus();
}

// Three keys give {0, 1, 2}. An override must return each position exactly once: one left out
// drops its row, one repeated doubles it, and one past the end makes at() throw in Listar.
std::vector<size_t> DialogoImpressaoEntregas::OrdemDasLinhas(const std::vector<IdDeclaracaoPtr> &chaves) const
{
    std::vector<size_t> ordem(chaves.size());
    std::iota(ordem.begin(), ordem.end(), size_t {0});
    return ordem;
}

// Goes from the row to the transmitter's position and drops the folder, since the checks and
// Imprimir take folder and name separately.
std::string DialogoImpressaoEntregas::NomeArquivo(size_t linha) const
{
    return fs::path(Transmissor().Arquivo(m_indices.at(linha))).filename().string();
}

void DialogoImpressaoEntregas::AoSelecionar()
{
    const std::vector<size_t> selecionadas = m_recibos->LinhasSelecionadas();
    // Several rows enable the button without any check, each being checked when its turn to print
    // comes. A single row is checked at once by MostrarDeclaracao.
    m_btImprimir->setEnabled(!selecionadas.empty());
    if (selecionadas.size() == 1)
        MostrarDeclaracao(selecionadas.front());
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
        // Enter prints. A list walked by its arrows keeps the keyboard, the next arrow choosing the next
        // declaration: Enter there presses "&Imprimir", the default button, all the same.
        if (!m_recibos->ListBox()->hasFocus())
            m_btImprimir->setFocus();
        return true;
    } catch (const Exception &erro) {
        Mensagens().MostrarErro("%s", {std::string(erro.what())});
    }
    HabilitarImpressao(false);
    return false;
}

bool DialogoImpressaoEntregas::VerificarRecibo(const std::string &pasta, const std::string &arquivo,
                                               const IdDeclaracao &id) const
{
    // Receipt and declaration paths are both derived from the same folder and file name, so the
    // receipt compared is the one stored under that delivery file's name.
    const std::string nomeRecibo = ImpressaoReciboTXT::ArquivoRecibo(pasta, arquivo);
    if (!fs::exists(nomeRecibo))
        return false;
    // Reports a mismatch by throwing, so reaching the return means the receipt matched.
    ConferenciaRecibo::Conferir(ImpressaoReciboTXT::ArquivoDeclaracao(pasta, arquivo), nomeRecibo, id,
                                Configuracao());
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
        // Deselecting a printed row would otherwise emit a selection change and run AoSelecionar
        // in the middle of the run, replacing the details shown.
        const QSignalBlocker bloqueio(m_recibos->ListBox());
        // LinhasSelecionadas returns a list of its own, so Desmarcar inside the loop does not
        // disturb the rows still to come.
        for (size_t linha : m_recibos->LinhasSelecionadas()) {
            if (!ImprimirLinha(linha))
                continue;
            if (DesmarcarImpressas())
                m_recibos->Desmarcar(linha);
            impresso = true;
        }
    }
    m_recibos->ListBox()->viewport()->update();
    // Outside the inner block, so the wait cursor object and the signal blocker are gone before
    // this box opens. One printed row is enough for it to appear.
    if (impresso)
        Mensagens().MostrarInformacao("%s", {std::string(FimImpressao)});
}

// A failure while printing is told and answered with false, so btImprimirClick leaves the row
// selected and goes on to the next one.
bool DialogoImpressaoEntregas::ImprimirLinha(size_t linha)
{
    if (!MostrarDeclaracao(linha))
        return false;
    try {
        const IdDeclaracaoPtr id = Transmissor().ObterIdDeclaracao(m_indices.at(linha));
        return Imprimir(Formatador::FormatarCPF(id->GetCPF()), m_pasta, NomeArquivo(linha));
    } catch (const std::exception &erro) {
        Mensagens().MostrarErro("%s", {std::string(erro.what())});
    }
    return false;
}

} // namespace zirk
