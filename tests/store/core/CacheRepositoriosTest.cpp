#include "store/core/CacheRepositorios.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

// Each slot keeps its own copy of the key it is given; a kind outside the table reads as empty and
// is never written, so that no repository's slot is reached through another kind's number.
TEST(CacheRepositoriosTest, CadaTipoGuardaASuaCopia)
{
    CacheRepositorios cache;
    IdDeclaracao x("X");
    cache.Definir(&x, 0);
    cache.Definir(&x, tipocache::Quantidade - 1);
    x.SetIDDeclaracao("Z");
    ASSERT_NE(cache.Obter(0), nullptr);
    EXPECT_EQ(cache.Obter(0)->GetIDDeclaracao(), "X") << "a copy, not the caller's key";
    EXPECT_EQ(cache.Obter(1), nullptr);

    for (int fora : {-1, tipocache::Quantidade, tipocache::Quantidade + 1}) {
        cache.Definir(&x, fora);
        EXPECT_EQ(cache.Obter(fora), nullptr) << fora;
    }
    EXPECT_EQ(cache.Obter(0)->GetIDDeclaracao(), "X");
    EXPECT_EQ(cache.Obter(tipocache::Quantidade - 1)->GetIDDeclaracao(), "X");

    cache.Definir(nullptr, 0);
    EXPECT_EQ(cache.Obter(0), nullptr);
    EXPECT_NE(cache.Obter(tipocache::Quantidade - 1), nullptr) << "another kind keeps its slot";
    cache.Esvaziar();
    EXPECT_EQ(cache.Obter(tipocache::Quantidade - 1), nullptr);
}

} // namespace
} // namespace zirk
