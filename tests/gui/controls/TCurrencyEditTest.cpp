// The money field alone: its keys pressed through the X server (Teclado.h), its methods called.
#include "gui/controls/TCurrencyEdit.h"
#include "RespostasModais.h"
#include "Teclado.h"
#include "common/base/ApresentadorGravador.h"
#include "common/printing/AplicacaoQt.h"
#include "model/common/Excecoes.h"
#include "model/common/Validador.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDropEvent>
#include <QMimeData>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <ostream>

namespace zirk::teste {
namespace {

struct Digitacao
{
    const char *teclas;
    int tamanho;
    bool somentePositivo;
    const char *texto; // what the field holds after the keys
    double valor;
    const char *formatado; // shown once the field is left
};

// The keys and the field's limits name each case in the test listing.
void PrintTo(const Digitacao &digitacao, std::ostream *saida)
{
    *saida << '"' << digitacao.teclas << "\" em " << digitacao.tamanho
           << (digitacao.somentePositivo ? " positivo" : " com sinal");
}

class TCurrencyEditTest : public ::testing::TestWithParam<Digitacao>
{
protected:
    TCurrencyEditTest() { AplicacaoQt::Garantir(); }
};

// Keys that would break the number, its digit limits or its sign are dropped; what is left is the
// value, shown with the Brazilian separators once the field is left.
TEST_P(TCurrencyEditTest, TeclasValorETextoMostrado)
{
    const Digitacao &d = GetParam();
    TCurrencyEdit edit;
    MostrarAtiva(edit);
    edit.setFocus();
    edit.SetBeepOnError(false);
    edit.SetMaxLength(d.tamanho);
    edit.SetSomentePositivo(d.somentePositivo);
    teclado::Digitar(QString::fromUtf8(d.teclas));
    EXPECT_EQ(edit.text().toStdString(), d.texto);
    EXPECT_DOUBLE_EQ(edit.Value(), d.valor);
    edit.TomarTexto();
    EXPECT_EQ(edit.TextoFormatado(), d.formatado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TCurrencyEditTest,
    ::testing::Values(Digitacao {"12345678901", 14, true, "12345678901", 12345678901, "12.345.678.901,00"},
                      Digitacao {"123456789012", 14, true, "12345678901", 12345678901, "12.345.678.901,00"},
                      Digitacao {"1,234", 14, true, "1,23", 1.23, "1,23"},
                      Digitacao {"100,00", 6, true, "100,00", 100, "100,00"},
                      Digitacao {"1000", 6, true, "100", 100, "100,00"},
                      Digitacao {"123", 0, true, "", 0, "0,00"}, Digitacao {"-5", 14, true, "5", 5, "5,00"},
                      Digitacao {"-5", 14, false, "-5", -5, "-5,00"},
                      Digitacao {"1a2b", 14, true, "12", 12, "12,00"},
                      Digitacao {"1.234,5", 14, true, "1.234,5", 1234.5, "1.234,50"},
                      // The comma and the minus are taken alone, and read as the field is left.
                      Digitacao {",", 14, true, ",", 0, "0,00"}, Digitacao {"-,", 14, false, "-,", 0, "0,00"},
                      Digitacao {",5", 14, true, ",5", 0.5, "0,50"},
                      Digitacao {"-,5", 14, false, "-,5", -0.5, "-0,50"},
                      Digitacao {"-", 14, false, "-", 0, "0,00"}));

class TCurrencyEditComportamento : public ::testing::Test
{
protected:
    TCurrencyEditComportamento() { AplicacaoQt::Garantir(); }
    MensagensGravadas mensagens;
};

// The field's keys, pressed on the X server.
class TCurrencyEditTeclado : public TCurrencyEditComportamento
{
};

// An exponent or a plus sign typed where it would still leave a number ("9e99", "+250") is refused: a
// text of digits is as long as the number is large.
TEST_F(TCurrencyEditTeclado, ExpoenteESinalDeMaisRecusados)
{
    const struct
    {
        const char *antes;
        int cursor;
        const char *tecla;
    } casos[] = {{"999", 1, "e"}, {"999", 1, "E"}, {"1", 1, "E"}, {"250", 0, "+"}};
    for (const auto &caso : casos) {
        TCurrencyEdit edit;
        MostrarAtiva(edit);
        edit.setFocus();
        edit.SetBeepOnError(false);
        edit.SetValue(std::stod(caso.antes));
        edit.setCursorPosition(caso.cursor);
        teclado::Digitar(caso.tecla);
        EXPECT_EQ(edit.text().toStdString(), caso.antes) << caso.tecla << " in " << caso.antes;
    }
}

TEST_F(TCurrencyEditComportamento, ZeroVazioNaEdicaoEZeroFormatadoFora)
{
    TCurrencyEdit edit;
    edit.SetValue(0);
    EXPECT_EQ(edit.TextoEdicao(), "");
    EXPECT_EQ(edit.text().toStdString(), "0,00");
    edit.SetValue(1234.5);
    EXPECT_EQ(edit.TextoEdicao(), "1234,5");
    EXPECT_EQ(edit.text().toStdString(), "1.234,50");
}

// Escape puts back the value held before the typing and announces it, so that what the field shows is
// what is stored; with nothing typed since, it is the window's key (a dialog closes).
TEST_F(TCurrencyEditTeclado, EscapeVoltaAoUltimoValor)
{
    QDialog dialogo;
    auto *edit = new TCurrencyEdit(&dialogo);
    (new QVBoxLayout(&dialogo))->addWidget(edit);
    edit->SetValue(7);
    edit->setText("7");
    MostrarAtiva(dialogo);
    edit->setFocus();
    edit->setCursorPosition(1);
    teclado::Digitar("89");
    EXPECT_EQ(edit->text().toStdString(), "789");
    int alteracoes = 0;
    QObject::connect(edit, &TCurrencyEdit::Alterado, [&] { ++alteracoes; });
    teclado::Esc();
    EXPECT_EQ(edit->text().toStdString(), "7");
    EXPECT_DOUBLE_EQ(edit->Value(), 7);
    EXPECT_EQ(alteracoes, 1) << "the value put back is stored as well";
    EXPECT_TRUE(dialogo.isVisible()) << "the Escape that puts the value back is the field's";
    teclado::Esc();
    EXPECT_FALSE(dialogo.isVisible()) << "with nothing to put back, Escape goes on to the window";
    EXPECT_EQ(dialogo.result(), QDialog::Rejected);
    EXPECT_EQ(alteracoes, 1);
}

// Delete comes from the X server with a text of its own ("\x7f"): it removes, as Backspace does, a
// character or the selection, and is never judged as a character typed.
TEST_F(TCurrencyEditTeclado, DeleteEBackspaceRemovem)
{
    TCurrencyEdit edit;
    MostrarAtiva(edit);
    edit.setFocus();
    edit.setText("200000");
    edit.setCursorPosition(0);
    teclado::Pressionar(Qt::Key_Delete);
    teclado::Pressionar(Qt::Key_Delete);
    teclado::Digitar("25");
    EXPECT_EQ(edit.text().toStdString(), "250000");
    edit.setSelection(3, 3);
    teclado::Pressionar(Qt::Key_Delete);
    EXPECT_EQ(edit.text().toStdString(), "250");
    teclado::Pressionar(Qt::Key_Backspace);
    EXPECT_EQ(edit.text().toStdString(), "25");
    EXPECT_DOUBLE_EQ(edit.Value(), 25);
}

struct Colagem
{
    const char *colado;
    const char *texto; // what the field holds after the paste, 500 before it
    bool negativo; // whether "Valor negativo" was told
};

void PrintTo(const Colagem &colagem, std::ostream *saida)
{
    *saida << '"' << colagem.colado << '"';
}

class ColagemNoCampo : public ::testing::TestWithParam<Colagem>
{
protected:
    ColagemNoCampo() { AplicacaoQt::Garantir(); }
    MensagensGravadas mensagens;
};

// A paste over the value a field holds is judged whole, as the keys are: a number is taken, anything
// the keys could not have typed is put back as it was, the old value kept and never lost to a 0. A
// negative where no minus is allowed is told.
TEST_P(ColagemNoCampo, JulgadaComoAsTeclas)
{
    const Colagem &c = GetParam();
    TCurrencyEdit edit;
    edit.SetBeepOnError(false);
    edit.SetMensagens(mensagens);
    edit.SetValue(500);
    MostrarAtiva(edit);
    edit.setFocus();
    edit.selectAll();
    int alteracoes = 0;
    QObject::connect(&edit, &TCurrencyEdit::Alterado, [&] { ++alteracoes; });
    QApplication::clipboard()->setText(QString::fromUtf8(c.colado));
    edit.paste();
    EXPECT_EQ(edit.text().toStdString(), c.texto);
    const bool tomado = std::string(c.texto) != "500";
    EXPECT_EQ(alteracoes, tomado ? 1 : 0);
    ASSERT_EQ(mensagens->pedidos.size(), c.negativo ? 1u : 0u);
    if (c.negativo) {
        EXPECT_EQ(mensagens->pedidos[0].texto, std::string(Validador::ValorNegativo) + ".");
    }
    edit.TomarTexto();
    EXPECT_DOUBLE_EQ(edit.Value(), tomado ? std::stod(c.texto) : 500);
}

INSTANTIATE_TEST_SUITE_P(Casos, ColagemNoCampo,
                         ::testing::Values(Colagem {"1234", "1234", false}, Colagem {"-150,00", "500", true},
                                           Colagem {"-12", "500", true},
                                           Colagem {"R$ 1.234,56", "500", false},
                                           Colagem {"123.456.789-09", "500", false},
                                           Colagem {"123456789012345", "500", false},
                                           Colagem {"12a4", "500", false}, Colagem {"-", "500", false},
                                           Colagem {"1e30", "500", false}, Colagem {"9E99", "500", false},
                                           Colagem {"1E11", "500", false}, Colagem {"+250", "500", false}));

struct PalavraApagada
{
    int cursor; // in "1234,56"
    bool paraTras; // Ctrl+Backspace, else Ctrl+Delete
    const char *texto; // what the field holds afterwards
    double valor;
};

void PrintTo(const PalavraApagada &caso, std::ostream *saida)
{
    *saida << (caso.paraTras ? "Ctrl+Backspace" : "Ctrl+Delete") << " em " << caso.cursor;
}

// Pressed on the X server.
class PalavraApagadaPeloTeclado : public ::testing::TestWithParam<PalavraApagada>
{
protected:
    PalavraApagadaPeloTeclado() { AplicacaoQt::Garantir(); }
};

// A word taken out by Ctrl+Backspace or Ctrl+Delete keeps the number's scale: across the comma, with a
// decimal left behind, it is refused (it would have given 123456 of 1234,56), the text kept.
TEST_P(PalavraApagadaPeloTeclado, MantemAEscalaOuEhRecusada)
{
    const PalavraApagada &caso = GetParam();
    TCurrencyEdit edit;
    edit.SetBeepOnError(false);
    MostrarAtiva(edit);
    edit.setFocus();
    edit.SetValue(1234.56);
    edit.setCursorPosition(caso.cursor);
    if (caso.paraTras)
        teclado::Pressionar(Qt::Key_Backspace, Qt::ControlModifier);
    else
        teclado::Pressionar(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(edit.text().toStdString(), caso.texto);
    EXPECT_DOUBLE_EQ(edit.Value(), caso.valor);
}

INSTANTIATE_TEST_SUITE_P(Casos, PalavraApagadaPeloTeclado,
                         ::testing::Values(PalavraApagada {5, true, "1234,56", 1234.56},
                                           PalavraApagada {4, false, "1234,56", 1234.56},
                                           PalavraApagada {7, true, "1234,", 1234},
                                           PalavraApagada {0, false, ",56", 0.56}));

// A number dropped on the field (the calculator's display) is held to what a paste is: a negative where no
// minus is taken is told, a number of more digits than the field takes refused, the value kept either way.
TEST_F(TCurrencyEditComportamento, NumeroSoltoJulgadoComoUmaColagem)
{
    struct Caso
    {
        const char *solto;
        double valor;
        size_t caixas;
    };
    for (const Caso &caso :
         {Caso {"1.234,56", 1234.56, 0}, Caso {"-150,00", 500, 1}, Caso {"123456789012345", 500, 0}}) {
        SCOPED_TRACE(caso.solto);
        MensagensGravadas caixas;
        TCurrencyEdit edit;
        edit.SetBeepOnError(false);
        edit.SetMensagens(caixas);
        edit.SetValue(500);
        MostrarAtiva(edit);
        QMimeData dados;
        dados.setText(caso.solto);
        QDragEnterEvent entrada(QPoint(2, 2), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&edit, &entrada);
        QDropEvent solto(QPointF(2, 2), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&edit, &solto);
        EXPECT_DOUBLE_EQ(edit.Value(), caso.valor);
        EXPECT_EQ(caixas->pedidos.size(), caso.caixas);
    }
}

// A point is typed on the way to "1.500", but a text whose points are no thousands separators is no value:
// leaving the field refuses it with "Valor Inválido!" ("1.5" was taken as 15, "1.2.3" as 123, with no
// word), the field given the focus back with the value it held, selected to be typed again.
TEST_F(TCurrencyEditTeclado, PontosForaDoMilharRecusadosAoSair)
{
    const struct
    {
        const char *digitado;
        double valor; // the value once the field is left, 500 before it
        bool recusado;
    } casos[] = {{"1.500", 1500, false}, {"1.234.567,8", 1234567.8, false}, {"1.5", 500, true},
                 {"1.2.3", 500, true},   {"1234.567", 500, true},           {"12.34,5", 500, true},
                 {"1.", 500, true}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.digitado);
        MensagensGravadas caixas;
        QWidget janela;
        auto *antes = new QLineEdit(&janela);
        auto *campo = new TCurrencyEdit(&janela);
        auto *proximo = new TCurrencyEdit(&janela);
        auto *disposicao = new QVBoxLayout(&janela);
        disposicao->addWidget(antes);
        disposicao->addWidget(campo);
        disposicao->addWidget(proximo);
        campo->SetBeepOnError(false);
        campo->SetMensagens(caixas);
        campo->SetValue(500);
        MostrarAtiva(janela);
        // Entered by Tab, as a person enters it: the value held is selected whole, and what is typed
        // replaces it.
        antes->setFocus();
        teclado::Tab();
        ASSERT_TRUE(campo->hasFocus());
        teclado::Digitar(caso.digitado);
        EXPECT_EQ(campo->text().toStdString(), caso.digitado) << "every point is typed";
        teclado::Tab();
        teclado::Esperar();
        EXPECT_DOUBLE_EQ(campo->Value(), caso.valor);
        if (!caso.recusado) {
            EXPECT_TRUE(caixas->pedidos.empty());
            EXPECT_TRUE(proximo->hasFocus());
            continue;
        }
        ASSERT_EQ(caixas->pedidos.size(), 1u);
        EXPECT_EQ(caixas->pedidos[0].texto, TCurrencyEdit::ValorInvalido);
        EXPECT_TRUE(campo->hasFocus()) << "the refused field is given the focus back";
        EXPECT_EQ(campo->text().toStdString(), "500");
        EXPECT_EQ(campo->selectedText(), campo->text());
    }
}

// Taken by the program (a dialog's confirmation), such a text is refused as well, the value kept.
TEST_F(TCurrencyEditComportamento, PontosForaDoMilharRecusadosAoTomar)
{
    TCurrencyEdit edit;
    edit.SetValue(500);
    for (const char *texto : {"1.5", "1.2.3", "1,5.5"}) {
        SCOPED_TRACE(texto);
        edit.setText(texto);
        EXPECT_DOUBLE_EQ(edit.Value(), 500) << "no value: the one held stands";
        EXPECT_THROW(edit.TomarTexto(), EErroZirk);
        EXPECT_DOUBLE_EQ(edit.Value(), 500);
    }
    edit.setText("1.500");
    edit.TomarTexto();
    EXPECT_DOUBLE_EQ(edit.Value(), 1500);
}

TEST_F(TCurrencyEditComportamento, FaixaConferidaAoSair)
{
    TCurrencyEdit edit;
    edit.SetFaixa(1, 10);
    edit.setText("15");
    edit.TomarTexto();
    EXPECT_DOUBLE_EQ(edit.Value(), 10) << "without the check the value is only brought into the range";
    edit.SetCheckOnExit(true);
    edit.setText("15");
    try {
        edit.TomarTexto();
        FAIL() << "a value out of range passed";
    } catch (const EErroZirk &erro) {
        EXPECT_STREQ(erro.what(), "Valor deve estar entre 1,00 e 10,00");
    }
}

} // namespace
} // namespace zirk::teste
