/*
 * Runs one modal list of people in two modes and returns a key to the caller. A static function
 * fills the grid from the declaration's records, runs the dialog and reads the key from the hidden
 * first column of the selected row. The mode is carried by m_alimentandos: null for dependants,
 * who can only be picked, and set for alimentandos, who can also be added, renamed and deleted.
 * Those edits go to the facade's list and are saved at once, and the grid is then patched row by
 * row instead of being reloaded. Habilitar brings the buttons back in line with the selection
 * after each change.
 */
#include "gui/sheets/identification/TfmDependentesAlimentandos.h"

#include "base/messages/TMsgErro.h"
#include "gui/common/GuardaExcecoes.h"
#include "gui/sheets/identification/TFmEditarNomeDependenteAlimentando.h"
#include "model/declaration/CadastroAlimentandos.h"
#include "model/declaration/CadastroDependentes.h"
#include "model/declaration/FamiliaAlimentandos.h"
#include "model/declaration/FamiliaDependentes.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace zirk {

namespace {

constexpr const char *TituloDependente
    = "    Selecione o dependente com o qual teve esta despesa com instrução e clique no botão OK.\n"
      "    A relação abaixo foi extraída da ficha Dependentes. Caso não esteja completa, retorne àquela "
      "ficha para continuar o preenchimento.";
constexpr const char *TituloAlimentando
    = "    Caso o alimentando com o qual  efetuou despesas com instrução, em razão de decisão judicial ou "
      "acordo homologado judicialmente, não esteja relacionado abaixo, selecione o botão Adicionar e "
      "digite seu nome. \n    Selecione o alimentando e clique no botão OK.";

// The key getter is passed as a member pointer and called through std::invoke, because the two
// kinds of person name their key differently: GetChaveBeneficiario for dependants, GetChave for
// alimentandos. The names are copied, so the result does not depend on the iterator afterwards.
template<class T, class Chave>
std::vector<std::pair<int, std::string>> Pessoas(const IIteradorItens<T> &itens, Chave chave)
{
    std::vector<std::pair<int, std::string>> pessoas;
    for (int i = 0; i < itens.Quantidade(); ++i)
        pessoas.emplace_back(std::invoke(chave, *itens.GetItem(i)), itens.GetItem(i)->GetNome());
    return pessoas;
}

} // namespace

// The facade is kept by reference and has to outlive the dialog, while the id and the messages are
// the dialog's own copies. The constructor leaves the grid empty and m_alimentandos null; the
// static functions fill them before exec.
TfmDependentesAlimentandos::TfmDependentesAlimentandos(IFachadaZirk &fachada, const IdDeclaracao &id,
                                                       TMsgErro mensagens, QWidget *pai)
    : QDialog(pai)
    , m_fachada(fachada)
    , m_id(id)
    , m_mensagens(std::move(mensagens))
{
    setObjectName("TfmDependentesAlimentandos");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    MontarTela();
}

