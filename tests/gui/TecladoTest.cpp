/*
 * Checks the keyboard helpers against a small window built for each test, so a failure here points
 * at the helpers rather than at an application sheet. The window starts active with its first
 * field focused, and the tests then press keys and read back texts, focus, a shortcut counter or
 * the answer to a message box.
 */
#include "Teclado.h"
#include "RespostasModais.h"

#include <QAction>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

// A window of two fields and a button, with a window shortcut, driven only by the kit's keys.
struct JanelaDeDoisCampos
{
    JanelaDeDoisCampos()
    {
        auto *layout = new QVBoxLayout(&janela);
        layout->addWidget(primeiro);
        layout->addWidget(segundo);
        layout->addWidget(botao);
        atalho->setShortcut(QKeySequence("Ctrl+G"));
        janela.addAction(atalho);
        QObject::connect(atalho, &QAction::triggered, [this] { ++atalhos; });
        primeiro->setObjectName("edPrimeiro");
        segundo->setObjectName("edSegundo");
        MostrarAtiva(janela);
        primeiro->setFocus();
        teclado::Esperar();
    }

    // Declared first because the initialisers below pass its address as parent; it owns those
    // objects, so the raw pointers need no delete.
    QWidget janela;
    QLineEdit *primeiro = new QLineEdit(&janela);
    QLineEdit *segundo = new QLineEdit(&janela);
    QPushButton *botao = new QPushButton("OK", &janela);
    QAction *atalho = new QAction(&janela);
    int atalhos = 0;
};

TEST(TecladoTest, TeclasVaoAoControleComFocoESeguemACadeiaDeFoco)
{
    JanelaDeDoisCampos tela;
    teclado::Digitar("José");
    teclado::Tab();
    teclado::Digitar("123");
    EXPECT_EQ(tela.primeiro->text(), "José");
    EXPECT_EQ(tela.segundo->text(), "123");
    EXPECT_EQ(QApplication::focusWidget(), tela.segundo);
    teclado::Tab();
    EXPECT_EQ(QApplication::focusWidget(), tela.botao);
    // From the button, two steps back pass the second field and land on the first.
    teclado::ShiftTab(2);
    EXPECT_EQ(QApplication::focusWidget(), tela.primeiro);
    teclado::Substituir("Maria");
    EXPECT_EQ(tela.primeiro->text(), "Maria");
}

TEST(TecladoTest, OrdemDeFocoDaAVoltaNaJanela)
{
    JanelaDeDoisCampos tela;
    // Focus starts on edPrimeiro, so the third Tab wraps round to it; the button has no object
    // name and shows as its class.
    EXPECT_EQ(teclado::OrdemDeFoco(3), (std::vector<std::string> {"edSegundo", "QPushButton", "edPrimeiro"}));
}

TEST(TecladoTest, AtalhoDaJanelaEhAlcancadoDeUmCampo)
{
    JanelaDeDoisCampos tela;
    teclado::Pressionar(QKeySequence("Ctrl+G"));
    EXPECT_EQ(tela.atalhos, 1);
}

TEST(TecladoTest, CaixaDeMensagemRespondidaPorTeclas)
{
    JanelaDeDoisCampos tela;
    QObject::connect(tela.botao, &QPushButton::clicked, [&] {
        QMessageBox caixa(QMessageBox::Question, "Pergunta", "Continuar?", QMessageBox::Yes | QMessageBox::No,
                          &tela.janela);
        caixa.setDefaultButton(QMessageBox::Yes);
        tela.primeiro->setText(caixa.exec() == QMessageBox::Yes ? "sim" : "não");
    });
    RespostasModais respostas;
    // Registered before the key is pressed, because exec() blocks inside the click handler until
    // the box is answered; Return then picks the default button, Yes.
    teclado::ResponderComTeclas<QMessageBox>(respostas, {Qt::Key_Return});
    tela.botao->setFocus();
    teclado::Espaco();
    EXPECT_EQ(respostas.Restantes(), 0u);
    EXPECT_EQ(tela.primeiro->text(), "sim");
}

} // namespace
} // namespace zirk::teste
