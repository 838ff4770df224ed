/*
 * Checks how the payments of a declaration are loaded, added, ordered and saved by
 * RepositorioPagamentoXML. Most tests write a declaration file or add payments through a
 * repository on the shared store, then read the file back through a second store, so that what
 * they see comes from disk and not from a cache. The rest look at the document in memory or at the
 * messages of refused calls.
 */
#include "store/declaration/PagamentosXML.h"
#include "common/FalhaEsperada.h"
#include "common/store/AmbienteDeclaracoes.h"
#include "store/core/ERepositorioXMLError.h"
#include "store/declaration/RepositorioZirkXML.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

using teste::AmbienteDeclaracoes;

// Used both as the declarant's CPF and as the beneficiary's number, since the validation under
// test fails only when the two match.
const std::string Declarante = "12345678909";

// Names come in document order, which is what the placement tests compare. A child that is not an
// element, such as a text, would add an empty name.
std::vector<std::string> NomesFilhos(pugi::xml_node no)
{
    std::vector<std::string> nomes;
    for (pugi::xml_node filho : no.children())
        nomes.push_back(filho.name());
    return nomes;
}

// With the default key and value only the code keeps the payment from being blank, and a blank
// payment is not written on save.
std::unique_ptr<Pagamento> NovoPagamento(const std::string &codigo, int chave = 0, double valor = 0)
{
    auto p = std::make_unique<Pagamento>("");
    p->SetCodigo(codigo);
    p->SetChaveDependente(chave);
    p->SetValorPago(valor);
    return p;
}

// The store member is built before the constructor's body writes A's file, which works because the
// declaration is read when a test first calls Recuperar.
class PagamentosXMLTest : public ::testing::Test
{
protected:
    PagamentosXMLTest()
    {
        ambiente.EscreverDeclaracao("A", "Ana");
        a.SetCPF(Declarante);
    }

    // The payments in A's file, read by a fresh store and repository.
    std::shared_ptr<IIteratorPagamento> Relidos()
    {
        // Kept in a member so that the repository and its store live on while the test uses the
        // returned iterator. Another call replaces them.
        releitura = std::make_unique<RepositorioPagamentoXML>(
            std::make_shared<RepositorioZirkXML>(ambiente.DirDados()));
        return releitura->Recuperar(a, OrdemEntrada);
    }

    AmbienteDeclaracoes ambiente;
    std::shared_ptr<RepositorioZirkXML> store = std::make_shared<RepositorioZirkXML>(ambiente.DirDados());
    std::unique_ptr<RepositorioPagamentoXML> releitura;
    IdDeclaracao a {"A"};
};

// A payment linked to no dependant keeps its key 0 in the file: a missing key fails the load.
TEST_F(PagamentosXMLTest, ChaveDependenteZeroTambemGravada)
{
    RepositorioPagamentoXML pagamentos(store);
    pagamentos.Recuperar(a, OrdemEntrada);
    pagamentos.Incluir(a, NovoPagamento("07", 0, 10));
    pagamentos.Salvar(a);
    EXPECT_NE(ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("A")).find("ChaveDependente=\"0\""),
              std::string::npos);
    auto it = Relidos();
    ASSERT_EQ(it->Quantidade(), 1);
    EXPECT_EQ(it->Primeiro()->GetChaveDependente(), 0);
}

