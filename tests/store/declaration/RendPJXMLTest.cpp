/*
 * Checks two lists of income rows, the holder's and the dependant's, that live side by side under
 * one RendsPJ element. The boolean argument of the repository calls picks the list, true being the
 * dependant's. Both lists are loaded together, but Salvar writes just the chosen one, so a change
 * reaches the file only when its own list is saved. To tell memory, open document and disk apart,
 * the tests reread the file through a separate document.
 */
#include "store/declaration/RendPJXML.h"
#include "common/FalhaEsperada.h"
#include "common/store/AmbienteDeclaracoes.h"
#include "store/core/ERepositorioXMLError.h"
#include "store/declaration/RepositorioZirkXML.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

using teste::AmbienteDeclaracoes;

// Bare digits are the form the file holds and the getters return, even when a row was given
// punctuation.
constexpr const char *Declarante = "11144477735";
constexpr const char *CpfDependente = "52998224725";
constexpr const char *Cnpj = "11222333000181";

// The unnamed namespace keeps this helper local to the file, so equal names in other test files do
// not clash when linked.
std::vector<std::string> NomesFilhos(pugi::xml_node no)
{
    std::vector<std::string> nomes;
    for (pugi::xml_node filho : no.children())
        nomes.push_back(filho.name());
    return nomes;
}

// The amounts cover different decimal shapes, up to 99999999999.99, which would show any loss of
// digits or switch to exponent notation. The beneficiary is set even for a holder's row, so that
// the tests can show it does not reach the file.
std::unique_ptr<RendPJ> NovoRend(const std::string &fonte, double rendimentos, bool dependente = false)
{
    auto r = RendPJ::Create(Declarante);
    r->SetCGCCPF(fonte);
    r->SetNomeFontePagadora("Fonte & Cia <Ltda>");
    r->SetRendimentos(rendimentos);
    r->SetImpostoRetidoFonte(12.34);
    r->SetDecimoTerceiro(1000.5);
    r->SetPrevidenciaOficial(99999999999.99);
    r->SetEhDependente(dependente);
    r->SetCpfBeneficiario(CpfDependente);
    return r;
}

class RendPJXMLTest : public ::testing::Test
{
protected:
    RendPJXMLTest()
    {
        // A has the element that RendsPJ must follow, while B has neither it nor other income
        // elements.
        ambiente.EscreverDeclaracao("A", "Ana", "<Contribuinte/><Bens/>");
        ambiente.EscreverDeclaracao("B", "Bia");
        // Rows read for this declaration take their declarant's CPF from the id, and the check
        // against the declarant's own number depends on it.
        a.SetCPF(Declarante);
        store = std::make_shared<RepositorioZirkXML>(ambiente.DirDados());
    }

    pugi::xml_node Raiz() { return store->GetDocumentoDeclaracao().document_element(); }
    // Reads the disk and not the open document, so it shows what has really been saved.
    std::string Arquivo(const std::string &chave)
    {
        return ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC(chave));
    }

    // The incomes of one list as the file holds them, read with the factories.
    std::vector<std::unique_ptr<RendPJ>> NoArquivo(const std::string &chave, const char *lista)
    {
        // A fresh document per call bypasses the store and its cache, so unsaved changes cannot
        // slip into the result.
        pugi::xml_document documento;
        // An ASSERT macro needs a function returning void, so a failed load is recorded here and
        // the callers check the size of the result.
        EXPECT_TRUE(
            documento.load_file((ambiente.DirDados() + AmbienteDeclaracoes::CaminhoDEC(chave)).c_str()));
        return FabricaColecaoRendPJ::LerLista(documento.document_element().child("RendsPJ").child(lista), a);
    }

    AmbienteDeclaracoes ambiente;
    std::shared_ptr<RepositorioZirkXML> store;
    IdDeclaracao a {"A"}, b {"B"};
};

