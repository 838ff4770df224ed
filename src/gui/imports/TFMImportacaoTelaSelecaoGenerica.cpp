/*
 * Lists the files of a folder whose names the import looks for and imports the selected ones
 * through the configuration's callback. The constructor, the typed folder and the folder chooser
 * all lead to MudarPasta, which rebuilds the list and sets `m_pasta`, from which
 * ImportarSelecionados builds the full paths. The list's contents and selection decide what is
 * visible and whether "&Importar" is enabled. A refused file travels as an Exception up to
 * bbImportarClick, which shows it and keeps the screen open, while a successful run closes it.
 */
#include "gui/imports/TFMImportacaoTelaSelecaoGenerica.h"

#include "base/messages/TMsgErro.h"
#include "gui/common/AjudaZirk.h"
#include "gui/common/CursorEspera.h"
#include "gui/common/EscolhaPasta.h"
#include "gui/common/GuardaExcecoes.h"
#include "gui/controls/FocoDevolvido.h"
#include "model/common/Excecoes.h"

#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStackedLayout>
#include <QStorageInfo>
#include <QVBoxLayout>

namespace zirk {

namespace {

QPushButton *Botao(const char *legenda, const char *nome, QWidget *pai)
{
    auto *botao = new QPushButton(QString::fromUtf8(legenda), pai);
    botao->setObjectName(nome);
    return botao;
}

// "A", "A e B", "A, B e C".
std::string Enumeracao(const std::vector<std::string> &nomes)
{
    std::string texto;
    // The test for the first name comes before the one for the last: with a single name, i = 0 is
    // both, and it must get no " e ". With three names the separators are "", ", " and " e ".
    for (size_t i = 0; i < nomes.size(); ++i)
        texto += (i == 0 ? "" : i + 1 == nomes.size() ? " e " : ", ") + nomes[i];
    return texto;
}

// Of several files selected, the person is told which one was refused and why, and what became of the
// others: those imported before it stay imported, those after it were not tried.
std::string MensagemDaRecusa(const std::string &recusado, const std::string &motivo,
                             const std::vector<std::string> &importados)
{
    std::string texto = "O arquivo " + recusado + " não foi importado:\n" + motivo + "\n\n";
    if (importados.empty())
        return texto + "Nenhum dos arquivos selecionados foi importado.";
    if (importados.size() == 1)
        return texto + "O arquivo " + importados.front() + " foi importado.";
    return texto + "Os arquivos " + Enumeracao(importados) + " foram importados.";
}

QLabel *RotuloNegrito(const std::string &texto, const char *nome, QWidget *pai)
{
    auto *rotulo = new QLabel(QString::fromStdString(texto), pai);
    rotulo->setObjectName(nome);
    rotulo->setWordWrap(true);
    QFont fonte = rotulo->font();
    fonte.setBold(true);
    rotulo->setFont(fonte);
    return rotulo;
}

// The root folder of the drive the program runs from.
std::string RaizDoPrograma()
{
    return QStorageInfo(QCoreApplication::applicationDirPath()).rootPath().toStdString();
}

} // namespace

// `configuracao` is moved from first, so the labels read `m_configuracao`. This relies on the
// declaration order in the class, where `m_configuracao` precedes the labels and `m_panelHide`
// precedes `m_lbPanel`, its child.
TFMImportacaoTelaSelecaoGenerica::TFMImportacaoTelaSelecaoGenerica(Configuracao configuracao,
                                                                   EscolhaPasta escolhaPasta,
                                                                   TMsgErro mensagens, QWidget *pai)
    : QDialog(pai)
    , m_configuracao(std::move(configuracao))
    , m_escolhaPasta(std::move(escolhaPasta))
    , m_mensagens(std::move(mensagens))
    , m_lbCabecalho(RotuloNegrito(m_configuracao.cabecalho, "lbCabecalho", this))
    , m_edPasta(new QLineEdit(this))
    , m_bbPasta(Botao("&Pasta...", "bbPasta", this))
    , m_fileListBox(new QListWidget(this))
    , m_panelHide(new QWidget(this))
    , m_lbPanel(RotuloNegrito(m_configuracao.painel, "lbPanel", m_panelHide))
    , m_bbImportar(Botao("&Importar", "bbImportar", this))
    , m_bbRetorna(Botao("&Fechar", "bbRetorna", this))
    , m_bbAjuda(Botao("&Ajuda", "bbAjuda", this))
{
    setObjectName("TFMImportacaoTelaSelecaoGenerica");
    setWindowTitle(QString::fromStdString(m_configuracao.caption));
    m_lbCabecalho->setStyleSheet("color: navy");
    m_edPasta->setObjectName("edPasta");
    m_fileListBox->setObjectName("FileListBox");
    m_fileListBox->setSelectionMode(QAbstractItemView::MultiSelection);
    m_panelHide->setObjectName("PanelHide");
    m_panelHide->setAutoFillBackground(true);
    m_panelHide->setStyleSheet("background: white");
    AjudaZirk::LigarBotao(m_bbAjuda, m_configuracao.contextoAjuda);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_lbCabecalho);
    auto *pasta = new QHBoxLayout;
    pasta->addWidget(m_edPasta, 1);
    pasta->addWidget(m_bbPasta);
    layout->addLayout(pasta);
    auto *painel = new QVBoxLayout(m_panelHide);
    painel->addWidget(m_lbPanel);
    painel->addStretch();
    auto *lista = new QStackedLayout;
    // StackAll keeps the layout from choosing which widget is shown: explanation and list share
    // one area, and FileListBoxChange decides their visibility.
    lista->setStackingMode(QStackedLayout::StackAll);
    lista->addWidget(m_panelHide);
    lista->addWidget(m_fileListBox);
    layout->addLayout(lista, 1);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    for (QPushButton *botao : {m_bbImportar, m_bbRetorna, m_bbAjuda})
        botoes->addWidget(botao);
    layout->addLayout(botoes);
    resize(560, 380);
    // As the import's screens are laid out: the folder, its files, then the buttons. "Pasta...", which
    // stands for the choice of a drive, comes before the folder's box; the keyboard starts in the box.
    QWidget::setTabOrder(m_bbPasta, m_edPasta);
    QWidget::setTabOrder(m_edPasta, m_fileListBox);
    DevolverFocoAoCampo(*m_edPasta);

