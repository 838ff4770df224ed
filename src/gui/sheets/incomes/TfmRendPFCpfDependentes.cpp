/*
 * Edits a list of CPFs in a dialog, working on its own rows so that the caller's vector stays
 * untouched and a cancelled dialog changes nothing. The list widget is the only store: CPFs are
 * shown and compared with their mask, and Cpfs takes it off again. The add button and OK both go
 * through Adicionar, so both apply the same check.
 */
#include "gui/sheets/incomes/TfmRendPFCpfDependentes.h"

#include "base/messages/TMsgErro.h"
#include "gui/common/AjudaZirk.h"
#include "gui/common/BotoesDialogo.h"
#include "gui/controls/FocoDevolvido.h"
#include "gui/controls/TMaskEdit.h"
#include "model/common/Excecoes.h"
#include "model/common/Formatador.h"
#include "model/common/TClasseStr.h"
#include "model/common/Validador.h"

#include <QLabel>
#include <QVBoxLayout>

namespace zirk {

// The window's help topic, and the one of its CPF field and its help button.
constexpr int ContextoAjuda = 4009;
constexpr int ContextoAjudaCpf = 4000;

TfmRendPFCpfDependentes::TfmRendPFCpfDependentes(const std::vector<std::string> &cpfs, TMsgErro mensagens,
                                                 QWidget *pai)
    : QDialog(pai)
    , MEcpf(new TMaskEdit("999.999.999-99;_"))
    , gridDependentes(new QListWidget)
    , btAdicionar(new QPushButton("A&dicionar"))
    , btExcluir(new QPushButton("E&xcluir"))
    , m_mensagens(std::move(mensagens))
{
    setWindowTitle("CPF dos dependentes");
    MEcpf->setObjectName("MEcpf");
    gridDependentes->setObjectName("gridDependentes");
    for (const std::string &cpf : cpfs)
        gridDependentes->addItem(QString::fromStdString(Formatador::FormatarCPF(cpf)));
    // No row is current at first; the handler below enables the button while one is, since Qt
    // reports -1 for none.
    btExcluir->setEnabled(false);
    connect(btAdicionar, &QPushButton::clicked, this, [this] { Adicionar(); });
    connect(btExcluir, &QPushButton::clicked, this, [this] { Excluir(); });
    connect(gridDependentes, &QListWidget::currentRowChanged, this,
            [this](int linha) { btExcluir->setEnabled(linha >= 0); });

    auto *texto = new QLabel("Informe o CPF dos dependentes que tiveram rendimentos tributáveis recebidos de "
                             "Pessoas Físicas ou do Exterior. ");
    texto->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(texto);
    layout->addWidget(MEcpf);
    layout->addWidget(btAdicionar);
    layout->addWidget(new QLabel("CPF do dependente"));
    layout->addWidget(gridDependentes);
    layout->addWidget(btExcluir);
    auto *botoes = new BotoesDialogo(this, "&Ok", "&Cancelar", [this] { Confirmar(); });
    botoes->AcrescentarAjuda(ContextoAjudaCpf);
    layout->addWidget(botoes);
    // The window's own topic differs from its button's and its field's.
    AjudaZirk::DefinirContexto(this, ContextoAjuda);
    AjudaZirk::DefinirContexto(MEcpf, ContextoAjudaCpf);
    DevolverFocoAoCampo(*MEcpf);
}

std::vector<std::string> TfmRendPFCpfDependentes::Cpfs() const
{
    std::vector<std::string> cpfs;
    // The mask comes off each row: 111.222.333-44 is returned as 11122233344.
    for (int linha = 0; linha < gridDependentes->count(); ++linha)
        cpfs.push_back(TClasseStr::RetirarMascara(gridDependentes->item(linha)->text().toStdString()));
    return cpfs;
}

bool TfmRendPFCpfDependentes::Adicionar()
{
    const std::string cpf = TClasseStr::RetirarMascara(MEcpf->text().toStdString());
    // An empty field is no error: it skips to the end and returns true, which lets OK close the
    // dialog with nothing typed.
    if (!cpf.empty()) {
        try {
            Validador::ValidarCPF(cpf);
        } catch (const ECpfInvalido &) {
            m_mensagens.MostrarErro(CpfInvalido);
            // The refused text stays in the field to be corrected.
            DevolverFocoAoCampo(*MEcpf);
            return false;
        }
        const QString mascarado = QString::fromStdString(Formatador::FormatarCPF(cpf));
        // Rows hold the masked form, so the search must use it too. A CPF already listed is not
        // added again, yet the field is cleared and the result is still true.
        if (gridDependentes->findItems(mascarado, Qt::MatchExactly).isEmpty())
            gridDependentes->addItem(mascarado);
        MEcpf->clear();
    }
    gridDependentes->setCurrentRow(-1);
    DevolverFocoAoCampo(*MEcpf);
    return true;
}

void TfmRendPFCpfDependentes::Excluir()
{
    // takeItem hands the item over to the caller, so it is deleted here; with no current row it
    // gives null, and deleting that does nothing.
    delete gridDependentes->takeItem(gridDependentes->currentRow());
    // Qt makes a neighbouring row current after a removal. Clearing it disables the button, so a
    // second click cannot remove that neighbour.
    gridDependentes->setCurrentRow(-1);
    DevolverFocoAoCampo(*MEcpf);
}

void TfmRendPFCpfDependentes::Confirmar()
{
    if (Adicionar())
        accept();
}

} // namespace zirk
