/*
 * Runs each rule of Validador over tables that pair an input with the exact message expected, or
 * with Aceito when it must pass. MensagemDaFalha calls the validator and gives back the text of
 * the exception named in its template argument, so both type and wording are checked. CalcularDV
 * and ConferirDV come first, as the tests for CPF, CNPJ and other numbers rest on the same kind of
 * check digit. Many inputs break more than one rule, and the message expected then fixes the order
 * of the checks.
 */
#include "model/common/Validador.h"
#include "base/text/DataHora.h"
#include "model/common/Excecoes.h"

#include "common/FalhaEsperada.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace zirk {
namespace {

using teste::Aceito;
using teste::MensagemDaFalha;

// The field order matters, since the tables fill it by position: input first, then message.
struct Caso
{
    std::string entrada;
    std::string mensagem; // Aceito when the value passes
};

const std::string CpfEmBranco = "Número de inscrição no CPF em branco";
const std::string CpfInvalido = "Número de inscrição no CPF inválido";
const std::string CnpjInvalido = "Número de inscrição no CNPJ inválido";

std::string Repetir(const std::string &texto, int vezes)
{
    std::string r;
    for (int i = 0; i < vezes; ++i)
        r += texto;
    return r;
}

// The digit is 11 minus the remainder by 11 of the weighted sum, so raw results run from 1 to 11.
// The rule settles 10 and 11: rules 1, 2 and 3 turn 10 into 0, and turn 11 into 1, 0 and 5 in that
// order. Rules 0 and 7 show the raw number.
TEST(Validador, CalcularDVPorRegra)
{
    struct CasoDV
    {
        std::string digitos, pesos;
        int regra, esperado;
    };
    // For 529982247 the weights 10 to 2 give 50+18+72+63+48+10+8+12+14 = 295, which leaves 9, and
    // 11 - 9 is 2. Adding that 2 and starting the weights at 11 gives 347, which leaves 6, so the
    // second digit is 5.
    const CasoDV casos[] = {
        // A sum that leaves 0 gives 11, told apart by each rule.
        {"000000000", "", 1, 1},
        {"000000000", "", 2, 0},
        {"000000000", "", 3, 5},
        {"000000000", "", 0, 11},
        // A sum that leaves 1 gives 10.
        {"123456789", "", 1, 0},
        {"123456789", "", 2, 0},
        {"123456789", "", 3, 0},
        {"123456789", "", 7, 10},
        // Descending weights 10..2 and 11..2: the two check digits of CPF 529.982.247-25.
        {"529982247", "", 2, 2},
        {"5299822472", "", 2, 5},
        // Weights given as text, fewer digits than weights being allowed.
        {"12345678", "86423597", 3, 5},
        {"00000008", "86423597", 3, 0},
        {"112223330001", "543298765432", 2, 8},
        {"1122233300018", "6543298765432", 2, 1},
        {"", "", 2, 0},
    };
    for (const CasoDV &c : casos)
        EXPECT_EQ(Validador::CalcularDV(c.digitos, c.pesos, c.regra), c.esperado)
            << c.digitos << " pesos " << c.pesos << " regra " << c.regra;

    // Signs, spaces and accented letters raise a conversion error instead of being skipped, since
    // a skipped character would shift the weights of the others.
    for (const char *digitos : {"12a", "1-2", "1 2", "+1", "1é"})
        EXPECT_THROW(Validador::CalcularDV(digitos, "", 2), EConvertError) << digitos;
    // Three digits against two weights leave one digit without a weight, which is an error rather
    // than a silent zero. The weights themselves must be digits too.
    EXPECT_THROW(Validador::CalcularDV("123", "98", 2), EConvertError);
    EXPECT_THROW(Validador::CalcularDV("123", "9x7", 2), EConvertError);
}

TEST(Validador, ConferirDV)
{
    // The last character is compared with the digit calculated from those before it: 529982247
    // gives 2, so 5299822472 matches and 5299822473 does not.
    EXPECT_TRUE(Validador::ConferirDV("5299822472", "", 2));
    EXPECT_FALSE(Validador::ConferirDV("5299822473", "", 2));
    EXPECT_TRUE(Validador::ConferirDV("123456785", "86423597", 3));
    // A last character that is not a digit never matches, and raises nothing.
    EXPECT_FALSE(Validador::ConferirDV("529982247X", "", 2));
    EXPECT_FALSE(Validador::ConferirDV("529982247-", "", 2));
    // The last byte has to be judged before the rest is calculated. In UTF-8 'é' takes two bytes,
    // and the first would stay among the digits and raise a conversion error.
    EXPECT_FALSE(Validador::ConferirDV("529982247é", "", 2));
    EXPECT_FALSE(Validador::ConferirDV("", "", 2));
    // A bad character before the last position does raise, unlike one at the end. A validator that
    // must answer with its own message has to rule such text out first.
    EXPECT_THROW(Validador::ConferirDV("52998-2472", "", 2), EConvertError);
}

TEST(Validador, CPF)
{
    // The forbidden list is needed because those numbers pass the arithmetic. Nine ones weighted
    // 10 to 2 add up to 54, which leaves 10 and gives 1, and the second digit, from 65, is 1
    // again. Likewise 00000000191 has the right digits 9 and 1.
    const Caso casos[] = {
        {"52998224725", Aceito},
        {"12345678909", Aceito},
        {"11144477735", Aceito},
        {"11144477736", CpfInvalido},
        // cases from caelum/caelum-stella stella-core/.../validation/CPFValidatorTest.java
        {"88641577947", Aceito},
        {"34608514300", Aceito},
        {"47393545608", Aceito},
        {"24843803470", CpfInvalido}, // first check digit wrong
        {"09907586561", CpfInvalido}, // second check digit wrong
        {"1111111a111", CpfInvalido},
        {"1234567890", CpfInvalido},
        {"123456789012", CpfInvalido},
        // cases from brazilian-utils/javascript src/is-valid-cpf/is-valid-cpf.test.ts
        {"40364478829", Aceito},
        {"28001238938", Aceito},
        {"11257245286", CpfInvalido},
        {"40364478837", CpfInvalido},
        {"abcabcabcde", CpfInvalido},
        {"96271845860", Aceito},
        {"962.718.458-60", CpfInvalido}, // the caller removes the mask
        // Every number of the forbidden list, 00000000191 with right check digits among them.
        {"00000000000", CpfInvalido},
        {"11111111111", CpfInvalido},
        {"22222222222", CpfInvalido},
        {"33333333333", CpfInvalido},
        {"44444444444", CpfInvalido},
        {"55555555555", CpfInvalido},
        {"66666666666", CpfInvalido},
        {"77777777777", CpfInvalido},
        {"88888888888", CpfInvalido},
        {"99999999999", CpfInvalido},
        {"00000000191", CpfInvalido},
        // Blank or not trimmed.
        {"", CpfEmBranco},
        {"           ", CpfEmBranco},
        {" 52998224725", CpfInvalido},
        {"52998224725 ", CpfInvalido},
        // A '-' left in the number is refused with the field's message, not a conversion error.
        {"529982247-5", CpfInvalido},
        {"-----------", CpfInvalido},
    };
    // The lambda delays the call so that the helper can catch what it throws. Streaming the input
    // tells which row failed.
    for (const Caso &c : casos)
        EXPECT_EQ(MensagemDaFalha<ECpfInvalido>([&] { Validador::ValidarCPF(c.entrada); }), c.mensagem)
            << c.entrada;
}

// In 11222333000181 the weights 543298765432 give a sum of 102, which leaves 3, so the first digit
// is 8. With that 8 added and a weight of 6 put in front, the sum is 120, which leaves 10 and
// gives 1. Blank text gets the same message as a wrong number, unlike a blank CPF.
TEST(Validador, CNPJ)
{
    const Caso casos[] = {
        // cases from caelum/caelum-stella stella-core/.../validation/CNPJValidatorTest.java
        {"26637142000158", Aceito},
        {"11222333000181", Aceito},
        {"63025530002409", Aceito},
        {"61519128000150", Aceito},
        {"68745386000102", Aceito},
        {"26637142000168", CnpjInvalido},
        {"74221325000160", CnpjInvalido},
        {"26637142000154", CnpjInvalido},
        {"1111111a111111", CnpjInvalido},
        {"1234567890123", CnpjInvalido},
        {"123456789012345", CnpjInvalido},
        // cases from brazilian-utils/javascript src/is-valid-cnpj/is-valid-cnpj.test.ts
        {"13723705000189", Aceito},
        {"60391947000100", Aceito},
        {"11444777000161", Aceito},
        {"11444777000162", CnpjInvalido},
        {"11257245286531", CnpjInvalido},
        {"ababcabcabcdab", CnpjInvalido},
        {"60.391.947/0001-00", CnpjInvalido},
        // The forbidden list; 00000000000000 and 11111111000191 have right check digits.
        {"00000000000000", CnpjInvalido},
        {"11111111000191", CnpjInvalido},
        {"22222222000191", CnpjInvalido},
        {"99999999000191", CnpjInvalido},
        // All equal digits other than zero fail on their check digits.
        {"11111111111111", CnpjInvalido},
        {"55555555555555", CnpjInvalido},
        // Not trimmed; a blank CNPJ has no message of its own.
        {"", CnpjInvalido},
        {"              ", CnpjInvalido},
        {" 1372370500018", CnpjInvalido},
        {"137237050001-9", CnpjInvalido},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(MensagemDaFalha<ECNPJInvalido>([&] { Validador::ValidarCNPJ(c.entrada); }), c.mensagem)
            << c.entrada;
}

// Length alone decides: 11 characters go to the CPF check, 14 to the CNPJ check, and the rest,
// blank included, fail on size. The message shows which check ran, although both failures are
// caught here as ENIInvalido.
TEST(Validador, NIEscolhePeloTamanho)
{
    const std::string Tamanho = "Tamanho de CNPJ/CPF inválido";
    const Caso casos[] = {
        {"52998224725", Aceito},
        {"11222333000181", Aceito},
        {"52998224726", CpfInvalido},
        {"11222333000182", CnpjInvalido},
        {"", Tamanho},
        {"123", Tamanho},
        {"529982247250", Tamanho},
        {"112223330001810", Tamanho},
        // A CPF still in its mask has 14 characters and is taken for a CNPJ.
        {"529.982.247-25", CnpjInvalido},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(MensagemDaFalha<ENIInvalido>([&] { Validador::ValidarNI(c.entrada); }), c.mensagem)
            << c.entrada;
    // The class tells which number was checked.
    EXPECT_THROW(Validador::ValidarNI("52998224726"), ECpfInvalido);
    EXPECT_THROW(Validador::ValidarNI("11222333000182"), ECNPJInvalido);
}

TEST(Validador, NIT)
{
    const std::string Tamanho = "Tamanho de NIT inválido";
    const std::string Invalido = "NIT inválido";
    // Size is checked before content. "120.5641.284-7" has 14 characters and fails on size, while
    // "1205641284-" has the right 11 and is refused for its content. Blank text also counts as a
    // wrong size.
    const Caso casos[] = {
        // cases from caelum/caelum-stella stella-core/.../validation/NITValidatorTest.java
        {"12345678919", Aceito},
        {"34608514300", Aceito},
        {"47393545608", Aceito},
        {"24843803470", Invalido},
        {"09907586561", Invalido},
        {"1234567890", Tamanho},
        {"123456789012", Tamanho},
        {"1111111a111", Invalido},
        // cases from brazilian-utils/javascript src/is-valid-pis/is-valid-pis.test.ts
        {"12056412847", Aceito},
        {"12012132660", Aceito}, // check digit 0 from a remainder of 1
        {"12070414690", Aceito},
        {"12056412547", Invalido},
        {"12081636639", Invalido},
        {"120.5641.284-7", Tamanho},
        // cases from alvarofpp/validate-docbr tests/test_pis.py
        {"23992734770", Aceito},
        {"", Tamanho},
        {"1205641284-", Invalido},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(MensagemDaFalha<ENIInvalido>([&] { Validador::ValidarNIT(c.entrada); }), c.mensagem)
            << c.entrada;
}

TEST(Validador, Data)
{
    const std::string Invalida = "Data inválida";
    // The two messages differ just by the final full stop, which marks a year before 1877. The
    // comparison is exact, so the stop must be kept.
    const std::string Anterior = "Data inválida.";
    const std::string TresDigitos = "O ano informado tem 3 dígitos. Corrija-o";
    // Accepted dates run from 01/01/1877 to 31/12/2006. Years 100 to 999 get the three-digit
    // message, with or without a leading zero, although they also lie before 1877. "01/01/0099" is
    // taken as the year 99 and is too early, while "01/01/99" is placed in the current century and
    // falls past the upper bound.
    const Caso casos[] = {
        {"31/12/2006", Aceito},      {"01/01/2007", Invalida},   {"01/01/1877", Aceito},
        {"31/12/1876", Anterior},    {"01/01/1876", Anterior},   {"15/06/1980", Aceito},
        {"29/02/2004", Aceito},      {"29/02/2006", Invalida},   {"30/02/2006", Invalida},
        {"31/04/2006", Invalida},    {"00/01/2006", Invalida},   {"01/13/2006", Invalida},
        {"01/01/0999", TresDigitos}, {"01/01/999", TresDigitos}, {"01/01/0100", TresDigitos},
        {"01/01/0099", Anterior},    {"01/01/1000", Anterior},   {"", Invalida},
        {"__/__/____", Invalida},    {"1/1/2000", Aceito},       {"01-01-2000", Invalida},
        {"01/01/99", Invalida}, // a two-digit year falls in the current century
    };
    for (const Caso &c : casos)
        EXPECT_EQ(MensagemDaFalha<EDataInvalida>([&] { Validador::ValidarData(c.entrada); }), c.mensagem)
            << c.entrada;
}

// The form of a date without the bound of the base year: a later year passes.
TEST(Validador, FormaDaData)
{
    const std::string Invalida = "Data inválida";
    // The lower bound, the three-digit rule and the calendar still apply: 29/02/2007 fails because
    // 2007 is no leap year, not because it is late.
    const Caso casos[] = {
        {"15/03/2007", Aceito},
        {"31/12/2030", Aceito},
        {"29/02/2007", Invalida},
        {"31/12/1876", "Data inválida."},
        {"01/01/0999", "O ano informado tem 3 dígitos. Corrija-o"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(MensagemDaFalha<EDataInvalida>([&] { Validador::ValidarFormaData(c.entrada); }), c.mensagem)
            << c.entrada;
    // On success the decoded date is returned, so a caller need not parse the text a second time.
    EXPECT_EQ(Validador::ValidarFormaData("15/03/2007"), DataHora::Codificar(2007, 3, 15));
}

TEST(Validador, DataInformada)
{
    // A date counts as informed strictly above DataVazia, so that value and anything below it mean
    // that none was given.
    EXPECT_FALSE(Validador::DataInformada(DataVazia));
    EXPECT_FALSE(Validador::DataInformada(DataVazia - 1));
    EXPECT_TRUE(Validador::DataInformada(DataVazia + 1));
    EXPECT_TRUE(Validador::DataInformada(DataHora::Codificar(2006, 12, 31)));
}

TEST(Validador, Email)
{
    const std::string Invalido = "Correio eletrônico inválido";
    const std::string dominio = "@receita.gov.br";
    // The limit is 50 characters in all: the domain has 15, so 35 letters before it pass and 36 do
    // not. The other rows ask for exactly one '@', a dot after it, no two dots in a row and no
    // spaces. A dot just before the '@', as in "fulano.provedor.com", does not make up for a
    // missing '@'.
    const Caso casos[] = {
        {"fulano@receita.gov.br", Aceito},
        {"fulano.de.tal@provedor.com", Aceito},
        {std::string(50 - dominio.size(), 'x') + dominio, Aceito},
        {std::string(51 - dominio.size(), 'x') + dominio, Invalido},
        {"fulano@provedorcombr", Invalido},
        {"fulano..tal@provedor.com", Invalido},
        {"fulano@provedor..com", Invalido},
        {"fulano@@provedor.com", Invalido},
        {"fulano@tal@provedor.com", Invalido},
        {"fulano.provedor.com", Invalido},
        {"fulano @provedor.com", Invalido},
        {"fulano@provedor.com outro@provedor.com", Invalido},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(MensagemDaFalha<EEmail>([&] { Validador::ValidarEmail(c.entrada); }), c.mensagem)
            << c.entrada;
}

// The order of the rows' messages matters as much as the rules. Characters are checked first, then
// the length and number of parts, then the first part with its estate word, and the later parts
// last.
TEST(Validador, Nome)
{
    const std::string Numeros = "Nome não pode ter números";
    const std::string Caracteres = "Nome tem caracteres inválidos";
    const std::string Longo = "Nome tem mais que 60 caracteres";
    const std::string Branco = "Nome em branco";
    const std::string Partes = "Nome tem mais de 15 partes";
    const std::string PrimeiraCurta = "Primeira parte do nome tem somente um caracter";
    const std::string ParteLonga = "Parte do nome tem mais de 20 caracteres";
    const std::string Repeticao = "Nome com 3 caracteres iguais consecutivos";
    const std::string Espolio
        = "Na declaração de espólio, deve ser informado o nome do contribuinte, sem a palavra ESPÓLIO";

    // Five blocks of eleven characters and five letters make exactly 60, so one more letter breaks
    // the limit. Replacing the first letter with 'Á' keeps 60 characters but makes 61 bytes.
    const std::string n60 = Repetir("ABCDEFGHIJ ", 5) + "ABCDE";
    // Exactly 15 parts, the most allowed, and short enough that the length limit plays no role
    // when another part is added.
    const std::string n15 = "AB CD EF GH IJ KL MN OP QR ST UV WX YZ AB CD";

    // Letters, accented ones included, spaces and '-' are admitted. Spaces at the ends or repeated
    // between parts do not count, so three in a row are no repetition. Seventy digits give the
    // message for numbers, not for length, since content is checked first. "JOAO1 D'AVILA" and
    // "D'AVILA JOAO1" differ because the first offending character picks the message.
    const Caso casos[] = {
        {"JOAO DA SILVA", Aceito},
        {"  JOAO DA SILVA  ", Aceito},
        {"JOAO  DA   SILVA", Aceito},
        {"ANA-MARIA SOUZA", Aceito},
        {"José Antônio Conceição Müller", Aceito},
        {"ŸVONNE ÀÉÎÕÜ Ñandú ÿ", Aceito},
        // The final roman numeral is the one repetition allowed, and only as the last part.
        {"JOAO DA SILVA III", Aceito},
        {"JOAO DA SILVA IIII", Repeticao},
        {"JOAO III DA SILVA", Repeticao},
        {"JOAO DA SILVA iii", Repeticao},
        {"JOAO DA SSSILVA", Repeticao},
        {"JOAO DA SSsILVA", Aceito}, // compared exactly: case counts
        {"AAA SILVA", Repeticao},
        {"ÁÁÁ SILVA", Repeticao},
        // Characters, whichever comes first.
        {"JOSÉ D'ÁVILA", Caracteres},
        {"JOAO 2 SILVA", Numeros},
        {"JOAO1 D'AVILA", Numeros},
        {"D'AVILA JOAO1", Caracteres},
        {"JOAO.SILVA", Caracteres},
        {"JOAO\tSILVA", Caracteres},
        {"ØSTERGAARD", Caracteres},
        {"STRAßE", Caracteres},
        {"JOÃO × MARIA", Caracteres},
        {"ŒUVRE", Caracteres},
        {"ŁUKASZ", Caracteres},
        {"JOAO ª SILVA", Caracteres},
        // Lengths count characters, not bytes.
        {n60, Aceito},
        {n60 + "F", Longo},
        {"Á" + n60.substr(1), Aceito},
        {Repetir("1", 70), Numeros},
        {n15, Aceito},
        {n15 + " EF", Partes},
        {"JOAO ABCDEFGHIJKLMNOPQRST", Aceito},
        {"JOAO ÁBCDEFGHIJKLMNOPQRST", Aceito},
        {"JOAO ABCDEFGHIJKLMNOPQRSTU", ParteLonga},
        {"", Branco},
        {"   ", Branco},
        {"A SILVA", PrimeiraCurta},
        {"-", PrimeiraCurta},
        {"SILVA A", Aceito},
        // The estate's word, in any case and with or without its accent, only as the first part.
        {"Espólio de João", Espolio},
        {"ESPOLIO DE JOAO", Espolio},
        {"espolio", Espolio},
        {"JOAO ESPOLIO", Aceito},
        {"ESPOLIOS DE JOAO", Aceito},
        // The first part's own checks come before the word; the later parts come after it.
        {"ESPOLIO DE JOAAAO", Espolio},
        {"ESPOLIO A", Espolio},
        {n15 + " ESPOLIO", Partes},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(MensagemDaFalha<ENomeInvalido>([&] { Validador::ValidarNome(c.entrada); }), c.mensagem)
            << c.entrada;
    // The estate's name has a class of its own that is also caught as ENomeInvalido in the table,
    // so a caller can treat it apart.
    EXPECT_THROW(Validador::ValidarNome("Espólio de João"), ENomeEspolioInvalido);
}

// The number has 13 digits: nine of sequence, two for the state and two check digits, so
// 1234567890507 belongs to state 05 and ends in 07. The state enters the second digit: the same
// nine digits end in 08 for state 01 and in 05 for state 02.
TEST(Validador, TituloEleitor)
{
    const std::string Branco = "Número do título eleitoral em branco. Informe-o, se houver";
    const std::string Invalido = "Número do título eleitoral inválido";
    // Under 012345601 the first check digit is 1 in state 01 and 0 in state 05, and since it feeds
    // the second, the endings are 16 and 07. Thirteen spaces are blank, but a space before twelve
    // digits is invalid: the number is not trimmed to fit.
    const Caso casos[] = {
        {"1234567890507", Aceito},
        {"0043568700507", Aceito},
        {"1234567890108", Aceito},
        {"1234567890205", Aceito},
        {"1234567890508", Invalido},
        {"1234567890517", Invalido},
        // States 01 and 02 turn a remainder of 0 into 1; the others into 0.
        {"0123456010116", Aceito},
        {"0123456010108", Invalido},
        {"0123456010507", Aceito},
        {"1234560010310", Aceito},
        {"1234560010311", Invalido},
        {"", Branco},
        {"             ", Branco},
        {"123456789050", Invalido},
        {"12345678905070", Invalido},
        {" 123456789050", Invalido},
        {"12345678-0507", Invalido},
        {"123456789AB07", Invalido},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(
            MensagemDaFalha<ETituloEleitorInvalido>([&] { Validador::ValidarTituloEleitor(c.entrada); }),
            c.mensagem)
            << c.entrada;
}

TEST(Validador, DDDeDDI)
{
    // Content is checked before length, so "6 1", three characters long, is refused as invalid and
    // not for its size. A leading zero is not dropped: "061" has three digits.
    const Caso ddds[] = {
        {"61", Aceito},
        {"11", Aceito},
        {"1", "O campo DDD deve ter 2 dígitos"},
        {"061", "O campo DDD deve ter 2 dígitos"},
        {"", "DDD inválido"},
        {"AB", "DDD inválido"},
        {"6 1", "DDD inválido"},
    };
    for (const Caso &c : ddds)
        EXPECT_EQ(MensagemDaFalha<EDDDInvalido>([&] { Validador::ValidarDDD(c.entrada); }), c.mensagem)
            << c.entrada;

    // One to four digits pass. DDI failures use the same exception type as DDD, so the message is
    // what tells the two fields apart.
    const Caso ddis[] = {
        {"351", Aceito},
        {"55", Aceito},
        {"1", Aceito},
        {"1246", Aceito},
        {"12345", "O campo DDI deve ter 2 dígitos"},
        {"", "DDI inválido."},
        {"BR", "DDI inválido."},
    };
    for (const Caso &c : ddis)
        EXPECT_EQ(MensagemDaFalha<EDDDInvalido>([&] { Validador::ValidarDDI(c.entrada); }), c.mensagem)
            << c.entrada;
}

TEST(Validador, CEP)
{
    const std::string Invalido = "CEP inválido. Informe-o com oito dígitos numéricos";
    // Exactly eight digits are needed, and one message covers every failure. "70040-01" and "
    // 7004001" have the right length, so counting characters would not be enough.
    const Caso casos[] = {
        {"70040010", Aceito},    {"01310100", Aceito},    {"7004001", Invalido},
        {"700400100", Invalido}, {"", Invalido},          {"7004001A", Invalido},
        {"70040-01", Invalido},  {"70040-010", Invalido}, {" 7004001", Invalido},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(MensagemDaFalha<ECepInvalido>([&] { Validador::ValidarCEP(c.entrada); }), c.mensagem)
            << c.entrada;
}

TEST(Validador, Valor)
{
    const std::string Excede = "Valor informado excede o tamanho do campo";
    const std::string Fracao = "Parte fracionária com mais de dois dígitos";
    const std::string Negativo = "Valor negativo";
    // Each value is given to both validators: the first message is expected from ValidarValor, the
    // second from ValidarValorNaoNegativo.
    struct CasoValor
    {
        double valor;
        std::string mensagem, mensagemNaoNegativo;
    };
    // The sign is checked before size and fraction, so -100000000000 is too large for one
    // validator and negative for the other. Noise in a double is tolerated: 1234.5600001 passes,
    // while 1234.5602 has a real third and fourth decimal. Zero is not negative.
    const CasoValor casos[] = {
        {1234.56, Aceito, Aceito},
        {1234.5, Aceito, Aceito},
        {0, Aceito, Aceito},
        {0.1 + 0.2, Aceito, Aceito},
        {1234.567, Fracao, Fracao},
        {1234.565, Fracao, Fracao},
        {1234.5602, Fracao, Fracao},
        {1234.5600001, Aceito, Aceito},
        {99999999999.99, Aceito, Aceito},
        {99999999999.0, Aceito, Aceito},
        {100000000000.0, Excede, Excede},
        {123456789012.5, Excede, Excede},
        {-1234.5, Aceito, Negativo},
        {-99999999999.99, Aceito, Negativo},
        {-100000000000.0, Excede, Negativo},
        {-1234.567, Fracao, Negativo},
        {-0.001, Fracao, Negativo},
        {std::numeric_limits<double>::infinity(), Excede, Excede},
        {std::numeric_limits<double>::quiet_NaN(), Excede, Excede},
    };
    for (const CasoValor &c : casos) {
        EXPECT_EQ(MensagemDaFalha<EValorMonetarioInvalido>([&] { Validador::ValidarValor(c.valor); }),
                  c.mensagem)
            << c.valor;
        EXPECT_EQ(
            MensagemDaFalha<EValorMonetarioInvalido>([&] { Validador::ValidarValorNaoNegativo(c.valor); }),
            c.mensagemNaoNegativo)
            << c.valor;
    }
    // A negative amount has its own class, though the table above catches it as
    // EValorMonetarioInvalido.
    EXPECT_THROW(Validador::ValidarValorNaoNegativo(-1234.5), EValorMonetarioNegativo);
}

} // namespace
} // namespace zirk