    m_edPasta->installEventFilter(this);
    // editingFinished also comes when the box loses the keyboard, so a folder typed and left with
    // Tab is listed too. Enter is taken earlier by eventFilter.
    connect(m_edPasta, &QLineEdit::editingFinished, this,
            [this] { GuardaExcecoes::Executar([this] { MudarPasta(m_edPasta->text().toStdString()); }); });
    connect(m_bbPasta, &QPushButton::clicked, this,
            [this] { GuardaExcecoes::Executar([this] { EscolherPasta(); }); });
    connect(m_fileListBox, &QListWidget::itemSelectionChanged, this, [this] { FileListBoxClick(); });
    connect(m_bbImportar, &QPushButton::clicked, this,
            [this] { GuardaExcecoes::Executar([this] { bbImportarClick(); }); });
    connect(m_bbRetorna, &QPushButton::clicked, this, [this] { done(ResultadoFechar); });

    // Runs last, as it fills the list and relies on the selection signal connected above to enable
    // "&Importar".
    MudarPasta(RaizDoPrograma());
}

int TFMImportacaoTelaSelecaoGenerica::SelecionarArquivo(Configuracao configuracao,
                                                        const EscolhaPasta &escolhaPasta,
                                                        const TMsgErro &mensagens, QWidget *pai)
{
    TFMImportacaoTelaSelecaoGenerica tela(std::move(configuracao), escolhaPasta, mensagens, pai);
    return tela.exec();
}