TEST_F(PagamentosXMLTest, LidosLevamOCPFDaDeclaracao)
{
    // Replaces the file written by the constructor. The payment elements carry only the
    // beneficiary's number, not the declarant's, and two of them show that the check holds beyond
    // the first item.
    ambiente.EscreverDeclaracao("A", "Ana",
                                "<Pagamentos><Pagamento Codigo=\"07\" ChaveDependente=\"0\" NIBeneficiario=\""
                                    + Declarante
                                    + "\"/><Pagamento Codigo=\"12\" ChaveDependente=\"0\" NIBeneficiario=\""
                                    + Declarante + "\"/></Pagamentos>");
    auto it = Relidos();
    ASSERT_EQ(it->Quantidade(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(
            teste::MensagemDaFalha<EErroZirk>([&] { it->GetItem(i)->ValidarNIBeneficiario(Declarante); }),
            "Numero de inscrição no CPF do beneficiário não pode ser o mesmo do declarante");
}

TEST_F(PagamentosXMLTest, PagamentoEmBrancoNaoEhGravadoMesmoVinculado)
{
    RepositorioPagamentoXML pagamentos(store);
    pagamentos.Recuperar(a, OrdemEntrada);
    // A dependant key alone does not make a payment worth writing, while a value of 0.01 without a
    // code does: two go in and one comes back.
    pagamentos.Incluir(a, NovoPagamento("", 5));
    pagamentos.Incluir(a, NovoPagamento("", 0, 0.01));
    pagamentos.Salvar(a);
    auto it = Relidos();
    ASSERT_EQ(it->Quantidade(), 1);
    EXPECT_EQ(it->Primeiro()->GetValorPago(), 0.01);
}

TEST_F(PagamentosXMLTest, ListaCriadaDepoisDosAlimentandos)
{
    ambiente.EscreverDeclaracao("A", "Ana", "<Dependentes/><Alimentandos/><Bens/>");
    ambiente.EscreverDeclaracao("B", "Bia", "<Dependentes/><Bens/>");
    RepositorioPagamentoXML pagamentos(store);
    pagamentos.Recuperar(a, OrdemEntrada);
    EXPECT_EQ(
        NomesFilhos(store->GetDocumentoDeclaracao().document_element()),
        (std::vector<std::string> {"IdDeclaracao", "Dependentes", "Alimentandos", "Pagamentos", "Bens"}));
    // The same store moves on to B. With no Alimentandos to follow, the list goes to the end,
    // after Bens, and not next to Dependentes.
    pagamentos.Recuperar(IdDeclaracao("B"), OrdemEntrada);
    EXPECT_EQ(NomesFilhos(store->GetDocumentoDeclaracao().document_element()),
              (std::vector<std::string> {"IdDeclaracao", "Dependentes", "Bens", "Pagamentos"}));
}

TEST_F(PagamentosXMLTest, ValoresRuinsEChaveRuim)
{
    ambiente.EscreverDeclaracao(
        "A", "Ana",
        "<Pagamentos><Pagamento Codigo=\"07\" ChaveDependente=\"0\" ValorPago=\"abc\" "
        "ValorDedutivel=\"1.000,00\"/></Pagamentos>");
    // A dot for thousands is not accepted either: "1.000,00" reads as 0, not as 1000 or 1.
    auto it = Relidos();
    ASSERT_EQ(it->Quantidade(), 1) << "a value that is not a number reads as 0 and the payment stays";
    EXPECT_EQ(it->Primeiro()->GetValorPago(), 0);
    EXPECT_EQ(it->Primeiro()->GetValorDedutivel(), 0);

    // A key that is not a number and a key that is absent fail alike, and the valid payment before
    // it does not save the load.
    for (const char *chave : {"ChaveDependente=\"x\"", ""}) {
        ambiente.EscreverDeclaracao("A", "Ana",
                                    "<Pagamentos><Pagamento Codigo=\"07\" ChaveDependente=\"0\"/>"
                                    "<Pagamento Codigo=\"03\" "
                                        + std::string(chave) + "/></Pagamentos>");
        EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>([&] { Relidos(); }),
                  "Repositório XML - Erro carregando cache local de Pagamentos")
            << chave;
    }
}

TEST_F(PagamentosXMLTest, MensagensDaFamilia)
{
    RepositorioPagamentoXML pagamentos(store);
    EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>([&] { pagamentos.Salvar(a); }),
              "Repositório XML - Salvar Pagamentos antes de Recuperar Pagamentos");
    // The item is null too, but the missing load is what gets reported. Incluir has no such
    // message: a null item brings its own error even though nothing was loaded first.
    EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>([&] { pagamentos.Atualizar(a, nullptr); }),
              "Repositório XML - Atualizar Pagamentos antes de Recuperar Pagamentos");
    EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>([&] { pagamentos.Incluir(a, nullptr); }),
              "Repositório XML - Erro ao Incluir Pagamentos no repositório");
}

TEST_F(PagamentosXMLTest, OrdemPorCodigoNaoMudaOArquivo)
{
    RepositorioPagamentoXML pagamentos(store);
    pagamentos.Recuperar(a, OrdemEntrada);
    for (const char *codigo : {"12", "x", "03"})
        pagamentos.Incluir(a, NovoPagamento(codigo, 0, 1));
    auto it = pagamentos.Recuperar(a, OrdemCodigo);
    // The order is not that of the text, which would put "x" last: a code that is not a number
    // comes first, then 03, then 12.
    EXPECT_EQ(it->Primeiro()->GetCodigo(), "x");
    EXPECT_EQ(it->Ultimo()->GetCodigo(), "12");
    pagamentos.Salvar(a);
    // The sorted view was the last one asked for before the save, yet the file keeps the order of
    // entry, with 12 first.
    EXPECT_EQ(Relidos()->Primeiro()->GetCodigo(), "12");
}

} // namespace
} // namespace zirk
