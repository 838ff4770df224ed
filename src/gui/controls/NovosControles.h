#pragma once

#include "gui/controls/ColagemNaLinha.h"
#include "gui/controls/TBevelLabel.h"
#include "gui/controls/TCurrencyEdit.h"
#include "gui/controls/TGridBox.h"
#include "gui/controls/TMaskEdit.h"
#include "gui/controls/TMemo.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <utility>

namespace zirk {

// The controls of the sheets and dialogs as they all set them up, named for the tests and the pending
// issues.
class NovosControles
{
public:
    // The length of a line with no limit of its own (Qt's).
    static constexpr int SemLimite = 32767;

    // A money field of 14 characters shown with two decimals, whose refusals show through
    // `mensagens` (a sheet's, from its context); one made without them writes them on the error
    // output until its window hands it its own. It is as wide as the widest value it takes
    // (LarguraDeValor).
    static TCurrencyEdit *Moeda(const char *nome, TMsgErro mensagens = {})
    {
        auto *edit = new TCurrencyEdit;
        edit->setObjectName(nome);
        edit->SetMensagens(std::move(mensagens));
        return edit;
    }

    // A code box of `tamanho` characters.
    static TGridBox *Codigo(const char *nome, int tamanho)
    {
        auto *caixa = new TGridBox;
        caixa->setObjectName(nome);
        caixa->setMaxLength(tamanho);
        caixa->setFixedWidth(caixa->fontMetrics().horizontalAdvance(QString(tamanho + 1, '0')) + 34);
        return caixa;
    }

    // A read-only value: aligned to the right, an amount, as wide as the widest money value
    // (LarguraDeValor); to the left, a text (a description).
    static TBevelLabel *Valor(const char *nome, Qt::Alignment alinhamento = Qt::AlignRight)
    {
        auto *rotulo = new TBevelLabel(nullptr, alinhamento);
        rotulo->setObjectName(nome);
        rotulo->setMinimumHeight(24);
        return rotulo;
    }

    // A line of text of at most `tamanho` characters (its pastes as ColagemNaLinha::ComoTexto takes
    // them), or with the input mask when given.
    static QLineEdit *Linha(const char *nome, int tamanho, const char *mascara = nullptr)
    {
        if (mascara) {
            auto *mascarada = new TMaskEdit(QString::fromLatin1(mascara));
            mascarada->setObjectName(nome);
            return mascarada;
        }
        auto *linha = LinhaSimples(nome, tamanho);
        ColagemNaLinha::ComoTexto(*linha);
        return linha;
    }

    // A line of at most `tamanho` characters that holds a number or a code typed as text (a bank's
    // branch, an account), its pastes as ColagemNaLinha::ComoNumero takes them.
    static QLineEdit *LinhaDeNumero(const char *nome, int tamanho)
    {
        auto *linha = LinhaSimples(nome, tamanho);
        ColagemNaLinha::ComoNumero(*linha);
        return linha;
    }

    // The button beside a line that opens the list itemising it; Tab skips it.
    static QToolButton *Quadro(const char *nome)
    {
        auto *botao = new QToolButton;
        botao->setObjectName(nome);
        botao->setText("...");
        botao->setToolTip("Quadro auxiliar para transporte de valor");
        botao->setFocusPolicy(Qt::ClickFocus);
        return botao;
    }

    // A plain text wrapped in lines of `largura` pixels: a wrapped text gets its height from a width
    // it knows.
    static QLabel *Paragrafo(const QString &texto, int largura, QWidget *pai = nullptr)
    {
        auto *rotulo = new QLabel(texto, pai);
        rotulo->setTextFormat(Qt::PlainText);
        rotulo->setWordWrap(true);
        rotulo->setFixedWidth(largura);
        return rotulo;
    }

    // A notice's only button, centred on the last row of its layout: the default one, which closes
    // the dialog as accepted.
    static QPushButton *BotaoQueFecha(const QString &texto, const char *nome, QDialog *dialogo,
                                      QBoxLayout *layout)
    {
        auto *botao = new QPushButton(texto, dialogo);
        botao->setObjectName(nome);
        botao->setDefault(true);
        QObject::connect(botao, &QPushButton::clicked, dialogo, &QDialog::accept);
        auto *linha = new QHBoxLayout;
        linha->addStretch();
        linha->addWidget(botao);
        linha->addStretch();
        layout->addLayout(linha);
        return botao;
    }

    static TMemo *Memo(const char *nome, int tamanho)
    {
        auto *memo = new TMemo(tamanho);
        memo->setObjectName(nome);
        memo->setFixedHeight(memo->fontMetrics().lineSpacing() * 4 + 12);
        return memo;
    }

private:
    static QLineEdit *LinhaSimples(const char *nome, int tamanho)
    {
        auto *linha = new QLineEdit;
        linha->setObjectName(nome);
        linha->setMaxLength(tamanho);
        return linha;
    }
};

} // namespace zirk
