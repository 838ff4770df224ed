// Unit tests of the ways a text is pasted into a line: Ctrl+V, Shift+Insert, the context menu's "Colar",
// the middle button and a drop each reach the line's one rule, so that each gives the same text. They
// run on Qt's X11 platform, the one with a selection for the middle button to paste; the keys are
// pressed through the X server (Teclado.h), the mouse's events and the drop handed to the line itself.
#include "RespostasModais.h"
#include "Teclado.h"
#include "common/printing/AplicacaoQt.h"
#include "gui/controls/LinhaDeDigitos.h"
#include "gui/controls/NovosControles.h"
#include "gui/controls/TMaskEdit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>

namespace zirk::teste {
namespace {

enum class Linha {
    Texto, // a name
    Numero, // a bank's branch
    Digitos, // a CNPJ typed without its mask
    Cpf, // a CPF in its mask
};

std::unique_ptr<QLineEdit> Criar(Linha linha)
{
    switch (linha) {
    case Linha::Texto:
        return std::unique_ptr<QLineEdit>(NovosControles::Linha("nome", 60));
    case Linha::Numero:
        return std::unique_ptr<QLineEdit>(NovosControles::LinhaDeNumero("agencia", 5));
    case Linha::Digitos:
        return std::make_unique<LinhaDeDigitos>(14);
    case Linha::Cpf:
        return std::make_unique<TMaskEdit>("999.999.999-99;_");
    }
    return nullptr;
}

// The ways of pasting, each handed the text the other program copied.
using Porta = std::function<void(QLineEdit &, const QString &)>;

// The whole text selected as a person selects it: Home, then Shift+End.
void SelecionarPelasTeclas(QLineEdit &linha)
{
    teclado::Pressionar(Qt::Key_Home);
    teclado::Pressionar(Qt::Key_End, Qt::ShiftModifier);
}

void PeloCtrlV(QLineEdit &linha, const QString &texto)
{
    QApplication::clipboard()->setText(texto);
    teclado::Pressionar(Qt::Key_V, Qt::ControlModifier);
}

void PeloShiftInsert(QLineEdit &linha, const QString &texto)
{
    QApplication::clipboard()->setText(texto);
    teclado::Pressionar(Qt::Key_Insert, Qt::ShiftModifier);
}

// The Menu key's context menu, its "Colar" chosen.
void PeloMenu(QLineEdit &linha, const QString &texto)
{
    QApplication::clipboard()->setText(texto);
    teclado::Pressionar(Qt::Key_Menu);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "no context menu opened";
    const QList<QAction *> itens = menu->actions();
    const auto colar = std::find_if(itens.begin(), itens.end(), [](const QAction *acao) {
        return acao->text().startsWith(QLineEdit::tr("&Paste"));
    });
    ASSERT_NE(colar, itens.end()) << "the context menu has no paste item";
    (*colar)->trigger();
    menu->close();
}

// The text selected in another program, pasted by the middle button at the line's start.
void PeloBotaoDoMeio(QLineEdit &linha, const QString &texto)
{
    ASSERT_TRUE(QApplication::clipboard()->supportsSelection()) << "the platform has no selection to paste";
    QApplication::clipboard()->setText(texto, QClipboard::Selection);
    QTest::mouseClick(&linha, Qt::MiddleButton, Qt::NoModifier, QPoint(1, linha.height() / 2));
}

// A drag ends on the line: it enters it (the line the drop goes to), and the text is dropped.
void PeloArrasto(QLineEdit &linha, const QString &texto)
{
    QMimeData dados;
    dados.setText(texto);
    const QPoint ponto(1, linha.height() / 2);
    QDragEnterEvent entrada(ponto, Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&linha, &entrada);
    QDropEvent solto(QPointF(ponto), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&linha, &solto);
}

struct Colagem
{
    Linha linha;
    const char *colado;
    const char *texto; // what the line holds afterwards, empty before
};

void PrintTo(const Colagem &colagem, std::ostream *saida)
{
    constexpr const char *nomes[] = {"texto", "numero", "digitos", "cpf"};
    *saida << nomes[static_cast<int>(colagem.linha)] << " \"" << QString(colagem.colado).toStdString() << '"';
}

class ColagemNaLinhaTeclado : public ::testing::TestWithParam<Colagem>
{
protected:
    ColagemNaLinhaTeclado() { AplicacaoQt::Garantir(); }
};

// Each way of pasting leaves the line as the others do: one rule per line.
TEST_P(ColagemNaLinhaTeclado, TodaPortaPelaMesmaRegra)
{
    const Colagem &c = GetParam();
    const std::pair<const char *, Porta> portas[] = {{"Ctrl+V", PeloCtrlV},
                                                     {"Shift+Insert", PeloShiftInsert},
                                                     {"menu de contexto", PeloMenu},
                                                     {"botao do meio", PeloBotaoDoMeio},
                                                     {"arrasto", PeloArrasto}};
    for (const auto &[nome, colar] : portas) {
        SCOPED_TRACE(nome);
        const std::unique_ptr<QLineEdit> linha = Criar(c.linha);
        MostrarAtiva(*linha);
        linha->setFocus();
        colar(*linha, QString::fromUtf8(c.colado));
        EXPECT_EQ(linha->text().toStdString(), c.texto);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, ColagemNaLinhaTeclado,
                         ::testing::Values(Colagem {Linha::Texto, "ANA\nLIMA", "ANA LIMA"},
                                           // A line copied whole ends in its line break: no blank stored.
                                           Colagem {Linha::Texto, "ANA\r\n\tLIMA\n", "ANA LIMA"},
                                           Colagem {Linha::Texto, "\tANA LIMA\r\n", "ANA LIMA"},
                                           Colagem {Linha::Numero, "12\n34", ""},
                                           Colagem {Linha::Numero, "\t98765\r\n", "98765"},
                                           Colagem {Linha::Numero, "1234", "1234"},
                                           Colagem {Linha::Digitos, "60.701.190/0001-04", "60701190000104"},
                                           Colagem {Linha::Digitos, "60.701.190/0001-0X", ""},
                                           Colagem {Linha::Digitos, "607011900001041", ""},
                                           Colagem {Linha::Digitos, "60701190\t000104", ""},
                                           Colagem {Linha::Cpf, "123.456.789-09", "123.456.789-09"},
                                           Colagem {Linha::Cpf, "12345678909", "123.456.789-09"},
                                           Colagem {Linha::Cpf, "123456789091234", "..-"},
                                           Colagem {Linha::Cpf, "123.456.789-0X", "..-"},
                                           // Two cells of a spreadsheet are no CPF; one cell copied is.
                                           Colagem {Linha::Cpf, "123.456\t789-09", "..-"},
                                           Colagem {Linha::Cpf, "123456\n78909", "..-"},
                                           Colagem {Linha::Cpf, "123.456.789-09\r\n", "123.456.789-09"}));

// A paste over the CPF selected whole (Tab into it) replaces it; one with too many digits leaves it.
TEST(ColagemNaMascaraTeclado, SobreOTextoSelecionado)
{
    AplicacaoQt::Garantir();
    TMaskEdit cpf("999.999.999-99;_");
    MostrarAtiva(cpf);
    cpf.setFocus();
    cpf.setText("98765432100");
    SelecionarPelasTeclas(cpf);
    PeloCtrlV(cpf, "123456789091234");
    EXPECT_EQ(cpf.text().toStdString(), "987.654.321-00");
    SelecionarPelasTeclas(cpf);
    PeloCtrlV(cpf, "123.456.789-09");
    EXPECT_EQ(cpf.text().toStdString(), "123.456.789-09");
}

} // namespace
} // namespace zirk::teste
