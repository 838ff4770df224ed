#include "gui/sheets/incomes/TFmEditarEspecificacaoRendimentos.h"

#include "gui/common/BotoesDialogo.h"
#include "gui/controls/FocoDevolvido.h"
#include "gui/controls/NovosControles.h"

#include <QFormLayout>
#include <QVBoxLayout>

namespace zirk {

TFmEditarEspecificacaoRendimentos::TFmEditarEspecificacaoRendimentos(QWidget *pai)
    : QDialog(pai, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , eNome(NovosControles::Linha("eNome", NovosControles::SemLimite))
    , ceValorPago(NovosControles::Moeda("ceValorPago"))
{
    setWindowTitle("Rendimentos");
    auto *campos = new QFormLayout;
    campos->addRow("Especificação", eNome);
    campos->addRow("Valor", ceValorPago);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addWidget(new BotoesDialogo(this, "&Ok", "&Cancelar", [this] { accept(); }));
    eNome->setMinimumWidth(320);
    DevolverFocoAoCampo(*eNome);
}

std::unique_ptr<RendEspecificacao> TFmEditarEspecificacaoRendimentos::NovaEspecificacao(int chave,
                                                                                        QWidget *pai)
{
    TFmEditarEspecificacaoRendimentos editor(pai);
    editor.m_chave = chave;
    if (editor.exec() != QDialog::Accepted)
        return nullptr;
    auto item = std::make_unique<RendEspecificacao>();
    editor.Escrever(*item);
    return item;
}

bool TFmEditarEspecificacaoRendimentos::EditarEspecificacao(RendEspecificacao &item, QWidget *pai)
{
    TFmEditarEspecificacaoRendimentos editor(pai);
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

void TFmEditarEspecificacaoRendimentos::Escrever(RendEspecificacao &item) const
{
    ceValorPago->TomarTexto();
    item.SetChave(m_chave);
    item.SetNome(eNome->text().toStdString());
    item.SetValor(ceValorPago->Value());
}

} // namespace zirk
