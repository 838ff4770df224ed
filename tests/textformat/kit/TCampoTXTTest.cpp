/*
 * Tests one field of a fixed-width record: a type such as "N13,2" sets its letter, width and
 * decimals, and the setters turn text, numbers, booleans and dates into content that must fit that
 * width. The content kept and the formatted columns are different things: the content can be
 * shorter, and formatting pads it with spaces or zeros. Getters read the same content back under
 * another type, so many tests write through one method and read through another. A refused value
 * must leave the previous content in place. Tables of cases carry the rules, and `MensagemDaFalha`
 * returns `Aceito` when nothing is thrown, so success and failure can share one comparison.
 */
#include "textformat/kit/TCampoTXT.h"

#include "base/text/DataHora.h"
#include "common/FalhaEsperada.h"
#include "model/common/Excecoes.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

using teste::Aceito;
using teste::MensagemDaFalha;

TEST(TCampoTXTTest, TipoDefineTamanhoEDecimais)
{
    struct Caso
    {
        std::string tipo;
        char letra;
        int tamanho, decimais;
    };
    // The width counts the decimals too: "N13,2" has 13 columns, the last 2 of them decimals.
    // Decimals default to 0, a D field has width 8 with or without the number, and the letter may
    // be lower case.
    for (const Caso &c : {Caso {"N13,2", 'N', 13, 2}, Caso {"N5", 'N', 5, 0}, Caso {"N3,2", 'N', 3, 2},
                          Caso {"C60", 'C', 60, 0}, Caso {"I1", 'I', 1, 0}, Caso {"i", 'I', 1, 0},
                          Caso {"D", 'D', 8, 0}, Caso {"d8", 'D', 8, 0}, Caso {"n10,1", 'N', 10, 1}}) {
        TCampoTXT campo("VR", c.tipo);
        EXPECT_EQ(campo.GetTipo(), c.letra) << c.tipo;
        EXPECT_EQ(campo.GetTamanho(), c.tamanho) << c.tipo;
        EXPECT_EQ(campo.GetDecimais(), c.decimais) << c.tipo;
        EXPECT_EQ(campo.GetConteudo(), "") << c.tipo;
        EXPECT_FALSE(campo.GetControle());
    }
    EXPECT_TRUE(TCampoTXT("NR_REG", "C2", true).GetControle());
}

TEST(TCampoTXTTest, TipoRecusado)
{
    // Gives back a function that builds the field when called, so the exception arises inside the
    // check. `tipo` is captured by value because the parameter is gone by then.
    auto criar = [](const std::string &tipo) {
        return [tipo] {
            TCampoTXT("VR", tipo);
        };
    };
    EXPECT_EQ(MensagemDaFalha<EInvalido>(criar("X5")), "Tipo de Campo inválido! - X");
    EXPECT_EQ(MensagemDaFalha<EInvalido>(criar("N2,3")),
              "Quantidade de decimais( 3 ) maior que o tamanho do campo ( 2 )");
    // An empty type has no letter to show, so the message ends right after the dash.
    EXPECT_EQ(MensagemDaFalha<EInvalido>(criar("")), "Tipo de Campo inválido! - ");
    // The letter is valid here but the size is missing or is no plain number. That is a conversion
    // error, a different exception from the one for an unknown letter.
    for (const char *malformado : {"C", "Cx", "N1a", "C-3"})
        EXPECT_THROW(TCampoTXT("VR", malformado), EConvertError) << malformado;
}

