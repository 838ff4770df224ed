/*
 * Holds the printed statements of a large declaration to golden text files kept in the source
 * tree. Each parameter names a golden file and carries the function that writes its PDF; the test
 * writes it, checks the page count, reads the text back and compares it whole. The real estate
 * funds' sheet is filled by one shared function and checked twice, as a PDF and as a text-mode
 * job. On a difference the printed text is saved as a test output under the golden file's name.
 */
#include "base/files/GravacaoSegura.h"
#include "bench/comum/DeclaracaoPesada.h"
#include "common/PastaTemporaria.h"
#include "common/SaidaDeTeste.h"
#include "common/model/TabelasDeTeste.h"
#include "common/printing/AplicacaoQt.h"
#include "common/printing/LeitorPdf.h"
#include "model/variableincome/CadastroRendaVariavelPlanilha.h"
#include "model/variableincome/FamiliaRendaVariavelPlanilha.h"
#include "model/variableincome/RendaVariavelPlanilha.h"
#include "printing/statements/TfrImpressaoAtividadeRural.h"
#include "printing/statements/TfrImpressaoRendaVariavel.h"
#include "printing/statements/TfrImpressaoRendaVariavelPlanilha.h"
#include "printing/text/ImpressaoDeclaracaoTXT.h"
#include "printing/text/SistemaImpressaoDeTeste.h"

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
    // Names both the PDF and the golden file. It must begin with "demonstrativo_", because the
    // name generator of the suite cuts off that many characters.
    std::string nome;
    // Gives the number of pages written, which the test compares with the pages found in the PDF.
    std::function<int(IFachadaZirk &, const IdDeclaracao &, const std::string &)> gravar;

    // GoogleTest finds this by argument-dependent lookup and shows the name in its messages;
    // without it a failing parameter would be dumped as raw bytes.
    friend void PrintTo(const Demonstrativo &demonstrativo, std::ostream *saida)
    {
        *saida << demonstrativo.nome;
    }
};

// The demonstratives of the heavy complete declaration (rural activity in Brasil and abroad, variable
// income), read back page by page and compared with their golden files: every caption, value and
// page break stays where it was.
class DemonstrativosPesados : public ::testing::Test
{
protected:
    DemonstrativosPesados()
        : pesada({}, true, tabelas.Compartilhado())
    {
        // Qt needs its application object before text can be laid out and painted, so it is
        // ensured before a test body prints.
        teste::AplicacaoQt::Garantir();
    }

    // Declared before pesada, whose initialiser uses it: members are built in declaration order,
    // and destroyed in reverse, so the tables also outlast the declaration.
    teste::TabelasDeTeste tabelas;
    bench::DeclaracaoPesada pesada;
};

class DemonstrativosPesadosTeste : public DemonstrativosPesados,
                                   public ::testing::WithParamInterface<Demonstrativo>
{
};

// The real estate funds' sheet of the same declaration in the text mode.
class PlanilhaDosFundosTeste : public DemonstrativosPesados
{
};

// A year of the real estate funds' sheet, every month with values of its own and the two rates.
void PreencherPlanilha(IFachadaZirk &fachada, const IdDeclaracao &id)
{
    auto meses = fachada.Lista<CadastroRendaVariavelPlanilha>(id).Recuperar();
    // Every amount is a multiple of the month's number, so a value printed in the wrong month or
    // row changes the text. March, for example, gets 3001.50, -30.75, 1500, 21, 225.75 and 210.
    for (int numero = 1; numero <= 12; ++numero) {
        RendaVariavelPlanilha *mes = meses->BuscarPorMes(numero);
        mes->SetResutadoLiqMes(1000.5 * numero);
        mes->SetResutadoNegMesAnt(-10.25 * numero);
        mes->SetBaseCalculoImposto(500 * numero);
        mes->SetPrejuizoCompensar(7 * numero);
        // Odd months take 15%, even months 20%.
        mes->SetAliquotaImposto(numero % 2 ? 0.15 : 0.2);
        mes->SetImpostoDevido(75.25 * numero);
        mes->SetImpostoPago(70 * numero);
    }
}

