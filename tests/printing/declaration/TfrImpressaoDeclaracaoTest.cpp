/*
 * Prints declarations in the complete and the simplified model and looks in the resulting text for
 * headings, labels, masked numbers, totals and section order. A test usually changes the stored
 * data through the facade, prints with the fixture's Imprimir and then chains searches: the
 * position of a title is the starting point for the label or value expected below it. The model is
 * chosen on `a` before printing, and a selection object, where one is passed, leaves parts out.
 * The last two tests go further, one reading the PDF page by page and the other driving the
 * printing class through a preview.
 */
#include "printing/declaration/TfrImpressaoDeclaracao.h"

#include "base/text/DataHora.h"
#include "common/printing/LeitorPdf.h"
#include "common/printing/VisualizacaoParaPdf.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/CadastroRendPJ.h"
#include "model/declaration/CadastroRendimentosPFExterior.h"
#include "model/declaration/ColecaoRendimentosPF.h"
#include "model/declaration/Conjuge.h"
#include "model/declaration/Contribuinte.h"
#include "model/declaration/Declaracao.h"
#include "model/declaration/DeclaracaoCompleta.h"
#include "model/declaration/Endereco.h"
#include "model/declaration/RendPJ.h"
#include "printing/declaration/DeclaracaoImpressaDeTeste.h"
#include "printing/declaration/ParteDaDeclaracao.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <memory>
#include <regex>

