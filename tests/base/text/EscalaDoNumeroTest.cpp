#include "base/text/EscalaDoNumero.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

// A run of characters taken out of a number being typed keeps its decimals where they were, unless the
// comma went and a digit after it stayed, turning decimals into integer digits. The run is the one taken
// out: "29.060,29" left as "29" lost its scale when the "29" kept is the decimals.
TEST(EscalaDoNumero, MantidaAoApagar)
{
    struct Caso
    {
        const char *texto;
        size_t inicio;
        size_t fim;
        bool mantida;
    };
    for (const Caso &caso :
         {Caso {"1234,56", 4, 5, false}, Caso {"1234,56", 3, 6, false}, Caso {"1234,56", 4, 6, false},
          Caso {"-1,5", 2, 3, false}, Caso {"29.060,29", 0, 7, false}, Caso {"600,06", 0, 4, false},
          Caso {"1234,56", 4, 7, true}, Caso {"1234,56", 0, 4, true}, Caso {"1234,56", 5, 7, true},
          Caso {"1234,56", 0, 2, true}, Caso {"29.060,29", 2, 9, true}, Caso {"11,1", 2, 4, true},
          Caso {"1234", 1, 3, true}, Caso {"1234,56", 0, 7, true}})
        EXPECT_EQ(EscalaMantida(caso.texto, caso.inicio, caso.fim), caso.mantida)
            << caso.texto << " [" << caso.inicio << ", " << caso.fim << ")";
}

// A point among the decimals is no thousands point.
TEST(EscalaDoNumero, PontoNosDecimais)
{
    for (const char *texto : {"1,5.5", "12,5.3", ",.", "1.234,5.6"})
        EXPECT_TRUE(PontoNosDecimais(texto)) << texto;
    for (const char *texto : {"1.234,56", "1.234", "12,53", "", "."})
        EXPECT_FALSE(PontoNosDecimais(texto)) << texto;
}

} // namespace
} // namespace zirk
