#include "base/files/GravacaoSegura.h"
#include "bench/comum/DeclaracaoPesada.h"
#include "common/SaidaDeTeste.h"
#include "common/model/TabelasDeTeste.h"
#include "common/printing/AplicacaoQt.h"
#include "common/printing/LeitorPdf.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/DeclaracaoCompleta.h"
#include "printing/declaration/TfrImpressaoDeclaracao.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace zirk {
namespace {

namespace fs = std::filesystem;

std::string LerArquivo(const fs::path &caminho)
{
    std::ifstream arquivo(caminho, std::ios::binary);
    std::ostringstream conteudo;
    conteudo << arquivo.rdbuf();
    return conteudo.str();
}

// The heavy declaration's report printed whole, in each model, read back page by page as a person
// reads it (the text where it stands on each page) and compared with the golden file of its model:
// every caption, value, column and page break of the report stays where it was.
class RelatorioDaDeclaracaoPesadaTeste : public ::testing::TestWithParam<bool>
{
protected:
    RelatorioDaDeclaracaoPesadaTeste()
        : pesada({}, GetParam(), tabelas.Compartilhado())
    {
        teste::AplicacaoQt::Garantir();
    }

    std::string Nome() const
    {
        return GetParam() ? "relatorio_pesada_completa" : "relatorio_pesada_simplificada";
    }
    std::string Golden() const { return Nome() + ".txt"; }

    teste::TabelasDeTeste tabelas;
    bench::DeclaracaoPesada pesada;
};

TEST_P(RelatorioDaDeclaracaoPesadaTeste, IgualAoGolden)
{
    ASSERT_EQ(dynamic_cast<DeclaracaoCompleta *>(
                  pesada.Fachada().Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(pesada.Chave()))
                  != nullptr,
              GetParam());
    // Left beside the suite for people to look at.
    const std::string pdf = teste::ArquivoDeSaida(Nome() + ".pdf").string();
    TfrImpressaoDeclaracao impressao(pesada.Fachada());
    const int paginas = impressao.GravarPdf(pesada.Chave(), nullptr, pdf, GravacaoSegura {});
    EXPECT_EQ(paginas, teste::LeitorPdf::Paginas(pdf));

    const std::string texto = teste::LeitorPdf::Texto(pdf);
    const std::string golden = LerArquivo(fs::path(ZIRK_SOURCE_DIR "/tests/printing/declaration") / Golden());
    if (texto != golden) {
        // Left beside the suite for a diff against the golden file.
        std::ofstream(teste::ArquivoDeSaida(Golden()), std::ios::binary) << texto;
    }
    EXPECT_TRUE(texto == golden) << "differs from " << Golden() << "; the printed text is in "
                                 << teste::ArquivoDeSaida(Golden());
}

INSTANTIATE_TEST_SUITE_P(Modelos, RelatorioDaDeclaracaoPesadaTeste, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return info.param ? "Completa" : "Simplificada";
                         });

} // namespace
} // namespace zirk
