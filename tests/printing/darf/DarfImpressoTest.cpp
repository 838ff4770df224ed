#include "../declaration/DeclaracaoImpressaDeTeste.h"
#include "base/files/GravacaoSegura.h"
#include "common/SaidaDeTeste.h"
#include "common/printing/VisualizacaoParaPdf.h"
#include "model/common/Formatador.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/CadastroRendPJ.h"
#include "model/declaration/RendPJ.h"
#include "printing/darf/DarfAdaptor.h"
#include "printing/darf/ImpressaoDarf.h"
#include "printing/darf/TfrImpressaoDarfRB.h"

#include <tarvel32.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zirk::teste {
namespace {

// The DARFs of the small declaration with three quotas, printed to PDF and read back.
class DarfImpressoTest : public DeclaracaoImpressaDeTeste
{
protected:
    DarfImpressoTest()
    {
        Endereco &endereco = fachada->Registro<CadastroContribuintes>(a).Recuperar()->GetEndereco();
        endereco.SetDDDFone("61");
        endereco.SetNumeroFone("33224455");
        // Tax to pay, in three quotas.
        auto rendimento = std::make_unique<RendPJ>();
        rendimento->SetNomeFontePagadora("EMPRESA");
        rendimento->SetCGCCPF("11222333000181");
        rendimento->SetRendimentos(85000.4);
        rendimento->SetImpostoRetidoFonte(3100.1);
        fachada->Lista<CadastroRendPJ>(a, false).Incluir(std::move(rendimento));
        fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(a)->SetNumeroQuotas(3);
        EXPECT_GT(fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(a)->CalcularValorQuota(), 10);
    }
    ~DarfImpressoTest() override { TarvelDefinirSaida(nullptr); }

    std::string Caminho(const std::string &nome) const { return (ambiente.Pasta() / nome).string(); }

    // A copy in the suite's folder under the build, for a person to look at.
    static void Guardar(const std::string &caminho)
    {
        const auto nome = std::filesystem::path(caminho).filename();
        std::filesystem::copy_file(caminho, ArquivoDeSaida(nome.string()),
                                   std::filesystem::copy_options::overwrite_existing);
    }

    std::string ValorQuota() const
    {
        return Formatador::FormatarValor(
            fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(a)->CalcularValorQuota());
    }

