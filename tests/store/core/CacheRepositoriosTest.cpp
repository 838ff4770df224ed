#include "store/core/CacheRepositorios.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

// Each slot keeps its own copy of the key it is given. The kinds are spread over the integers
// (tipocache::De), so any number names a slot of its own.
TEST(CacheRepositoriosTest, CadaTipoGuardaASuaCopia)
{
    CacheRepositorios cache;
    IdDeclaracao x("X");
    const int tipos[] = {0, 2147483647, -7};
    for (int tipo : tipos)
        cache.Definir(&x, tipo);
    x.SetIDDeclaracao("Z");
    for (int tipo : tipos) {
        ASSERT_NE(cache.Obter(tipo), nullptr) << tipo;
        EXPECT_EQ(cache.Obter(tipo)->GetIDDeclaracao(), "X") << "a copy, not the caller's key";
    }
    EXPECT_EQ(cache.Obter(1), nullptr);

    const IdDeclaracao *antes = cache.Obter(0);
    cache.Definir(&x, 0);
    EXPECT_EQ(cache.Obter(0), antes) << "a slot given again stays where it was";
    EXPECT_EQ(cache.Obter(0)->GetIDDeclaracao(), "Z");
    cache.Definir(cache.Obter(0), 0);
    EXPECT_EQ(cache.Obter(0)->GetIDDeclaracao(), "Z") << "a slot given its own key";

    cache.Definir(nullptr, 0);
    EXPECT_EQ(cache.Obter(0), nullptr);
    EXPECT_NE(cache.Obter(-7), nullptr) << "another kind keeps its slot";
    cache.Esvaziar();
    for (int tipo : tipos)
        EXPECT_EQ(cache.Obter(tipo), nullptr) << tipo;
}

} // namespace
} // namespace zirk
