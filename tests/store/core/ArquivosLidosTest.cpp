#include "store/core/ArquivosLidos.h"

#include "common/PastaTemporaria.h"
#include "store/core/ConteudoArquivo.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    const auto confere = [&](const ArquivosLidos &anotados) {
        const int fd = ::open(dec.c_str(), O_RDONLY | O_CLOEXEC);
        const bool aceito = anotados.Confere(dec, fd);
        if (fd >= 0)
            ::close(fd);
        return aceito;
    };
    ArquivosLidos lidos(Limite);
    lidos.AnotarComoEstao({dec}); // a new declaration: its file does not exist yet
    EXPECT_TRUE(confere(lidos));
    pasta.Escrever("novo", "<Declaracao/>");
    fs::rename(pasta / "novo", dec);
    EXPECT_EQ(lidos.AlteradoPorOutro(), dec) << "a file that appeared is not the one noted";
    EXPECT_FALSE(confere(lidos));
    lidos.AnotarGravado(dec, ConteudoArquivo::DePartes({"<Declaracao", "/>"}, nullptr));
    EXPECT_EQ(lidos.AlteradoPorOutro(), "");
    EXPECT_TRUE(confere(lidos));
    lidos.Esquecer();
    fs::remove(dec);
    EXPECT_EQ(lidos.AlteradoPorOutro(), "") << "nothing noted, nothing to prove";
    pasta.Escrever("DEC.xml", "qualquer");
    EXPECT_TRUE(confere(lidos));
}

// One file's bytes, however they are taken (whole, in pieces, from the disk), agree with each other and
// with the file; one byte more, less or other does not, and neither does no file. A file that cannot be
// read (no regular file, a link, larger than the bound) agrees with nothing, not even with itself.
TEST(ArquivosLidosTest, SoOsMesmosBytesConferem)
{
    PastaTemporaria pasta;
    const std::string texto = "<Declaracao><Bem Valor=\"1\"/></Declaracao>";
    pasta.Escrever("DEC.xml", texto);
    const std::string arquivo = (pasta / "DEC.xml").string();
    const ConteudoArquivo inteiro = ConteudoArquivo::DeBytes(texto);
    const ConteudoArquivo emPartes
        = ConteudoArquivo::DePartes({"<Declaracao>", "<Bem Valor=\"1\"/>", "", "</Declaracao>"}, nullptr);
    EXPECT_EQ(emPartes, inteiro);
    EXPECT_EQ(inteiro, emPartes);
    EXPECT_TRUE(emPartes.Confere(arquivo));
    for (const GravacaoSegura::Partes &outras :
         {GravacaoSegura::Partes {"<Declaracao>", "<Bem Valor=\"2\"/>", "</Declaracao>"},
          GravacaoSegura::Partes {"<Declaracao>", "</Declaracao>"}, GravacaoSegura::Partes {texto, " "}}) {
        EXPECT_FALSE(ConteudoArquivo::DePartes(outras, nullptr) == inteiro) << GravacaoSegura::Juntar(outras);
        EXPECT_FALSE(ConteudoArquivo::DePartes(outras, nullptr).Confere(arquivo))
            << GravacaoSegura::Juntar(outras);
    }
    EXPECT_EQ(ConteudoArquivo::DoArquivo(arquivo, Limite), inteiro);
    EXPECT_TRUE(inteiro.Confere(arquivo));
    EXPECT_EQ(ConteudoArquivo::DoArquivo((pasta / "nenhum.xml").string(), Limite),
              ConteudoArquivo::Ausente());
    EXPECT_TRUE(ConteudoArquivo::Ausente().Confere((pasta / "nenhum.xml").string()));
    EXPECT_FALSE(ConteudoArquivo::Ausente().Confere(arquivo));
    EXPECT_FALSE(inteiro.Confere((pasta / "nenhum.xml").string()));

    for (const std::string &outro :
         {texto + " ", texto.substr(1), std::string(texto).replace(18, 1, "2"), std::string()}) {
        EXPECT_FALSE(ConteudoArquivo::DeBytes(outro) == inteiro) << outro;
        EXPECT_FALSE(ConteudoArquivo::DeBytes(outro).Confere(arquivo)) << outro;
    }
    EXPECT_FALSE(ConteudoArquivo::DeBytes("") == ConteudoArquivo::Ausente()) << "an empty file is a file";
    // Longer than one block read, differing only in its last byte.
    const std::string longo(200 * 1024, 'x');
    pasta.Escrever("longo.xml", longo);
    EXPECT_TRUE(ConteudoArquivo::DeBytes(longo).Confere((pasta / "longo.xml").string()));
    EXPECT_FALSE(ConteudoArquivo::DeBytes(longo.substr(1) + "y").Confere((pasta / "longo.xml").string()));

    fs::create_directory(pasta / "pasta.xml");
    ASSERT_EQ(::mkfifo((pasta / "fifo.xml").c_str(), 0600), 0);
    fs::create_symlink(pasta / "DEC.xml", pasta / "ligacao.xml");
    pasta.Escrever("grande.xml", std::string(Limite + 1, 'x'));
    for (const char *nome : {"pasta.xml", "fifo.xml", "ligacao.xml", "grande.xml"}) {
        const ConteudoArquivo ilegivel = ConteudoArquivo::DoArquivo((pasta / nome).string(), Limite);
        EXPECT_FALSE(ilegivel == ilegivel) << nome;
        EXPECT_FALSE(ilegivel == ConteudoArquivo::Ausente()) << nome;
        EXPECT_FALSE(ilegivel.Confere((pasta / nome).string())) << nome;
        EXPECT_FALSE(inteiro.Confere((pasta / nome).string())) << nome;
    }
}

} // namespace
} // namespace zirk
