// Every editing key over a field's whole text selected (as Tab into the field leaves it), in every kind of
// control that edits a line: the key acts on the whole selection, and the key typed next is the field's new
// text, never joined to what the field held. Ctrl+Backspace over a money field's "52000" took nothing (the
// digit typed next made 552000), and over a name's "CIA LIMA" left "LIMA". The keys are pressed through the
// X server (Teclado.h), the context menu opened by the Menu key.
#include "RespostasModais.h"
#include "Teclado.h"
#include "common/printing/AplicacaoQt.h"
#include "gui/controls/LinhaDeDigitos.h"
#include "gui/controls/NovosControles.h"
#include "gui/controls/TCurrencyEdit.h"
#include "gui/controls/TMaskEdit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>

namespace zirk::teste {
namespace {

enum class Controle {
    Moeda, // a money field with its decimals
    MoedaInteira, // a money field without decimals
    Linha, // a name
    Cpf, // a CPF in its mask
    Cnpj, // a CNPJ typed without its mask
};

struct Campo
{
    Controle controle;
    const char *guardado;
};

void PrintTo(const Campo &campo, std::ostream *saida)
{
    constexpr const char *nomes[] = {"Moeda", "MoedaInteira", "Linha", "Cpf", "Cnpj"};
    *saida << nomes[static_cast<int>(campo.controle)];
}

// The field in a window, after a line of its own, holding the stored value as the person finds it.
struct CampoNaJanela
{
    std::unique_ptr<QWidget> janela;
    QLineEdit *linha = nullptr;
};

// The field entered as a person enters it: Tab from the line before it, which selects its whole text.
CampoNaJanela Criar(const Campo &campo)
{
    CampoNaJanela criado {std::make_unique<QWidget>()};
    QLineEdit *linha = nullptr;
    switch (campo.controle) {
    case Controle::Moeda:
    case Controle::MoedaInteira: {
        auto *moeda = new TCurrencyEdit;
        moeda->SetBeepOnError(false);
        moeda->SetDecimalPlaces(campo.controle == Controle::Moeda ? 2 : 0);
        moeda->SetValue(std::stod(campo.guardado));
        linha = moeda;
        break;
    }
    case Controle::Linha:
        linha = NovosControles::Linha("nome", 60);
        break;
    case Controle::Cpf:
        linha = new TMaskEdit("999.999.999-99;_");
        break;
    case Controle::Cnpj:
        linha = new LinhaDeDigitos(14);
        break;
    }
    if (!qobject_cast<TCurrencyEdit *>(linha))
        linha->setText(campo.guardado);
    auto *disposicao = new QVBoxLayout(criado.janela.get());
    auto *antes = new QLineEdit;
    disposicao->addWidget(antes);
    disposicao->addWidget(linha);
    MostrarAtiva(*criado.janela);
    antes->setFocus();
    teclado::Tab();
    criado.linha = linha;
    return criado;
}

// The field's text without a mask's separators: what a person reads as typed.
std::string Conteudo(const QLineEdit &linha)
{
    std::string texto = linha.text().toStdString();
    if (linha.inputMask().isEmpty())
        return texto;
    std::erase_if(texto, [](char c) { return c == '.' || c == '-'; });
    return texto;
}

// The Menu key's context menu, the item of that text chosen by the arrows and Enter, as a person chooses it
// (the arrows pass over separators and disabled items).
void PeloMenu(const QString &item)
{
    teclado::Pressionar(Qt::Key_Menu);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "no context menu opened";
    const QList<QAction *> itens = menu->actions();
    const auto acao = std::find_if(itens.begin(), itens.end(),
                                   [&](const QAction *a) { return a->text().startsWith(item); });
    ASSERT_NE(acao, itens.end()) << "the context menu has no such item";
    ASSERT_TRUE((*acao)->isEnabled()) << "the context menu's item is disabled";
    const auto antes = std::count_if(itens.begin(), acao, [](const QAction *a) {
        return a->isEnabled() && a->isVisible() && !a->isSeparator();
    });
    for (int vez = 0; vez <= antes; ++vez)
        teclado::Pressionar(Qt::Key_Down);
    ASSERT_EQ(menu->activeAction(), *acao);
    teclado::Pressionar(Qt::Key_Return);
}

struct Tecla
{
    const char *nome;
    std::function<void()> premir;
    const char *fica; // what the field holds after the key
};

class SelecaoInteiraTeclado : public ::testing::TestWithParam<Campo>
{
protected:
    SelecaoInteiraTeclado() { AplicacaoQt::Garantir(); }
};

// Each key over the stored value selected whole acts on all of it; the digit typed next follows what the
// key left, alone.
TEST_P(SelecaoInteiraTeclado, TeclaAgeNaSelecaoInteira)
{
    const auto colado = [](const char *texto) {
        QApplication::clipboard()->setText(texto);
    };
    const Tecla teclas[] = {
        {"Ctrl+Backspace", [] { teclado::Pressionar(Qt::Key_Backspace, Qt::ControlModifier); }, ""},
        {"Ctrl+Delete", [] { teclado::Pressionar(Qt::Key_Delete, Qt::ControlModifier); }, ""},
        {"Backspace", [] { teclado::Pressionar(Qt::Key_Backspace); }, ""},
        {"Delete", [] { teclado::Pressionar(Qt::Key_Delete); }, ""},
        {"caractere", [] { teclado::Digitar("7"); }, "7"},
        {"Ctrl+V",
         [&] {
             colado("3");
             teclado::Pressionar(Qt::Key_V, Qt::ControlModifier);
         },
         "3"},
        {"Colar do menu de contexto",
         [&] {
             colado("3");
             PeloMenu(QLineEdit::tr("&Paste"));
         },
         "3"},
        {"Excluir do menu de contexto", [] { PeloMenu(QLineEdit::tr("Delete")); }, ""},
    };
    for (const Tecla &tecla : teclas) {
        SCOPED_TRACE(tecla.nome);
        const CampoNaJanela campo = Criar(GetParam());
        QLineEdit *linha = campo.linha;
        ASSERT_TRUE(linha->hasFocus());
        ASSERT_EQ(linha->selectedText(), linha->text()) << "Tab into the field selects it whole";
        tecla.premir();
        EXPECT_EQ(Conteudo(*linha), tecla.fica);
        teclado::Digitar("4");
        EXPECT_EQ(Conteudo(*linha), std::string(tecla.fica) + "4");
    }
}

INSTANTIATE_TEST_SUITE_P(Controles, SelecaoInteiraTeclado,
                         ::testing::Values(Campo {Controle::Moeda, "52000"},
                                           Campo {Controle::MoedaInteira, "52000"},
                                           Campo {Controle::Linha, "CIA LIMA"},
                                           Campo {Controle::Cpf, "12345678909"},
                                           Campo {Controle::Cnpj, "11222333000181"}));

} // namespace
} // namespace zirk::teste