TEST_F(RendPJXMLTest, IdaEVoltaDoTitularEDoDependente)
{
    RepositorioRendPJXML repositorio(store);
    // No Recuperar is needed first: Incluir opens the declaration and loads the lists itself.
    repositorio.Incluir(a, NovoRend("11.222.333/0001-81", 1234.5), false);
    repositorio.Incluir(a, NovoRend(Cnpj, 7, true), true);
    repositorio.Salvar(a, false);
    repositorio.Salvar(a, true);

    // The holder's row keeps no beneficiary, even one that was set.
    EXPECT_NE(
        Arquivo("A").find("<Titular><RendPJ CGCCPF=\"11222333000181\" NomeFontePagadora=\"Fonte &amp; Cia "
                          "&lt;Ltda>\" RedimentoPJ=\"1234,5\" ImpostoRetidoFonte=\"12,34\" "
                          "DecimoTerceiro=\"1000,5\" PrevidenciaOficial=\"99999999999,99\"/></Titular>"),
        std::string::npos);
    // EhDependente and CpfBeneficiario appear in the dependant's row alone. RedimentoPJ is the
    // attribute's spelling in the file and must stay so for reading to work.
    EXPECT_NE(Arquivo("A").find(
                  "<Dependente><RendPJ CGCCPF=\"11222333000181\" NomeFontePagadora=\"Fonte &amp; Cia "
                  "&lt;Ltda>\" RedimentoPJ=\"7\" ImpostoRetidoFonte=\"12,34\" DecimoTerceiro=\"1000,5\" "
                  "PrevidenciaOficial=\"99999999999,99\" EhDependente=\"true\" "
                  "CpfBeneficiario=\"52998224725\"/></Dependente>"),
              std::string::npos);

    auto titular = NoArquivo("A", "Titular");
    ASSERT_EQ(titular.size(), 1u);
    EXPECT_EQ(titular[0]->GetCGCCPF(), Cnpj);
    EXPECT_EQ(titular[0]->GetNomeFontePagadora(), "Fonte & Cia <Ltda>");
    EXPECT_EQ(titular[0]->GetRendimentos(), 1234.5);
    EXPECT_EQ(titular[0]->GetImpostoRetidoFonte(), 12.34);
    EXPECT_EQ(titular[0]->GetDecimoTerceiro(), 1000.5);
    EXPECT_EQ(titular[0]->GetPrevidenciaOficial(), 99999999999.99);
    EXPECT_FALSE(titular[0]->GetEhDependente());
    EXPECT_EQ(titular[0]->GetCpfBeneficiario(), "");
    auto dependente = NoArquivo("A", "Dependente");
    ASSERT_EQ(dependente.size(), 1u);
    EXPECT_TRUE(dependente[0]->GetEhDependente());
    EXPECT_EQ(dependente[0]->GetCpfBeneficiario(), CpfDependente);
}

TEST_F(RendPJXMLTest, LeituraComOCpfDoDeclaranteEAtributosExatos)
{
    // Each odd attribute tests one reading rule: RendimentoPJ is not the known name, "x" is not a
    // number, and "TRUE" is not the exact text "true". Since the flag therefore reads as false,
    // the beneficiary beside it is skipped too. The Outro child does not count as a row.
    ambiente.EscreverDeclaracao(
        "A", "Ana",
        "<RendsPJ><Titular><RendPJ CGCCPF=\"111.444.777-35\" RendimentoPJ=\"5\" "
        "ImpostoRetidoFonte=\"x\" EhDependente=\"TRUE\" CpfBeneficiario=\"52998224725\"/>"
        "<Outro/></Titular><Dependente><RendPJ EhDependente=\"true\" "
        "CpfBeneficiario=\"529.982.247-25\"/></Dependente></RendsPJ>");
    RepositorioRendPJXML repositorio(store);
    auto titular = repositorio.Recuperar(a, false);
    ASSERT_EQ(titular->Quantidade(), 1);
    RendPJ *rend = titular->Primeiro();
    EXPECT_EQ(rend->GetCGCCPF(), Declarante);
    EXPECT_EQ(rend->GetRendimentos(), 0) << "the income lives only under RedimentoPJ";
    EXPECT_EQ(rend->GetImpostoRetidoFonte(), 0);
    EXPECT_FALSE(rend->GetEhDependente());
    EXPECT_EQ(rend->GetCpfBeneficiario(), "") << "read only for a dependant's row";
    // The row's number equals the CPF in the id, 11144477735, so the validation must fail; a row
    // loaded without the declarant's CPF would have nothing to compare with.
    EXPECT_EQ(
        teste::MensagemDaFalha<EErroZirk>([&] { rend->ValidarCGCCPFDiferenteDeclarante(rend->GetCGCCPF()); }),
        "Número de inscrição no CPF não pode ser o mesmo do declarante");
    auto dependente = repositorio.Recuperar(a, true);
    ASSERT_EQ(dependente->Quantidade(), 1);
    EXPECT_EQ(dependente->Primeiro()->GetCpfBeneficiario(), CpfDependente);
}

