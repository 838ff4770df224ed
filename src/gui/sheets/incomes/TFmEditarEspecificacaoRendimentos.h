#pragma once

#include "base/messages/TMsgErro.h"
#include "gui/controls/TCurrencyEdit.h"
#include "model/declaration/RendEspecificacao.h"

#include <QDialog>
#include <QLineEdit>

#include <memory>

namespace zirk {

// The editor of one itemised line: its text and its value, with no check of its own but the value's own (a
// text that is no number, "1.5", is refused with its box through `mensagens`, the sheet's, and typed again).
class TFmEditarEspecificacaoRendimentos : public QDialog
{
    Q_OBJECT

public:
    explicit TFmEditarEspecificacaoRendimentos(TMsgErro mensagens, QWidget *pai = nullptr);

    // A new line with that key, or nothing when the editor is cancelled.
    static std::unique_ptr<RendEspecificacao> NovaEspecificacao(int chave, const TMsgErro &mensagens,
                                                                QWidget *pai = nullptr);
    // Shows the line and, on "&Ok", writes the edits back; whether it did.
    static bool EditarEspecificacao(RendEspecificacao &item, const TMsgErro &mensagens,
                                    QWidget *pai = nullptr);

    QLineEdit *eNome;
    TCurrencyEdit *ceValorPago;

private:
    void Mostrar(const RendEspecificacao &item);
    // "&Ok": the value is taken before the dialog closes; one refused is told and typed again.
    void Confirmar();
    void Escrever(RendEspecificacao &item) const;

    int m_chave = 0;
    TMsgErro m_mensagens;
};

} // namespace zirk
