#include "gui/sheets/identification/TFmEditarNomeDependenteAlimentando.h"

#include "base/messages/TMsgErro.h"
#include "gui/common/BotoesDialogo.h"
#include "gui/controls/FocoDevolvido.h"
#include "model/common/Excecoes.h"
#include "model/common/Validador.h"

#include <QLabel>
#include <QVBoxLayout>

namespace zirk {

TFmEditarNomeDependenteAlimentando::TFmEditarNomeDependenteAlimentando(int chave, const std::string &nome,
                                                                       TMsgErro mensagens, QWidget *pai)
    : QDialog(pai)
    , m_mensagens(std::move(mensagens))
{
    setObjectName("TFmEditarNomeDependenteAlimentando");
    setWindowTitle("Nome");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    eNome->setText(QString::fromStdString(nome));
    eCodigoDependenteAlimentando->setObjectName("eCodigoDependenteAlimentando");
    eCodigoDependenteAlimentando->setText(QString::number(chave));
    eCodigoDependenteAlimentando->setVisible(false);
    eCodigoDependenteAlimentando->setEnabled(false);
    auto *botoes = new BotoesDialogo(this, "&Ok", "&Cancelar", [this] { accept(); });
    bOk = botoes->Confirmar();
    bCancelar = botoes->Cancelar();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Nome"));
    layout->addWidget(eNome);
    layout->addWidget(eCodigoDependenteAlimentando);
    layout->addWidget(botoes);
    setMinimumWidth(420);
    connect(eNome, &QLineEdit::editingFinished, this, [this] { ConferirNome(); });
}

void TFmEditarNomeDependenteAlimentando::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    DevolverFocoAoCampo(*eNome);
}

void TFmEditarNomeDependenteAlimentando::done(int resultado)
{
    m_fechando = true;
    QDialog::done(resultado);
}

// Going to Cancel, or the dialog closing, is no leaving that needs a valid name.
void TFmEditarNomeDependenteAlimentando::ConferirNome()
{
    if (bCancelar->hasFocus() || m_fechando)
        return;
    try {
        Validador::ValidarNome(Nome());
    } catch (const ENomeInvalido &) {
        m_mensagens.MostrarErro(NomeInvalido);
    }
}

} // namespace zirk
