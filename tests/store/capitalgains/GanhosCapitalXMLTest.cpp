/*
 * Checks how capital-gains records are turned into XML and back, and how the repository keeps them
 * in each declaration's capital-gains file. The factory tests work on XML nodes alone: a record
 * goes through GerarElemento and its attributes are compared, or a literal goes through
 * LerElemento and its getters are. The repository tests share a fixture and tell three states
 * apart: the lists in memory, the store's current XML document and the file on disk. Additions
 * reach the document at once, deletions of assets only when their kind is saved, and the file
 * changes when a save runs or the store moves to another declaration. Saving or deleting therefore
 * needs the declaration to be loaded first, and several tests pin the message given when it is
 * not.
 */
#include "common/FalhaEsperada.h"
#include "common/model/RepositorioListaMemoria.h"
#include "common/store/TesteComStore.h"
#include "model/capitalgains/CadastroGanhosCapital.h"
#include "model/declaration/CadastroDependentes.h"
#include "store/capitalgains/RepositorioGanhosCapitalXML.h"
#include "store/capitalgains/TransportesGanhoCapitalXML.h"
#include "store/core/ERepositorioXMLError.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zirk {
namespace {

using teste::AmbienteDeclaracoes;

const std::string Uri = RepositorioZirkXML::NamespaceURI;
// The first eight digits, "11144477", are the key by which the repository finds a person's
// records; the full eleven match nobody.
const std::string CpfAna = "11144477735";
const std::string CpfBia = "22233344405";

// Names come in document order, so comparing the result also checks the order of writing. The
// namespace counts as an attribute and comes first, as "xmlns".
std::vector<std::string> Atributos(pugi::xml_node no)
{
    std::vector<std::string> nomes;
    for (pugi::xml_attribute atributo : no.attributes())
        nomes.push_back(atributo.name());
    return nomes;
}

// A literal that does not parse is reported with its text, but the read still goes on. The
// document is destroyed on return, so the item handed back must not depend on its nodes.
template<class Fabrica> std::unique_ptr<typename Fabrica::Item> Ler(const std::string &texto)
{
    pugi::xml_document entrada;
    EXPECT_TRUE(entrada.load_string(texto.c_str())) << texto;
    return Fabrica::LerElemento(entrada.document_element(), IdDeclaracao("A"));
}

// The node belongs to the caller's document and is valid only as long as that document is. The
// element is named "X" on purpose: other tests read such nodes back as records, so the name plays
// no part in reading one.
template<class Fabrica, class Item> pugi::xml_node Gerar(const Item &item, pugi::xml_document &documento)
{
    return Fabrica::GerarElemento(&item, "X", &documento, Uri);
}

TEST(FabricasGanhosCapitalTest, AtributosNaOrdemDeGravacao)
{
    pugi::xml_document documento;
    BemMovelGanhoCapital movel;
    // Both dates are set because the full list of attributes is compared below, and a date left
    // unset would be missing from it.
    movel.SetDataAquisicao(DataHora::Codificar(2001, 1, 1));
    movel.SetDataAlienacao(DataHora::Codificar(2006, 1, 1));
    const std::vector<std::string> comuns
        = {"CPFContribuinte",  "CGCCPFAdquirente",        "NomeAdquirente",
           "IndFichaIdentif",  "IndFichaCalculo",         "IndFichaPrazo",
           "IndFichaApuracao", "IndConjuntoBensBaixoVlr", "IndAlienacaoPrazo"};
    const std::vector<std::string> apuracao
        = {"IndBemIsentoPeqValor", "DataAlienacao", "Alienacao",     "Custo",
           "Resultado1",           "GanhoCapital",  "ImpostoDevido", "ImpostoRendaFonte",
           "ImpostoAposComp",      "Isento",        "Exclusivo",     "ImpostoPago",
           "TotalRecebidoPrazo",   "DescricaoBem",  "NumeroItem",    "Resultado2"};
    // The expected order is the namespace, the fields of this kind, the fields common to the
    // assets and then those of the calculation: 3 + 9 + 16 = 28 names.
    std::vector<std::string> esperado = {"xmlns", "DataAquisicao", "DescricaoOperacao"};
    esperado.insert(esperado.end(), comuns.begin(), comuns.end());
    esperado.insert(esperado.end(), apuracao.begin(), apuracao.end());
    pugi::xml_node no = Gerar<FabricaBemMovelGanhoCapital>(movel, documento);
    EXPECT_EQ(Atributos(no), esperado);
    EXPECT_EQ(AmbienteDeclaracoes::NomesFilhos(no), (std::vector<std::string> {"ColecaoCPGC"}));
    // All twelve month rows are written even though none was filled in, so a reader finds one row
    // for each month.
    EXPECT_EQ(AmbienteDeclaracoes::NomesFilhos(no.child("ColecaoCPGC")),
              std::vector<std::string>(12, "CPGC"));

    // Unset dates leave no attribute at all.
    pugi::xml_node imovel = Gerar<FabricaBemImovelGanhoCapital>(BemImovelGanhoCapital(), documento);
    // One for the namespace plus 56 fields, less the two unset dates: 55 attributes. A new field
    // in the record changes the 56.
    EXPECT_EQ(Atributos(imovel).size(), 1u + 56 - 2);
    EXPECT_FALSE(imovel.attribute("DataAquisicao"));
    EXPECT_FALSE(imovel.attribute("DataAlienacao"));
    EXPECT_EQ(AmbienteDeclaracoes::NomesFilhos(imovel),
              (std::vector<std::string> {"ColecaoReforma", "ColecaoReducao", "ColecaoCPGC"}));
    pugi::xml_node ps = Gerar<FabricaBemParticipacaoSocietariaGanhoCapital>(
        BemParticipacaoSocietariaGanhoCapital(), documento);
    // Only one date is missing here: 1 + 31 - 1 = 31 attributes.
    EXPECT_EQ(Atributos(ps).size(), 1u + 31 - 1);
    EXPECT_EQ(AmbienteDeclaracoes::NomesFilhos(ps),
              (std::vector<std::string> {"ColecaoPACGC", "ColecaoCAGC", "ColecaoCPGC"}));
    // A false flag is written out as "false", unlike an unset date, which is left out.
    EXPECT_STREQ(Gerar<FabricaBemMovelGanhoCapital>(BemMovelGanhoCapital(), documento)
                     .attribute("IndAlienacaoPrazo")
                     .value(),
                 "false");
    // A null record still gives an element, with the namespace and no fields or children needed
    // from the record. A null document gives a null node, as there is nothing to create the
    // element in.
    EXPECT_EQ(Atributos(FabricaBemMovelGanhoCapital::GerarElemento(nullptr, "Bem", &documento, Uri)),
              (std::vector<std::string> {"xmlns"}));
    EXPECT_FALSE(FabricaBemMovelGanhoCapital::GerarElemento(&movel, "Bem", nullptr, Uri));
}

TEST(FabricasGanhosCapitalTest, ValoresLidosComTolerancia)
{
    // Each row gives an element and the four values expected from it; what the element leaves out
    // is expected at its default: false, 0 or DataVazia.
    struct Caso
    {
        const char *nome;
        std::string elemento;
        bool alienacaoPrazo;
        int numeroItem;
        TDateTime dataAlienacao;
        double alienacao;
    };
    // Bad input never throws here, it leaves the default. Only the exact text "true" is true.
    // "31/02/2006" is no day of the calendar and "1.234,5x" is no number, so they give DataVazia
    // and 0, while "1234,56" gives 1234.56 and "01/12/2006" is read day first, as 1 December.
    const Caso casos[] = {
        {"\"true\" é verdadeiro", "<Bem IndAlienacaoPrazo=\"true\" NumeroItem=\"4\"/>", true, 4, DataVazia,
         0},
        {"\"1\" é falso", "<Bem IndAlienacaoPrazo=\"1\"/>", false, 0, DataVazia, 0},
        {"\"True\" é falso", "<Bem IndAlienacaoPrazo=\"True\"/>", false, 0, DataVazia, 0},
        {"números e datas inválidos ficam no padrão",
         "<Bem NumeroItem=\"x\" DataAlienacao=\"31/02/2006\" Alienacao=\"1.234,5x\"/>", false, 0, DataVazia,
         0},
        {"vírgula decimal", "<Bem Alienacao=\"1234,56\" DataAlienacao=\"01/12/2006\"/>", false, 0,
         DataHora::Codificar(2006, 12, 1), 1234.56},
    };
    for (const Caso &caso : casos) {
        auto bem = Ler<FabricaBemMovelGanhoCapital>(caso.elemento);
        EXPECT_EQ(bem->GetIndAlienacaoPrazo(), caso.alienacaoPrazo) << caso.nome;
        EXPECT_EQ(bem->GetNumeroItem(), caso.numeroItem) << caso.nome;
        EXPECT_EQ(bem->GetDataAlienacao(), caso.dataAlienacao) << caso.nome;
        EXPECT_EQ(bem->GetAlienacao(), caso.alienacao) << caso.nome;
    }
    // A null node reads as a blank record, not as a null pointer. Its list of reforms is empty,
    // but the twelve month rows are there all the same, and the row at index 12 is month 12.
    auto vazio = FabricaBemImovelGanhoCapital::LerElemento(pugi::xml_node(), IdDeclaracao("A"));
    EXPECT_EQ(vazio->GetColecaoReforma().Quantidade(), 0);
    EXPECT_EQ(vazio->GetColecaoCPGC().GetItem(12)->GetMesRecebimento(), 12);
}

// The rows of months 1 to 12 as their Recebido.
std::vector<double> Recebidos(const BemGanhoCapital &bem)
{
    std::vector<double> r;
    // Month rows are indexed from 1, so index and month must agree whatever order the XML had.
    for (int mes = 1; mes <= 12; ++mes) {
        EXPECT_EQ(bem.GetColecaoCPGC().GetItem(mes)->GetMesRecebimento(), mes);
        r.push_back(bem.GetColecaoCPGC().GetItem(mes)->GetRecebido());
    }
    return r;
}

TEST(FabricasGanhosCapitalTest, MesesLidosPorMes)
{
    // Thirteen rows that are each valid alone: i % 12 + 1 runs from 1 to 12, and the last, i = 12,
    // gives month 1 again.
    std::string treze;
    for (int i = 0; i < 13; ++i)
        treze += "<CPGC MesRecebimento=\"" + std::to_string(i % 12 + 1) + "\" Recebido=\"9\"/>";
    struct Caso
    {
        const char *nome;
        std::string filhos;
        std::vector<double> esperado;
    };
    const std::vector<double> zeros(12, 0);
    // Thirteen rows are more than a year holds, so the whole list is dropped and not one 9
    // survives. Otherwise a row goes to the month it names, not to its position: 12 and 1 written
    // in that order land in the last and first place. For a repeated month the later row wins, so
    // month 2 ends with 2, and rows for month "x" or 13 are ignored.
    const Caso casos[] = {
        {"sem ColecaoCPGC", "", zeros},
        {"treze linhas", "<ColecaoCPGC>" + treze + "</ColecaoCPGC>", zeros},
        {"meses 12 e 1",
         "<ColecaoCPGC><CPGC MesRecebimento=\"12\" Recebido=\"12\"/><CPGC MesRecebimento=\"1\" "
         "Recebido=\"1\"/>"
         "</ColecaoCPGC>",
         {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 12}},
        {"mês repetido e mês inválido",
         "<ColecaoCPGC><CPGC MesRecebimento=\"2\" Recebido=\"1\"/><CPGC MesRecebimento=\"2\" Recebido=\"2\"/>"
         "<CPGC MesRecebimento=\"x\" Recebido=\"5\"/><CPGC MesRecebimento=\"13\" "
         "Recebido=\"5\"/><Outro/></ColecaoCPGC>",
         {0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Caso &caso : casos)
        EXPECT_EQ(Recebidos(*Ler<FabricaBemMovelGanhoCapital>("<Bem>" + caso.filhos + "</Bem>")),
                  caso.esperado)
            << caso.nome;
}

// Documents written without the two taxes of real estate and movable assets still read right.
TEST(FabricasGanhosCapitalTest, ImpostosNaFonteGuardadosOuRecalculados)
{
    BemImovelGanhoCapital imovel;
    // The month rows stay at zero, so a tax recalculated from them would be 0. Reading back 50 and
    // 12.34 shows that the stored attributes were used.
    imovel.SetImpostoRendaFonte(50);
    imovel.SetImpostoAposComp(12.34);
    pugi::xml_document documento;
    auto relido = FabricaBemImovelGanhoCapital::LerElemento(
        Gerar<FabricaBemImovelGanhoCapital>(imovel, documento), IdDeclaracao("A"));
    EXPECT_EQ(relido->GetImpostoRendaFonte(), 50);
    EXPECT_EQ(relido->GetImpostoAposComp(), 12.34);

    const std::string meses
        = "<ColecaoCPGC><CPGC MesRecebimento=\"1\" ImpostoRendaFonte=\"0,1\" ImpostoAposComp=\"10\"/>"
          "<CPGC MesRecebimento=\"2\" ImpostoRendaFonte=\"0,2\" ImpostoAposComp=\"0,05\"/>"
          "</ColecaoCPGC>";
    // Without the two attributes on the element, each tax is the sum of the rows: 0.1 + 0.2 and 10
    // + 0.05. The comparison is exact, and plain addition of doubles would give
    // 0.30000000000000004, so the sum must not carry that residue.
    auto antigo = Ler<FabricaBemMovelGanhoCapital>("<Bem>" + meses + "</Bem>");
    EXPECT_EQ(antigo->GetImpostoRendaFonte(), 0.3);
    EXPECT_EQ(antigo->GetImpostoAposComp(), 10.05);
    // What decides is that the attribute is present, not that it has a value. The empty
    // ImpostoAposComp reads as 0 and is not replaced by the 10.05 of the rows.
    auto gravado = Ler<FabricaBemMovelGanhoCapital>("<Bem ImpostoRendaFonte=\"7\" ImpostoAposComp=\"\">"
                                                    + meses + "</Bem>");
    EXPECT_EQ(gravado->GetImpostoRendaFonte(), 7) << "a written value wins over the rows";
    EXPECT_EQ(gravado->GetImpostoAposComp(), 0);
}

TEST(FabricasGanhosCapitalTest, RegistrosAninhados)
{
    CustoAquisicaoParticipacaoSocietaria custo;
    custo.SetQuantidadeAlienada(150);
    custo.SetValorCusto(1234.5);
    // Held as a long double but written with 15 significant digits. The value read back equals the
    // double 12.3456789012345 widened to long double, so the comparison below casts a double
    // literal and does not use an L literal, which could differ in the last bits.
    custo.SetValorPonderado(12.3456789012345L);
    pugi::xml_document documento;
    pugi::xml_node no = Gerar<FabricaCustoAquisicaoParticipacaoSocietaria>(custo, documento);
    EXPECT_STREQ(no.attribute("QuantidadeAlienada").value(), "150");
    EXPECT_STREQ(no.attribute("ValorCusto").value(), "1234,5");
    EXPECT_STREQ(no.attribute("ValorPonderado").value(), "12,3456789012345");
    auto lido = FabricaCustoAquisicaoParticipacaoSocietaria::LerElemento(no, IdDeclaracao("A"));
    EXPECT_EQ(lido->GetQuantidadeAlienada(), 150);
    EXPECT_EQ(lido->GetValorPonderado(), static_cast<long double>(12.3456789012345));

    PlanilhaApuracaoCusto linha;
    EXPECT_FALSE(Gerar<FabricaPlanilhaApuracaoCusto>(linha, documento).attribute("DataAquisicao"));

    // A list of sub-records never leaves a blank one out.
    std::vector<ReducaoImovelGanhoCapital *> vazias(2, nullptr);
    ReducaoImovelGanhoCapital reducao;
    // The same blank record is listed twice, so two elements show that neither blank nor repeated
    // entries are filtered out.
    vazias = {&reducao, &reducao};
    pugi::xml_node lista
        = FabricaColecaoReducaoImovelGanhoCapital::GerarLista(&vazias, "ColecaoReducao", &documento, Uri);
    EXPECT_EQ(AmbienteDeclaracoes::NomesFilhos(lista), (std::vector<std::string> {"Reducao", "Reducao"}));

    // A Bem among the company shares is not one of them.
    pugi::xml_document secao;
    // Only the PS element is read. The Bem before it is skipped and leaves no empty entry, so the
    // list has one item, number 2.
    secao.load_string("<BensParticipacao><Bem/><PS NumeroItem=\"2\"/></BensParticipacao>");
    auto lidas = FabricaColecaoParticipacaoSocietariaGanhoCapital::LerLista(secao.document_element(),
                                                                            IdDeclaracao("A"));
    ASSERT_EQ(lidas.size(), 1u);
    EXPECT_EQ(lidas[0]->GetNumeroItem(), 2);
}

TEST(FabricasGanhosCapitalTest, TransportesSomados)
{
    TransportesGanhoCapital transporte;
    transporte.SetTotalExclusivo(100.5);
    // This total is set to show that it is not saved: TotalImpostoDevido is missing from the
    // attributes expected below.
    transporte.SetTotalImpostoDevido(9);
    transporte.SetCPFContribuinte(CpfAna);
    pugi::xml_document documento;
    pugi::xml_node no = Gerar<FabricaTransportesGanhoCapital>(transporte, documento);
    EXPECT_EQ(Atributos(no),
              (std::vector<std::string> {"xmlns", "TotalExclusivo", "TotalPequenoValor", "TotalUnicoImovel",
                                         "TotalReducao", "TotalImpostoPago", "CPFContribuinte"}));

    pugi::xml_document secao;
    // Every child counts, whatever its name: TotalReducao is 1.25 + 2 = 3.25 and TotalImpostoPago
    // is 0 + 3.5. The unreadable "palavra" counts as 0, so TotalExclusivo stays at 100.5.
    secao.load_string("<TransportesZenk><ItemTransporte TotalExclusivo=\"100,5\" TotalReducao=\"1,25\""
                      " CPFContribuinte=\"1\"/><Outro TotalExclusivo=\"palavra\" TotalReducao=\"2\""
                      " TotalImpostoPago=\"3,5\"/></TransportesZenk>");
    auto totais = FabricaTransportesGanhoCapital::LerTotais(secao.document_element());
    EXPECT_EQ(totais->GetTotalExclusivo(), 100.5);
    EXPECT_EQ(totais->GetTotalReducao(), 3.25);
    EXPECT_EQ(totais->GetTotalImpostoPago(), 3.5);
    // A sum belongs to no single person, so the CPF of the first record must not pass to it.
    EXPECT_EQ(totais->GetCPFContribuinte(), "");
    // A missing section gives a record of zeros, so callers need no check for null.
    auto zeros = FabricaTransportesGanhoCapital::LerTotais(pugi::xml_node());
    EXPECT_EQ(zeros->GetTotalExclusivo(), 0);
    EXPECT_EQ(zeros->GetTotalIsentoNaoTributavel(), 0);
}

// Sets just the two fields by which the tests tell assets apart: the owner and the item number.
template<class Bem> std::unique_ptr<Bem> NovoBem(const std::string &cpf, int numero)
{
    auto bem = std::make_unique<Bem>();
    bem->SetCPFContribuinte(cpf);
    bem->SetNumeroItem(numero);
    return bem;
}

std::unique_ptr<TransportesGanhoCapital> NovoTransporte(const std::string &cpf, double exclusivo)
{
    auto transporte = std::make_unique<TransportesGanhoCapital>();
    transporte->SetCPFContribuinte(cpf);
    transporte->SetTotalExclusivo(exclusivo);
    return transporte;
}

// Lists the item numbers in the iterator's order. This index starts at 0, unlike that of the month
// rows.
template<class T> std::vector<int> Numeros(const IIteradorItens<T> &bens)
{
    std::vector<int> numeros;
    for (int i = 0; i < bens.Quantidade(); ++i)
        numeros.push_back(bens.GetItem(i)->GetNumeroItem());
    return numeros;
}

// Adds to the base fixture a repository over its store, plus helpers for the two places a test can
// look: RaizGC and SecoesGC show the store's document in memory, ArquivoGC what is on disk.
// Comparing them is how the tests prove that something was or was not saved.
class RepositorioGanhosCapitalXMLTest : public teste::TesteComStore
{
protected:
    // Taken from the store at each call, because the document is replaced when another declaration
    // is loaded.
    pugi::xml_node RaizGC() { return store->GetDocumentoGanhosCapital().document_element(); }
    std::vector<std::string> SecoesGC() { return AmbienteDeclaracoes::NomesFilhos(RaizGC()); }

    // The capital-gains file of a declaration as it stands on disk.
    pugi::xml_node ArquivoGC(const std::string &chave)
    {
        // Parses the file again on each call, into the one document of the fixture. Nodes from an
        // earlier call are no longer valid after the next, so a test that looks at several
        // sections keeps one root and reads from that.
        EXPECT_TRUE(arquivo.load_string(ambiente.Ler(AmbienteDeclaracoes::CaminhoGC(chave)).c_str()));
        return arquivo.document_element();
    }
    void EscreverGC(const std::string &chave, const std::string &filhos)
    {
        ambiente.Escrever(AmbienteDeclaracoes::CaminhoGC(chave),
                          AmbienteDeclaracoes::Documento("GanhosCapital", filhos));
    }

    // Ana's and Bia's assets of every kind, and their transport records, in declaration A.
    void DuasPessoas()
    {
        // In each of the three kinds CpfAna has items 1 and 3 and CpfBia has item 2, so removing
        // one person leaves {2} or {1, 3}, and a wrong match shows in the numbers.
        for (const auto &[cpf, numero] : {std::pair {CpfAna, 1}, {CpfBia, 2}, {CpfAna, 3}}) {
            repositorio->IncluirBemImovel(a, NovoBem<BemImovelGanhoCapital>(cpf, numero));
            repositorio->IncluirBemMovel(a, NovoBem<BemMovelGanhoCapital>(cpf, numero));
            repositorio->IncluirParticipacao(a, NovoBem<BemParticipacaoSocietariaGanhoCapital>(cpf, numero));
        }
        repositorio->IncluirTransporte(a, *NovoTransporte(CpfAna, 100));
        repositorio->IncluirTransporte(a, *NovoTransporte(CpfBia, 50));
    }

    // Tests may reset this pointer to destroy the repository while the store lives on.
    std::shared_ptr<RepositorioGanhosCapitalXML> repositorio
        = std::make_shared<RepositorioGanhosCapitalXML>(store);
    // Owns the nodes that ArquivoGC returns, so they stay usable after it returns.
    pugi::xml_document arquivo;
};

// The registry saves the three kinds together, each in its section, in the sections' order.
TEST_F(RepositorioGanhosCapitalXMLTest, SalvarBensGravaAsTresEspecies)
{
    repositorio->IncluirBemImovel(a, NovoBem<BemImovelGanhoCapital>(CpfAna, 1));
    repositorio->IncluirBemMovel(a, NovoBem<BemMovelGanhoCapital>(CpfAna, 2));
    repositorio->IncluirParticipacao(a, NovoBem<BemParticipacaoSocietariaGanhoCapital>(CpfAna, 3));
    CadastroGanhosCapital(repositorio).SalvarBens(a);
    repositorio.reset();

    // A second store on the same folder has nothing in memory yet, so the lists below can only
    // come from the file.
    auto outroStore = std::make_shared<RepositorioZirkXML>(ambiente.DirDados());
    RepositorioGanhosCapitalXML outro(outroStore);
    EXPECT_EQ(Numeros(*outro.RecuperarBensImoveis(a)), std::vector<int> {1});
    EXPECT_EQ(Numeros(*outro.RecuperarBensMoveis(a)), std::vector<int> {2});
    EXPECT_EQ(Numeros(*outro.RecuperarParticipacoes(a)), std::vector<int> {3});
    // There is no TransportesZenk, because that section is created when transport records are
    // first read or added.
    EXPECT_EQ(AmbienteDeclaracoes::NomesFilhos(outroStore->GetDocumentoGanhosCapital().document_element()),
              (std::vector<std::string> {"BensImoveis", "BensMoveis", "BensParticipacao"}));
}

TEST_F(RepositorioGanhosCapitalXMLTest, SecoesCriadasEmLugaresFixos)
{
    // Even a read creates the missing section in the document. The order asked for here is
    // movable, real estate, shares, so the sorted sections below show that each is inserted in its
    // fixed place and not appended.
    EXPECT_EQ(repositorio->RecuperarBensMoveis(a)->Quantidade(), 0);
    EXPECT_EQ(SecoesGC(), (std::vector<std::string> {"BensMoveis"}));
    repositorio->RecuperarBensImoveis(a);
    EXPECT_EQ(SecoesGC(), (std::vector<std::string> {"BensImoveis", "BensMoveis"}));
    repositorio->RecuperarParticipacoes(a);
    EXPECT_EQ(SecoesGC(), (std::vector<std::string> {"BensImoveis", "BensMoveis", "BensParticipacao"}));

    // A document that lost its root becomes the empty document at the first load.
    store->GetDocumentoGanhosCapital().reset();
    // Without clearing the cached list the next read would be answered from memory and would not
    // look at the emptied document. After it all three sections are back, though only the shares
    // were asked for.
    store->SetCache(nullptr, tipocache::De<ListaParticipacoesGanhoCapitalXML>);
    EXPECT_EQ(repositorio->RecuperarParticipacoes(a)->Quantidade(), 0);
    EXPECT_STREQ(RaizGC().name(), "GanhosCapital");
    EXPECT_EQ(SecoesGC(), (std::vector<std::string> {"BensImoveis", "BensMoveis", "BensParticipacao"}));
}

TEST_F(RepositorioGanhosCapitalXMLTest, InclusaoNoDocumentoJaExclusaoSoAoSalvar)
{
    auto participacao = NovoBem<BemParticipacaoSocietariaGanhoCapital>(CpfAna, 1);
    participacao->SetNomeSociedade("Sociedade");
    repositorio->IncluirParticipacao(a, std::move(participacao));
    // No transport record was read or added before, yet the save works and writes the document as
    // it stands. That is how the new share, never saved through its own method, reaches the file.
    repositorio->SalvarTransportes(a);
    EXPECT_STREQ(ArquivoGC("A").child("BensParticipacao").child("PS").attribute("NomeSociedade").value(),
                 "Sociedade");

    repositorio->IncluirBemImovel(a, NovoBem<BemImovelGanhoCapital>(CpfAna, 7));
    repositorio->SalvarBensImoveis(a);
    auto imoveis = repositorio->RecuperarBensImoveis(a);
    repositorio->ExcluirBemImovel(a, imoveis->Primeiro());
    // The iterator shows the list as it is now, so the deletion is visible at once even though the
    // document still holds the element.
    EXPECT_EQ(imoveis->Quantidade(), 0);
    // Writes the document without first bringing the real estate up to date, so the deleted Bem is
    // still in the file. The save of its own kind below rebuilds the section and removes it.
    repositorio->SalvarTransportes(a);
    EXPECT_TRUE(ArquivoGC("A").child("BensImoveis").child("Bem")) << "a deletion waits for its kind's save";
    repositorio->SalvarBensImoveis(a);
    EXPECT_FALSE(ArquivoGC("A").child("BensImoveis").child("Bem"));
    EXPECT_TRUE(ArquivoGC("A").child("BensParticipacao").child("PS"));
}

TEST_F(RepositorioGanhosCapitalXMLTest, ExclusaoDosBensDeUmaPessoa)
{
    DuasPessoas();
    repositorio->ExcluirBensDoContribuinte(a, CpfAna); // eleven digits: nobody's key
    EXPECT_EQ(Numeros(*repositorio->RecuperarBensMoveis(a)), (std::vector<int> {1, 2, 3}));
    EXPECT_EQ(repositorio->RecuperarItensTransporte(a).size(), 2u);

    repositorio->ExcluirBensDoContribuinte(a, "11144477");
    EXPECT_EQ(Numeros(*repositorio->RecuperarBensImoveis(a)), (std::vector<int> {2}));
    EXPECT_EQ(Numeros(*repositorio->RecuperarBensMoveis(a)), (std::vector<int> {2}));
    EXPECT_EQ(Numeros(*repositorio->RecuperarParticipacoes(a)), (std::vector<int> {2}));
    auto transportes = repositorio->RecuperarItensTransporte(a);
    ASSERT_EQ(transportes.size(), 1u);
    EXPECT_EQ(transportes[0]->GetCPFContribuinte(), CpfBia);
    // Only the 50 of CpfBia is left of the 100 + 50.
    EXPECT_EQ(repositorio->RecuperarTransportes(a)->GetTotalExclusivo(), 50);
    EXPECT_EQ(ArquivoGC("A").child("BensMoveis").first_child(), pugi::xml_node()) << "nothing written yet";

    // One save of the assets is enough for the transport records too: the file then has the single
    // ItemTransporte that was left.
    CadastroGanhosCapital(repositorio).SalvarBens(a);
    pugi::xml_node gc = ArquivoGC("A");
    for (const char *secao : {"BensImoveis", "BensMoveis", "BensParticipacao"})
        EXPECT_EQ(AmbienteDeclaracoes::NomesFilhos(gc.child(secao)).size(), 1u) << secao;
    EXPECT_EQ(AmbienteDeclaracoes::NomesFilhos(gc.child("TransportesZenk")),
              (std::vector<std::string> {"ItemTransporte"}));
}

TEST_F(RepositorioGanhosCapitalXMLTest, TransportesNoDocumento)
{
    // With no records the sum is all zeros, and asking for it creates the section. The real estate
    // read afterwards still goes in front of it.
    std::unique_ptr<TransportesGanhoCapital> zeros = repositorio->RecuperarTransportes(a);
    EXPECT_EQ(zeros->GetTotalExclusivo(), 0);
    EXPECT_EQ(zeros->GetTotalIsentoNaoTributavel(), 0);
    EXPECT_EQ(SecoesGC(), (std::vector<std::string> {"TransportesZenk"}));
    repositorio->RecuperarBensImoveis(a);
    EXPECT_EQ(SecoesGC(), (std::vector<std::string> {"BensImoveis", "TransportesZenk"}));

    // An addition to a document without the section puts it last.
    repositorio->RecuperarParticipacoes(b);
    auto transporte = NovoTransporte(CpfAna, 100);
    transporte->SetTotalPequenoValor(10);
    transporte->SetTotalUnicoImovel(20);
    transporte->SetTotalReducao(0.5);
    repositorio->IncluirTransporte(b, *transporte);
    repositorio->IncluirTransporte(b, *NovoTransporte(CpfBia, 50));
    EXPECT_EQ(SecoesGC(), (std::vector<std::string> {"BensParticipacao", "TransportesZenk"}));
    auto total = repositorio->RecuperarTransportes(b);
    EXPECT_EQ(total->GetTotalExclusivo(), 150);
    // The exempt total is derived from three others: 10 + 20 + 0.5 = 30.5. The second record adds
    // nothing, as it has only an exclusive amount.
    EXPECT_EQ(total->GetTotalIsentoNaoTributavel(), 30.5);
    EXPECT_EQ(total->GetCPFContribuinte(), "");
    auto itens = repositorio->RecuperarItensTransporte(b);
    ASSERT_EQ(itens.size(), 2u);
    EXPECT_EQ(itens[1]->GetCPFContribuinte(), CpfBia);
    EXPECT_EQ(transporte->GetTotalExclusivo(), 100) << "the caller keeps its record";

    repositorio->SalvarTransportes(b);
    EXPECT_EQ(AmbienteDeclaracoes::NomesFilhos(ArquivoGC("B").child("TransportesZenk")).size(), 2u);
    // Declaration A was read earlier in this test, but B has been the current one since. Only the
    // declaration now loaded can be saved, so this fails as if A had never been read.
    EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>([&] { repositorio->SalvarTransportes(a); }),
              "Repositório XML - Salvar Transportes Ganho de Capital antes de Recuperar Transportes Ganho de "
              "Capital");
}

TEST_F(RepositorioGanhosCapitalXMLTest, PossuiBens)
{
    EXPECT_FALSE(repositorio->PossuiBens(a));
    repositorio->IncluirBemMovel(a, NovoBem<BemMovelGanhoCapital>(CpfAna, 1));
    EXPECT_TRUE(repositorio->PossuiBens(a));
    EXPECT_TRUE(repositorio->PossuiBensDoContribuinte(a, "11144477"));
    EXPECT_FALSE(repositorio->PossuiBensDoContribuinte(a, "22233344"));
    // Asked with the full CPF the answer is no, although the asset is there: the key is the first
    // eight digits.
    EXPECT_FALSE(repositorio->PossuiBensDoContribuinte(a, CpfAna));
    // This person has a share and nothing else, so the question has to look beyond the movable
    // assets.
    repositorio->IncluirParticipacao(a, NovoBem<BemParticipacaoSocietariaGanhoCapital>(CpfBia, 2));
    EXPECT_TRUE(repositorio->PossuiBensDoContribuinte(a, "22233344"));
    EXPECT_FALSE(repositorio->PossuiBens(b));
}

TEST_F(RepositorioGanhosCapitalXMLTest, LimparRepositorio)
{
    DuasPessoas();
    // A is the declaration loaded, so clearing B is refused before anything is touched, and the
    // three movable assets of A stay.
    EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>([&] { repositorio->LimparRepositorio(b); }),
              "Repositório XML - Excluir Repositório Ganhos de Capital antes de Recuperar Repositório");
    EXPECT_EQ(repositorio->RecuperarBensMoveis(a)->Quantidade(), 3) << "nothing changed";

    auto moveis = repositorio->RecuperarBensMoveis(a);
    repositorio->LimparRepositorio(a);
    // The iterator fetched before the clearing stays usable and simply shows an empty list.
    EXPECT_EQ(moveis->Quantidade(), 0);
    EXPECT_EQ(SecoesGC(), (std::vector<std::string> {"BensImoveis", "BensMoveis", "BensParticipacao"}));
    // Clearing also forgets that the lists were loaded. Each kind must be read again before it can
    // be saved, which the next read does.
    EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>([&] { repositorio->SalvarBensMoveis(a); }),
              "Repositório XML - Salvar Bens Móveis antes de Recuperar Bens Móveis");
    EXPECT_EQ(repositorio->RecuperarBensMoveis(a), moveis) << "the same iterator for the repository's life";
    repositorio->SalvarBensMoveis(a);
    pugi::xml_node gc = ArquivoGC("A");
    EXPECT_EQ(AmbienteDeclaracoes::NomesFilhos(gc),
              (std::vector<std::string> {"BensImoveis", "BensMoveis", "BensParticipacao"}));
    EXPECT_FALSE(gc.child("BensMoveis").first_child());
    // The transport records went with the rest: the sum is 0, not the 150 from before.
    EXPECT_EQ(repositorio->RecuperarTransportes(a)->GetTotalExclusivo(), 0);
}

