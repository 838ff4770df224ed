#pragma once

#include "gui/controls/TCurrencyEdit.h"
#include "model/declaration/RendEspecificacao.h"

#include <QDialog>
#include <QLineEdit>

#include <memory>

namespace zirk {

// The editor of one itemised line: its text and its value, with no check of its own.
class TFmEditarEspecificacaoRendimentos : public QDialog
{
    Q_OBJECT

public:
    explicit TFmEditarEspecificacaoRendimentos(QWidget *pai = nullptr);

    // A new line with that key, or nothing when the editor is cancelled.
    static std::unique_ptr<RendEspecificacao> NovaEspecificacao(int chave, QWidget *pai = nullptr);
    // Shows the line and, on "&Ok", writes the edits back; whether it did.
    static bool EditarEspecificacao(RendEspecificacao &item, QWidget *pai = nullptr);

    QLineEdit *eNome;
    TCurrencyEdit *ceValorPago;

private:
    void Mostrar(const RendEspecificacao &item);
    void Escrever(RendEspecificacao &item) const;

    int m_chave = 0;
};

} // namespace zirk