std::string LerArquivo(const fs::path &caminho)
{
    // Read in binary so that line ends are compared as they are stored. A file that cannot be
    // opened gives an empty text, so a missing golden file shows up as a difference.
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
    // Fatal: without a page there is no PDF worth reading back.
    ASSERT_GE(paginas, 1);
    EXPECT_EQ(paginas, teste::LeitorPdf::Paginas(pdf));

    const std::string golden = demonstrativo.nome + ".txt";
    const std::string texto = teste::LeitorPdf::Texto(pdf);
    // ZIRK_SOURCE_DIR has to be a string literal, since it is joined to the path by literal
    // concatenation. The golden file is thus found whatever the working directory is.
    if (texto != LerArquivo(fs::path(ZIRK_SOURCE_DIR "/tests/printing/statements") / golden)) {
        // Left beside the suite for a diff against the golden file.
        std::ofstream(teste::ArquivoDeSaida(golden), std::ios::binary) << texto;
        ADD_FAILURE() << "differs from " << golden << "; the printed text is in "
                      << teste::ArquivoDeSaida(golden);
    }
}

TEST_F(PlanilhaDosFundosTeste, NoModoTextoIgualAoGolden)
{
    PreencherPlanilha(pesada.Fachada(), pesada.Chave());
    teste::PastaTemporaria saida;
    ExecucaoImpTexto execucao(std::make_shared<teste::SistemaImpressaoDeTeste>(saida.Caminho()));
    {
        ImpTexto imp(execucao, TMsgErro());
        imp.DefinirAcentuacao("S/ACENTO");
        // Leaves no header lines, so a page opens with its two rules alone.
        imp.LimparCabecalho();
        ImpressaoDeclaracaoTXT::ImprimirRendaVariavelPlanilha(imp, pesada.Fachada(), pesada.Chave());
        imp.EnviarImpressora();
    }
    const std::string golden = "texto_renda_variavel_planilha.txt";
    const std::string texto = saida.Ler("saida.prn");
    if (texto != LerArquivo(fs::path(ZIRK_SOURCE_DIR "/tests/printing/statements") / golden)) {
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
                           return TfrImpressaoAtividadeRural(fachada).GravarPdf(id, false, pdf,
                                                                                GravacaoSegura {});
                       }},
        Demonstrativo {"demonstrativo_rural_exterior",
                       [](IFachadaZirk &fachada, const IdDeclaracao &id, const std::string &pdf) {
                           return TfrImpressaoAtividadeRural(fachada).GravarPdf(id, true, pdf,
                                                                                GravacaoSegura {});
                       }},
        Demonstrativo {"demonstrativo_renda_variavel",
                       [](IFachadaZirk &fachada, const IdDeclaracao &id, const std::string &pdf) {
                           return TfrImpressaoRendaVariavel(fachada).GravarPdf(id, pdf, GravacaoSegura {});
                       }},
        Demonstrativo {"demonstrativo_renda_variavel_planilha",
                       [](IFachadaZirk &fachada, const IdDeclaracao &id, const std::string &pdf) {
                           // Filled just before printing, by the function the text-mode test uses,
                           // so both golden files show the same figures. Each test has a fixture
                           // of its own, so the other statements do not see these values.
                           PreencherPlanilha(fachada, id);
                           return TfrImpressaoRendaVariavelPlanilha(fachada).GravarPdf(id, pdf,
                                                                                       GravacaoSegura {});
                       }}),
    [](const ::testing::TestParamInfo<Demonstrativo> &parametro) {
        // GoogleTest wants names without underscores: "demonstrativo_rural_brasil" becomes
        // "ruralbrasil". What is left must still differ from one parameter to the next.
        std::string nome = parametro.param.nome.substr(std::string("demonstrativo_").size());
        std::erase(nome, '_');
        return nome;
    });

} // namespace
} // namespace zirk