TEST_F(RendPJXMLTest, RendsPJCriadoComAsDuasListasAposContribuinte)
{
    RepositorioRendPJXML repositorio(store);
    // Asking for one list creates the parent with both children, Titular first.
    repositorio.Recuperar(a, true);
    EXPECT_EQ(NomesFilhos(Raiz()),
              (std::vector<std::string> {"IdDeclaracao", "Contribuinte", "RendsPJ", "Bens"}));
    EXPECT_EQ(NomesFilhos(Raiz().child("RendsPJ")), (std::vector<std::string> {"Titular", "Dependente"}));
    repositorio.Salvar(a, true);
    EXPECT_NE(Arquivo("A").find("<Contribuinte/><RendsPJ><Titular/><Dependente/></RendsPJ><Bens/>"),
              std::string::npos);

    // With no Contribuinte to follow, RendsPJ is appended at the end.
    repositorio.Recuperar(b, false);
    EXPECT_EQ(NomesFilhos(Raiz()), (std::vector<std::string> {"IdDeclaracao", "RendsPJ"}));
}

TEST_F(RendPJXMLTest, RendimentoEmBrancoFicaNoDocumentoAteSalvar)
{
    RepositorioRendPJXML repositorio(store);
    // A name made of spaces does not make a row count as filled in, and neither does the dependant
    // flag.
    auto branco = RendPJ::Create(Declarante);
    branco->SetNomeFontePagadora("   ");
    branco->SetEhDependente(true); // not looked at
    repositorio.Incluir(a, std::move(branco), true);
    // Incluir adds an element to the open document at once, even for a blank row.
    EXPECT_EQ(NomesFilhos(Raiz().child("RendsPJ").child("Dependente")), std::vector<std::string> {"RendPJ"});
    repositorio.Incluir(a, NovoRend(Cnpj, 1, true), true);
    // Salvar leaves the blank row out of the file but not out of memory: one row on disk against
    // two in the list.
    repositorio.Salvar(a, true);
    EXPECT_EQ(NoArquivo("A", "Dependente").size(), 1u);
    EXPECT_EQ(repositorio.Recuperar(a, true)->Quantidade(), 2) << "the blank row stays in memory";
}

TEST_F(RendPJXMLTest, SalvarUmaListaNaoTocaAOutra)
{
    RepositorioRendPJXML repositorio(store);
    repositorio.Incluir(a, NovoRend(Cnpj, 10), false);
    repositorio.Salvar(a, false);
    auto titular = repositorio.Recuperar(a, false);
    // Changes the cached object alone; the document still holds 10 for the holder.
    titular->Primeiro()->SetRendimentos(20);
    repositorio.Incluir(a, NovoRend(Cnpj, 30, true), true);
    // Saving the dependant's list writes the file again, yet the holder's row in it stays at 10.
    // The 20 arrives only with the Salvar for the holder's list further down.
    repositorio.Salvar(a, true);
    ASSERT_EQ(NoArquivo("A", "Titular").size(), 1u);
    EXPECT_EQ(NoArquivo("A", "Titular")[0]->GetRendimentos(), 10);
    EXPECT_EQ(NoArquivo("A", "Dependente").size(), 1u);
    repositorio.Salvar(a, false);
    EXPECT_EQ(NoArquivo("A", "Titular")[0]->GetRendimentos(), 20);
}

TEST_F(RendPJXMLTest, ExcluirChegaAoArquivoSoNoSalvar)
{
    RepositorioRendPJXML repositorio(store);
    repositorio.Incluir(a, NovoRend(Cnpj, 10), false);
    repositorio.Incluir(a, NovoRend(Cnpj, 20), false);
    repositorio.Salvar(a, false);
    auto titular = repositorio.Recuperar(a, false);
    // The row leaves the list in memory immediately, while the file keeps both rows until the next
    // Salvar.
    repositorio.Excluir(a, titular->Primeiro(), false);
    EXPECT_EQ(titular->Quantidade(), 1);
    EXPECT_EQ(NoArquivo("A", "Titular").size(), 2u);
    repositorio.Salvar(a, false);
    ASSERT_EQ(NoArquivo("A", "Titular").size(), 1u);
    EXPECT_EQ(NoArquivo("A", "Titular")[0]->GetRendimentos(), 20);
}

