// Unit tests of the money field alone: keys are handed to the field itself (TeclasNoControle.h).
#include "gui/controls/TCurrencyEdit.h"
#include "RespostasModais.h"
#include "TeclasNoControle.h"
#include "common/model/ApresentadorGravador.h"
#include "common/printing/AplicacaoQt.h"
#include "model/common/Excecoes.h"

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
    Digitar(&edit, d.teclas);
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
                      Digitacao {"1.234,5", 14, true, "1.234,5", 1234.5, "1.234,50"}));

class TCurrencyEditComportamento : public ::testing::Test
{
protected:
    TCurrencyEditComportamento() { AplicacaoQt::Garantir(); }
    MensagensGravadas mensagens;
};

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

TEST_F(TCurrencyEditComportamento, EscapeVoltaAoUltimoValor)
{
    TCurrencyEdit edit;
    edit.SetValue(7);
    edit.setText("7");
    edit.setCursorPosition(1);
    Digitar(&edit, "89");
    EXPECT_EQ(edit.text().toStdString(), "789");
    Tecla(&edit, Qt::Key_Escape);
    EXPECT_EQ(edit.text().toStdString(), "7");
}

// A paste is checked as a whole: a minus empties a positive-only field, text that is no number is
// put back as it was. Each real change is announced once.
TEST_F(TCurrencyEditComportamento, ColagemConferida)
{
    TCurrencyEdit edit;
    edit.SetBeepOnError(false);
    int alteracoes = 0;
    QObject::connect(&edit, &TCurrencyEdit::Alterado, [&] { ++alteracoes; });
    edit.setText("");
    edit.insert("-12");
    EXPECT_EQ(edit.text().toStdString(), "");
    EXPECT_DOUBLE_EQ(edit.Value(), 0);
    edit.insert("12,5");
    edit.insert("xyz");
    EXPECT_EQ(edit.text().toStdString(), "12,5");
    EXPECT_EQ(alteracoes, 2);
    edit.SetValue(3);
    EXPECT_EQ(alteracoes, 2) << "a value set by the program is no edit";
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
