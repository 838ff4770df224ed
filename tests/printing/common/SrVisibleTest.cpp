#include "printing/common/SrVisible.h"
#include "common/store/PartesGuardadas.h"
#include "printing/declaration/ParteDaDeclaracao.h"
#include "printing/text/ImpressaoDeclaracaoTXT.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// The flags of a print of chosen parts are the names the printers give their sections: the report's
// table of parts and the text mode's table of sections must name the same ones, model by model, and
// each part of the declaration the program keeps is printed under some of them, or says why not.

namespace zirk {
namespace {

// The flags of the report's parts of one model.
std::set<std::string> DoRelatorio(bool completa)
{
    std::set<std::string> bandeiras;
    for (const ParteDaDeclaracao &parte : ParteDaDeclaracao::Partes(completa))
        bandeiras.insert(parte.bandeiras.begin(), parte.bandeiras.end());
    return bandeiras;
}

// The flags of the text mode's sections of one model.
std::set<std::string> DoTexto(bool completa)
{
    std::set<std::string> bandeiras;
    for (const std::vector<std::string> &secao : ImpressaoDeclaracaoTXT::BandeirasDasSecoes(completa))
        bandeiras.insert(secao.begin(), secao.end());
    return bandeiras;
}

std::set<std::string> Todas()
{
    std::set<std::string> todas;
    for (const bool completa : {true, false})
        for (const std::set<std::string> &bandeiras : {DoRelatorio(completa), DoTexto(completa)})
            todas.insert(bandeiras.begin(), bandeiras.end());
    return todas;
}

TEST(SrVisible, CadaBandeiraComecaLigadaMenosConjugeSimpEDesligaSoASi)
{
    const std::set<std::string> todas = Todas();
    ASSERT_TRUE(todas.contains(SrVisible::ConjugeSimp));
    for (const std::string &bandeira : todas)
        EXPECT_EQ(SrVisible().Ligada(bandeira), bandeira != SrVisible::ConjugeSimp) << bandeira;
    for (const std::string &bandeira : todas) {
        SrVisible selecao;
        selecao.Desligar(bandeira);
        for (const std::string &outra : todas)
            EXPECT_EQ(selecao.Ligada(outra), outra != bandeira && outra != SrVisible::ConjugeSimp)
                << bandeira << " mexeu em " << outra;
    }
}

// Each part the report prints for a model the text mode prints for it too, under the same flags, and
// the text mode prints nothing the person could not leave out but the dependants of the simplified
// model, for which its dialog has no box, and the demonstratives, which have boxes of their own.
TEST(SrVisible, RelatorioEModoTextoComAsMesmasPartes)
{
    for (const bool completa : {true, false}) {
        SCOPED_TRACE(completa ? "completa" : "simplificada");
        const std::set<std::string> relatorio = DoRelatorio(completa);
        std::set<std::string> foraDoRelatorio {SrVisible::AtividadeRuralBrasil,
                                               SrVisible::AtividadeRuralExterior, SrVisible::RendaVariavel,
                                               SrVisible::RendaVariavelPlanilha};
        if (!completa)
            foraDoRelatorio.insert("Dependentes");
        const std::set<std::string> texto = DoTexto(completa);
        for (const std::string &bandeira : relatorio)
            EXPECT_TRUE(texto.contains(bandeira)) << bandeira << " is not printed in text mode";
        for (const std::string &bandeira : texto)
            EXPECT_TRUE(relatorio.contains(bandeira) || foraDoRelatorio.contains(bandeira))
                << bandeira << " has no part in the report";
    }
}

// Each registry of the program's set names the printed parts that show it (PartesGuardadas.h), each
// a part some printer prints, or says why none does.
TEST(SrVisible, CadaParteDaDeclaracaoImpressaOuComMotivo)
{
    const std::set<std::string> todas = Todas();
    teste::ParaCadaParte([&todas]<class C>() {
        const teste::Guarda guarda = teste::ParteGuardada<C>::Onde();
        const std::string nome = ::testing::internal::GetTypeName<C>();
        EXPECT_NE(guarda.impressa.empty(), guarda.foraDaImpressao == nullptr) << nome;
        for (const std::string &bandeira : guarda.impressa)
            EXPECT_TRUE(todas.contains(bandeira)) << nome << ": " << bandeira << " is no printed part";
    });
}

} // namespace
} // namespace zirk