TEST(TCampoTXTTest, ConteudoDeTextoNormalizadoEFormatado)
{
    struct Caso
    {
        std::string tipo, texto, conteudo, formatado;
    };
    // Text loses accents, outer spaces and quotes, and is padded on the right. Numbers keep the
    // text they were given and change when formatted: "-12,34" drops the comma to give 1234, then
    // gets the sign and zeros up to 13 columns. "0000000123450" has no comma, so it is taken as
    // the columns themselves, with the decimals already in place.
    for (const Caso &c :
         {Caso {"C5", "ação", "ACAO", "ACAO "}, Caso {"C5", "  ab  ", "AB", "AB   "},
          Caso {"C5", "a\"b", "A B", "A B  "}, Caso {"C3", "", "", "   "}, Caso {"I1", "s", "S", "S"},
          Caso {"I1", "N", "N", "N"}, Caso {"I1", "", " ", " "}, Caso {"D", "S", "S", "S       "},
          Caso {"N13,2", "-12,34", "-12,34", "-000000001234"},
          Caso {"N13,2", "0000000123450", "0000000123450", "0000000123450"}, Caso {"N5", "42", "42", "00042"},
          Caso {"N5", "-0042", "-0042", "-0042"},
          // fewer decimals than the field's are completed with zeros
          Caso {"N13,2", "12,5", "12,5", "0000000001250"}, Caso {"N13,2", "12,", "12,", "0000000001200"}}) {
        TCampoTXT campo("CAMPO", c.tipo);
        campo.SetConteudo(c.texto);
        EXPECT_EQ(campo.GetConteudo(), c.conteudo) << c.tipo << " " << c.texto;
        EXPECT_EQ(campo.GetConteudoFormatado(), c.formatado) << c.tipo << " " << c.texto;
    }
    // A numeric field never set still formats as zeros, so it fills its columns in the line.
    EXPECT_EQ(TCampoTXT("VR", "N4").GetConteudoFormatado(), "0000");
}

TEST(TCampoTXTTest, ConteudoRecusadoMantemOAnterior)
{
    struct Caso
    {
        std::string tipo, texto, mensagem;
    };
    // Width is counted in characters, not UTF-8 bytes: "ações" is 5 characters in 7 bytes and fits
    // C5. In "N3,2" the text "-1," is completed to 100, and with the sign that takes 4 columns,
    // one too many.
    for (const Caso &c :
         {Caso {"C5", "ações", Aceito},
          Caso {"C5", "abcdef", "Erro atribuindo conteúdo (abcdef) maior que o tamanho do campo (CAMPO)"},
          Caso {"I1", "X", "Erro na atribuição de \"X\" ao campo CAMPO"},
          Caso {"D", "25122006", "Erro na atribuição de \"25122006\" ao campo CAMPO"},
          Caso {"N5", "1a3", "Erro na atribuicao de \"1a3\" ao campo CAMPO"},
          Caso {"N5", "+12", "Erro na atribuicao de \"+12\" ao campo CAMPO"},
          Caso {"N5,2", "1E2", "Erro na atribuicao de \"1E2\" ao campo CAMPO"},
          Caso {"N5", "1,5", "Erro na atribuicao de \"1,5\" ao campo CAMPO"},
          Caso {"N5,1", "1,25", "Quantidade de decimais maior que o permitido no campo CAMPO"},
          Caso {"N3,2", "-1,", "Erro atribuindo conteúdo (-1,) maior que o tamanho do campo (CAMPO)"},
          Caso {"N3", "1234", "Erro atribuindo conteúdo (1234) maior que o tamanho do campo (CAMPO)"}}) {
        TCampoTXT campo("CAMPO", c.tipo);
        // The earlier content has to be valid for the type under test: "OK" for text, "7" for a
        // number and "S" for the indicator and D fields.
        std::string anterior = c.tipo[0] == 'C' ? "OK" : c.tipo[0] == 'N' ? "7" : "S";
        campo.SetConteudo(anterior);
        EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { campo.SetConteudo(c.texto); }), c.mensagem) << c.tipo;
        if (c.mensagem != Aceito) {
            EXPECT_EQ(campo.GetConteudo(), anterior) << c.tipo << " " << c.texto;
        }
    }
    // Blanks in a numeric field raise an exception type of their own, so a caller can tell a field
    // left unfilled from a wrong value.
    TCampoTXT numero("VR_X", "N5");
    EXPECT_EQ(MensagemDaFalha<ENumericoNaoPreenchido>([&] { numero.SetConteudo("   "); }),
              "Campo VR_X (numérico) em branco.");
}

