#include "base/text/EscalaDoNumero.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

// A run of characters taken out of a number being typed keeps its decimals where they were, unless the
// comma went and a digit after it stayed, turning decimals into integer digits.
TEST(EscalaDoNumero, MantidaAoApagar)
{
    struct Caso
    {
        const char *antes;
        const char *depois;
        bool mantida;
    };
    for (const Caso &caso :
         {Caso {"1234,56", "123456", false}, Caso {"1234,56", "1236", false},
          Caso {"1234,56", "12346", false}, Caso {"-1,5", "-15", false}, Caso {"1234,56", "1234", true},
          Caso {"1234,56", ",56", true}, Caso {"1234,56", "1234,", true}, Caso {"1234,56", "34,56", true},
          Caso {"11,1", "11", true}, Caso {"1234", "14", true}, Caso {"1234,56", "", true}})
        EXPECT_EQ(EscalaMantida(caso.antes, caso.depois), caso.mantida)
            << caso.antes << " -> " << caso.depois;
}

} // namespace
} // namespace zirk
