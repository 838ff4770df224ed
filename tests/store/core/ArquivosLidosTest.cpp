#include "store/core/ArquivosLidos.h"
#include "common/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace zirk {
namespace {

namespace fs = std::filesystem;
using teste::PastaTemporaria;

// Three files noted as a declaration's are, then one hand changes one of them: the check before a save
// names that file, and only a file this store wrote itself since is taken as still its own.
TEST(ArquivosLidosTest, OQueOutraMaoMudouENomeado)
{
    struct Caso
    {
        const char *descricao;
        std::function<void(const PastaTemporaria &)> mudanca;
        std::string alterado; // the name the check gives; empty when none
    };
    const std::vector<Caso> casos {
        {"nothing changed", [](const PastaTemporaria &) {}, ""},
        {"another file put in the name, of the same size",
         [](const PastaTemporaria &pasta) {
             pasta.Escrever("novo", "bbbb");
             fs::rename(pasta / "novo", pasta / "VC.xml");
         },
         "VC.xml"},
        {"written in place, later",
         [](const PastaTemporaria &pasta) {
             std::ofstream(pasta / "GC.xml", std::ios::in | std::ios::out) << "x";
             fs::last_write_time(pasta / "GC.xml",
                                 fs::last_write_time(pasta / "GC.xml") + std::chrono::seconds(2));
         },
         "GC.xml"},
        {"deleted", [](const PastaTemporaria &pasta) { fs::remove(pasta / "DEC.xml"); }, "DEC.xml"},
        {"the first in the order noted",
         [](const PastaTemporaria &pasta) {
             fs::remove(pasta / "DEC.xml");
             fs::remove(pasta / "GC.xml");
         },
         "GC.xml"},
    };
    for (const Caso &caso : casos) {
        PastaTemporaria pasta;
        for (const char *nome : {"GC.xml", "VC.xml", "DEC.xml"})
            pasta.Escrever(nome, "aaaa");
        ArquivosLidos lidos;
        lidos.Anotar(
            {(pasta / "GC.xml").string(), (pasta / "VC.xml").string(), (pasta / "DEC.xml").string()});
        caso.mudanca(pasta);
        const std::string esperado = caso.alterado.empty() ? "" : (pasta / caso.alterado).string();
        EXPECT_EQ(lidos.AlteradoPorOutro(), esperado) << caso.descricao;
    }
}

TEST(ArquivosLidosTest, OQueAStoreGravouEDela)
{
    PastaTemporaria pasta;
    const std::string dec = (pasta / "DEC.xml").string();
    ArquivosLidos lidos;
    lidos.Anotar({dec}); // a new declaration: its file does not exist yet
    pasta.Escrever("novo", "<Declaracao/>");
    fs::rename(pasta / "novo", dec);
    EXPECT_EQ(lidos.AlteradoPorOutro(), dec) << "a file that appeared is not the one noted";
    lidos.AnotarGravado(dec);
    EXPECT_EQ(lidos.AlteradoPorOutro(), "");
    lidos.Esquecer();
    fs::remove(dec);
    EXPECT_EQ(lidos.AlteradoPorOutro(), "") << "nothing noted, nothing to prove";
}

} // namespace
} // namespace zirk
