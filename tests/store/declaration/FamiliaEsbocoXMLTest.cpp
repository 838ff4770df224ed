/*
 * Runs the generic list repositories over a small row type, Linha, through descriptions that are
 * plain structs of static members: they tell the repository which element holds the list, how to
 * find or create it and which fields a row has. A test writes a declaration file, opens a store on
 * it, loads a list with Recuperar, changes it and saves it. The outcome is then checked in the
 * store's document, in the text on disk, or through a second store that has nothing cached.
 * Recuperar comes before Salvar for the same declaration, or the save is refused.
 */
#include "common/FalhaEsperada.h"
#include "common/store/AmbienteDeclaracoes.h"
#include "store/declaration/RepositorioZirkXML.h"
#include "store/kit/RepositorioListaXML.h"
#include "store/kit/RepositorioListasXML.h"

#include <gtest/gtest.h>

// A sketch family that lives only here, to show the shapes the later families need working on the
// generic pieces: a running key that survives save and reload, a nested place, a fixed set of twelve
// months, a strict key, two lists of one group, one repository over several lists.

namespace zirk {
namespace {

using teste::AmbienteDeclaracoes;
using teste::MensagemDaFalha;

// Serves as both kinds of row: the numbered lists identify it by Chave, the months by Mes. The
// zero defaults show up in the tests, as the value of a month the file lacks and as the Mes and
// Valor written for a row that never set them.
class Linha
{
public:
    int GetChave() const { return m_chave; }
    void SetChave(int valor) { m_chave = valor; }
    int GetMes() const { return m_mes; }
    void SetMes(int valor) { m_mes = valor; }
    const std::string &GetNome() const { return m_nome; }
    void SetNome(const std::string &valor) { m_nome = valor; }
    double GetValor() const { return m_valor; }
    void SetValor(double valor) { m_valor = valor; }

private:
    int m_chave = 0;
    int m_mes = 0;
    std::string m_nome;
    double m_valor = 0;
};

// Mes and Valor stay 0, so a row made here is saved with Mes="0" Valor="0". The key is taken as
// given: no counter is consulted, and a caller that wants a fresh one asks the iterator first.
std::unique_ptr<Linha> NovaLinha(const std::string &nome, int chave = 0)
{
    auto linha = std::make_unique<Linha>();
    linha->SetNome(nome);
    linha->SetChave(chave);
    return linha;
}

// One table, built on the first call and shared by each description here. Its order is the order
// of the attributes in the saved text, so moving an entry breaks the tests that compare that text.
// Chave alone is strict: a bad key fails the load, while a bad Mes or Valor leaves the field as it
// was.
const CamposXML<Linha> &CamposLinha()
{
    using C = CampoXML<Linha>;
    static const CamposXML<Linha> campos {
        C::Inteiro("Chave", &Linha::GetChave, &Linha::SetChave, C::Leitura::Estrita),
        C::Inteiro("Mes", &Linha::GetMes, &Linha::SetMes),
        C::Texto("Nome", &Linha::GetNome, &Linha::SetNome, C::Branco::AparadoVazio),
        C::Real("Valor", &Linha::GetValor, &Linha::SetValor),
    };
    return campos;
}

// ---- a numbered list, nested in a group made with its two lists
class IIteratorLinhas : public IIteradorItens<Linha>, public IContadorNroOrdem
{
};

struct FamiliaLinhas : FamiliaPadrao<Linha>
{
    using Iterador = IIteratorLinhas;
    // Ties the running counter to the key: with a stored counter of 1 and a row keyed 5, the
    // counter loads as 5.
    static int NroOrdem(const Linha &linha) { return linha.GetChave(); }
};

// Makes both lists whichever one was asked for, so the group is whole and in order from the start:
// a save through Primeira alone still writes an empty Segunda after it.
void CriarListasDoGrupo(pugi::xml_node grupo, const std::string &)
{
    grupo.append_child("Primeira");
    grupo.append_child("Segunda");
}

struct LinhasXML : FamiliaLinhas, ListaXMLPadrao
{
    static constexpr const char *Lista = "Primeira";
    static constexpr const char *Elemento = "Linha";
    // Two steps lead to the list: the Grupo child, placed after IdDeclaracao and filled with its
    // two lists when it has to be created, then Primeira inside it.
    static LocalXML Local()
    {
        return LocalXML::Filho("Grupo", "IdDeclaracao").PreenchidoCom(&CriarListasDoGrupo).Dentro("Primeira");
    }
    static const CamposXML<Linha> &Campos() { return CamposLinha(); }
};

// The same family in the group's second list, on a slot of its own.
struct SegundasLinhasXML : LinhasXML
{
    // Lista and Local are redeclared together because static members are hidden, not overridden:
    // one left out would still give the base's Primeira. The element name and the field table are
    // inherited.
    static constexpr const char *Lista = "Segunda";
    static LocalXML Local()
    {
        return LocalXML::Filho("Grupo", "IdDeclaracao").PreenchidoCom(&CriarListasDoGrupo).Dentro("Segunda");
    }
};

// Both lists behind one repository, chosen by a Boolean.
struct GrupoLinhasXML : LinhasXML
{
    using Chave = bool;
    static constexpr bool CarregarTodas = true;
    static std::vector<bool> Chaves() { return {false, true}; }
    // Place and messages both follow the key, since the inherited Lista names Primeira for either
    // one. With true, a refused save speaks of "Segundas".
    static DescricaoListaPorChave Descrever(bool segunda)
    {
        return {segunda ? SegundasLinhasXML::Local() : LinhasXML::Local(),
                MensagensLista::Padrao(segunda ? "Segundas" : "Primeiras", "Linha")};
    }
};

// ---- twelve months
class IIteratorMeses : public IIteradorIndiceFixo<Linha>
{
};

struct MesesXML : FamiliaPadrao<Linha>, ListaXMLPadrao
{
    using Iterador = IIteratorMeses;
    static constexpr int QuantidadeFixa = 12;
    // Months run from 1 to 12, while positions in the list start at 0: March has index 3 and is
    // item 2.
    static int Indice(const Linha &linha) { return linha.GetMes(); }
    // Has to set the same field that Indice reads, or the row made for a missing month would not
    // answer to its own index.
    static std::unique_ptr<Linha> NovoNoIndice(int mes)
    {
        auto linha = std::make_unique<Linha>();
        linha->SetMes(mes);
        return linha;
    }
    static constexpr const char *Lista = "Meses";
    static constexpr const char *Elemento = "Linha";
    static constexpr const char *Antecessor = "";
    static constexpr bool SemBranco = true;
    static const CamposXML<Linha> &Campos() { return CamposLinha(); }
};

class FamiliaEsbocoXMLTest : public ::testing::Test
{
protected:
    // Call this first in a test: store is null until then. The file is written before the store is
    // made, and the declaration always goes to "A", the one that a identifies.
    void Escrever(const std::string &filhos)
    {
        ambiente.EscreverDeclaracao("A", "Ana", filhos);
        store = std::make_shared<RepositorioZirkXML>(ambiente.DirDados());
    }
    // Reads the file on disk, so it shows saved changes only. Raiz looks at the document in
    // memory, where a change can be seen before any save.
    std::string DEC() const { return ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("A")); }
    pugi::xml_node Raiz() { return store->GetDocumentoDeclaracao().document_element(); }

