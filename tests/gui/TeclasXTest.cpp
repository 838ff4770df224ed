// The XTEST key helper of the suites that press real keys: every key it presses, each capital with
// its Shift, reaches a Qt field on the X11 platform, at full speed. A letter missing from a field in
// a journey is then lost in the program, never on the way to it.
#include "common/x11/TeclasX.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace zirk {
namespace {

TEST(TeclasXNoServidor, CadaTeclaChegaAoCampo)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "keys go through the X server";
    QLineEdit campo;
    campo.setMaxLength(100000);
    campo.show();
    campo.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&campo));
    campo.setFocus();

    const QString frase = QStringLiteral("EMPRESA UM, Fazenda Boa Vista 1250,5; ");
    QString esperado;
    teste::TeclasX teclas;
    for (int vez = 0; vez < 20; ++vez) {
        teclas.Digitar(frase.toStdString());
        esperado += frase;
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return campo.text().size() >= esperado.size(); }, 30000));
    EXPECT_EQ(campo.text(), esperado);
}

} // namespace
} // namespace zirk