TEST_F(RepositorioGanhosCapitalXMLTest, MensagensAntesDeRecuperar)
{
    BemImovelGanhoCapital imovel;
    BemMovelGanhoCapital movel;
    BemParticipacaoSocietariaGanhoCapital participacao;
    struct Caso
    {
        std::function<void()> operacao;
        std::string mensagem;
    };
    const std::string r = "Repositório XML - ";
    // All cases run in this order on one repository. The deletions and saves come first, while
    // nothing is loaded, since their messages depend on that. Adding null is an error of its own,
    // and declaration C has no files, so loading it fails for reads and additions alike.
    const Caso casos[] = {
        {[&] { repositorio->ExcluirBemImovel(a, &imovel); },
         r + "Excluir Bens Imóveis antes de Recuperar Bens Imóveis"},
        {[&] { repositorio->SalvarBensImoveis(a); },
         r + "Salvar Bens Imóveis antes de Recuperar Bens Imóveis"},
        {[&] { repositorio->ExcluirBemMovel(a, &movel); },
         r + "Excluir Bens Móveis antes de Recuperar Bens Móveis"},
        {[&] { repositorio->SalvarBensMoveis(a); }, r + "Salvar Bens Móveis antes de Recuperar Bens Móveis"},
        {[&] { repositorio->ExcluirParticipacao(a, &participacao); },
         r + "Excluir Bens Participações Societária antes de Recuperar Bens Participações Societária"},
        {[&] { repositorio->SalvarParticipacoes(a); },
         r + "Salvar Bens Participações Societária antes de Recuperar Bens Participações Societária"},
        {[&] { repositorio->IncluirBemMovel(a, nullptr); }, r + "Erro ao Incluir Bem Móvel no repositório"},
        {[&] { repositorio->IncluirParticipacao(a, nullptr); },
         r + "Erro ao Incluir Bem Participação Societária no repositório"},
        {[&] { repositorio->RecuperarBensMoveis(IdDeclaracao("C")); },
         r + "Erro Fatal, pelo menos um arquivo do repositório não foi encontrado!"},
        {[&] { repositorio->RecuperarTransportes(IdDeclaracao("C")); },
         r + "Erro Fatal, pelo menos um arquivo do repositório não foi encontrado!"},
        {[&] { repositorio->IncluirTransporte(IdDeclaracao("C"), TransportesGanhoCapital()); },
         r + "Erro Fatal, pelo menos um arquivo do repositório não foi encontrado!"},
    };
    for (const Caso &caso : casos)
        EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>(caso.operacao), caso.mensagem);
}