    // Declared before store so that it is destroyed after it: the store never outlives the data
    // folder it was opened on.
    AmbienteDeclaracoes ambiente;
    std::shared_ptr<RepositorioZirkXML> store;
    IdDeclaracao a {"A"};
};

TEST_F(FamiliaEsbocoXMLTest, ContadorSobreviveASalvarERecarregarENuncaRecua)
{
    // The stored counter (1) is behind the keys in use (5): it is brought up to them.
    Escrever("<Grupo><Primeira ultimoNroOrdem=\"1\"><Linha Chave=\"5\" "
             "Nome=\"cinco\"/></Primeira><Segunda/></Grupo>");
    {
        RepositorioListaXML<LinhasXML> linhas(store);
        auto it = linhas.Recuperar(a, OrdemEntrada);
        EXPECT_EQ(it->GetUltimoNroOrdem(), 5);
        int chave = it->IncrementarUltimoNroOrdem();
        EXPECT_EQ(chave, 6);
        linhas.Incluir(a, NovaLinha("seis", chave));
        // The added row is in the document at once, and so is a counter that covers it.
        EXPECT_STREQ(Raiz().child("Grupo").child("Primeira").attribute("ultimoNroOrdem").value(), "6");
        // The iterator was obtained before the row was added, yet its last item is that row: it
        // follows the loaded list and is not a snapshot.
        linhas.Excluir(a, it->Ultimo());
        linhas.Salvar(a);
    }
    EXPECT_NE(DEC().find("<Primeira ultimoNroOrdem=\"6\"><Linha Chave=\"5\""), std::string::npos);
    // A new store has only the file to go by. With row 6 gone the highest key is 5, so a counter
    // worked out from the rows would hand out 6 again; the stored 6 is what gives 7.
    RepositorioListaXML<LinhasXML> relido(std::make_shared<RepositorioZirkXML>(ambiente.DirDados()));
    auto it = relido.Recuperar(a, OrdemEntrada);
    EXPECT_EQ(it->Quantidade(), 1);
    EXPECT_EQ(it->IncrementarUltimoNroOrdem(), 7) << "the key of the deleted row is never given again";
}

TEST_F(FamiliaEsbocoXMLTest, LugarAninhadoCriadoComSeuGrupo)
{
    Escrever("<Depois/>");
    RepositorioListaXML<LinhasXML> linhas(store);
    // Loading alone creates the group in the document, before any item is added or saved.
    linhas.Recuperar(a, OrdemEntrada);
    EXPECT_EQ(AmbienteDeclaracoes::NomesFilhos(Raiz()),
              (std::vector<std::string> {"IdDeclaracao", "Grupo", "Depois"}));
    EXPECT_EQ(AmbienteDeclaracoes::NomesFilhos(Raiz().child("Grupo")),
              (std::vector<std::string> {"Primeira", "Segunda"}));
    linhas.Incluir(a, NovaLinha("x", 1));
    linhas.Salvar(a);
    // Key 1 was set by hand, without asking the counter, and the counter still rises to cover it.
    EXPECT_NE(DEC().find("<Grupo><Primeira ultimoNroOrdem=\"1\"><Linha Chave=\"1\" Mes=\"0\" Nome=\"x\" "
                         "Valor=\"0\"/></Primeira><Segunda/></Grupo>"),
              std::string::npos);
}

TEST_F(FamiliaEsbocoXMLTest, DozeMesesDeUmDocumentoComMesesRuinsERepetidos)
{
    // Months 0 and 14 fall outside the range and month 3 comes twice, so one of the four rows
    // survives and eleven are made.
    Escrever(
        "<Meses><Linha Chave=\"1\" Mes=\"0\" Valor=\"9\"/><Linha Chave=\"2\" Mes=\"3\" Valor=\"3\"/>"
        "<Linha Chave=\"3\" Mes=\"3\" Valor=\"33\"/><Linha Chave=\"4\" Mes=\"14\" Valor=\"14\"/></Meses>");
    RepositorioListaXML<MesesXML> meses(store);
    auto it = meses.Recuperar(a, OrdemEntrada);
    ASSERT_EQ(it->Quantidade(), 12);
    for (int mes = 1; mes <= 12; ++mes) {
        ASSERT_NE(it->ObterPorIndice(mes), nullptr);
        EXPECT_EQ(it->ObterPorIndice(mes)->GetMes(), mes);
        EXPECT_EQ(it->GetItem(mes - 1), it->ObterPorIndice(mes));
    }
    EXPECT_EQ(it->ObterPorIndice(3)->GetValor(), 3) << "the first row of a repeated month stays";
    // The 9 of the row with month 0 must not land in January.
    EXPECT_EQ(it->ObterPorIndice(1)->GetValor(), 0) << "a missing month is made with zeros";
    EXPECT_EQ(it->ObterPorIndice(0), nullptr);
    EXPECT_EQ(it->ObterPorIndice(13), nullptr);
    // Every month is written, none counts as blank.
    meses.Salvar(a);
    RepositorioListaXML<MesesXML> relido(std::make_shared<RepositorioZirkXML>(ambiente.DirDados()));
    EXPECT_EQ(relido.Recuperar(a, OrdemEntrada)->Quantidade(), 12);
    // Counts the elements of the document just saved: the rejected rows must not linger beside the
    // twelve.
    EXPECT_EQ(AmbienteDeclaracoes::NomesFilhos(Raiz().child("Meses")).size(), 12u);
}

// Each field reads its attribute as it stands; a number that does not convert, a missing attribute
// included, leaves the field as it was (an item made with values of its own keeps them).
TEST(CampoXMLLeitura, NumeroQueNaoConverteDeixaOCampoComoEstava)
{
    struct Caso
    {
        const char *elemento;
        int mes;
        double valor;
        const char *nome;
    };
    // The decimal mark is a comma, and spaces around a number are accepted. Text after the digits
    // rejects the whole value, so "1,5x" leaves 2.5 and does not give 1.5. 99999999999 does not
    // fit a 32-bit int and leaves the month at 5. Chave is valid in each case because it is the
    // strict field.
    for (const Caso &c : {Caso {R"(<Linha Chave="2" Mes="7" Nome="a" Valor="-0,25"/>)", 7, -0.25, "a"},
                          Caso {R"(<Linha Chave="2" Mes="x" Nome="a" Valor="1,5x"/>)", 5, 2.5, "a"},
                          Caso {R"(<Linha Chave="2" Mes="99999999999" Valor=" 3 "/>)", 5, 3, ""},
                          Caso {R"(<Linha Chave="2"/>)", 5, 2.5, ""}}) {
        pugi::xml_document documento;
        ASSERT_TRUE(documento.load_string(c.elemento));
        Linha linha;
        // Starting values other than 0 tell a field left alone from one reset to zero.
        linha.SetMes(5);
        linha.SetValor(2.5);
        LeitorAtributos atributos(documento.document_element());
        for (const auto &campo : CamposLinha())
            campo.ler(campo, atributos.Valor(campo.atributo), linha);
        EXPECT_EQ(linha.GetChave(), 2) << c.elemento;
        EXPECT_EQ(linha.GetMes(), c.mes) << c.elemento;
        EXPECT_EQ(linha.GetValor(), c.valor) << c.elemento;
        EXPECT_EQ(linha.GetNome(), c.nome) << c.elemento;
    }
}

TEST_F(FamiliaEsbocoXMLTest, ChaveEstritaRuimFalhaACargaInteira)
{
    // The first row is valid, which shows that one bad key discards the good rows too.
    Escrever("<Grupo><Primeira><Linha Chave=\"1\"/><Linha Chave=\"x\"/></Primeira></Grupo>");
    RepositorioListaXML<LinhasXML> linhas(store);
    EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { linhas.Recuperar(a, OrdemEntrada); }),
              "Repositório XML - Erro carregando cache local de Primeira");
    // Nothing half-loaded stays: the next call reads the document again and fails again.
    EXPECT_EQ(store->GetCache(tipocache::De<LinhasXML>), nullptr);
    EXPECT_THROW(linhas.Recuperar(a, OrdemEntrada), ERepositorioXMLError);
}