TEST_F(RendPJXMLTest, AsDuasListasCarregadasJuntasNoMesmoSlot)
{
    ambiente.EscreverDeclaracao(
        "A", "Ana", "<RendsPJ><Titular/><Dependente><RendPJ CGCCPF=\"1\"/></Dependente></RendsPJ>");
    RepositorioRendPJXML repositorio(store);
    repositorio.Recuperar(a, false);
    // Replaces the file behind the store's back. The count of 1 that follows must come from what
    // the holder's Recuperar already loaded, since the file now has an empty list.
    ambiente.EscreverDeclaracao("A", "Ana", "<RendsPJ><Titular/><Dependente/></RendsPJ>");
    EXPECT_EQ(repositorio.Recuperar(a, true)->Quantidade(), 1) << "loaded with the holder's list";
    // Clearing the store's cache is enough to make the same repository object read again.
    store->LimparCache();
    EXPECT_EQ(repositorio.Recuperar(a, true)->Quantidade(), 0) << "read again once the store forgets";
    EXPECT_EQ(repositorio.Recuperar(b, false)->Quantidade(), 0);
}

TEST_F(RendPJXMLTest, MensagensDasOperacoes)
{
    RepositorioRendPJXML repositorio(store);
    auto titular = repositorio.Recuperar(a, false);
    repositorio.Incluir(a, NovoRend(Cnpj, 10), false);
    // A is the open declaration, so operations on B are refused even though the repository has
    // lists loaded.
    EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>(
                  [&] { repositorio.Excluir(b, titular->Primeiro(), false); }),
              "Repositório XML - Erro ao Excluir Rendimento PJ com Declaração inativa");
    EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>([&] { repositorio.Salvar(b, true); }),
              "Repositório XML - Erro ao Salvar Rendimento PJ com Declaração inativa");
    // A null row is refused, and the message names the list chosen by the boolean.
    EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>([&] { repositorio.Incluir(a, nullptr, true); }),
              "Repositório XML - Erro ao Incluir Rendimento PJ Dependente no repositório");
    EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>([&] { repositorio.Incluir(a, nullptr, false); }),
              "Repositório XML - Erro ao Incluir Rendimento PJ Titular no repositório");
    EXPECT_EQ(titular->Quantidade(), 1) << "nothing changed";

    // The attribute value has no quotes. In the third line, " <A b=c/>", the letter c is the
    // seventh character, which gives the reported column 7.
    ambiente.Escrever(AmbienteDeclaracoes::CaminhoDEC("B"),
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Declaracao>\n <A b=c/>\n</Declaracao>\n");
    EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>([&] { repositorio.Recuperar(b, true); }),
              "Repositório XML - Erro Fatal, arquivo da declaração está corrompido. Linha : 3 Coluna : 7");
    // The row was included but never saved, and it is still counted after the failed attempt to
    // open B.
    EXPECT_EQ(repositorio.Recuperar(a, false)->Quantidade(), 1) << "the next call tries again";
}

TEST_F(RendPJXMLTest, NadaSalvoNaDestruicao)
{
    {
        // The inner block ends the repository's life while its list still holds an unsaved 20.
        RepositorioRendPJXML repositorio(store);
        repositorio.Incluir(a, NovoRend(Cnpj, 10), false);
        repositorio.Salvar(a, false);
        repositorio.Recuperar(a, false)->Primeiro()->SetRendimentos(20);
    }
    // Writes the store's open document as it stands. Finding 10 in the file shows that destroying
    // the repository did not push the cached list into the document.
    store->SalvarArquivoDeclaracao();
    ASSERT_EQ(NoArquivo("A", "Titular").size(), 1u);
    EXPECT_EQ(NoArquivo("A", "Titular")[0]->GetRendimentos(), 10);
}

} // namespace
} // namespace zirk