TEST_F(RepositorioGanhosCapitalXMLTest, SalvarBensParaNaPrimeiraFalha)
{
    // Movable assets and shares are loaded by these additions, but real estate never is. It is
    // saved first, so its failure stops the registry before the other two kinds.
    repositorio->IncluirBemMovel(a, NovoBem<BemMovelGanhoCapital>(CpfAna, 1));
    repositorio->IncluirParticipacao(a, NovoBem<BemParticipacaoSocietariaGanhoCapital>(CpfAna, 1));
    auto moveis = repositorio->RecuperarBensMoveis(a);
    repositorio->ExcluirBemMovel(a, moveis->Primeiro());
    EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>(
                  [&] { CadastroGanhosCapital(repositorio).SalvarBens(a); }),
              "Repositório XML - Salvar Bens Imóveis antes de Recuperar Bens Imóveis");
    EXPECT_FALSE(ArquivoGC("A").child("BensMoveis"))
        << "neither the movable assets nor the shares were saved";
}

TEST_F(RepositorioGanhosCapitalXMLTest, CadaDeclaracaoComSeusBens)
{
    repositorio->IncluirBemMovel(a, NovoBem<BemMovelGanhoCapital>(CpfAna, 1));
    repositorio->SalvarBensMoveis(a);
    repositorio->IncluirBemMovel(a, NovoBem<BemMovelGanhoCapital>(CpfAna, 2)); // in the document at once
    // Reading B makes the store leave A, and its document, with the unsaved item 2, is written to
    // A's file on the way.
    auto moveis = repositorio->RecuperarBensMoveis(b);
    EXPECT_EQ(moveis->Quantidade(), 0);
    repositorio->IncluirBemMovel(b, NovoBem<BemMovelGanhoCapital>(CpfBia, 5));
    EXPECT_EQ(Numeros(*repositorio->RecuperarBensMoveis(a)), (std::vector<int> {1, 2}))
        << "the addition reached A's file when the store switched";
    // One iterator serves all declarations: the one fetched for B now shows the assets of A. Code
    // that holds it across a change of declaration sees different items.
    EXPECT_EQ(repositorio->RecuperarBensMoveis(a), moveis);
    EXPECT_TRUE(ArquivoGC("B").child("BensMoveis").child("Bem")) << "B's addition went with B's document";
}

