#include "store/declaration/PagamentosXML.h"
#include "common/FalhaEsperada.h"
#include "common/store/AmbienteDeclaracoes.h"
#include "store/core/ERepositorioXMLError.h"
#include "store/core/RepositorioZirkXML.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

using teste::AmbienteDeclaracoes;

const std::string Declarante = "12345678909";

std::vector<std::string> NomesFilhos(pugi::xml_node no)
{
    std::vector<std::string> nomes;
    for (pugi::xml_node filho : no.children())
        nomes.push_back(filho.name());
    return nomes;
}

std::unique_ptr<Pagamento> NovoPagamento(const std::string &codigo, int chave = 0, double valor = 0)
{
    auto p = std::make_unique<Pagamento>("");
    p->SetCodigo(codigo);
    p->SetChaveDependente(chave);
    p->SetValorPago(valor);
    return p;
}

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
        releitura = std::make_unique<RepositorioPagamentoXML>(
            std::make_shared<RepositorioZirkXML>(ambiente.DirDados()));
        return releitura->Recuperar(a, OrdemEntrada);
    }

    AmbienteDeclaracoes ambiente;
    std::shared_ptr<RepositorioZirkXML> store = std::make_shared<RepositorioZirkXML>(ambiente.DirDados());
    std::unique_ptr<RepositorioPagamentoXML> releitura;
    IdDeclaracao a {"A"};
};

TEST_F(PagamentosXMLTest, IdaEVoltaCampoACampo)
{
    RepositorioPagamentoXML pagamentos(store);
    pagamentos.Recuperar(a, OrdemEntrada);
    auto p = std::make_unique<Pagamento>("");
    p->SetNome("Escola Á & Cia");
    p->SetChaveDependente(2);
    p->SetCodigo("03");
    p->SetNIT("123.45678.91-9");
    p->SetNIBeneficiario("11.222.333/0001-81");
    p->SetValorPago(1234.5);
    p->SetValorDedutivel(0.1);
    pagamentos.Incluir(a, std::move(p));
    pagamentos.Incluir(a, NovoPagamento("07", 0, 10));
    pagamentos.Salvar(a);

    EXPECT_NE(ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("A"))
                  .find("<Pagamento Nome=\"Escola Á &amp; Cia\" ChaveDependente=\"2\" Codigo=\"03\" "
                        "NIT=\"12345678919\" "
                        "NIBeneficiario=\"11222333000181\" ValorPago=\"1234,5\" ValorDedutivel=\"0,1\"/>"),
              std::string::npos);
    auto it = Relidos();
    ASSERT_EQ(it->Quantidade(), 2);
    const Pagamento &lido = *it->Primeiro();
    EXPECT_EQ(lido.GetNome(), "Escola Á & Cia");
    EXPECT_EQ(lido.GetChaveDependente(), 2);
    EXPECT_EQ(lido.GetCodigo(), "03");
    EXPECT_EQ(lido.GetNIT(), "12345678919");
    EXPECT_EQ(lido.GetNIBeneficiario(), "11222333000181");
    EXPECT_EQ(lido.GetValorPago(), 1234.5);
    EXPECT_EQ(lido.GetValorDedutivel(), 0.1);
    EXPECT_EQ(it->Ultimo()->GetChaveDependente(), 0) << "written also when 0";
}

TEST_F(PagamentosXMLTest, LidosLevamOCPFDaDeclaracao)
{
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
    auto it = Relidos();
    ASSERT_EQ(it->Quantidade(), 1) << "a value that is not a number reads as 0 and the payment stays";
    EXPECT_EQ(it->Primeiro()->GetValorPago(), 0);
    EXPECT_EQ(it->Primeiro()->GetValorDedutivel(), 0);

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
    EXPECT_EQ(it->Primeiro()->GetCodigo(), "x");
    EXPECT_EQ(it->Ultimo()->GetCodigo(), "12");
    pagamentos.Salvar(a);
    EXPECT_EQ(Relidos()->Primeiro()->GetCodigo(), "12");
}

} // namespace
} // namespace zirk
