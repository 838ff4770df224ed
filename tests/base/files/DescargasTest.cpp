#include "base/files/GravacaoSegura.h"

#include "common/PastaTemporaria.h"
#include "common/base/DiscoSimulado.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace zirk {
namespace {

namespace fs = std::filesystem;
using Etapa = GravacaoSegura::Etapa;

// A disk whose steps the test sees, refusing the flush of one file or folder.
class DescargasTest : public ::testing::Test
{
protected:
    DescargasTest()
    {
        simulado.Simular([this](const std::string &caminho, Etapa etapa) {
            passos.emplace_back(caminho, etapa);
            return etapa == Etapa::Descarga && caminho == recusada;
        });
    }

    std::string Caminho(const std::string &nome) const { return (pasta / nome).string(); }
    std::string PastaDosArquivos() const { return fs::path(Caminho("a")).parent_path().string(); }
    size_t Arquivos() const
    {
        return static_cast<size_t>(
            std::distance(fs::directory_iterator(pasta.Caminho()), fs::directory_iterator()));
    }
    // Where the step is among those taken; the number of steps when it was never taken.
    size_t Posicao(const std::string &caminho, Etapa etapa) const
    {
        return static_cast<size_t>(std::find(passos.begin(), passos.end(), std::make_pair(caminho, etapa))
                                   - passos.begin());
    }

    teste::PastaTemporaria pasta;
    teste::DiscoSimulado simulado;
    GravacaoSegura disco = simulado.Disco();
    std::vector<std::pair<std::string, Etapa>> passos;
    std::string recusada; // the file or folder whose flush fails
};

// A file's content reaches the disk before its name, and its name before the write returns, each flush
// a step of the test's disk; a caller that makes more names in the folder flushes it himself, once.
TEST_F(DescargasTest, ConteudoAntesDoNomeENomeAntesDoFim)
{
    pasta.Escrever("a", "a0");
    ASSERT_TRUE(disco.GravarArquivo(Caminho("a"), "a1"));
    EXPECT_EQ(pasta.Ler("a"), "a1");
    EXPECT_LT(Posicao(Caminho("a"), Etapa::Escrita), Posicao(Caminho("a"), Etapa::Descarga));
    EXPECT_LT(Posicao(Caminho("a"), Etapa::Descarga), Posicao(Caminho("a"), Etapa::Renomeacao));
    EXPECT_LT(Posicao(Caminho("a"), Etapa::Renomeacao), Posicao(PastaDosArquivos(), Etapa::Descarga));

    passos.clear();
    GravacaoSegura::Preparado adiado = disco.Preparar(Caminho("b"), "b1");
    ASSERT_TRUE(adiado.Confirmar(GravacaoSegura::Preparado::Pasta::Adiar));
    EXPECT_EQ(pasta.Ler("b"), "b1");
    EXPECT_EQ(Posicao(PastaDosArquivos(), Etapa::Descarga), passos.size())
        << "the folder is left to the caller";
    EXPECT_TRUE(disco.DescarregarPasta(PastaDosArquivos()));
    EXPECT_EQ(Posicao(PastaDosArquivos(), Etapa::Descarga), passos.size() - 1);
}

// A file whose content cannot be flushed is never renamed: the old file stays, and no temporary file. A
// folder whose flush fails is told as such.
TEST_F(DescargasTest, DescargaRecusadaNaoRenomeia)
{
    pasta.Escrever("a", "a0");
    recusada = Caminho("a");
    EXPECT_FALSE(disco.GravarArquivo(Caminho("a"), "a1"));
    EXPECT_EQ(errno, EIO);
    EXPECT_EQ(Posicao(Caminho("a"), Etapa::Renomeacao), passos.size());
    EXPECT_EQ(pasta.Ler("a"), "a0");
    EXPECT_EQ(Arquivos(), 1u) << "no temporary file left behind";

    recusada = PastaDosArquivos();
    EXPECT_FALSE(disco.DescarregarPasta(PastaDosArquivos()));
    EXPECT_EQ(errno, EIO);
}

} // namespace
} // namespace zirk
