#include "model/common/ClasseNumeroRecibo.h"
#include "model/common/Excecoes.h"

#include "common/FalhaEsperada.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace zirk {
namespace {

using teste::Aceito;
using teste::MensagemDaFalha;

TEST(ClasseNumeroRecibo, Validar)
{
    const std::string Branco = "Número de Recibo em branco";
    const std::string Invalido = "Número de Recibo Inválido";
    struct Caso
    {
        std::string numero, mensagem;
    };
    const Caso casos[] = {
        // 12 digits: two check digits by descending weights, rule 2.
        {"123456789091", Aceito},
        {"000000000191", Aceito},
        {"999999999990", Aceito},
        {"123456789092", Invalido}, // second check digit wrong
        {"123456789081", Invalido}, // first check digit wrong
        // 9 digits: weights 86423597, rule 3 (11 gives 5, 10 gives 0).
        {"123456785", Aceito},
        {"000000005", Aceito},
        {"000000080", Aceito},
        {"000000000", Invalido},
        {"123456784", Invalido},
        // Other lengths and characters.
        {"", Branco},
        {"1234567890", Invalido},
        {"12345678909", Invalido},
        {"1234567890912", Invalido},
        {"12345678", Invalido},
        {"12.34.56.78.90-91", Invalido},
        {" 23456789091", Invalido},
        {"            ", Invalido},
        {"12345678A091", Invalido},
        // A '-' is refused with the receipt's message, never as a conversion error.
        {"12345678-091", Invalido},
        {"1234567-5", Invalido},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(MensagemDaFalha<ENumeroReciboInvalido>([&] { ClasseNumeroRecibo::Validar(c.numero); }),
                  c.mensagem)
            << c.numero;
}

TEST(ClasseNumeroRecibo, GerarNumero)
{
    struct Caso
    {
        std::string base, esperado;
    };
    const Caso casos[] = {
        {"1234567890", "123456789091"},
        {"0000000001", "000000000191"},
        {"12345678", "1234567890"},
        {"7", "787"},
        // Blanks around the base are not part of it.
        {" 1234567890", "123456789091"},
        {" 7 ", "787"},
        // Anything else comes back as it was.
        {"", ""},
        {"12345678901", "12345678901"},
        {"12345-7890", "12345-7890"},
        {" 12345678901 ", " 12345678901 "},
        {"12345A", "12345A"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(ClasseNumeroRecibo::GerarNumero(c.base), c.esperado) << c.base;
}

TEST(ClasseNumeroRecibo, TodoNumeroGeradoDeDezDigitosEhValido)
{
    std::mt19937_64 gerador(2007);
    std::uniform_int_distribution<long long> base(0, 9999999999LL);
    for (int i = 0; i < 20000; ++i) {
        // The first ones walk the small bases, full of leading zeros; the rest are drawn at random.
        long long n = i < 2000 ? i : base(gerador);
        std::string texto = std::to_string(n);
        texto.insert(0, 10 - texto.size(), '0');
        std::string recibo = ClasseNumeroRecibo::GerarNumero(texto);
        ASSERT_EQ(recibo.size(), 12u) << texto;
        ASSERT_EQ(recibo.substr(0, 10), texto);
        ASSERT_NO_THROW(ClasseNumeroRecibo::Validar(recibo)) << recibo;
    }
}

TEST(ClasseNumeroRecibo, Formatar)
{
    EXPECT_EQ(ClasseNumeroRecibo::Formatar("123456789091"), "12.34.56.78.90-91");
    EXPECT_EQ(ClasseNumeroRecibo::Formatar("000000000191"), "00.00.00.00.01-91");
    EXPECT_EQ(ClasseNumeroRecibo::Formatar("123456785"), "123456785");
    EXPECT_EQ(ClasseNumeroRecibo::Formatar(""), "");
    EXPECT_EQ(ClasseNumeroRecibo::Formatar("12345678909A"), "12345678909A");
}

} // namespace
} // namespace zirk
