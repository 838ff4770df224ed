#include "printing/common/ArquivoPdf.h"
#include "common/FalhaEsperada.h"
#include "common/PastaTemporaria.h"
#include "common/base/DiscoSimulado.h"
#include "common/printing/AplicacaoQt.h"
#include "common/printing/LeitorPdf.h"
#include "printing/kit/Relatorio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace zirk {
namespace {

namespace fs = std::filesystem;
using relatorio::Celula;
using relatorio::Linha;
using relatorio::Relatorio;
using relatorio::Secao;

// The PDF is written beside its name and takes it whole; nothing else is left in the folder.
class ArquivoPdfTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { teste::AplicacaoQt::Garantir(); }

    ArquivoPdfTest()
    {
        relatorio.Adicionar(Secao("unica").Linhas({Linha {Celula::Rotulo("CONTEÚDO NOVO")}}));
    }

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

TEST_F(ArquivoPdfTest, SoOPdfFicaNaPastaComOConteudoNovo)
{
    pasta.Escrever("relatorio.pdf", "conteúdo antigo");
    EXPECT_EQ(ArquivoPdf::Gravar(relatorio, Pdf(), GravacaoSegura {}), 1);
    EXPECT_EQ(Arquivos(), std::set<std::string> {"relatorio.pdf"});
    EXPECT_NE(teste::LeitorPdf::Texto(Pdf()).find("CONTEÚDO NOVO"), std::string::npos);
}

TEST_F(ArquivoPdfTest, FalhaNoMeioNaoDeixaNadaAlemDoArquivoAntigo)
{
    pasta.Escrever("relatorio.pdf", "conteúdo antigo");
    relatorio.Adicionar(Secao("falha").Linhas(
        {Linha {Celula::Valor([]() -> std::string { throw std::runtime_error("valor ilegível"); })}}));
    EXPECT_THROW(ArquivoPdf::Gravar(relatorio, Pdf(), GravacaoSegura {}), std::runtime_error);
    EXPECT_EQ(Arquivos(), std::set<std::string> {"relatorio.pdf"});
    EXPECT_EQ(pasta.Ler("relatorio.pdf"), "conteúdo antigo");
}

// The disk refuses the PDF as it is written, or as it takes its name: the old PDF stays as it was,
// nothing is left beside it, and the message says which file and why.
TEST_F(ArquivoPdfTest, DiscoQueFalhaDeixaOPdfAntigo)
{
    const struct
    {
        GravacaoSegura::Etapa etapa;
        std::string motivo;
    } casos[] = {
        {GravacaoSegura::Etapa::Escrita, "disco cheio"},
        {GravacaoSegura::Etapa::Renomeacao, "disco somente para leitura"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.motivo);
        pasta.Escrever("relatorio.pdf", "conteúdo antigo");
        teste::DiscoSimulado disco;
        disco.Simular([&](const std::string &, GravacaoSegura::Etapa etapa) { return etapa == caso.etapa; });
        EXPECT_EQ(teste::MensagemDaFalha<std::runtime_error>(
                      [&] { ArquivoPdf::Gravar(relatorio, Pdf(), disco.Disco()); }),
                  "Não foi possível gravar o arquivo " + Pdf() + " (" + caso.motivo + ").");
        EXPECT_EQ(Arquivos(), std::set<std::string> {"relatorio.pdf"});
        EXPECT_EQ(pasta.Ler("relatorio.pdf"), "conteúdo antigo");

        disco.Simular(nullptr);
        EXPECT_EQ(ArquivoPdf::Gravar(relatorio, Pdf(), disco.Disco()), 1);
        EXPECT_NE(teste::LeitorPdf::Texto(Pdf()).find("CONTEÚDO NOVO"), std::string::npos);
    }
}

// A program killed while it put a PDF in its file leaves the whole PDF beside it under its temporary
// name; once that is old, the next print to the same file takes it away, and only it: the user's own
// hidden files stay, also one named like it.
TEST_F(ArquivoPdfTest, TemporarioDeUmaGravacaoInterrompidaSaiNaProxima)
{
    const QByteArray pdf = "%PDF-1.4 conteúdo inteiro";
    const pid_t filho = ::fork();
    if (filho == 0) {
        const GravacaoSegura morre([](const std::string &, GravacaoSegura::Etapa etapa) {
            if (etapa == GravacaoSegura::Etapa::Renomeacao)
                ::_exit(0);
            return false;
        });
        ArquivoPdf::GravarConteudo(Pdf(), pdf, morre);
        ::_exit(1);
    }
    int fim = -1;
    ::waitpid(filho, &fim, 0);
    ASSERT_TRUE(WIFEXITED(fim) && WEXITSTATUS(fim) == 0) << "the write stopped as it took the name";
    std::set<std::string> deixados = Arquivos();
    ASSERT_EQ(deixados.size(), 1u);
    const std::string temporario = *deixados.begin();
    EXPECT_EQ(fs::file_size(pasta / temporario), static_cast<uintmax_t>(pdf.size()));

    const auto antigo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    const std::string doUsuario = ".relatorio.pdf.backup";
    pasta.Escrever(doUsuario, "do usuário");
    for (const std::string &nome : {temporario, doUsuario})
        fs::last_write_time(pasta / nome, antigo);
    ArquivoPdf::Gravar(relatorio, (pasta / "outro.pdf").string(), GravacaoSegura {});
    EXPECT_TRUE(fs::exists(pasta / temporario)) << "a print to another file leaves it";
    ArquivoPdf::Gravar(relatorio, Pdf(), GravacaoSegura {});
    EXPECT_EQ(Arquivos(), (std::set<std::string> {doUsuario, "outro.pdf", "relatorio.pdf"}));
    EXPECT_EQ(pasta.Ler(doUsuario), "do usuário");
}

// A PDF written again keeps the permissions its file had; a new one gets those of any new file.
TEST_F(ArquivoPdfTest, PermissoesDoArquivoSubstituidoFicam)
{
    pasta.Escrever("relatorio.pdf", "conteúdo antigo");
    const auto restritas = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(Pdf(), restritas);
    ArquivoPdf::Gravar(relatorio, Pdf(), GravacaoSegura {});
    EXPECT_EQ(fs::status(Pdf()).permissions(), restritas);

    std::ofstream(pasta / "comum.txt") << "x";
    const std::string novo = (pasta / "novo.pdf").string();
    ArquivoPdf::Gravar(relatorio, novo, GravacaoSegura {});
    EXPECT_EQ(fs::status(novo).permissions(), fs::status(pasta / "comum.txt").permissions());
}

} // namespace
} // namespace zirk
