#include "store/core/ArquivosLidos.h"
#include "common/PastaTemporaria.h"
#include "store/core/ResumoArquivo.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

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

constexpr size_t Limite = 1024;

// Three files noted as a declaration's are, then one hand does something to them: the check before a
// save names the first file whose bytes are no longer the ones noted, and only that.
TEST(ArquivosLidosTest, SoOsBytesDizemQueOutraMaoMudou)
{
    struct Caso
    {
        const char *descricao;
        std::function<void(const PastaTemporaria &)> mudanca;
        std::string alterado; // the name the check gives; empty when none
    };
    const std::vector<Caso> casos {
        {"nothing done", [](const PastaTemporaria &) {}, ""},
        {"touched",
         [](const PastaTemporaria &pasta) {
             fs::last_write_time(pasta / "GC.xml",
                                 fs::last_write_time(pasta / "GC.xml") + std::chrono::hours(1));
         },
         ""},
        {"copied and renamed over itself, the same bytes",
         [](const PastaTemporaria &pasta) {
             fs::copy_file(pasta / "VC.xml", pasta / "copia");
             fs::rename(pasta / "copia", pasta / "VC.xml");
         },
         ""},
        {"another file put in the name, of the same size",
         [](const PastaTemporaria &pasta) {
             pasta.Escrever("novo", "bbbb");
             fs::rename(pasta / "novo", pasta / "VC.xml");
         },
         "VC.xml"},
        {"written in place, the size and the time put back",
         [](const PastaTemporaria &pasta) {
             const fs::file_time_type antes = fs::last_write_time(pasta / "GC.xml");
             std::ofstream(pasta / "GC.xml", std::ios::in | std::ios::out) << "x";
             fs::last_write_time(pasta / "GC.xml", antes);
         },
         "GC.xml"},
        {"deleted", [](const PastaTemporaria &pasta) { fs::remove(pasta / "DEC.xml"); }, "DEC.xml"},
        {"a folder in its place",
         [](const PastaTemporaria &pasta) {
             fs::remove(pasta / "DEC.xml");
             fs::create_directory(pasta / "DEC.xml");
         },
         "DEC.xml"},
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
        ArquivosLidos lidos(Limite);
        lidos.AnotarComoEstao(
            {(pasta / "GC.xml").string(), (pasta / "VC.xml").string(), (pasta / "DEC.xml").string()});
        caso.mudanca(pasta);
        const std::string esperado = caso.alterado.empty() ? "" : (pasta / caso.alterado).string();
        EXPECT_EQ(lidos.AlteradoPorOutro(), esperado) << caso.descricao;
    }
}

// A file that did not exist when noted, then written by this store: what it wrote is its own; before
// that, a file that appeared is another hand's. Nothing noted, nothing to prove.
TEST(ArquivosLidosTest, OQueAStoreGravouEDela)
{
    PastaTemporaria pasta;
    const std::string dec = (pasta / "DEC.xml").string();
    ArquivosLidos lidos(Limite);
    lidos.AnotarComoEstao({dec}); // a new declaration: its file does not exist yet
    EXPECT_TRUE(lidos.Confere(dec, ResumoArquivo::Ausente()));
    pasta.Escrever("novo", "<Declaracao/>");
    fs::rename(pasta / "novo", dec);
    EXPECT_EQ(lidos.AlteradoPorOutro(), dec) << "a file that appeared is not the one noted";
    EXPECT_FALSE(lidos.Confere(dec, ResumoArquivo::DoArquivo(dec, Limite)));
    lidos.AnotarGravado(dec, ResumoArquivo::DePartes({"<Declaracao", "/>"}));
    EXPECT_EQ(lidos.AlteradoPorOutro(), "");
    EXPECT_TRUE(lidos.Confere(dec, ResumoArquivo::DoArquivo(dec, Limite)));
    lidos.Esquecer();
    fs::remove(dec);
    EXPECT_EQ(lidos.AlteradoPorOutro(), "") << "nothing noted, nothing to prove";
    EXPECT_TRUE(lidos.Confere(dec, ResumoArquivo::DeBytes("qualquer")));
}

// One file's bytes, however they are taken (whole, in pieces, from the disk), give one summary; one
// byte more, less or other gives another, and so does no file. A file that cannot be read (no regular
// file, a link, larger than the bound) agrees with nothing, not even with itself.
TEST(ArquivosLidosTest, ResumoDosBytes)
{
    PastaTemporaria pasta;
    const std::string texto = "<Declaracao><Bem Valor=\"1\"/></Declaracao>";
    pasta.Escrever("DEC.xml", texto);
    const ResumoArquivo inteiro = ResumoArquivo::DeBytes(texto);
    EXPECT_EQ(ResumoArquivo::DePartes({"<Declaracao>", "<Bem Valor=\"1\"/>", "", "</Declaracao>"}), inteiro);
    EXPECT_EQ(ResumoArquivo::DoArquivo((pasta / "DEC.xml").string(), Limite), inteiro);
    EXPECT_EQ(ResumoArquivo::DoArquivo((pasta / "nenhum.xml").string(), Limite), ResumoArquivo::Ausente());

    for (const std::string &outro :
         {texto + " ", texto.substr(1), std::string(texto).replace(18, 1, "2"), std::string()})
        EXPECT_FALSE(ResumoArquivo::DeBytes(outro) == inteiro) << outro;
    EXPECT_FALSE(ResumoArquivo::DeBytes("") == ResumoArquivo::Ausente()) << "an empty file is a file";

    fs::create_directory(pasta / "pasta.xml");
    ASSERT_EQ(::mkfifo((pasta / "fifo.xml").c_str(), 0600), 0);
    fs::create_symlink(pasta / "DEC.xml", pasta / "ligacao.xml");
    pasta.Escrever("grande.xml", std::string(Limite + 1, 'x'));
    for (const char *nome : {"pasta.xml", "fifo.xml", "ligacao.xml", "grande.xml"}) {
        const ResumoArquivo ilegivel = ResumoArquivo::DoArquivo((pasta / nome).string(), Limite);
        EXPECT_FALSE(ilegivel == ilegivel) << nome;
        EXPECT_FALSE(ilegivel == ResumoArquivo::Ausente()) << nome;
    }
}

} // namespace
} // namespace zirk