// A record refilled for every item sets the same text field again and again, over contents longer
// and shorter than the new one: each text must come out as it does in a field never set before, and
// a text that does not fit must leave the one before.
TEST(TCampoTXTTest, TextoReatribuidoComoEmCampoNovo)
{
    TCampoTXT reusado("CAMPO", "C8");
    // The order matters: long and short texts, accepted and refused, follow one another so that
    // remains of an earlier one would show. The 8 accented capitals take 16 bytes and fit C8; the
    // last text has 9 characters and is refused, which leaves the "X" from the text before it.
    for (const std::string texto : {"imóvel nº 12", "casa", "  ação  ", "ação", "", "12345678", "é\"=_ab",
                                    "   ", "apto 1203 bloco b", "ÀÁÂÃÄÅÇÈ", "x", "ÀÁÂÃÄÅÇÈÉ"}) {
        TCampoTXT novo("CAMPO", "C8");
        const std::string anterior = reusado.GetConteudo();
        // The new field acts as the reference: its message, or its content when it accepts the
        // text, is what the reused field must give.
        const std::string esperada = MensagemDaFalha<EInvalido>([&] { novo.SetConteudo(texto); });
        EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { reusado.SetConteudo(texto); }), esperada) << texto;
        if (esperada == Aceito) {
            EXPECT_EQ(reusado.GetConteudo(), novo.GetConteudo()) << texto;
            EXPECT_EQ(reusado.GetConteudoFormatado(), novo.GetConteudoFormatado()) << texto;
        } else {
            EXPECT_EQ(reusado.GetConteudo(), anterior) << texto;
        }
    }
    EXPECT_EQ(reusado.GetConteudo(), "X");
    // Set from its own content, a field keeps it.
    reusado.SetConteudo(reusado.GetConteudo());
    EXPECT_EQ(reusado.GetConteudo(), "X");
}

TEST(TCampoTXTTest, DecimalNasColunas)
{
    struct Caso
    {
        std::string tipo;
        double valor;
        std::string formatado;
        double lido;
    };
    // The value is scaled by the decimals and written without a comma: -12.34 becomes 1234 behind
    // a sign. Extra decimals are rounded: 1.234 in "N3,2" gives 123, and 2.25 in "N10,1" gives 23,
    // so the half goes up. The largest value for "N13,2" has 11 whole digits and 2 decimals, which
    // fills the 13 columns.
    for (const Caso &c :
         {Caso {"N13,2", -12.34, "-000000001234", -12.34}, Caso {"N13,2", 1234.5, "0000000123450", 1234.5},
          Caso {"N13,2", 0, "0000000000000", 0},
          Caso {"N13,2", 99999999999.99, "9999999999999", 99999999999.99}, Caso {"N5", 1234, "01234", 1234},
          Caso {"N3,2", 1.234, "123", 1.23}, Caso {"N10,1", 2.25, "0000000023", 2.3}}) {
        TCampoTXT campo("VR", c.tipo);
        campo.SetConteudoDecimal(c.valor);
        EXPECT_EQ(campo.GetConteudoFormatado(), c.formatado) << c.valor;
        EXPECT_DOUBLE_EQ(campo.GetConteudoDecimal(), c.lido) << c.valor;
    }
    TCampoTXT texto("VR", "C20");
    texto.SetConteudoDecimal(1234.5);
    // The value is rounded to a whole number and written with a dot between thousands, so "1.235"
    // here means one thousand two hundred and thirty-five.
    EXPECT_EQ(texto.GetConteudo(), "1.235"); // a text field has no decimals
}

TEST(TCampoTXTTest, DecimalRecusado)
{
    TCampoTXT valor("VR_TOTAL", "N13,2");
    valor.SetConteudoDecimal(1);
    const std::string tamanhoMaior
        = "Erro atribuindo campo decimal com tamanho maior que o definido - VR_TOTAL";
    // 123456789012 needs 12 whole digits plus 2 decimals, 14 columns in all. The negative value
    // below has 13 digits, and its sign makes the fourteenth. Infinity falls under the same
    // refusal.
    EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { valor.SetConteudoDecimal(123456789012.0); }), tamanhoMaior);
    EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { valor.SetConteudoDecimal(-99999999999.99); }), tamanhoMaior);
    EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { valor.SetConteudoDecimal(1.0 / 0.0); }), tamanhoMaior);
    // The three refusals must leave the 1 set at the start.
    EXPECT_DOUBLE_EQ(valor.GetConteudoDecimal(), 1);

    TCampoTXT indicador("IN_X", "I1");
    indicador.SetConteudoDecimal(1);
    EXPECT_EQ(indicador.GetConteudo(), "S");
    indicador.SetConteudoDecimal(0);
    EXPECT_EQ(indicador.GetConteudo(), "N");
    EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { indicador.SetConteudoDecimal(2); }),
              "Erro atribuindo valor decimal diferente de 0 e 1 para campo indicador (IN_X)");
}