TEST_F(FamiliaEsbocoXMLTest, DuasListasDoGrupoLeemCadaUmaAsSuas)
{
    Escrever("<Grupo><Primeira><Linha Chave=\"1\" Nome=\"p\"/></Primeira>"
             "<Segunda><Linha Chave=\"1\" Nome=\"s1\"/><Linha Chave=\"2\" Nome=\"s2\"/></Segunda></Grupo>");
    RepositorioListaXML<LinhasXML> primeira(store);
    RepositorioListaXML<SegundasLinhasXML> segunda(store);
    EXPECT_EQ(primeira.Recuperar(a, OrdemEntrada)->Quantidade(), 1);
    EXPECT_EQ(segunda.Recuperar(a, OrdemEntrada)->Quantidade(), 2);
    // Asked again after the other list was loaded: the two share a store, and neither may take the
    // other's cache. Key 1 occurs in both, as keys are unique only within a list.
    EXPECT_EQ(primeira.Recuperar(a, OrdemEntrada)->Quantidade(), 1);
}

TEST_F(FamiliaEsbocoXMLTest, RepositorioPorChaveGuardaAsMudancasDeCadaLista)
{
    Escrever("<Grupo><Primeira><Linha Chave=\"1\" Nome=\"p\"/></Primeira><Segunda/></Grupo>");
    RepositorioListasXML<GrupoLinhasXML> grupo(store);
    auto primeira = grupo.Recuperar(a, false);
    grupo.Excluir(a, primeira->Primeiro(), false);
    // Working on the other list does not drop the first list's change.
    grupo.Incluir(a, NovaLinha("s", 1), true);
    EXPECT_TRUE(grupo.Modificada(false));
    EXPECT_EQ(grupo.Recuperar(a, false)->Quantidade(), 0);
    grupo.Salvar(a, false);
    EXPECT_FALSE(grupo.Modificada(false));
    EXPECT_TRUE(grupo.Modificada(true));
    // The second list is loaded and changed, but for A; saving it for B is refused, so a load
    // counts only for its own declaration.
    EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { grupo.Salvar(IdDeclaracao("B"), true); }),
              "Repositório XML - Salvar Segundas antes de Recuperar Segundas");
}

TEST_F(FamiliaEsbocoXMLTest, DestruicaoNaoGravaNenhumaLista)
{
    Escrever("<Grupo><Primeira/><Segunda/></Grupo>");
    {
        RepositorioListasXML<GrupoLinhasXML> grupo(store);
        grupo.Incluir(a, NovaLinha("p", 1), false);
        grupo.Incluir(a, NovaLinha("s", 1), true);
        // Edits the loaded row in place, so Atualizar needs no item and gets null. The inner scope
        // then ends without a Salvar, the only step that writes the file.
        grupo.Recuperar(a, true)->Primeiro()->SetNome("s mudada");
        grupo.Atualizar(a, nullptr, true);
    }
    EXPECT_EQ(DEC().find("Nome=\"p\""), std::string::npos);
    // The closing quote is left out on purpose, so the search catches both "s" and "s mudada".
    EXPECT_EQ(DEC().find("Nome=\"s"), std::string::npos);
}

} // namespace
} // namespace zirk