void TfmDependentesAlimentandos::MontarTela()
{
    labelTitulo->setObjectName("labelTitulo");
    labelTitulo->setWordWrap(true);
    gridDependentes->setObjectName("gridDependentes");
    gridDependentes->horizontalHeader()->setVisible(false);
    gridDependentes->verticalHeader()->setVisible(false);
    // Column 0 holds the key as text and stays hidden; ChaveSelecionada reads it back, so a row
    // carries its own identity and its position means nothing.
    gridDependentes->setColumnHidden(0, true);
    gridDependentes->horizontalHeader()->setStretchLastSection(true);
    gridDependentes->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridDependentes->setSelectionMode(QAbstractItemView::SingleSelection);
    gridDependentes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // This label stands in for the horizontal header hidden above, which is why the list layout
    // has no spacing between it and the grid.
    auto *cabecalho = new QLabel("Nome");
    cabecalho->setStyleSheet("background: #000080; color: white; padding: 2px;");
    // Only the first element names std::pair: it fixes the type of the list, and the remaining
    // braces convert to it.
    for (auto [botao, nome] : {std::pair {btAdicionar, "btAdicionar"},
                               {btExcluir, "btExcluir"},
                               {btEditar, "btEditar"},
                               {bOk, "bOk"},
                               {bCancelar, "bCancelar"}})
        botao->setObjectName(nome);
    bOk->setDefault(true);
    btExcluir->setEnabled(false);
    btEditar->setEnabled(false);

    auto *lista = new QVBoxLayout;
    lista->setSpacing(0);
    lista->addWidget(cabecalho);
    lista->addWidget(gridDependentes);
    auto *comandos = new QVBoxLayout;
    comandos->addWidget(btAdicionar);
    comandos->addWidget(btExcluir);
    comandos->addWidget(btEditar);
    comandos->addStretch();
    auto *meio = new QHBoxLayout;
    meio->addLayout(lista, 1);
    meio->addLayout(comandos);
    auto *rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(bOk);
    rodape->addWidget(bCancelar);
    // The grid, labels and buttons are created without a parent; they become children of the
    // dialog, and are destroyed with it, through this layout and the ones nested in it.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(labelTitulo);
    layout->addLayout(meio, 1);
    layout->addLayout(rodape);
    resize(520, 360);

    connect(bOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(bCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(gridDependentes, &QTableWidget::itemSelectionChanged, this, [this] { Habilitar(); });
    // The three commands reach the facade, which may throw, and an exception must not travel
    // through Qt's signal delivery; each one therefore runs inside the guard.
    connect(btAdicionar, &QPushButton::clicked, this,
            [this] { GuardaExcecoes::Executar([this] { Adicionar(); }); });
    connect(btExcluir, &QPushButton::clicked, this,
            [this] { GuardaExcecoes::Executar([this] { Excluir(); }); });
    connect(btEditar, &QPushButton::clicked, this,
            [this] { GuardaExcecoes::Executar([this] { Editar(); }); });
}

// Returns chaveAtual unchanged unless OK is pressed with a row selected, so cancelling, or
// accepting without a selection, leaves the payment as it was.
int TfmDependentesAlimentandos::EscolherDependente(IFachadaZirk &fachada, const IdDeclaracao &id,
                                                   int chaveAtual, const TMsgErro &mensagens, QWidget *pai)
{
    TfmDependentesAlimentandos dialogo(fachada, id, mensagens, pai);
    dialogo.setWindowTitle("Despesas com instrução do dependente");
    dialogo.labelTitulo->setText(TituloDependente);
    // Adicionar dereferences m_alimentandos, which stays null in this mode, so the commands must
    // remain out of reach; Habilitar returns before it could enable them again.
    for (QPushButton *botao : {dialogo.btAdicionar, dialogo.btExcluir, dialogo.btEditar}) {
        botao->setVisible(false);
        botao->setEnabled(false);
    }
    auto dependentes = fachada.Lista<CadastroDependentes>(id).Recuperar(1);
    dialogo.Listar(Pessoas(*dependentes, &Dependente::GetChaveBeneficiario), chaveAtual);
    dialogo.bOk->setEnabled(dependentes->Quantidade() > 0);
    if (dialogo.exec() != QDialog::Accepted || dialogo.ChaveSelecionada() == 0)
        return chaveAtual;
    return dialogo.ChaveSelecionada();
}

// The list is saved however the dialog ends: what was added, renamed or deleted stays.
int TfmDependentesAlimentandos::EscolherAlimentando(IFachadaZirk &fachada, const IdDeclaracao &id,
                                                    int chaveAtual, const TMsgErro &mensagens, QWidget *pai)
{
    TfmDependentesAlimentandos dialogo(fachada, id, mensagens, pai);
    dialogo.setWindowTitle("Despesas com instrução do alimentando");
    dialogo.labelTitulo->setText(TituloAlimentando);
    // Must be set before Listar, which ends in Habilitar: with the pointer still null the buttons
    // would follow the rules of the dependants' list.
    dialogo.m_alimentandos = fachada.Lista<CadastroAlimentandos>(id).Recuperar();
    dialogo.Listar(Pessoas(*dialogo.m_alimentandos, &Alimentando::GetChave), chaveAtual);
    const bool aceito = dialogo.exec() == QDialog::Accepted;
    fachada.Lista<CadastroAlimentandos>(id).Salvar();
    // For example, with chaveAtual 5, picking 8 and pressing OK gives 8, and cancelling gives 5;
    // if person 5 was deleted before cancelling, the lookup below fails and the result is 0.
    const int chave = aceito && dialogo.ChaveSelecionada() != 0 ? dialogo.ChaveSelecionada() : chaveAtual;
    // The payment's own alimentando may have been deleted meanwhile: no key of nobody is given back.
    return chave != 0 && fachada.Lista<CadastroAlimentandos>(id).BuscarPorChave(chave) ? chave : 0;
}

// The row of the current key is selected; without it, the first one.
void TfmDependentesAlimentandos::Listar(const std::vector<std::pair<int, std::string>> &pessoas,
                                        int chaveAtual)
{
    gridDependentes->setRowCount(0);
    // With keys 4, 7 and 9, a current key of 7 selects row 1, while 0 or a key not in the list
    // leaves this at 0, the first row.
    int selecionada = 0;
    for (const auto &[chave, nome] : pessoas) {
        const int linha = gridDependentes->rowCount();
        gridDependentes->insertRow(linha);
        MostrarLinha(linha, chave, nome);
        if (chave == chaveAtual)
            selecionada = linha;
    }
    if (gridDependentes->rowCount() > 0)
        gridDependentes->selectRow(selecionada);
    // Called explicitly because an empty list selects nothing, and the selection signal alone
    // could not be relied on to set the buttons.
    Habilitar();
}

// The row must already exist. setItem takes ownership of the new cells and deletes those they
// replace, so the same call fills a new row and refreshes a renamed one.
void TfmDependentesAlimentandos::MostrarLinha(int linha, int chave, const std::string &nome)
{
    gridDependentes->setItem(linha, 0, new QTableWidgetItem(QString::number(chave)));
    gridDependentes->setItem(linha, 1, new QTableWidgetItem(QString::fromStdString(nome)));
}

int TfmDependentesAlimentandos::ChaveSelecionada() const
{
    const int linha = gridDependentes->currentRow();
    const QTableWidgetItem *celula = linha >= 0 ? gridDependentes->item(linha, 0) : nullptr;
    // The grid can keep a current row that is no longer selected, for instance after
    // clearSelection, so the selection is checked too. Zero therefore means "nobody" to the
    // callers.
    return celula && gridDependentes->selectionModel()->isRowSelected(linha) ? celula->text().toInt() : 0;
}

// OK, Edit and Delete need a person selected; the dependants' list has only OK.
void TfmDependentesAlimentandos::Habilitar()
{
    const bool selecionada = ChaveSelecionada() != 0;
    // A null iterator marks the dependants' mode, where OK depends on the list having rows and not
    // on the selection.
    if (!m_alimentandos) {
        bOk->setEnabled(gridDependentes->rowCount() > 0);
        return;
    }
    bOk->setEnabled(selecionada);
    btEditar->setEnabled(selecionada);
    btExcluir->setEnabled(selecionada);
}

// A new alimentando takes the next running key, which advances even when the name dialog is cancelled
// and nothing is added. The dialog gives back only a name the rules of person names take.
void TfmDependentesAlimentandos::Adicionar()
{
    const int chave = m_alimentandos->IncrementarUltimoNroOrdem();
    TFmEditarNomeDependenteAlimentando nome(chave, "", m_mensagens, this);
    if (nome.exec() != QDialog::Accepted)
        return;
    auto alimentando = std::make_unique<Alimentando>();
    alimentando->SetChave(chave);
    alimentando->SetNome(nome.Nome());
    // Rows count from 0, so the count before the insertion is the index of the appended row: with
    // three people listed, the new one goes to row 3.
    const int linha = gridDependentes->rowCount();
    gridDependentes->insertRow(linha);
    MostrarLinha(linha, chave, nome.Nome());
    // The list takes ownership here and the local pointer is empty afterwards, so the key and name
    // shown in the grid come from the local values.
    m_fachada.Lista<CadastroAlimentandos>(m_id).Incluir(std::move(alimentando));
    m_fachada.Lista<CadastroAlimentandos>(m_id).Salvar();
    gridDependentes->selectRow(linha);
    Habilitar();
}

// Asked first; the facade also unlinks the payments made for the person.
void TfmDependentesAlimentandos::Excluir()
{
    Alimentando *alimentando = m_fachada.Lista<CadastroAlimentandos>(m_id).BuscarPorChave(ChaveSelecionada());
    // The lookup is tested first, so the question is not asked when no person matches the selected
    // row.
    if (!alimentando || m_mensagens.Confirmar(PerguntaExcluir) != ResultadoModal::Sim)
        return;
    // Read before the removal, because removeRow can move the current cell to another row.
    const int linha = gridDependentes->currentRow();
    m_fachada.Lista<CadastroAlimentandos>(m_id).Excluir(alimentando);
    m_fachada.Lista<CadastroAlimentandos>(m_id).Salvar();
    gridDependentes->removeRow(linha);
    if (gridDependentes->rowCount() > 0)
        gridDependentes->selectRow(std::min(linha, gridDependentes->rowCount() - 1));
    else
        gridDependentes->clearSelection();
    Habilitar();
}

// The dialog gives back only a name the rules of person names take; cancelled, the name stays.
void TfmDependentesAlimentandos::Editar()
{
    Alimentando *alimentando = m_fachada.Lista<CadastroAlimentandos>(m_id).BuscarPorChave(ChaveSelecionada());
    if (!alimentando)
        return;
    TFmEditarNomeDependenteAlimentando nome(alimentando->GetChave(), alimentando->GetNome(), m_mensagens,
                                            this);
    if (nome.exec() != QDialog::Accepted)
        return;
    alimentando->SetNome(nome.Nome());
    m_fachada.Lista<CadastroAlimentandos>(m_id).Atualizar(alimentando);
    m_fachada.Lista<CadastroAlimentandos>(m_id).Salvar();
    // The name is read back from the record and not from the dialog, so the grid shows what the
    // record now holds. The key is unchanged, so payments that refer to it still match.
    MostrarLinha(gridDependentes->currentRow(), alimentando->GetChave(), alimentando->GetNome());
}

} // namespace zirk
