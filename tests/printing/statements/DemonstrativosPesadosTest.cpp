#include "bench/comum/DeclaracaoPesada.h"
#include "common/SaidaDeTeste.h"
#include "common/model/TabelasDeTeste.h"
#include "common/printing/AplicacaoQt.h"
#include "common/printing/LeitorPdf.h"
#include "printing/statements/TfrImpressaoAtividadeRural.h"
#include "printing/statements/TfrImpressaoRendaVariavel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>

namespace zirk {
namespace {

namespace fs = std::filesystem;

// One demonstrative of the heavy declaration: its golden file's name and how it writes its PDF.
struct Demonstrativo
{
    std::string nome;
    std::function<int(IFachadaZirk &, const IdDeclaracao &, const std::string &)> gravar;

    friend void PrintTo(const Demonstrativo &demonstrativo, std::ostream *saida)
    {
        *saida << demonstrativo.nome;
    }
};

// The demonstratives of the heavy complete declaration (rural activity in Brasil and abroad, variable
// income), read back page by page and compared with their golden files: every caption, value and
// page break stays where it was.
class DemonstrativosPesadosTeste : public ::testing::TestWithParam<Demonstrativo>
{
protected:
    DemonstrativosPesadosTeste()
        : pesada({}, true, tabelas.Compartilhado())
    {
        teste::AplicacaoQt::Garantir();
    }

    teste::TabelasDeTeste tabelas;
    bench::DeclaracaoPesada pesada;
};

std::string LerArquivo(const fs::path &caminho)
{
    std::ifstream arquivo(caminho, std::ios::binary);
    std::ostringstream conteudo;
    conteudo << arquivo.rdbuf();
    return conteudo.str();
}

TEST_P(DemonstrativosPesadosTeste, IgualAoGolden)
{
    const Demonstrativo &demonstrativo = GetParam();
    const std::string pdf = teste::ArquivoDeSaida(demonstrativo.nome + ".pdf").string();
    const int paginas = demonstrativo.gravar(pesada.Fachada(), pesada.Chave(), pdf);
    ASSERT_GE(paginas, 1);
    EXPECT_EQ(paginas, teste::LeitorPdf::Paginas(pdf));

    const std::string golden = demonstrativo.nome + ".txt";
    const std::string texto = teste::LeitorPdf::Texto(pdf);
    if (texto != LerArquivo(fs::path(ZIRK_SOURCE_DIR "/tests/printing/statements") / golden)) {
        // Left beside the suite for a diff against the golden file.
        std::ofstream(teste::ArquivoDeSaida(golden), std::ios::binary) << texto;
        ADD_FAILURE() << "differs from " << golden << "; the printed text is in "
                      << teste::ArquivoDeSaida(golden);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Demonstrativos, DemonstrativosPesadosTeste,
    ::testing::Values(
        Demonstrativo {"demonstrativo_rural_brasil",
                       [](IFachadaZirk &fachada, const IdDeclaracao &id, const std::string &pdf) {
                           return TfrImpressaoAtividadeRural(fachada).GravarPdf(id, false, pdf);
                       }},
        Demonstrativo {"demonstrativo_rural_exterior",
                       [](IFachadaZirk &fachada, const IdDeclaracao &id, const std::string &pdf) {
                           return TfrImpressaoAtividadeRural(fachada).GravarPdf(id, true, pdf);
                       }},
        Demonstrativo {"demonstrativo_renda_variavel",
                       [](IFachadaZirk &fachada, const IdDeclaracao &id, const std::string &pdf) {
                           return TfrImpressaoRendaVariavel(fachada).GravarPdf(id, pdf);
                       }}),
    [](const ::testing::TestParamInfo<Demonstrativo> &info) {
        std::string nome = info.param.nome.substr(std::string("demonstrativo_").size());
        std::erase(nome, '_');
        return nome;
    });

} // namespace
} // namespace zirk
