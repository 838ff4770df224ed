/*
 * Runs a small modal dialog for the text and value of one RendEspecificacao. A static function
 * creates the editor, shows the item if there is one, and writes the controls back only when the
 * dialog was accepted. Confirmar stands between "&Ok" and the close, so Escrever reads a value
 * already taken from the typed text.
 */
#include "gui/sheets/incomes/TFmEditarEspecificacaoRendimentos.h"

#include "gui/common/BotoesDialogo.h"
#include "gui/controls/FocoDevolvido.h"
#include "gui/controls/NovosControles.h"
#include "model/common/Excecoes.h"

#include <QFormLayout>
#include <QVBoxLayout>

#include <string>
#include <utility>

namespace zirk {

// The money field gets its copy of `mensagens` before m_mensagens moves from it. Members
// initialise in the order the class declares them, so ceValorPago has to stay declared above
// m_mensagens.
TFmEditarEspecificacaoRendimentos::TFmEditarEspecificacaoRendimentos(TMsgErro mensagens, QWidget *pai)
    : QDialog(pai, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , eNome(NovosControles::Linha("eNome", NovosControles::SemLimite))
    , ceValorPago(NovosControles::Moeda("ceValorPago", mensagens))
    , m_mensagens(std::move(mensagens))
{
    setWindowTitle("Rendimentos");
    auto *campos = new QFormLayout;
    campos->addRow("Especificação", eNome);
    campos->addRow("Valor", ceValorPago);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addWidget(new BotoesDialogo(this, "&Ok", "&Cancelar", [this] { Confirmar(); }));
    eNome->setMinimumWidth(320);
    DevolverFocoAoCampo(*eNome);
}

// The key is not checked here; it goes unchanged into the item through Escrever.
std::unique_ptr<RendEspecificacao>
TFmEditarEspecificacaoRendimentos::NovaEspecificacao(int chave, const TMsgErro &mensagens, QWidget *pai)
{
    TFmEditarEspecificacaoRendimentos editor(mensagens, pai);
    editor.m_chave = chave;
    if (editor.exec() != QDialog::Accepted)
        return nullptr;
    auto item = std::make_unique<RendEspecificacao>();
    editor.Escrever(*item);
    return item;
}

bool TFmEditarEspecificacaoRendimentos::EditarEspecificacao(RendEspecificacao &item,
                                                            const TMsgErro &mensagens, QWidget *pai)
{
    TFmEditarEspecificacaoRendimentos editor(mensagens, pai);
    editor.Mostrar(item);
    if (editor.exec() != QDialog::Accepted)
        return false;
    editor.Escrever(item);
    return true;
}

void TFmEditarEspecificacaoRendimentos::Mostrar(const RendEspecificacao &item)
{
    m_chave = item.GetChave();
    eNome->setText(QString::fromStdString(item.GetNome()));
    ceValorPago->SetValue(item.GetValor());
}

// An empty text or a zero value is accepted here; TfmAuxiliarRendimentosTribExclusiva::Adicionar
// drops such a line when it is new.
void TFmEditarEspecificacaoRendimentos::Confirmar()
{
    try {
        ceValorPago->TomarTexto();
    } catch (const EErroZirk &erro) {
        DevolverFocoAoCampo(*ceValorPago);
        m_mensagens.MostrarErro("%s", {std::string(erro.what())});
        // Leaving without accept() keeps the dialog open, with the typed text still there to
        // correct.
        return;
    }
    accept();
}

void TFmEditarEspecificacaoRendimentos::Escrever(RendEspecificacao &item) const
{
    item.SetChave(m_chave);
    item.SetNome(eNome->text().toStdString());
    item.SetValor(ceValorPago->Value());
}

} // namespace zirk
