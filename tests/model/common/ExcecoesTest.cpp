/*
 * Checks the exceptions' fixed texts and their family tree. Messages are compared through what(),
 * and each family is tested by throwing a descendant at a handler for its base: an exception the
 * handler doesn't take escapes the inner try and fails EXPECT_NO_THROW.
 */
#include "model/common/Excecoes.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace zirk {
namespace {

TEST(Excecoes, MensagensFixasEFamilias)
{
    EXPECT_STREQ(ElementoTabelaInvalidoException().what(), "Elemento não encontrado na tabela");
    EXPECT_STREQ(
        ENaturezaOcupacaoEspolio().what(),
        "Código de Ocupação Principal não é permitido quando a natureza da ocupação é Espólio (código 81 )");
    auto checksum = EInOutBasesError::ErroChecksum("/dados/TabelasBase/UFs.txt");
    EXPECT_STREQ(checksum.what(), "Erro de checksum ao ler o arquivo /dados/TabelasBase/UFs.txt.");
    EXPECT_EQ(checksum.CodigoErro(), 0);

    // The families decide how a caught exception becomes a pending issue.
    EXPECT_NO_THROW(try { throw ECpfInvalido("x"); } catch (const ENIInvalido &) {});
    EXPECT_NO_THROW(try { throw EValorMonetarioNegativo("x"); } catch (const EValorMonetarioInvalido &) {});
    EXPECT_NO_THROW(try { throw ENomeEspolioInvalido("x"); } catch (const ENomeInvalido &) {});
    EXPECT_NO_THROW(try { throw EInOutBasesError("x"); } catch (const EInOutError &) {});
    // Neither relation may exist: a handler for EInvalido must let ENaturezaOcupacaoEspolio pass,
    // and one for Ezirk must let an EInvalido pass.
    EXPECT_FALSE((std::is_base_of_v<EInvalido, ENaturezaOcupacaoEspolio>));
    EXPECT_FALSE((std::is_base_of_v<Ezirk, EInvalido>));
    EXPECT_TRUE((std::is_base_of_v<Ezirk, EAvisoZirk>));
}

} // namespace
} // namespace zirk
