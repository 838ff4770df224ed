/*
 * Checks that a street type gets a capital first letter and small letters after it, whatever its
 * case.
 */
#include "printing/common/EnderecoImpresso.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

TEST(EnderecoImpresso, TipoLogradouroComSoAPrimeiraMaiuscula)
{
    EXPECT_EQ(EnderecoImpresso::TipoLogradouro("AVENIDA"), "Avenida");
    EXPECT_EQ(EnderecoImpresso::TipoLogradouro("rua"), "Rua");
    // An empty type has no first letter to raise and stays empty.
    EXPECT_EQ(EnderecoImpresso::TipoLogradouro(""), "");
}

} // namespace
} // namespace zirk
