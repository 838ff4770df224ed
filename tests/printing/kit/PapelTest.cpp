/*
 * Checks the paper sizes in inches and how a paper chooses its name from a printer's list.
 */
#include "printing/kit/Papel.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zirk::relatorio {
namespace {

TEST(Papel, PorNomeDaOsTamanhosEmPolegadas)
{
    const Papel carta = Papel::PorNome("Carta");
    EXPECT_DOUBLE_EQ(carta.LarguraPolegadas(), 8.5);
    EXPECT_DOUBLE_EQ(carta.AlturaPolegadas(), 11);
    const Papel a4 = Papel::PorNome("A4");
    EXPECT_DOUBLE_EQ(a4.LarguraPolegadas(), 8.2708);
    EXPECT_DOUBLE_EQ(a4.AlturaPolegadas(), 11.6875);
    // A name it does not know throws; no default size is put in its place.
    EXPECT_THROW(Papel::PorNome("Ofício"), std::invalid_argument);
}

TEST(Papel, NomeNaListaDaImpressoraUltimoQueCombinaOuReserva)
{
    struct Caso
    {
        const char *papel;
        std::vector<std::string> nomes;
        std::string esperado;
    };
    // Matching ignores case and accepts longer names, and the last match wins: "a4 small" after
    // "A4" is chosen, "A4" after "a4 small" too. Carta also matches "Letter". With no match the
    // answer is the paper's own name with its measures.
    const Caso casos[] = {
        {"Carta", {"A4", "Letter", "Legal", "US Letter Small"}, "US Letter Small"},
        {"Carta", {"Carta", "Ofício"}, "Carta"},
        {"Carta", {"A4", "Legal"}, "Carta 8 ½ x 11 pol"},
        {"Carta", {}, "Carta 8 ½ x 11 pol"},
        {"A4", {"a4 small", "Letter", "A4"}, "A4"},
        {"A4", {"A4", "a4 small"}, "a4 small"},
        {"A4", {"Letter", "A5"}, "A4 210 x 297 mm"},
    };
    for (const Caso &caso : casos) {
        EXPECT_EQ(Papel::PorNome(caso.papel).NomeEntre(caso.nomes), caso.esperado) << caso.papel;
    }
}

} // namespace
} // namespace zirk::relatorio
