/*
 * Runs a small modal-style dialog that edits one name and carries its key along in a hidden field.
 * Leaving the name and confirming the dialog both end in NomeAceito, which shares the last refused
 * text between them, so pressing OK on a name just refused keeps the dialog open without a second
 * message.
 */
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
    , m_saida([this](QWidget *) { SairDoNome(); }, [](QWidget *) {})
{
    setObjectName("TFmEditarNomeDependenteAlimentando");
    setWindowTitle("Nome");
    // With these hints the title bar has a caption but no close button.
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
    // Watched only now that bCancelar is set, since SairDoNome dereferences it.
    m_saida.Observar(eNome);
    // Any change forgets the refusal, so the same wrong name typed again is told again.
    connect(eNome, &QLineEdit::textChanged, this, [this] { m_recusado.reset(); });
}

void TFmEditarNomeDependenteAlimentando::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    DevolverFocoAoCampo(*eNome);
}

// Confirmed, the dialog closes only on a name the check takes.
void TFmEditarNomeDependenteAlimentando::done(int resultado)
{
    if (resultado == QDialog::Accepted && !NomeAceito())
        return;
    // Set before the base class hides the dialog, because the focus lost in hiding would otherwise
    // check the name. A cancel gets here unchecked.
    m_fechando = true;
    QDialog::done(resultado);
}

// Going to Cancel, or the dialog closing, is no leaving that needs a valid name.
void TFmEditarNomeDependenteAlimentando::SairDoNome()
{
    if (bCancelar->hasFocus() || m_fechando)
        return;
    NomeAceito();
}

bool TFmEditarNomeDependenteAlimentando::NomeAceito()
{
    try {
        // Only ENomeInvalido counts as a refusal; another exception leaves this method.
        Validador::ValidarNome(Nome());
        return true;
    } catch (const ENomeInvalido &) {
    }
    // The keys typed ahead of the box, and those after it, are the name's.
    m_saida.Devolver(eNome);
    // An empty m_recusado differs from every text, even an empty one, so a first refusal is told.
    if (m_recusado != eNome->text()) {
        m_recusado = eNome->text();
        m_mensagens.MostrarErro(NomeInvalido);
    }
    return false;
}

} // namespace zirk
