#include "base/files/ListaPasta.h"

#include "common/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zirk {
namespace {

using Tipo = ListaPasta::Tipo;

std::map<std::string, Tipo> PorNome(const std::vector<ListaPasta::Entrada> &entradas)
{
    std::map<std::string, Tipo> nomes;
    for (const ListaPasta::Entrada &entrada : entradas)
        EXPECT_TRUE(nomes.emplace(entrada.nome, entrada.tipo).second) << entrada.nome << " repetido";
    return nomes;
}

// Every entry once, "." and ".." left out, each of its kind; a link is told as such, whatever it
// names, and an open folder is read from its start however often it is read.
TEST(ListaPastaTest, CadaEntradaComSeuTipo)
{
    teste::PastaTemporaria pasta;
    pasta.Escrever("arquivo.xml", "x");
    std::filesystem::create_directory(pasta / "pasta");
    std::filesystem::create_symlink("pasta", pasta / "para-pasta");
    std::filesystem::create_symlink("nada", pasta / "quebrada");
    ASSERT_EQ(::mkfifo((pasta / "fila").c_str(), 0600), 0);
    const std::map<std::string, Tipo> esperado {{"arquivo.xml", Tipo::Arquivo},
                                                {"pasta", Tipo::Pasta},
                                                {"para-pasta", Tipo::Ligacao},
                                                {"quebrada", Tipo::Ligacao},
                                                {"fila", Tipo::Outro}};

    std::vector<ListaPasta::Entrada> entradas;
    ASSERT_TRUE(ListaPasta::Ler(pasta.Caminho().string(), entradas));
    EXPECT_EQ(PorNome(entradas), esperado);

    const int aberta = ::open(pasta.Caminho().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(aberta, 0);
    for (int vez = 0; vez < 2; ++vez) {
        ASSERT_TRUE(ListaPasta::Ler(aberta, entradas));
        EXPECT_EQ(PorNome(entradas), esperado) << "leitura " << vez + 1 << " da pasta aberta";
    }
    ::close(aberta);
}

// Many entries take more than one read of the system; an empty folder, none; a name that is no
// folder, or none, fails with the system's cause and lists nothing.
TEST(ListaPastaTest, PastasGrandesVaziasEAusentes)
{
    teste::PastaTemporaria pasta;
    std::filesystem::create_directory(pasta / "cheia");
    std::filesystem::create_directory(pasta / "vazia");
    const std::string longo(200, 'n');
    for (int i = 0; i < 300; ++i)
        pasta.Escrever("cheia/" + longo + std::to_string(i), "");
    std::vector<ListaPasta::Entrada> entradas;
    ASSERT_TRUE(ListaPasta::Ler((pasta / "cheia").string(), entradas));
    EXPECT_EQ(PorNome(entradas).size(), 300u);
    ASSERT_TRUE(ListaPasta::Ler((pasta / "vazia").string(), entradas));
    EXPECT_TRUE(entradas.empty());

    pasta.Escrever("arquivo", "x");
    entradas.push_back({"resto", Tipo::Arquivo});
    EXPECT_FALSE(ListaPasta::Ler((pasta / "arquivo").string(), entradas));
    EXPECT_EQ(errno, ENOTDIR);
    EXPECT_TRUE(entradas.empty());
    EXPECT_FALSE(ListaPasta::Ler((pasta / "ausente").string(), entradas));
    EXPECT_EQ(errno, ENOENT);
}

} // namespace
} // namespace zirk
