// Qt's own texts as a person meets them on X11, with the translation the program installs when it
// starts: the folder chooser of the delivery, transmission, import and receipt dialogs, and the context
// menu of an edit opened with the keyboard's menu key. Keys go through the X server.
#include "common/PastaTemporaria.h"
#include "common/x11/TeclasX.h"
#include "gui/common/EscolhaPasta.h"
#include "gui/mainwindow/TraducaoDoQt.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <optional>

namespace zirk {
namespace {

// The tests of the suite share the application: the translation is taken away after each.
class TextosDoQtPorTeclado : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != "xcb")
            GTEST_SKIP() << "runs on the X11 platform, under the display pool";
        m_traducao = TraducaoDoQt::Instalar(*qApp);
        ASSERT_NE(m_traducao, nullptr) << "Qt's Portuguese translation is not installed";
        m_janela.resize(400, 200);
        m_janela.show();
        m_janela.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_janela));
    }

    void TearDown() override
    {
        if (!m_traducao)
            return;
        QCoreApplication::removeTranslator(m_traducao);
        delete m_traducao;
    }

    // A text as a person reads it: an action's shortcut, after a tab, left out.
    static QString Legenda(const QString &texto) { return texto.section(QLatin1Char('\t'), 0, 0); }

    // The English of an untranslated Qt, which no text may be.
    static void SemIngles(const QStringList &textos)
    {
        static const QStringList ingles {
            "Look in:", "Directory:", "File name:", "Files of type:", "&Choose",
            "&Open",    "Cancel",     "&Cancel",    "&Undo",          "&Redo",
            "Cu&t",     "&Copy",      "&Paste",     "Delete",         "Select All"};
        for (const QString &texto : textos)
            EXPECT_FALSE(ingles.contains(Legenda(texto))) << texto.toStdString();
    }

    QWidget m_janela;
    teste::TeclasX m_teclas;

private:
    QTranslator *m_traducao = nullptr;
};

TEST_F(TextosDoQtPorTeclado, EscolhaDePastaComAsLegendasDoProgramaEOMaisEmPortugues)
{
    teste::PastaTemporaria pasta;
    QStringList botoes;
    QStringList rotulos;
    QString procurarEm;
    // Read while the chooser waits for the person, who then gives up with Esc.
    QTimer::singleShot(0, &m_janela, [&] {
        QFileDialog *dialogo = nullptr;
        const bool aberta = QTest::qWaitFor([&] {
            dialogo = qobject_cast<QFileDialog *>(QApplication::activeWindow());
            return dialogo != nullptr;
        });
        if (!aberta) {
            ADD_FAILURE() << "the folder chooser did not take the keyboard";
            return;
        }
        for (QPushButton *botao :
             dialogo->findChild<QDialogButtonBox *>("buttonBox")->findChildren<QPushButton *>())
            botoes << botao->text();
        for (QLabel *rotulo : dialogo->findChildren<QLabel *>())
            if (rotulo->isVisible() && !rotulo->text().isEmpty())
                rotulos << rotulo->text();
        procurarEm = dialogo->findChild<QLabel *>("lookInLabel")->text();
        m_teclas.Pressionar("Escape");
    });
    const std::optional<std::string> escolhida
        = EscolhaPasta::DoSistema().Escolher(&m_janela, "Pastas", pasta.Texto(), EscolhaPasta::Salvar);

    EXPECT_FALSE(escolhida.has_value()) << "Esc cancels";
    EXPECT_EQ(procurarEm, "Procurar em");
    EXPECT_TRUE(botoes.contains("&Salvar")) << botoes.join(", ").toStdString();
    EXPECT_TRUE(botoes.contains("&Cancelar")) << botoes.join(", ").toStdString();
    EXPECT_FALSE(rotulos.isEmpty());
    SemIngles(botoes + rotulos);
}

TEST_F(TextosDoQtPorTeclado, MenuDeContextoDeUmCampoEmPortugues)
{
    auto *campo = new QLineEdit("texto", &m_janela);
    campo->show();
    campo->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return campo->hasFocus(); }));
    m_teclas.Pressionar("Menu");
    QMenu *menu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        return menu != nullptr;
    })) << "the menu key opened no menu";
    QStringList textos;
    for (QAction *acao : menu->actions())
        if (!acao->isSeparator())
            textos << Legenda(acao->text());
    m_teclas.Pressionar("Escape");
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));

    EXPECT_TRUE(textos.contains("&Desfazer")) << textos.join(", ").toStdString();
    EXPECT_TRUE(textos.contains("&Copiar")) << textos.join(", ").toStdString();
    EXPECT_TRUE(textos.contains("Selecionar tudo")) << textos.join(", ").toStdString();
    SemIngles(textos);
}

} // namespace
} // namespace zirk
