#include "Teclado.h"
#include "common/printing/AplicacaoQt.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zirk {
namespace {

struct Botao
{
    QString legenda;
    bool habilitado = true;
    bool marcavel = false;
};

struct Caso
{
    std::string nome;
    std::vector<Botao> botoes;
    // Per button: whether the letter clicked it, before any event of the application ran.
    std::vector<bool> clicados;
    // The buttons one of which has the focus afterwards (the first, as the dialog shows, had it before).
    std::vector<int> focados;
};

// A dialog of buttons, shown and active, each counting its clicks.
class Dialogo
{
public:
    explicit Dialogo(const std::vector<Botao> &botoes)
    {
        auto *linha = new QHBoxLayout(&m_dialogo);
        for (const Botao &botao : botoes) {
            QAbstractButton *novo = botao.marcavel
                ? static_cast<QAbstractButton *>(new QCheckBox(botao.legenda))
                : new QPushButton(botao.legenda);
            novo->setObjectName(botao.legenda);
            novo->setEnabled(botao.habilitado);
            linha->addWidget(novo);
            m_botoes.push_back(novo);
            m_cliques.push_back(0);
            QObject::connect(novo, &QAbstractButton::clicked,
                             [this, i = m_cliques.size() - 1] { ++m_cliques[i]; });
        }
        m_dialogo.show();
    }

    QDialog &Janela() { return m_dialogo; }
    const std::vector<QAbstractButton *> &Botoes() const { return m_botoes; }
    const std::vector<int> &Cliques() const { return m_cliques; }

private:
    QDialog m_dialogo;
    std::vector<QAbstractButton *> m_botoes;
    std::vector<int> m_cliques;
};

// A button's Alt key clicks it at once, in every window of the program (the application object's own
// rule): a wizard's next page, or a dialog's next step, is there for the keys typed right after it. A
// push button leaves the focus where it was, a check box takes it; a letter that two buttons share only
// moves the focus; a disabled button takes no click. The key goes through the X server to the dialog
// once it has the keyboard, and is counted as soon as the program has taken it.
TEST(TeclasMnemonicas, AltDaLetraClicaNaHora)
{
    teste::AplicacaoQt::Garantir();
    const std::vector<Caso> casos = {
        {"botao", {{"&Cancelar"}, {"&Avançar"}}, {false, true}, {0}},
        {"desabilitado", {{"&Cancelar"}, {"&Avançar", false}}, {false, false}, {0}},
        {"marcavel", {{"&Cancelar"}, {"&Agrupar", true, true}}, {false, true}, {1}},
        {"letra repetida", {{"&Cancelar"}, {"&Avançar"}, {"&Anterior"}}, {false, false, false}, {1, 2}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        Dialogo dialogo(caso.botoes);
        teste::teclado::Pressionar(Qt::Key_A, Qt::AltModifier);
        for (size_t i = 0; i < caso.clicados.size(); ++i)
            EXPECT_EQ(dialogo.Cliques()[i], caso.clicados[i] ? 1 : 0) << "button " << i;
        const auto focado = std::find_if(caso.focados.begin(), caso.focados.end(),
                                         [&](int i) { return dialogo.Botoes()[i]->hasFocus(); });
        EXPECT_NE(focado, caso.focados.end())
            << "the focus is on "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                            : "nothing");
    }
}

} // namespace
} // namespace zirk