// Only the registry's save writes: what was changed after it and never saved stays out of the file.
TEST_F(RepositorioGanhosCapitalXMLTest, DestruicaoNaoGravaNada)
{
    DuasPessoas();
    CadastroGanhosCapital(repositorio).SalvarBens(a);
    // Leaves two items of each kind in memory against three in the file. The counts of three below
    // show that the destructor did not save the difference.
    repositorio->ExcluirBensDoContribuinte(a, "22233344");
    repositorio.reset();
    pugi::xml_node gc = ArquivoGC("A");
    for (const char *secao : {"BensImoveis", "BensMoveis", "BensParticipacao"})
        EXPECT_EQ(AmbienteDeclaracoes::NomesFilhos(gc.child(secao)).size(), 3u) << secao;
}

// The dependants' registry drops the dependant's part of the demonstrative and saves it.
TEST_F(RepositorioGanhosCapitalXMLTest, ExclusaoDeDependenteApagaSeusGanhosDeCapital)
{
    DuasPessoas();
    // Puts all nine assets and both transport records in the file first, so that what is missing
    // afterwards was removed by the deletion of the dependant.
    repositorio->SalvarTransportes(a);
    auto dependentes = std::make_shared<teste::RepositorioListaMemoria<FamiliaDependentes>>();
    auto pagamentos = std::make_shared<CadastroPagamentos>(
        std::make_shared<teste::RepositorioListaMemoria<FamiliaPagamentos>>());
    CadastroDependentes cadastro(dependentes, pagamentos,
                                 std::make_shared<CadastroGanhosCapital>(repositorio));
    // The number given to the constructor differs from the CPF set next. The assets removed are
    // those of CpfBia, so the deletion goes by the CPF.
    auto dependente = std::make_unique<Dependente>("12345678909");
    dependente->SetCPF(CpfBia);
    cadastro.Excluir(a, dependentes->Adicionar(a, std::move(dependente)));

    pugi::xml_node gc = ArquivoGC("A");
    for (const char *secao : {"BensImoveis", "BensMoveis", "BensParticipacao"}) {
        std::vector<std::string> cpfs;
        for (pugi::xml_node bem : gc.child(secao).children())
            cpfs.push_back(bem.attribute("CPFContribuinte").value());
        // Items 1 and 3 of CpfAna remain in each section, and the test makes no save of its own
        // after the deletion.
        EXPECT_EQ(cpfs, (std::vector<std::string> {CpfAna, CpfAna})) << secao;
    }
    EXPECT_EQ(AmbienteDeclaracoes::NomesFilhos(gc.child("TransportesZenk")).size(), 1u);
}

} // namespace
} // namespace zirk