    static int Vezes(const std::string &texto, const std::string &procurado)
    {
        int vezes = 0;
        for (auto p = texto.find(procurado); p != std::string::npos; p = texto.find(procurado, p + 1))
            ++vezes;
        return vezes;
    }
};

// Both copies on one A4 page carry the same values; quota 3 of three has its own due date and text.
TEST_F(DarfImpressoTest, DuasViasDaTerceiraQuotaNumaPaginaA4)
{
    TfrImpressaoDarfRB darf(*fachada);
    EXPECT_EQ(darf.Montar(3, false, a).GetNomeDocumento(), "123.456.789-09-Darf-3ª quota-ZIRK 2007");
    const std::string pdf = Caminho("darf.pdf");
    ASSERT_EQ(darf.GravarPdf(3, false, a, pdf, GravacaoSegura {}), 1);
    Guardar(pdf);
    EXPECT_EQ(LeitorPdf::Paginas(pdf), 1);
    EXPECT_NE(LeitorPdf::TamanhoEmPontos(pdf).find("595"), std::string::npos);
    const std::string texto = LeitorPdf::Texto(pdf);
    for (const std::string procurado :
         {std::string("ANA DE SOUZA"), std::string("61 33224455"), std::string("123.456.789-09"),
          std::string("31/12/2006"), std::string("0211"), std::string("29/06/2007"),
          std::string("3ª quota do ZIRK 2007"), std::string("SECRETARIA DA DRAVONA"), std::string("ATENÇÃO"),
          std::string("que o total seja igual ou superior a R$10,00."), ValorQuota()})
        EXPECT_EQ(Vezes(texto, procurado), 2) << procurado;
    EXPECT_EQ(Vezes(texto, "30/04/2007"), 0);
}

TEST_F(DarfImpressoTest, QuotaUnicaENomeLongoEmDuasLinhas)
{
    EXPECT_EQ(TfrImpressaoDarfRB::TextoQuota(1, true), "Quota única do ZIRK 2007");
    EXPECT_EQ(TfrImpressaoDarfRB::TextoQuota(2, false), "2ª quota do ZIRK 2007");
    a.SetNome("JOSÉ DA SILVA PEREIRA DE ALBUQUERQUE NETOXFIM"); // 45 letters, one of them two bytes long
    const std::string pdf = Caminho("unica.pdf");
    ASSERT_EQ(TfrImpressaoDarfRB(*fachada).GravarPdf(1, true, a, pdf, GravacaoSegura {}), 1);
    const std::string texto = LeitorPdf::Texto(pdf);
    EXPECT_EQ(Vezes(texto, "Quota única do ZIRK 2007"), 2);
    EXPECT_EQ(Vezes(texto, "JOSÉ DA SILVA PEREIRA DE ALBUQUERQUE NET"), 2) << texto;
    EXPECT_EQ(Vezes(texto, "NETOXFIM"), 0);
    EXPECT_EQ(Vezes(texto, "OXFIM"), 2);
    EXPECT_EQ(Vezes(texto, "30/04/2007"), 2);
}

// The library of the build, called as the program calls it, writes the DARF into the PDF file the
// person chose in the print dialog, with the typed line of the collection code, and bars that a
// scanner reads as the 44 digits of that code. The job has a name of its own, never the one of the quota's
// DARF drawn by the program, whose PDF it would replace in the folder.
TEST_F(DarfImpressoTest, DarfComCodigoDeBarrasPelaBibliotecaDaPasta)
{
    const std::string pdf = Caminho("darf-codigo-barras.pdf");
    VisualizacaoParaPdf visualizacao(pdf);
    ImpressaoDarf impressao(*fachada, ZIRK_PASTA_TARVEL32);
    ASSERT_TRUE(impressao.ImprimirDarfCodigoBarras(1, a, visualizacao)) << impressao.GetErro();
    EXPECT_EQ(impressao.GetErro(), "");
    EXPECT_EQ(visualizacao.nomeDocumento, "123.456.789-09-Darf com código de barras-1ª quota-ZIRK 2007");
    EXPECT_NE(visualizacao.nomeDocumento, TfrImpressaoDarfRB::NomeDocumento(a, 1));
    Guardar(pdf);

    std::array<char, 45> codigo {};
    ASSERT_EQ(TarvelCodigoBarras(codigo.data(), "123.456.789-09", "0211", "30/04/2007", ValorQuota().c_str()),
              1);
    std::array<char, 56> linha {};
    ASSERT_EQ(TarvelLinhaDigitavel(linha.data(), codigo.data()), 1);
    const std::string texto = LeitorPdf::Texto(pdf);
    for (const std::string procurado :
         {std::string("ANA DE SOUZA"), std::string("61 33224455"), std::string("Quota 1"),
          std::string("30/04/2007"), std::string("ZIRK 2007"), std::string(linha.data())})
        EXPECT_NE(texto.find(procurado), std::string::npos) << procurado << "\n" << texto;
    ASSERT_EQ(std::string(codigo.data()).size(), 44u);
    EXPECT_EQ(LeitorPdf::CodigosDeBarras(pdf), std::vector<std::string> {codigo.data()});
}

// The collection code holds the value in 11 digits, cents included: a quota of a billion or more does
// not fit. Nothing is asked nor printed, and the reason is told with the value.
TEST_F(DarfImpressoTest, QuotaQueNaoCabeNoCodigoDeBarrasDizPorque)
{
    auto rendimento = std::make_unique<RendPJ>();
    rendimento->SetNomeFontePagadora("OUTRA EMPRESA");
    rendimento->SetCGCCPF("11444777000161");
    rendimento->SetRendimentos(9000000000.0);
    fachada->Lista<CadastroRendPJ>(a, false).Incluir(std::move(rendimento));
    fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(a)->SetNumeroQuotas(1);
    ASSERT_GE(fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(a)->CalcularValorQuota(), 1e9);

    const std::string pdf = Caminho("grande.pdf");
    VisualizacaoParaPdf visualizacao(pdf);
    ImpressaoDarf impressao(*fachada, ZIRK_PASTA_TARVEL32);
    EXPECT_FALSE(impressao.ImprimirDarfCodigoBarras(1, a, visualizacao));
    EXPECT_FALSE(impressao.Cancelada());
    EXPECT_EQ(impressao.GetErro(),
              "O valor da quota (R$ " + ValorQuota()
                  + ") é maior que o valor que o código de barras do Darf comporta "
                    "(R$ 999.999.999,99). Imprima o Darf sem código de barras.");
    EXPECT_EQ(visualizacao.exibicoes, 0);
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

// The print dialog left without a choice prints nothing, writes no file and is no failure.
TEST_F(DarfImpressoTest, DialogoDeImpressaoSemEscolhaNaoImprimeNemFalha)
{
    const std::string pdf = Caminho("nao-escolhido.pdf");
    VisualizacaoParaPdf semEscolha(pdf, false);
    ImpressaoDarf impressao(*fachada, ZIRK_PASTA_TARVEL32);
    EXPECT_FALSE(impressao.ImprimirDarfCodigoBarras(1, a, semEscolha));
    EXPECT_TRUE(impressao.Cancelada());
    EXPECT_EQ(impressao.GetErro(), "");
    EXPECT_EQ(semEscolha.exibicoes, 1);
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

// Only the file of the given folder is loaded: a folder without it, a file that is no library and a
// library without the function all answer false with the reason, and nothing is printed.
TEST_F(DarfImpressoTest, SemBibliotecaOuSemFuncaoResponde0ComOMotivo)
{
    const std::string pdf = Caminho("nada.pdf");
    VisualizacaoParaPdf visualizacao(pdf);
    const auto pasta = [this](const std::string &nome) {
        const auto caminho = ambiente.Pasta() / nome;
        std::filesystem::create_directories(caminho);
        return caminho;
    };
    const auto vazia = pasta("vazia");
    const auto estragada = pasta("estragada");
    std::ofstream(estragada / DarfAdaptor::NomeBiblioteca) << "não é uma biblioteca";
    const auto outra = pasta("outra");
    std::filesystem::copy_file(ZIRK_BIBLIOTECA_PLIXOR32, outra / DarfAdaptor::NomeBiblioteca);

    const struct
    {
        std::filesystem::path pasta;
        const char *motivo;
    } casos[] = {{vazia, "não foi encontrada"},
                 {estragada, "DarfPreto"},
                 {outra, "DarfPreto"},
                 {"", "não foi encontrada"}};
    for (const auto &caso : casos) {
        ImpressaoDarf impressao(*fachada, caso.pasta.string());
        EXPECT_FALSE(impressao.ImprimirDarfCodigoBarras(1, a, visualizacao)) << caso.pasta;
        EXPECT_NE(impressao.GetErro().find(caso.motivo), std::string::npos) << impressao.GetErro();
    }
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

} // namespace
} // namespace zirk::teste