// Compares whole names, not wildcard patterns: a mask "a.ge" accepts "A.GE" but not "xa.ge".
bool TFMImportacaoTelaSelecaoGenerica::Procurado(const QString &nome) const
{
    for (const std::string &mascara : m_configuracao.mascaras)
        if (nome.compare(QString::fromStdString(mascara), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Stores the folder before looking at it. One that does not exist yields no entries, so the screen
// shows the explanation instead of failing.
void TFMImportacaoTelaSelecaoGenerica::MudarPasta(const std::string &pasta)
{
    m_pasta = pasta;
    m_edPasta->setText(QString::fromStdString(pasta));
    m_fileListBox->clear();
    const QDir dir(QString::fromStdString(pasta));
    for (const QString &nome : dir.entryList(QDir::Files, QDir::Name))
        if (Procurado(nome))
            m_fileListBox->addItem(nome);
    // Must precede the selection below: with nothing selected yet it disables "&Importar", and
    // selecting row 0 then fires itemSelectionChanged, which enables it. With NoUpdate the row
    // becomes current without being selected, so the button stays disabled until the person
    // selects a file.
    FileListBoxChange();
    // The first file stands ready to be imported where the import starts enabled.
    if (m_fileListBox->count() > 0)
        m_fileListBox->setCurrentRow(0,
                                     m_configuracao.importarComArquivos ? QItemSelectionModel::Select
                                                                        : QItemSelectionModel::NoUpdate);
}

// Enter in the folder box lists the folder typed; it never reaches the screen's default button (the
// folder chooser would open instead).
bool TFMImportacaoTelaSelecaoGenerica::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_edPasta && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            GuardaExcecoes::Executar([this] { MudarPasta(m_edPasta->text().toStdString()); });
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void TFMImportacaoTelaSelecaoGenerica::EscolherPasta()
{
    if (auto escolhida
        = m_escolhaPasta.Escolher(this, m_configuracao.caption, m_pasta, EscolhaPasta::Selecionar))
        MudarPasta(*escolhida);
}

void TFMImportacaoTelaSelecaoGenerica::FileListBoxChange()
{
    const bool vazia = m_fileListBox->count() == 0;
    m_panelHide->setVisible(vazia);
    m_fileListBox->setVisible(!vazia);
    m_bbImportar->setEnabled(!vazia && !m_fileListBox->selectedItems().isEmpty());
}

void TFMImportacaoTelaSelecaoGenerica::FileListBoxClick()
{
    m_bbImportar->setEnabled(!m_fileListBox->selectedItems().isEmpty());
}

void TFMImportacaoTelaSelecaoGenerica::bbImportarClick()
{
    CursorEspera espera;
    m_bbRetorna->setEnabled(false);
    int importados = 0;
    bool falhou = false;
    try {
        // The count stays 0 when this call throws, even if earlier files were imported; the error
        // message names those instead.
        importados = ImportarSelecionados();
    } catch (const Exception &e) {
        falhou = true;
        // The keyboard goes back to the folder before the box shows, and there once it closes: the Enter
        // that answers the box, typed again, lists the folder, never runs the import again.
        DevolverFocoAoCampo(*m_edPasta);
        m_mensagens.MostrarErro("%s", {std::string(e.what())});
    }
    m_bbImportar->setEnabled(true);
    m_bbRetorna->setEnabled(true);
    if (falhou)
        DevolverFocoAoCampo(*m_edPasta);
    // At least one file imported closes the screen with Accepted, a failure keeps it open after
    // the error, and a count of 0 (every file declined) keeps it open without a message. Two files
    // selected with one declined give 1, which counts as success.
    if (importados > 0 && !falhou) {
        m_mensagens.MostrarInformacao(m_configuracao.sucesso);
        done(QDialog::Accepted);
    }
}

int TFMImportacaoTelaSelecaoGenerica::ImportarSelecionados()
{
    std::string pasta = m_pasta;
    // Trailing separators go so that one "/" can be added below: "C:/" becomes "C:" and gives
    // "C:/nome". The size test keeps the root "/" itself, which the join turns into "" and so
    // gives "/nome" rather than "//nome".
    while (pasta.size() > 1 && (pasta.back() == '/' || pasta.back() == '\\'))
        pasta.pop_back();
    std::vector<std::string> selecionados;
    // Walks the rows instead of selectedItems(), which promises no list order, and copies the
    // names out before the first import.
    for (int i = 0; i < m_fileListBox->count(); ++i)
        if (m_fileListBox->item(i)->isSelected())
            selecionados.push_back(m_fileListBox->item(i)->text().toStdString());
    std::vector<std::string> importados;
    for (const std::string &nome : selecionados) {
        try {
            // A false result means left aside: the file is neither counted nor named in a later
            // refusal message.
            if (m_configuracao.importar((pasta == "/" ? "" : pasta) + "/" + nome))
                importados.push_back(nome);
        } catch (const Exception &e) {
            // The only file selected is the one the message speaks of.
            if (selecionados.size() == 1)
                throw;
            // The new Exception carries the whole text, so bbImportarClick can show it as it
            // stands. With A, B and C selected and B refused, it gives B and the reason, says A
            // was imported, and C is not tried.
            throw Exception(MensagemDaRecusa(nome, e.what(), importados));
        }
    }
    return static_cast<int>(importados.size());
}

} // namespace zirk