TEST(TCampoTXTTest, LinhaLidaComoDecimalEInteiro)
{
    TCampoTXT campo("VR", "N13,2");
    campo.SetConteudo("0000000123450");
    // Read as a decimal, the last 2 of the 13 columns count as cents, giving 1234.5. Read as an
    // integer, the same digits ignore the decimals and give 123450.
    EXPECT_DOUBLE_EQ(campo.GetConteudoDecimal(), 1234.5);
    EXPECT_EQ(campo.GetConteudoInteiro(), 123450);
    campo.SetConteudo("-000000001234");
    EXPECT_DOUBLE_EQ(campo.GetConteudoDecimal(), -12.34);

    TCampoTXT texto("NM_X", "C10");
    // A text field has no decimal columns, so here the comma in the content itself marks the
    // decimals.
    texto.SetConteudo("12,5");
    EXPECT_DOUBLE_EQ(texto.GetConteudoDecimal(), 12.5);
    texto.SetConteudo("ABC");
    EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { texto.GetConteudoDecimal(); }),
              "Erro acessando campo (NM_X) \"C\" como decimal.");
    EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { texto.GetConteudoInteiro(); }),
              "Erro acessando campo \"C\" (NM_X) como inteiro.");
    texto.SetConteudo(" ");
    EXPECT_EQ(MensagemDaFalha<ENumericoNaoPreenchido>([&] { texto.GetConteudoInteiro(); }),
              "Campo numérico (NM_X) em branco.");
    // Outer spaces and leading zeros do not get in the way of reading the number.
    texto.SetConteudo(" 0042 ");
    EXPECT_EQ(texto.GetConteudoInteiro(), 42);

    TCampoTXT indicador("IN_X", "I1");
    indicador.SetConteudo("S");
    EXPECT_EQ(indicador.GetConteudoInteiro(), 1);
    EXPECT_DOUBLE_EQ(indicador.GetConteudoDecimal(), 1);
    // An indicator left blank reads as 0, the same as "N". A caller that must tell the two apart
    // should use `GetConteudoLogico`, which gives 255 for a blank.
    indicador.SetConteudo("");
    EXPECT_EQ(indicador.GetConteudoInteiro(), 0);
}

TEST(TCampoTXTTest, Inteiro)
{
    struct Caso
    {
        std::string tipo;
        int valor;
        std::string resultado;
    };
    for (const Caso &c :
         {Caso {"N5", 42, "00042"}, Caso {"N5", -42, "-0042"}, Caso {"C3", 123, "123"}, Caso {"I1", 1, "S"},
          Caso {"I1", 0, "N"},
          Caso {"N3", 1234, "Erro atribuindo campo inteiro com tamanho maior que o definido (CAMPO)"},
          Caso {"I1", 2, "Erro atribuindo valor diferente de 0 e 1 para campo indicador (CAMPO)"}}) {
        TCampoTXT campo("CAMPO", c.tipo);
        std::string obtido = MensagemDaFalha<EInvalido>([&] { campo.SetConteudoInteiro(c.valor); });
        // One column serves both outcomes: the formatted content when the value was accepted, the
        // message when it was refused.
        EXPECT_EQ(obtido == Aceito ? campo.GetConteudoFormatado() : obtido, c.resultado) << c.tipo << c.valor;
    }
    // Twelve nines fit the field but not a 32-bit int, whose limit is 2147483647. The content is
    // accepted, and the error comes when it is read as an integer.
    TCampoTXT grande("NR", "N12");
    grande.SetConteudo("999999999999");
    EXPECT_THROW(grande.GetConteudoInteiro(), EConvertError);
}

