/*
 * Checks the on/off flags of SrVisible through one table that holds each flag's name, getter,
 * setter and starting value. One test compares a new object with the starting values; the other
 * flips one flag at a time and looks at all of them, so a setter wired to the wrong flag shows up.
 */
#include "printing/SrVisible.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

struct Bandeira
{
    const char *nome;
    bool (SrVisible::*ler)() const;
    void (SrVisible::*gravar)(bool);
    bool inicial;
};

// The name becomes the text shown on failure and is also joined to Get and Set, so a row whose
// getter or setter doesn't exist fails to compile.
#define ZIRK_BANDEIRA(nome, inicial)                                                                         \
    {                                                                                                        \
#nome, &SrVisible::Get##nome, &SrVisible::Set##nome, inicial                                         \
    }

const Bandeira Bandeiras[] = {
    ZIRK_BANDEIRA(Identificacao, true),
    ZIRK_BANDEIRA(RendJuridica, true),
    ZIRK_BANDEIRA(RendJuridicaDep, true),
    ZIRK_BANDEIRA(RendFisica, true),
    ZIRK_BANDEIRA(RendFisicaDep, true),
    ZIRK_BANDEIRA(Isentos, true),
    ZIRK_BANDEIRA(Exclusiva, true),
    ZIRK_BANDEIRA(ImpostoPago, true),
    ZIRK_BANDEIRA(Dependentes, true),
    ZIRK_BANDEIRA(Pagamentos, true),
    ZIRK_BANDEIRA(Bens, true),
    ZIRK_BANDEIRA(Dividas, true),
    ZIRK_BANDEIRA(DoacoesCampanha, true),
    ZIRK_BANDEIRA(ConjugeComp, true),
    ZIRK_BANDEIRA(ConjugeSimp, false),
    ZIRK_BANDEIRA(Espolio, true),
    ZIRK_BANDEIRA(Resumo, true),
    ZIRK_BANDEIRA(RendJuridicaSimpl, true),
    ZIRK_BANDEIRA(RendJuridicaDepSimpl, true),
    ZIRK_BANDEIRA(DemaisRendTitSimpl, true),
    ZIRK_BANDEIRA(DemaisRendDepSimpl, true),
    ZIRK_BANDEIRA(TransportesSimpl, true),
    ZIRK_BANDEIRA(ResumoSimpl, true),
    ZIRK_BANDEIRA(RendaVariavel, true),
    ZIRK_BANDEIRA(RendaVariavelPlanilha, true),
    ZIRK_BANDEIRA(AtividadeRuralBrasil, true),
    ZIRK_BANDEIRA(AtividadeRuralExterior, true),
};

#undef ZIRK_BANDEIRA

TEST(SrVisible, VinteESeisBandeirasComecamLigadasEConjugeSimpDesligada)
{
    // A new row that starts on raises both this 27 and the 26 below; one that starts off raises
    // only the 27.
    static_assert(std::size(Bandeiras) == 27);
    const SrVisible selecao;
    int ligadas = 0;
    for (const Bandeira &bandeira : Bandeiras) {
        EXPECT_EQ((selecao.*bandeira.ler)(), bandeira.inicial) << bandeira.nome;
        ligadas += (selecao.*bandeira.ler)();
    }
    EXPECT_EQ(ligadas, 26);
}

TEST(SrVisible, CadaBandeiraGuardaSoOSeuValor)
{
    for (const Bandeira &bandeira : Bandeiras) {
        // A new object for each row keeps an earlier flip from reaching this one.
        SrVisible selecao;
        (selecao.*bandeira.gravar)(!bandeira.inicial);
        for (const Bandeira &outra : Bandeiras) {
            // Rows are told apart by address, so only the flipped row expects the opposite of its
            // starting value.
            const bool esperado = &outra == &bandeira ? !outra.inicial : outra.inicial;
            EXPECT_EQ((selecao.*outra.ler)(), esperado) << bandeira.nome << " mexeu em " << outra.nome;
        }
        (selecao.*bandeira.gravar)(bandeira.inicial);
        // Writing the starting value back makes each setter take both true and false: ConjugeSimp
        // goes from false to true and back.
        EXPECT_EQ((selecao.*bandeira.ler)(), bandeira.inicial) << bandeira.nome;
    }
}

} // namespace
} // namespace zirk
