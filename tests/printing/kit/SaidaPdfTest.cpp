/*
 * Writes a small report to PDF in a temporary folder and checks the folder afterwards: which files
 * it holds, what they contain and their permissions. The fixture supplies a report with one
 * section, and the tests put an old file under the target name before calling SaidaPdf::Gravar, so
 * a replacement can be told from a failed write.
 */
#include "printing/kit/SaidaPdf.h"
#include "common/PastaTemporaria.h"
#include "common/printing/AplicacaoQt.h"
#include "common/printing/LeitorPdf.h"
#include "printing/kit/Relatorio.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>

namespace zirk::relatorio {
namespace {

namespace fs = std::filesystem;

// The PDF is written beside its name and takes it whole; nothing else is left in the folder.
class SaidaPdfTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { teste::AplicacaoQt::Garantir(); }

    SaidaPdfTest() { relatorio.Adicionar(Secao("unica").Linhas({Linha {Celula::Rotulo("CONTEÚDO NOVO")}})); }

    // Bare names in a set, since directory_iterator gives no fixed order; comparing the whole set
    // makes any leftover file fail the test.
    std::set<std::string> Arquivos() const
    {
        std::set<std::string> nomes;
        for (const auto &entrada : fs::directory_iterator(pasta.Caminho()))
            nomes.insert(entrada.path().filename().string());
        return nomes;
    }

    std::string Pdf() const { return (pasta / "relatorio.pdf").string(); }

    teste::PastaTemporaria pasta;
    Relatorio relatorio;
};

TEST_F(SaidaPdfTest, SoOPdfFicaNaPastaComOConteudoNovo)
{
    pasta.Escrever("relatorio.pdf", "conteúdo antigo");
    EXPECT_EQ(SaidaPdf::Gravar(relatorio, Pdf()), 1);
    EXPECT_EQ(Arquivos(), std::set<std::string> {"relatorio.pdf"});
    EXPECT_NE(teste::LeitorPdf::Texto(Pdf()).find("CONTEÚDO NOVO"), std::string::npos);
}

TEST_F(SaidaPdfTest, FalhaNoMeioNaoDeixaNadaAlemDoArquivoAntigo)
{
    pasta.Escrever("relatorio.pdf", "conteúdo antigo");
    // The value is a function, so it must throw only while Gravar runs: thrown here, it would
    // escape EXPECT_THROW below.
    relatorio.Adicionar(Secao("falha").Linhas(
        {Linha {Celula::Valor([]() -> std::string { throw std::runtime_error("valor ilegível"); })}}));
    EXPECT_THROW(SaidaPdf::Gravar(relatorio, Pdf()), std::runtime_error);
    EXPECT_EQ(Arquivos(), std::set<std::string> {"relatorio.pdf"});
    EXPECT_EQ(pasta.Ler("relatorio.pdf"), "conteúdo antigo");
}

// A PDF written again keeps the permissions its file had; a new one gets those of any new file.
TEST_F(SaidaPdfTest, PermissoesDoArquivoSubstituidoFicam)
{
    pasta.Escrever("relatorio.pdf", "conteúdo antigo");
    // Mode 0640 (6 = read 4 + write 2). Under a umask of 022 a new file gets 0644, so lost
    // permissions would show.
    const auto restritas = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(Pdf(), restritas);
    SaidaPdf::Gravar(relatorio, Pdf());
    EXPECT_EQ(fs::status(Pdf()).permissions(), restritas);

    // A plain file from the same process serves as the reference, so the test holds under whatever
    // umask is set.
    std::ofstream(pasta / "comum.txt") << "x";
    const std::string novo = (pasta / "novo.pdf").string();
    SaidaPdf::Gravar(relatorio, novo);
    EXPECT_EQ(fs::status(novo).permissions(), fs::status(pasta / "comum.txt").permissions());
}

} // namespace
} // namespace zirk::relatorio
