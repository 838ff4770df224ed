/*
 * Prints a small declaration through the fixture and checks the text read back from the print.
 * Each test changes the records behind the facade first and calls Imprimir afterwards, because the
 * returned text is a snapshot that later changes do not reach. Sections are told apart by
 * position: a title is found first, and later searches start from it, so that a label or amount
 * printed earlier cannot satisfy the check. A search that finds nothing gives npos, the largest
 * size_t, which matters wherever two positions are compared.
 */
#include "printing/declaracao/TfrImpressaoDeclaracao.h"

#include "common/printing/LeitorPdf.h"
#include "model/common/DataHora.h"
#include "model/declaration/Conjuge.h"
#include "model/declaration/Contribuinte.h"
#include "model/declaration/Declaracao.h"
#include "model/declaration/DeclaracaoCompleta.h"
#include "model/declaration/Endereco.h"
#include "model/declaration/RendPJ.h"
#include "printing/declaracao/DeclaracaoImpressaDeTeste.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>

namespace zirk::teste {
namespace {

using TfrImpressaoDeclaracaoTest = DeclaracaoImpressaDeTeste;

// Where the title of the dependants' section stands (a line of its own), or npos.
std::size_t TituloDependentes(const std::string &texto)
{
    // The word also ends the title of the dependants' income section, so a plain find could stop
    // there. The pattern wants it alone on its line, with blanks allowed around it.
    std::smatch achado;
    if (!std::regex_search(texto, achado, std::regex(R"((^|\n)[ \t]*DEPENDENTES[ \t]*\n)")))
        return std::string::npos;
    // The match includes the newline before the title, so the position is that of this newline
    // unless the title opens the text.
    return std::size_t(achado.position(0));
}

TEST_F(TfrImpressaoDeclaracaoTest, CabecalhoDaPaginaEModeloCompleto)
{
    const std::string texto = Imprimir(nullptr);
    EXPECT_NE(texto.find("IMPOSTO DE RENDA - PESSOA FÍSICA"), std::string::npos);
    // The newline right after ANUAL shows that the title ends there; in the simplified model
    // SIMPLIFICADA follows on the same line.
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
    // These two labels belong to an address abroad, which IdentificacaoNoExterior checks the other
    // way round.
    EXPECT_EQ(texto.find("País:"), std::string::npos);
    EXPECT_EQ(texto.find("ZIP:"), std::string::npos);
    // A declaration that amends nothing shows the receipt of the year before;
    // RetificadoraMostraOReciboAnteriorDe2007 covers the other wording.
    EXPECT_NE(texto.find("Nº do recibo da última declaração entregue do exercício de 2006"),
              std::string::npos);
    EXPECT_NE(texto.find("1122334455"), std::string::npos);
}

TEST_F(TfrImpressaoDeclaracaoTest, SecoesVaziasImprimemSemInformacoesNaOrdem)
{
    const std::string texto = Imprimir(nullptr);
    const auto dependentes = TituloDependentes(texto);
    const auto pagamentos = texto.find("PAGAMENTOS E DOAÇÕES EFETUADOS");
    const auto bens = texto.find("DECLARAÇÃO DE BENS E DIREITOS");
    ASSERT_NE(dependentes, std::string::npos) << texto;
    ASSERT_NE(pagamentos, std::string::npos);
    // If the identification title were missing, npos on the left would be greater than any
    // position and the check would fail.
    EXPECT_LT(texto.find("IDENTIFICAÇÃO DO CONTRIBUINTE"), dependentes);
    EXPECT_LT(dependentes, pagamentos);
    EXPECT_LT(pagamentos, bens);
    EXPECT_NE(texto.find("Sem informações", dependentes), std::string::npos);
    // The search minds the case, so this is a different notice from the one above.
    // RendimentoDoDependenteTrazOCPFMascarado expects it gone once a dependant has income.
    EXPECT_NE(texto.find("Sem Informações"), std::string::npos);
    EXPECT_EQ(texto.find("TRANSPORTES"), std::string::npos);
}

TEST_F(TfrImpressaoDeclaracaoTest, SelecaoSoDoResumoImprimeCabecalhoEResumo)
{
    SrVisible selecao;
    // Every listed section is switched off by name, so the result does not rest on the defaults of
    // SrVisible. The setters must share one signature, or the list has no common type for the
    // loop. A section added to the print has to be added here too if it is visible by default.
    for (auto gravar : {&SrVisible::SetIdentificacao, &SrVisible::SetRendJuridica,
                        &SrVisible::SetRendJuridicaDep, &SrVisible::SetRendFisica,
                        &SrVisible::SetRendFisicaDep, &SrVisible::SetIsentos, &SrVisible::SetExclusiva,
                        &SrVisible::SetImpostoPago, &SrVisible::SetDependentes, &SrVisible::SetPagamentos,
                        &SrVisible::SetBens, &SrVisible::SetDividas, &SrVisible::SetDoacoesCampanha,
                        &SrVisible::SetConjugeComp, &SrVisible::SetConjugeSimp, &SrVisible::SetEspolio})
        (selecao.*gravar)(false);
    selecao.SetResumo(true);
    const std::string texto = Imprimir(&selecao);
    EXPECT_NE(texto.find("EXERCÍCIO 2007"), std::string::npos);
    EXPECT_NE(texto.find("RESUMO"), std::string::npos);
    EXPECT_EQ(texto.find("IDENTIFICAÇÃO DO CONTRIBUINTE"), std::string::npos);
    // A plain find is right here: with the selection reduced to the summary, the word may not
    // appear in any title, that of the dependants' income included.
    EXPECT_EQ(texto.find("DEPENDENTES"), std::string::npos);
    EXPECT_EQ(texto.find("Sem informações"), std::string::npos);
}

TEST_F(TfrImpressaoDeclaracaoTest, SimplificadaNaoTemDependentesNemPagamentos)
{
    a.SetCompleta(false);
    const std::string texto = Imprimir(nullptr);
    EXPECT_NE(texto.find("DECLARAÇÃO DE AJUSTE ANUAL SIMPLIFICADA"), std::string::npos);
    EXPECT_NE(texto.find("TRANSPORTES"), std::string::npos);
    // The helper is used because the word may still stand inside the title of the dependants'
    // income.
    EXPECT_EQ(TituloDependentes(texto), std::string::npos);
    EXPECT_EQ(texto.find("PAGAMENTOS E DOAÇÕES EFETUADOS"), std::string::npos);
}

TEST_F(TfrImpressaoDeclaracaoTest, ImpostoPagoAoCentavo)
{
    // The complementary tax is set through DeclaracaoCompleta. The cast gives null for another
    // kind of declaration, and the assertion then ends the test before the pointer is used. The
    // facade keeps the record, so nothing is deleted here.
    auto *completa = dynamic_cast<DeclaracaoCompleta *>(fachada->RecuperarDeclaracao(a));
    ASSERT_NE(completa, nullptr);
    completa->SetImpostoComplementar(1234.5);
    const std::string texto = Imprimir(nullptr);
    // The leading newline asks for the title at the start of a line, not for the same words inside
    // another one.
    const auto titulo = texto.find("\nIMPOSTO PAGO");
    ASSERT_NE(titulo, std::string::npos) << texto;
    const auto rotulo = texto.find("Imposto complementar:", titulo);
    ASSERT_NE(rotulo, std::string::npos);
    EXPECT_NE(texto.find("1.234,50", rotulo), std::string::npos);
    EXPECT_NE(texto.find("Imposto de renda na fonte (Operações em bolsa - Lei 11.033, de 2004):", rotulo),
              std::string::npos);
}

TEST_F(TfrImpressaoDeclaracaoTest, IdentificacaoNoExterior)
{
    // It must be a reference: a copy would take the changes and the print would still show the
    // address in Brazil.
    Endereco &endereco = fachada->RecuperarContribuinte(a)->GetEndereco();
    endereco.SetTipoEndereco(Endereco::NoExterior);
    endereco.SetCidade("LISBOA");
    endereco.SetCodigoPais("607");
    endereco.SetCodigoExterior("1000");
    const std::string texto = Imprimir(nullptr);
    for (const char *rotulo : {"Cidade:", "País:", "Cód. Ext.:", "ZIP:", "DDI/Telefone:"})
        EXPECT_NE(texto.find(rotulo), std::string::npos) << rotulo;
    EXPECT_NE(texto.find("LISBOA"), std::string::npos);
    EXPECT_NE(texto.find("607"), std::string::npos);
    // The address abroad replaces these labels with Cidade and DDI/Telefone, so both sets never
    // appear together.
    EXPECT_EQ(texto.find("Município:"), std::string::npos);
    EXPECT_EQ(texto.find("DDD/Telefone:"), std::string::npos);
}

TEST_F(TfrImpressaoDeclaracaoTest, RendimentosDoTitularComTotais)
{
    // The two amounts add up to 51.234,66, a figure that neither row shows, so finding it after
    // TOTAL proves the sum.
    for (double valor : {50000.1, 1234.56}) {
        auto rendimento = std::make_unique<RendPJ>();
        rendimento->SetNomeFontePagadora("EMPRESA");
        rendimento->SetRendimentos(valor);
        fachada->IncluirRendimentoPJ(a, std::move(rendimento), false);
    }
    const std::string texto = Imprimir(nullptr);
    const auto titulo = texto.find("RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELO TITULAR");
    ASSERT_NE(titulo, std::string::npos) << texto;
    EXPECT_NE(texto.find("CNPJ/CPF da principal fonte pagadora:", titulo), std::string::npos);
    const auto primeiro = texto.find("50.000,10", titulo);
    ASSERT_NE(primeiro, std::string::npos) << texto;
    const auto total = texto.find("TOTAL", primeiro);
    ASSERT_NE(total, std::string::npos);
    EXPECT_NE(texto.find("51.234,66", total), std::string::npos);
    // The first notice in the whole text must also be the first one after the total. An empty
    // notice in the holder's box would come earlier and make the two positions differ; with no
    // notice at all both are npos and still equal.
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
    fachada->IncluirRendimentoPJ(a, std::move(rendimento), false);
    const std::string texto = Imprimir(nullptr);
    const auto titulo = texto.find("RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELO TITULAR");
    ASSERT_NE(titulo, std::string::npos) << texto;
    // With a single income the total equals its row, so the search starts at TOTAL to keep the
    // row's own figures from satisfying it.
    const auto total = texto.find("TOTAL", titulo);
    ASSERT_NE(total, std::string::npos);
    EXPECT_NE(texto.find("9.876,54", total), std::string::npos);
    EXPECT_NE(texto.find("321,09", total), std::string::npos);
    EXPECT_EQ(texto.find("13º SALÁRIO"), std::string::npos);
    EXPECT_EQ(texto.find("CONTR. PREVID."), std::string::npos);
}

TEST_F(TfrImpressaoDeclaracaoTest, RetificadoraMostraOReciboAnteriorDe2007)
{
    // The flag and the number go together: the amended declaration prints this receipt in place of
    // 1122334455, the number the unchanged one shows.
    Declaracao *declaracao = fachada->RecuperarDeclaracao(a);
    declaracao->SetRetificadora(1);
    declaracao->SetNumeroReciboDeclaracaoAnterior("9988776655");
    const std::string texto = Imprimir(nullptr);
    const auto recibo = texto.find("Nº do recibo da declaração anterior do exercício de 2007");
    ASSERT_NE(recibo, std::string::npos) << texto;
    EXPECT_NE(texto.find("9988776655", recibo), std::string::npos);
    EXPECT_EQ(texto.find("1122334455"), std::string::npos);
    EXPECT_EQ(texto.find("exercício de 2006"), std::string::npos);
    // If the label is missing, the inner find gives npos, a search from there finds nothing, and
    // the check fails as it should.
    EXPECT_NE(texto.find("SIM", texto.find("Retificadora?")), std::string::npos);
}

TEST_F(TfrImpressaoDeclaracaoTest, ConjugeSemBensComunsInformadosImprimeSemInformacoes)
{
    // With 255 the spouse's section prints its notice; with 1, set further down, it does not.
    fachada->RecuperarConjuge(a)->SetBensComunsInformados(255);
    std::string texto = Imprimir(nullptr);
    auto conjuge = texto.find("INFORMAÇÕES DO CÔNJUGE");
    ASSERT_NE(conjuge, std::string::npos) << texto;
    // ESPÓLIO is the heading that follows, so the notice has to stand before it to belong to the
    // spouse's section. A missing notice gives npos and fails the comparison.
    EXPECT_LT(texto.find("Sem informações", conjuge), texto.find("ESPÓLIO", conjuge));

    fachada->RecuperarConjuge(a)->SetBensComunsInformados(1);
    fachada->RecuperarConjuge(a)->SetEhSimplificada(0);
    // The text is printed again and the title searched anew, since the earlier position belongs to
    // the old text.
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
    // The last argument chooses the list: true files the income under the dependants, false under
    // the holder as in the tests above.
    fachada->IncluirRendimentoPJ(a, std::move(rendimento), true);
    const std::string texto = Imprimir(nullptr);
    const auto titulo
        = texto.find("RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELOS DEPENDENTES");
    ASSERT_NE(titulo, std::string::npos) << texto;
    const auto cpf = texto.find("CPF do dependente:", titulo);
    ASSERT_NE(cpf, std::string::npos);
    EXPECT_NE(texto.find("987.654.321-00", cpf), std::string::npos);
    // The dependant's CPF has to come before the amounts, so that a reader knows whose income they
    // are.
    EXPECT_LT(cpf, texto.find("700,05", titulo));
    EXPECT_EQ(texto.find("Sem Informações"), std::string::npos);
}

TEST(TfrImpressaoDeclaracaoCEP, InsereOPontoEOTraco)
{
    // Eight digits are split as two, three and three. An empty code stays empty instead of
    // printing a lone point and dash.
    EXPECT_EQ(TfrImpressaoDeclaracao::FormatarCEP("70040906"), "70.040-906");
    EXPECT_EQ(TfrImpressaoDeclaracao::FormatarCEP(""), "");
    // The letters after the first are lowered, not just left as they came.
    EXPECT_EQ(TfrImpressaoDeclaracao::PrimeiraMaiuscula("AVENIDA"), "Avenida");
}

} // namespace
} // namespace zirk::teste