namespace zirk::teste {
namespace {

using TfrImpressaoDeclaracaoTest = DeclaracaoImpressaDeTeste;

// Where the title of the dependants' section stands (a line of its own), or npos.
std::size_t TituloDependentes(const std::string &texto)
{
    // A plain search would stop at titles such as "... PELOS DEPENDENTES", so the word has to be
    // alone on its line, with nothing but blanks around it.
    std::smatch achado;
    if (!std::regex_search(texto, achado, std::regex(R"((^|\n)[ \t]*DEPENDENTES[ \t]*\n)")))
        return std::string::npos;
    // The match includes the line break before the title, so this can lie slightly ahead of the
    // word itself. That is enough for comparing the order of sections.
    return std::size_t(achado.position(0));
}

TEST_F(TfrImpressaoDeclaracaoTest, CabecalhoDaPaginaEModeloCompleto)
{
    const std::string texto = Imprimir(nullptr);
    EXPECT_NE(texto.find("IMPOSTO DE RENDA - PESSOA FÍSICA"), std::string::npos);
    // The line break is part of the search: the simplified model continues this heading with
    // another word on the same line and would not match.
    EXPECT_NE(texto.find("DECLARAÇÃO DE AJUSTE ANUAL\n"), std::string::npos) << texto;
    EXPECT_EQ(texto.find("SIMPLIFICADA"), std::string::npos);
    EXPECT_NE(texto.find("EXERCÍCIO 2007"), std::string::npos);
    EXPECT_NE(texto.find("Ano-Calendário 2006"), std::string::npos);
    EXPECT_NE(texto.find("ANA DE SOUZA"), std::string::npos);
    EXPECT_NE(texto.find("123.456.789-09"), std::string::npos);
}

TEST_F(TfrImpressaoDeclaracaoTest, IdentificacaoNoBrasil)
{
    const std::string texto = Imprimir(nullptr);
    EXPECT_NE(texto.find("IDENTIFICAÇÃO DO CONTRIBUINTE"), std::string::npos);
    EXPECT_NE(texto.find("07/03/1960"), std::string::npos);
    EXPECT_NE(texto.find("Rua DAS FLORES"), std::string::npos) << texto;
    EXPECT_NE(texto.find("70.040-906"), std::string::npos);
    EXPECT_NE(texto.find("BRASILIA"), std::string::npos);
    // These labels belong to an address abroad and must not appear for one in Brazil.
    EXPECT_EQ(texto.find("País:"), std::string::npos);
    EXPECT_EQ(texto.find("ZIP:"), std::string::npos);
    // An ordinary declaration refers to the receipt of the previous year, 2006; a rectifying one
    // shows a different label and number in its place.
    EXPECT_NE(texto.find("Nº do recibo da última declaração entregue do exercício de 2006"),
              std::string::npos);
    EXPECT_NE(texto.find("1122334455"), std::string::npos);
}

TEST_F(TfrImpressaoDeclaracaoTest, SecoesVaziasImprimemSemInformacoesNaOrdem)
{
    const std::string texto = Imprimir(nullptr);
    // The helper is needed because the income boxes printed earlier also have the word in their
    // titles.
    const auto dependentes = TituloDependentes(texto);
    const auto pagamentos = texto.find("PAGAMENTOS E DOAÇÕES EFETUADOS");
    const auto bens = texto.find("DECLARAÇÃO DE BENS E DIREITOS");
    ASSERT_NE(dependentes, std::string::npos) << texto;
    ASSERT_NE(pagamentos, std::string::npos);
    // A title that is not found gives npos, the largest value, so it cannot pass as the smaller
    // side of these comparisons.
    EXPECT_LT(texto.find("IDENTIFICAÇÃO DO CONTRIBUINTE"), dependentes);
    EXPECT_LT(dependentes, pagamentos);
    EXPECT_LT(pagamentos, bens);
    EXPECT_NE(texto.find("Sem informações", dependentes), std::string::npos);
    EXPECT_NE(texto.find("Sem Informações"), std::string::npos);
    EXPECT_EQ(texto.find("TRANSPORTES"), std::string::npos);
    // The substitute boxes of the incomes from legal entities name no principal source.
    EXPECT_EQ(texto.find("CNPJ/CPF da principal fonte pagadora"), std::string::npos);
}

TEST_F(TfrImpressaoDeclaracaoTest, SelecaoSoDoResumoImprimeCabecalhoEResumo)
{
    // A new selection hides nothing; parts go missing only after they have been switched off in
    // it.
    SrVisible selecao;
    // Goes through the list of parts instead of naming them, so a part added to that list outside
    // the summary group is switched off here without a change to this test.
    for (const ParteDaDeclaracao &parte : ParteDaDeclaracao::Partes(true))
        if (parte.grupo != ParteDaDeclaracao::Grupo::Resumo)
            parte.Deixar(selecao);
    const std::string texto = Imprimir(&selecao);
    // The page heading is expected even with the parts outside the summary switched off.
    EXPECT_NE(texto.find("EXERCÍCIO 2007"), std::string::npos);
    EXPECT_NE(texto.find("RESUMO"), std::string::npos);
    EXPECT_EQ(texto.find("IDENTIFICAÇÃO DO CONTRIBUINTE"), std::string::npos);
    // A plain search is right here: neither the dependants' section nor an income box with the
    // word in its title may be left.
    EXPECT_EQ(texto.find("DEPENDENTES"), std::string::npos);
    EXPECT_EQ(texto.find("Sem informações"), std::string::npos);
}

TEST_F(TfrImpressaoDeclaracaoTest, SimplificadaNaoTemDependentesNemPagamentos)
{
    a.SetCompleta(false);
    const std::string texto = Imprimir(nullptr);
    EXPECT_NE(texto.find("DECLARAÇÃO DE AJUSTE ANUAL SIMPLIFICADA"), std::string::npos);
    EXPECT_NE(texto.find("TRANSPORTES"), std::string::npos);
    // The word itself still occurs in the simplified model, in the title of the dependants' other
    // incomes, so only a line of its own counts.
    EXPECT_EQ(TituloDependentes(texto), std::string::npos);
    EXPECT_EQ(texto.find("PAGAMENTOS E DOAÇÕES EFETUADOS"), std::string::npos);
}

TEST_F(TfrImpressaoDeclaracaoTest, ImpostoPagoAoCentavo)
{
    // The complementary tax is set on the complete model's class. The cast gives null if the
    // stored declaration is of another kind, and the assertion then ends the test before the
    // pointer is used.
    auto *completa
        = dynamic_cast<DeclaracaoCompleta *>(fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(a));
    ASSERT_NE(completa, nullptr);
    completa->SetImpostoComplementar(1234.5);
    const std::string texto = Imprimir(nullptr);
    // The line break makes sure that the title at the start of a line is found and not the same
    // words within a longer heading.
    const auto titulo = texto.find("\nIMPOSTO PAGO");
    ASSERT_NE(titulo, std::string::npos) << texto;
    const auto rotulo = texto.find("Imposto complementar:", titulo);
    ASSERT_NE(rotulo, std::string::npos);
    // 1234.5 has to print with both decimals and the thousands point: "1.234,50".
    EXPECT_NE(texto.find("1.234,50", rotulo), std::string::npos);
    EXPECT_NE(texto.find("Imposto de renda na fonte (Operações em bolsa - Lei 11.033, de 2004):", rotulo),
              std::string::npos);
}

TEST_F(TfrImpressaoDeclaracaoTest, IdentificacaoNoExterior)
{
    // A reference into the stored taxpayer, so the changes below are seen by the print without
    // storing the record again.
    Endereco &endereco = fachada->Registro<CadastroContribuintes>(a).Recuperar()->GetEndereco();
    endereco.SetTipoEndereco(Endereco::NoExterior);
    endereco.SetCidade("LISBOA");
    endereco.SetCodigoPais("607");
    endereco.SetCodigoExterior("1000");
    const std::string texto = Imprimir(nullptr);
    for (const char *rotulo : {"Cidade:", "País:", "Cód. Ext.:", "ZIP:", "DDI/Telefone:"})
        EXPECT_NE(texto.find(rotulo), std::string::npos) << rotulo;
    EXPECT_NE(texto.find("LISBOA"), std::string::npos);
    EXPECT_NE(texto.find("607"), std::string::npos);
    // The address abroad replaces labels instead of adding to them: "Cidade:" takes the place of
    // "Município:", and "DDI/Telefone:" that of "DDD/Telefone:".
    EXPECT_EQ(texto.find("Município:"), std::string::npos);
    EXPECT_EQ(texto.find("DDD/Telefone:"), std::string::npos);
}

TEST_F(TfrImpressaoDeclaracaoTest, RendimentosDoTitularComTotais)
{
    // Two rows whose sum needs a carry across the decimals: 50000.10 + 1234.56 = 51234.66.
    for (double valor : {50000.1, 1234.56}) {
        auto rendimento = std::make_unique<RendPJ>();
        rendimento->SetNomeFontePagadora("EMPRESA");
        rendimento->SetRendimentos(valor);
        fachada->Lista<CadastroRendPJ>(a, false).Incluir(std::move(rendimento));
    }
    const std::string texto = Imprimir(nullptr);
    const auto titulo = texto.find("RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELO TITULAR");
    ASSERT_NE(titulo, std::string::npos) << texto;
    EXPECT_NE(texto.find("CNPJ/CPF da principal fonte pagadora:", titulo), std::string::npos);
    // Each search starts where the previous one ended up, title, first row, total line, sum, so a
    // "TOTAL" or an equal amount in an earlier section cannot satisfy the test.
    const auto primeiro = texto.find("50.000,10", titulo);
    ASSERT_NE(primeiro, std::string::npos) << texto;
    const auto total = texto.find("TOTAL", primeiro);
    ASSERT_NE(total, std::string::npos);
    EXPECT_NE(texto.find("51.234,66", total), std::string::npos);
    // The first placeholder of the whole text must also be the first one after the total; the two
    // positions differ if one is printed earlier, inside the holder's box.
    EXPECT_EQ(texto.find("Sem informações"), texto.find("Sem informações", total))
        << "the holder's box is not empty";
}

TEST_F(TfrImpressaoDeclaracaoTest, RendimentosNaSimplificadaSemPrevidenciaNem13)
{
    a.SetCompleta(false);
    auto rendimento = std::make_unique<RendPJ>();
    rendimento->SetNomeFontePagadora("EMPRESA");
    rendimento->SetRendimentos(9876.54);
    rendimento->SetImpostoRetidoFonte(321.09);
    fachada->Lista<CadastroRendPJ>(a, false).Incluir(std::move(rendimento));
    const std::string texto = Imprimir(nullptr);
    const auto titulo = texto.find("RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELO TITULAR");
    ASSERT_NE(titulo, std::string::npos) << texto;
    const auto total = texto.find("TOTAL", titulo);
    ASSERT_NE(total, std::string::npos);
    // With one row the total equals the row, so the search starts at "TOTAL" to make sure that the
    // total line itself carries the amount.
    EXPECT_NE(texto.find("9.876,54", total), std::string::npos);
    EXPECT_NE(texto.find("321,09", total), std::string::npos);
    // The columns for the 13th salary and the social security contribution belong to the complete
    // model and must be gone together with their heads.
    EXPECT_EQ(texto.find("13º SALÁRIO"), std::string::npos);
    EXPECT_EQ(texto.find("CONTR. PREVID."), std::string::npos);
}

TEST_F(TfrImpressaoDeclaracaoTest, RetificadoraMostraOReciboAnteriorDe2007)
{
    Declaracao *declaracao = fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(a);
    // The flag changes which receipt is shown. The number of the declaration being rectified is
    // printed with the year 2007, and the fixture's receipt of 2006 must disappear along with its
    // label.
    declaracao->SetRetificadora(1);
    declaracao->SetNumeroReciboDeclaracaoAnterior("9988776655");
    const std::string texto = Imprimir(nullptr);
    const auto recibo = texto.find("Nº do recibo da declaração anterior do exercício de 2007");
    ASSERT_NE(recibo, std::string::npos) << texto;
    EXPECT_NE(texto.find("9988776655", recibo), std::string::npos);
    EXPECT_EQ(texto.find("1122334455"), std::string::npos);
    EXPECT_EQ(texto.find("exercício de 2006"), std::string::npos);
    // The answer is looked for after the question, because "SIM" may occur elsewhere on the page.
    EXPECT_NE(texto.find("SIM", texto.find("Retificadora?")), std::string::npos);
}

TEST_F(TfrImpressaoDeclaracaoTest, ConjugeSemBensComunsInformadosImprimeSemInformacoes)
{
    // With 255 in this field the section counts as not filled in and prints the placeholder; the
    // second half of the test shows that 1 makes it print its contents.
    fachada->Registro<CadastroConjuges>(a).Recuperar()->SetBensComunsInformados(255);
    std::string texto = Imprimir(nullptr);
    auto conjuge = texto.find("INFORMAÇÕES DO CÔNJUGE");
    ASSERT_NE(conjuge, std::string::npos) << texto;
    // The title of the next section is the upper bound, so a placeholder belonging to a later
    // section does not count for the spouse.
    EXPECT_LT(texto.find("Sem informações", conjuge), texto.find("ESPÓLIO", conjuge));

    fachada->Registro<CadastroConjuges>(a).Recuperar()->SetBensComunsInformados(1);
    fachada->Registro<CadastroConjuges>(a).Recuperar()->SetEhSimplificada(0);
    // Printed again after the change; the text and the title's position are both taken anew,
    // because positions in the first print mean nothing in the second.
    texto = Imprimir(nullptr);
    conjuge = texto.find("INFORMAÇÕES DO CÔNJUGE");
    ASSERT_NE(conjuge, std::string::npos);
    EXPECT_EQ(texto.find("Sem informações", conjuge), std::string::npos);
}

TEST_F(TfrImpressaoDeclaracaoTest, RendimentoDoDependenteTrazOCPFMascarado)
{
    auto rendimento = std::make_unique<RendPJ>();
    rendimento->SetNomeFontePagadora("ESCOLA");
    rendimento->SetCpfBeneficiario("98765432100");
    rendimento->SetRendimentos(700.05);
    // `true` picks the dependants' list. The income carries the CPF of its beneficiary, which is
    // stored as digits only and expected with its mask.
    fachada->Lista<CadastroRendPJ>(a, true).Incluir(std::move(rendimento));
    const std::string texto = Imprimir(nullptr);
    const auto titulo
        = texto.find("RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELOS DEPENDENTES");
    ASSERT_NE(titulo, std::string::npos) << texto;
    const auto cpf = texto.find("CPF do dependente:", titulo);
    ASSERT_NE(cpf, std::string::npos);
    EXPECT_NE(texto.find("987.654.321-00", cpf), std::string::npos);
    EXPECT_LT(cpf, texto.find("700,05", titulo));
    // This spelling of the placeholder belongs to the dependants' box, so one stored income must
    // remove it from the text.
    EXPECT_EQ(texto.find("Sem Informações"), std::string::npos);
}

// Every section title of a complete declaration with nothing filled in, in print order.
TEST_F(TfrImpressaoDeclaracaoTest, TitulosDoModeloCompletoNaOrdem)
{
    const std::string texto = Imprimir(nullptr);
    std::size_t anterior = 0;
    // Some entries are cut with care. "PELO " ends in a blank because "PELO" alone would also
    // match the dependants' "PELOS", and "\nIMPOSTO PAGO" is tied to the start of a line.
    for (const char *titulo :
         {"IDENTIFICAÇÃO DO CONTRIBUINTE",
          "RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELO TITULAR",
          "RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELOS DEPENDENTES",
          "PESSOAS FÍSICAS E DO EXTERIOR PELO ", "PESSOAS FÍSICAS E DO EXTERIOR PELOS",
          "RENDIMENTOS ISENTOS E NÃO-TRIBUTÁVEIS", "RENDIMENTOS SUJEITOS À TRIBUTAÇÃO EXCLUSIVA / DEFINITIVA",
          "\nIMPOSTO PAGO", "PAGAMENTOS E DOAÇÕES EFETUADOS", "DECLARAÇÃO DE BENS E DIREITOS",
          "DÍVIDAS E ÔNUS REAIS", "DOAÇÕES A PARTIDOS POLÍTICOS", "ESPÓLIO", "RESUMO"}) {
        // Searching from the previous title proves the order: a section printed too early is not
        // found from there on, and the test stops with its name.
        const auto onde = texto.find(titulo, anterior);
        ASSERT_NE(onde, std::string::npos) << titulo << "\n" << texto;
        anterior = onde;
    }
}

TEST_F(TfrImpressaoDeclaracaoTest, SelecaoEscondeCadaSecaoDeRendimentosDesmarcada)
{
    // Pairs the name to switch off with a piece of the title that must then vanish. The blank
    // after "PELO" keeps the holder's title from matching the dependants' one.
    const std::pair<const char *, const char *> casos[] {
        {"RendFisica", "PESSOAS FÍSICAS E DO EXTERIOR PELO "},
        {"RendFisicaDep", "PESSOAS FÍSICAS E DO EXTERIOR PELOS"},
        {"Isentos", "RENDIMENTOS ISENTOS E NÃO-TRIBUTÁVEIS"},
        {"Exclusiva", "RENDIMENTOS SUJEITOS À TRIBUTAÇÃO EXCLUSIVA"},
    };
    for (const auto &[desmarcar, titulo] : casos) {
        // A fresh selection for each case, so that exactly one section is off and the other three
        // can be required to print.
        SrVisible selecao;
        selecao.Desligar(desmarcar);
        const std::string texto = Imprimir(&selecao);
        EXPECT_EQ(texto.find(titulo), std::string::npos) << titulo;
        for (const auto &[outro, outroTitulo] : casos) {
            // Compares the pointers, not the letters. This works because both loops read the same
            // array, where an entry keeps its address and the texts are all different.
            if (outroTitulo != titulo) {
                EXPECT_NE(texto.find(outroTitulo), std::string::npos) << outroTitulo << " without " << titulo;
            }
        }
    }
}

TEST_F(TfrImpressaoDeclaracaoTest, SimplificadaNaoImprimeOsRendimentosDoModeloCompleto)
{
    a.SetCompleta(false);
    // An amount is stored in the first month so that the section has something to show and is
    // still left out in the simplified model.
    fachada->Lista<CadastroRendimentosPFExterior>(a, false).Recuperar()->BuscarPorMes(1)->SetRendPF(100);
    const std::string texto = Imprimir(nullptr);
    // The transports carry headings of the same words as the complete model's exempt and exclusive
    // boxes: those boxes are told by their own lines.
    for (const char *titulo : {"PESSOAS FÍSICAS E DO EXTERIOR", "Bolsa de estudo e pesquisa",
                               "TRIBUTAÇÃO EXCLUSIVA / DEFINITIVA", "\nIMPOSTO PAGO"})
        EXPECT_EQ(texto.find(titulo), std::string::npos) << titulo;
    EXPECT_NE(texto.find("DEMAIS RENDIMENTOS E IMPOSTO PAGO DO TITULAR"), std::string::npos);
}

// A list longer than a page goes on over the next pages, its title and column heads printed again above
// the rows carried over, every row whole and the totals once at the end.
TEST_F(TfrImpressaoDeclaracaoTest, ListaLongaContinuaNaPaginaSeguinteComCabecalhoRepetido)
{
    const int quantidade = 90;
    for (int i = 1; i <= quantidade; ++i) {
        auto rendimento = std::make_unique<RendPJ>();
        // Padded to two digits because the pattern below expects two: 7 becomes "FONTE 07". The
        // scheme holds up to 99 rows.
        rendimento->SetNomeFontePagadora("FONTE " + std::string(i < 10 ? "0" : "") + std::to_string(i));
        // The amounts run from 1001.01 to 1090.01. They all end in ",01", which the row pattern
        // relies on, and add up to 90000 + 4095 + 0.90 = 94095.90, the total looked for below.
        rendimento->SetRendimentos(1000 + i + 0.01);
        fachada->Lista<CadastroRendPJ>(a, false).Incluir(std::move(rendimento));
    }
    // The returned text is not used: the page breaks matter here, so the PDF is read one page at a
    // time.
    Imprimir(nullptr);
    const int paginas = LeitorPdf::Paginas(Pdf());
    ASSERT_GE(paginas, 3);
    const char *titulo = "RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELO TITULAR";
    int linhas = 0;
    int totais = 0;
    for (int pagina = 1; pagina <= paginas; ++pagina) {
        const std::string texto = LeitorPdf::TextoDaPagina(Pdf(), pagina);
        // Name and amount must stand on one line, so a row split between pages does not count. The
        // amount also keeps the column head "NOME DA FONTE PAGADORA" from being taken for a row.
        const std::regex linha(R"(FONTE \d\d +[\d.]+,01)");
        const int nestaPagina = int(
            std::distance(std::sregex_iterator(texto.begin(), texto.end(), linha), std::sregex_iterator()));
        linhas += nestaPagina;
        // Done before pages without rows are skipped, as the total may fall on a page of its own.
        // Where "FONTE" does not occur, the inner search gives npos and the outer one then finds
        // nothing.
        if (texto.find("TOTAL", texto.find("FONTE")) != std::string::npos
            && texto.find("94.095,90") != std::string::npos)
            ++totais;
        if (nestaPagina == 0)
            continue;
        const auto cabecalho = texto.find(titulo);
        ASSERT_NE(cabecalho, std::string::npos) << "page " << pagina << "\n" << texto;
        EXPECT_LT(cabecalho, texto.find("NOME DA FONTE PAGADORA")) << pagina;
        // The column head itself contains "FONTE ", so the first row is looked for only after the
        // "CNPJ/CPF" head.
        EXPECT_LT(texto.find("NOME DA FONTE PAGADORA"), texto.find("FONTE ", texto.find("CNPJ/CPF")));
    }
    // The rows of the pages together must give the number stored: a row lost or split at a page
    // break makes the sum too small, one printed twice too large.
    EXPECT_EQ(linhas, quantidade);
    EXPECT_EQ(totais, 1);
}

TEST_F(TfrImpressaoDeclaracaoTest, ImprimirPassaPelaVisualizacaoComONomeDoTrabalho)
{
    // Uses the printing class itself instead of the fixture's shortcut, to see what it hands to
    // the preview and what it returns.
    TfrImpressaoDeclaracao impressao(*fachada);
    VisualizacaoParaPdf visualizacao(Pdf());
    EXPECT_TRUE(impressao.Imprimir(a, nullptr, visualizacao));
    EXPECT_EQ(visualizacao.exibicoes, 1);
    // The job name begins with the taxpayer's CPF in its masked form, the same one the pages show.
    EXPECT_EQ(visualizacao.nomeDocumento, "123.456.789-09-Declaração-ZIRK 2007");
    const std::string texto = LeitorPdf::Texto(Pdf());
    EXPECT_NE(texto.find("IDENTIFICAÇÃO DO CONTRIBUINTE"), std::string::npos);
    EXPECT_NE(texto.find("RENDIMENTOS ISENTOS E NÃO-TRIBUTÁVEIS"), std::string::npos);

    // Built with `false`, this preview stands for one that ends without printing. It is still
    // shown once, but Imprimir must then return false and no file may be left in the folder.
    VisualizacaoParaPdf fechada((ambiente.Pasta() / "nada.pdf").string(), false);
    EXPECT_FALSE(impressao.Imprimir(a, nullptr, fechada));
    EXPECT_EQ(fechada.exibicoes, 1);
    EXPECT_FALSE(std::filesystem::exists(ambiente.Pasta() / "nada.pdf"));
}

} // namespace
} // namespace zirk::teste