TEST(TCampoTXTTest, BooleanoELogico)
{
    // True is stored as "S" in indicator and text fields and as "1" in numeric and D fields; each
    // must read back as true.
    for (auto [tipo, verdadeiro] :
         {std::pair {"I1", "S"}, std::pair {"C1", "S"}, std::pair {"N1", "1"}, std::pair {"D", "1"}}) {
        TCampoTXT campo("IN_X", tipo);
        campo.SetConteudoBooleano(true);
        EXPECT_EQ(campo.GetConteudo(), verdadeiro);
        EXPECT_TRUE(campo.GetConteudoBooleano());
        campo.SetConteudoBooleano(false);
        EXPECT_FALSE(campo.GetConteudoBooleano());
    }
    TCampoTXT campo("IN_X", "I1");
    campo.SetConteudo("");
    // Unlike the integer reading, the boolean one refuses a blank indicator. The message ends with
    // the content itself, which is one space.
    EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { campo.GetConteudoBooleano(); }),
              "Erro acessando campo tipo I como booleano - conteúdo =  ");
    // Three states share one column: 1 is "S", 0 is "N" and 255 is a blank. Another value such as
    // 7 is stored as a blank too, so it comes back as 255 and the original number is lost.
    for (auto [valor, conteudo] :
         {std::pair {1, "S"}, std::pair {0, "N"}, std::pair {255, " "}, std::pair {7, " "}}) {
        campo.SetConteudoLogico(valor);
        EXPECT_EQ(campo.GetConteudo(), conteudo);
        EXPECT_EQ(campo.GetConteudoLogico(), valor == 7 ? 255 : valor);
    }
}

TEST(TCampoTXTTest, Data)
{
    const TDateTime natal = DataHora::Codificar(2006, 12, 25);
    struct Caso
    {
        std::string tipo;
        TDateTime data;
        std::string formatado;
    };
    // Dates take 8 columns as day, month and year. The empty date follows the field's own filler,
    // zeros in a number and blanks in text, and both must read back as the empty date.
    for (const Caso &c : {Caso {"N8", natal, "25122006"}, Caso {"C8", natal, "25122006"},
                          Caso {"N8", DataVazia, "00000000"}, Caso {"C8", DataVazia, "        "}}) {
        TCampoTXT campo("DT", c.tipo);
        campo.SetConteudoData(c.data);
        EXPECT_EQ(campo.GetConteudoFormatado(), c.formatado) << c.tipo;
        EXPECT_EQ(campo.GetConteudoData(), c.data) << c.tipo;
    }
    // Columns read from a line: an impossible date, zeros or blanks give the empty date.
    TCampoTXT campo("DT", "N8");
    campo.SetConteudo("25122006");
    EXPECT_EQ(campo.GetConteudoData(), natal);
    // February has no day 31, so the first text passes as a number but gives the empty date
    // instead of an error.
    for (const char *invalida : {"31022006", "00000000"}) {
        campo.SetConteudo(invalida);
        EXPECT_EQ(campo.GetConteudoData(), DataVazia) << invalida;
    }
    TCampoTXT texto("DT", "C8");
    texto.SetConteudo("        ");
    EXPECT_EQ(texto.GetConteudoData(), DataVazia);
}

TEST(TCampoTXTTest, TemConteudo)
{
    TCampoTXT numero("VR", "N13,2");
    EXPECT_FALSE(numero.TemConteudo());
    // Zeros in every column count as no content, while 0.01, which sets just the last digit to 1,
    // does count.
    numero.SetConteudo("0000000000000");
    EXPECT_FALSE(numero.TemConteudo());
    numero.SetConteudoDecimal(0.01);
    EXPECT_TRUE(numero.TemConteudo());

    TCampoTXT texto("NM", "C5");
    EXPECT_FALSE(texto.TemConteudo());
    texto.SetConteudoLogico(255);
    EXPECT_TRUE(texto.TemConteudo()); // one blank counts

    // A control field never counts as content, even when filled, so a record that holds nothing
    // but its CPF can still be seen as empty.
    TCampoTXT controle("NR_CPF", "C11", true);
    controle.SetConteudo("12345678909");
    EXPECT_FALSE(controle.TemConteudo());
}

} // namespace
} // namespace zirk
