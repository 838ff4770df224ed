#include "model/common/GravacaoSegura.h"

#include "common/PastaTemporaria.h"
#include "common/model/DiscoSimulado.h"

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
using Descarga = GravacaoSegura::Descarga;

class DescargaAoLadoTest : public ::testing::Test
{
protected:
    DescargaAoLadoTest()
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
    std::vector<std::pair<std::string, Etapa>> passos;
    std::string recusada; // the file or folder whose flush fails
};

// A file whose flush runs beside the caller takes its place only at Confirmar, on the real disk and on
// a test's disk alike; on the test's disk the flush is a step of its own, taken before the rename, and
// the folder is flushed after it unless the caller flushes it himself once his other names are made.
TEST_F(DescargaAoLadoTest, ConteudoNoDiscoAntesDoNome)
{
    for (const GravacaoSegura &disco : {GravacaoSegura(), simulado.Disco()}) {
        pasta.Escrever("a", "a0");
        GravacaoSegura::Preparado novo
            = disco.Preparar(Caminho("a"), "a1", GravacaoSegura::Ligacao::Seguir, Descarga::AoLado);
        ASSERT_TRUE(novo);
        EXPECT_EQ(pasta.Ler("a"), "a0");
        ASSERT_TRUE(novo.Confirmar());
        EXPECT_EQ(pasta.Ler("a"), "a1");
        EXPECT_EQ(Arquivos(), 1u) << "no temporary file left behind";
    }
    EXPECT_LT(Posicao(Caminho("a"), Etapa::Escrita), Posicao(Caminho("a"), Etapa::Descarga));
    EXPECT_LT(Posicao(Caminho("a"), Etapa::Descarga), Posicao(Caminho("a"), Etapa::Renomeacao));
    EXPECT_LT(Posicao(Caminho("a"), Etapa::Renomeacao), Posicao(PastaDosArquivos(), Etapa::Descarga));

    passos.clear();
    GravacaoSegura::Preparado adiado = simulado.Disco().Preparar(Caminho("b"), "b1");
    ASSERT_TRUE(adiado.Confirmar(GravacaoSegura::Preparado::Pasta::Adiar));
    EXPECT_EQ(Posicao(PastaDosArquivos(), Etapa::Descarga), passos.size())
        << "the folder is left to the caller";
    EXPECT_TRUE(simulado.Disco().DescarregarPasta(PastaDosArquivos()));
    EXPECT_EQ(Posicao(PastaDosArquivos(), Etapa::Descarga), passos.size() - 1);
}

// A flush that fails leaves the file as it was and no temporary file: a flush made in its place fails
// the staging, one made beside the caller fails Confirmar, which renames nothing. A folder whose flush
// fails is told as such.
TEST_F(DescargaAoLadoTest, DescargaRecusadaNaoRenomeia)
{
    const GravacaoSegura disco = simulado.Disco();
    pasta.Escrever("a", "a0");
    recusada = Caminho("a");
    for (Descarga descarga : {Descarga::Esperar, Descarga::AoLado}) {
        {
            GravacaoSegura::Preparado novo
                = disco.Preparar(Caminho("a"), "a1", GravacaoSegura::Ligacao::Seguir, descarga);
            if (descarga == Descarga::Esperar) {
                EXPECT_FALSE(novo);
                EXPECT_EQ(novo.Erro(), EIO);
            } else {
                EXPECT_TRUE(novo) << "the flush is told when the file would take its place";
                EXPECT_FALSE(novo.Confirmar());
                EXPECT_EQ(errno, EIO);
                EXPECT_FALSE(novo.Confirmar()) << "nor on a second try";
            }
            EXPECT_EQ(pasta.Ler("a"), "a0");
        }
        EXPECT_EQ(Arquivos(), 1u) << "no temporary file left behind";
    }
    recusada = PastaDosArquivos();
    EXPECT_FALSE(disco.DescarregarPasta(PastaDosArquivos()));
    EXPECT_EQ(errno, EIO);
}

} // namespace
} // namespace zirk
