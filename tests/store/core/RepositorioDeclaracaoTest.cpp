/*
 * Runs the store's declaration operations (opening, creating, saving, copying, deleting) against
 * files in a data directory and checks the outcome in the returned objects, in the index the store
 * gives back and in the XML on disk. The fixture supplies the open store and the keys a and b;
 * tests change the document in memory or damage files through ambiente, call the store, then read
 * back what it left. Failing disks are simulated by a callback that picks a path and a write
 * stage, so a half-done operation can be stopped at a known point. A second store built on the
 * same directory stands for a program restart: it shows what survives on disk rather than in
 * memory.
 */
#include "base/files/GravacaoSegura.h"
#include "base/messages/ArgumentoMensagem.h"
#include "common/FalhaEsperada.h"
#include "common/store/DonoDaTrava.h"
#include "common/store/TesteComStore.h"
#include "model/declaration/CadastroBens.h"
#include "model/declaration/CadastroPagamentos.h"
#include "model/declaration/DeclaracaoCompleta.h"
#include "model/declaration/DeclaracaoSimplificada.h"
#include "model/declaration/InformacoesBancarias.h"
#include "store/core/DocumentoXML.h"
#include "store/core/ERepositorioXMLError.h"
#include "store/core/TArqTools.h"
#include "store/declaration/BensXML.h"
#include "store/declaration/PagamentosXML.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace zirk {
namespace {

using teste::AmbienteDeclaracoes;
using teste::MensagemDaFalha;

// The values differ from what a declaration without data gives (B reports 1 quota, A has 5), so a
// test can tell a value read from a default. Decimals use a comma: "7,5" must come back as 7.5,
// and "S" as 1.
const std::string DadosDeA
    = R"(<DadosDeclaracao DeclaracaoConjunta="S" NumeroQuotas="5">)"
      R"(<InformacoesBancarias CodigoBanco="341"/><Completa ImpostoPagoExterior="7,5"/>)"
      R"(</DadosDeclaracao>)";

// The store's declaration operations over declarations A (Ana, with its data element) and B (Bia).
class RepositorioDeclaracaoTest : public teste::TesteComStore
{
protected:
    RepositorioDeclaracaoTest()
        : TesteComStore(DadosDeA)
    {
    }

    // Asks the store, not the index file, and keeps the order it answers in, so comparisons
    // against the result also pin where a new entry lands: N comes after A and B.
    std::vector<std::string> Chaves()
    {
        std::vector<std::string> chaves;
        auto it = store->RecuperarIdDeclaracoes();
        for (int i = 0; i < it->Quantidade(); ++i)
            chaves.push_back(it->GetItem(i)->GetIDDeclaracao());
        return chaves;
    }
    // Changes the open document directly, bypassing the model. The attribute can reach the disk
    // only if the store writes out the document it holds, which is what DECMarcado then looks for.
    // A declaration must be open first.
    void MarcarDEC() { Raiz().append_attribute("marca").set_value("emMemoria"); }
    // Searches the file's raw text, so it depends on the attribute being written with double
    // quotes and no blanks around the equals sign.
    bool DECMarcado(const std::string &chave) const
    {
        return ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC(chave)).find("marca=\"emMemoria\"")
            != std::string::npos;
    }
    // The returned node is only a handle into the caller's document, which is why the document is
    // passed in: it must outlive the node. Loading replaces what the document held, so two files
    // compared side by side need two documents.
    pugi::xml_node LerDEC(pugi::xml_document &documento, const std::string &chave) const
    {
        documento.load_string(ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC(chave)).c_str());
        return documento.document_element();
    }
};

TEST_F(RepositorioDeclaracaoTest, RecuperarLeOsDadosEGuardaODeclaracao)
{
    Declaracao *declaracao = store->RecuperarDeclaracao(*store->BuscarIdDeclaracao("A"));
    ASSERT_NE(declaracao, nullptr);
    EXPECT_EQ(declaracao->GetDeclaracaoConjunta(), 1);
    EXPECT_EQ(declaracao->GetNumeroQuotas(), 5);
    EXPECT_EQ(declaracao->GetInformacoesBancarias().GetCodigoBanco(), "341");
    EXPECT_EQ(declaracao->GetNome(), "Ana") << "its key is the store's current one";
    EXPECT_TRUE(store->EhDeclaracaoCorrente(a));
    ASSERT_NE(store->GetCache(tipocache::Declaracao), nullptr);

    // With the file gone, a second read could not succeed quietly; getting the same pointer back
    // therefore proves the held object is used.
    ambiente.Apagar(AmbienteDeclaracoes::CaminhoDEC("A"));
    EXPECT_EQ(store->RecuperarDeclaracao(IdDeclaracao("A")), declaracao) << "held: nothing is read again";
    // Deleted behind the store's back, its file is not written again as the store moves on: the store
    // stays on it, whole.
    EXPECT_EQ(teste::RecusaQueMantem([&] { store->RecuperarDeclaracao(*store->BuscarIdDeclaracao("B")); }),
              teste::GravacaoRecusada(FormatadorMensagem::Formatar(
                  mensagens::xml::DeclaracaoAlteradaPorOutro,
                  {ambiente.DirDados() + AmbienteDeclaracoes::CaminhoDEC("A")})));
    EXPECT_FALSE(ambiente.Existe(AmbienteDeclaracoes::CaminhoDEC("A")));
    EXPECT_EQ(store->RecuperarDeclaracao(IdDeclaracao("A")), declaracao);
    // Closing lets go of A without the refusal that moving on to B has just met, so B can be
    // opened next.
    store->FecharDeclaracao();

    EXPECT_EQ(store->RecuperarDeclaracao(*store->BuscarIdDeclaracao("B"))->GetNome(), "Bia");
    EXPECT_EQ(store->GetCache(tipocache::Declaracao)->GetIDDeclaracao(), "B");
}

// The model is the one the key names; the registries each model gets are the facade's tests'.
TEST_F(RepositorioDeclaracaoTest, ModeloConformeAChave)
{
    // The cast gives null when the store built another model, so the cast itself is the check on
    // the type.
    auto *completa
        = dynamic_cast<DeclaracaoCompleta *>(store->RecuperarDeclaracao(*store->BuscarIdDeclaracao("A")));
    ASSERT_NE(completa, nullptr) << "the key of A says complete";
    EXPECT_DOUBLE_EQ(completa->GetImpostoPagoExterior(), 7.5);

    // A key built from just an identifier selects the simplified model. N has no files, so this
    // also covers the model chosen for a declaration being created.
    IdDeclaracao simplificada("N");
    EXPECT_NE(dynamic_cast<DeclaracaoSimplificada *>(store->RecuperarDeclaracao(simplificada)), nullptr);
}

// A's file holds values of the complete model but is opened under a key that asks for the
// simplified one. Saving must carry the Completa element through, or switching models would lose
// what the person had entered.
TEST_F(RepositorioDeclaracaoTest, SimplificadaGuardaOsValoresDaCompleta)
{
    IdDeclaracao simplificada("A"); // the key given decides the model
    EXPECT_NE(dynamic_cast<DeclaracaoSimplificada *>(store->RecuperarDeclaracao(simplificada)), nullptr);
    store->SalvarDeclaracao(simplificada);
    pugi::xml_document lido;
    pugi::xml_node dados = LerDEC(lido, "A").child("DadosDeclaracao");
    EXPECT_EQ(AmbienteDeclaracoes::NomesFilhos(dados),
              (std::vector<std::string> {"InformacoesBancarias", "Completa"}));
    EXPECT_STREQ(dados.child("Completa").attribute("ImpostoPagoExterior").value(), "7,5");
}

// B's file has no data element, so opening must insert one ahead of the key: IdDeclaracao alone
// becomes DadosDeclaracao, IdDeclaracao.
TEST_F(RepositorioDeclaracaoTest, DECSemDadosGanhaUmVazioComoPrimeiroFilho)
{
    Declaracao *declaracao = store->RecuperarDeclaracao(b);
    EXPECT_EQ(declaracao->GetNumeroQuotas(), 1);
    EXPECT_EQ(AmbienteDeclaracoes::NomesFilhos(Raiz()),
              (std::vector<std::string> {"DadosDeclaracao", "IdDeclaracao"}));
    // A null pugi attribute converts to false, so this says the new element is empty: the 1 quota
    // above is the model's default, not something read from the document.
    EXPECT_FALSE(Raiz().first_child().first_attribute());
}

TEST_F(RepositorioDeclaracaoTest, ChaveSemArquivosCriaUmaSoVez)
{
    IdDeclaracao nova("N");
    Declaracao *declaracao = store->RecuperarDeclaracao(nova);
    ASSERT_NE(declaracao, nullptr);
    for (const std::string &arquivo :
         {AmbienteDeclaracoes::CaminhoDEC("N"), AmbienteDeclaracoes::CaminhoGC("N"),
          AmbienteDeclaracoes::CaminhoVC("N")})
        EXPECT_TRUE(ambiente.Existe(arquivo)) << arquivo;
    EXPECT_EQ(Chaves(), (std::vector<std::string> {"A", "B", "N"}));
    EXPECT_EQ(store->RecuperarDeclaracao(nova), declaracao);
    // Dropping the held object forces the next call down the other path: the files now exist, so N
    // is read instead of created and must not be listed twice.
    store->LimparCache();
    store->RecuperarDeclaracao(nova);
    EXPECT_EQ(Chaves(), (std::vector<std::string> {"A", "B", "N"})) << "reading it again adds no entry";
}

TEST_F(RepositorioDeclaracaoTest, FalhaDeLeituraLevantaENaoGravaPorCima)
{
    struct Caso
    {
        std::string quebrar; // the file damaged or removed
        bool apagar;
        std::string mensagem;
    };
    for (const Caso &caso : std::vector<Caso> {
             {"A/DECA.xml", false,
              "Repositório XML - Erro Fatal, arquivo da declaração está corrompido. Linha : 1 Coluna : 4"},
             {"A/VCA.xml", true,
              "Repositório XML - Erro Fatal, pelo menos um arquivo do repositório não foi encontrado!"},
         }) {
        // Restores A in full each round, so the damage of one case does not carry into the next.
        ambiente.EscreverDeclaracao("A", "Ana", DadosDeA);
        if (caso.apagar)
            ambiente.Apagar(caso.quebrar);
        else
            ambiente.Escrever(caso.quebrar, "<a <");
        // Taken after the damage and before the failing call, so the later comparison shows what
        // the call itself did to the folder.
        const std::vector<std::string> antes = ambiente.Listar("A");
        const std::string gc = ambiente.Ler("A/GCA.xml");
        // Makes B current first, so the null checks below mean something: a failed opening must
        // leave no declaration current, not the previous one.
        store->RecuperarDeclaracao(b);
        EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { store->RecuperarDeclaracao(a); }),
                  caso.mensagem)
            << caso.quebrar;
        EXPECT_EQ(store->GetDeclaracaoCorrente(), nullptr);
        EXPECT_EQ(store->GetCache(tipocache::Declaracao), nullptr);
        EXPECT_EQ(ambiente.Listar("A"), antes) << "no file is made over a declaration that exists";
        EXPECT_EQ(ambiente.Ler("A/GCA.xml"), gc);
    }
    // The identifier becomes a folder name (A gives A/DECA.xml), so one that would climb out of
    // the data directory is refused before anything is made.
    EXPECT_EQ(
        MensagemDaFalha<ERepositorioXMLError>([&] { store->RecuperarDeclaracao(IdDeclaracao("../x")); }),
        "Repositório XML - Identificador de declaração inválido");
    EXPECT_FALSE(ambiente.Existe("../x"));
}

// A creation that stopped before its DEC file (a killed process) leaves GC and VC in an unlisted
// folder: the next start removes them once they are old, and creating the declaration over them works.
TEST_F(RepositorioDeclaracaoTest, CriacaoQueParouAntesDoDECNaoBloqueiaAChave)
{
    // Two identical half creations; only N's files are aged below, so age alone decides which
    // folder the start removes.
    for (const char *chave : {"N", "M"}) {
        ambiente.EscreverDeclaracao(chave);
        ambiente.Apagar(AmbienteDeclaracoes::CaminhoDEC(chave));
    }
    // Uses the file clock because last_write_time takes its time points. One hour back is enough
    // for the store to count a file as old.
    const auto antigo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (const std::string &arquivo :
         {AmbienteDeclaracoes::CaminhoGC("N"), AmbienteDeclaracoes::CaminhoVC("N")})
        std::filesystem::last_write_time(ambiente.DirDados() + arquivo, antigo);
    // Only the store's own temporary files of its own files go; anything else someone put there stays.
    for (const char *arquivo : {"A/.DECA.xml.zirk-k3j9Qz", ".declaracoes.xml.zirk-Zz9Yy8", "A/.notas.backup",
                                "A/.DECA.xml.k3j9Qz", ".minhas.zirk-Ab12Cd"}) {
        // All five are equally old, so only the name decides. The first two join one of the
        // store's file names with the .zirk- mark and go. The others lack one or both:
        // .notas.backup has neither, .DECA.xml.k3j9Qz has no mark, and .minhas.zirk-Ab12Cd is not
        // named after a store file.
        ambiente.Escrever(arquivo, "<meia");
        std::filesystem::last_write_time(ambiente.DirDados() + arquivo, antigo);
    }
    // Has a name the clean-up would accept, but its time is left as now, so only its age keeps it.
    ambiente.Escrever("A/.GCA.xml.zirk-Ab12Cd", "<em curso");

    // The clean-up runs when a store starts. The fixture's store started before these files were
    // written, so a second one is needed to see it.
    RepositorioZirkXML reaberta(ambiente.DirDados());
    EXPECT_FALSE(ambiente.Existe("N")) << "an old half creation is removed at start";
    EXPECT_TRUE(ambiente.Existe(AmbienteDeclaracoes::CaminhoGC("M"))) << "a recent one may still be running";
    EXPECT_FALSE(ambiente.Existe("A/.DECA.xml.zirk-k3j9Qz")) << "an old temporary file is removed";
    EXPECT_FALSE(ambiente.Existe(".declaracoes.xml.zirk-Zz9Yy8")) << "the index's too";
    for (const char *alheio : {"A/.notas.backup", "A/.DECA.xml.k3j9Qz", ".minhas.zirk-Ab12Cd"})
        EXPECT_TRUE(ambiente.Existe(alheio)) << alheio;
    EXPECT_TRUE(ambiente.Existe("A/.GCA.xml.zirk-Ab12Cd")) << "a recent one may still be written";

    // M still has its GC and VC files but no document and no index entry. Creating it must write
    // over those leftovers instead of taking them for a declaration with a missing file.
    IdDeclaracao m("M");
    m.SetNome("Mara");
    ASSERT_NE(reaberta.RecuperarDeclaracao(m), nullptr);
    reaberta.SalvarDeclaracao(m);
    EXPECT_TRUE(ambiente.Existe(AmbienteDeclaracoes::CaminhoDEC("M")));
    EXPECT_TRUE(reaberta.PodeAbrirDeclaracao(m));
    EXPECT_NE(reaberta.BuscarIdDeclaracao("M"), nullptr);
}

TEST_F(RepositorioDeclaracaoTest, CriacaoInterrompidaNaoDeixaArquivos)
{
    // Stops the creation at a companion file, at the document and at the index, the last when the
    // declaration's own files may already be in place. In each case the whole folder must be gone
    // afterwards.
    for (const char *falha : {"N/GCN.xml", "N/DECN.xml", "declaracoes.xml"}) {
        const std::string alvo = ambiente.DirDados() + falha;
        // Refuses every stage of writing the one target path. The callback holds alvo by
        // reference, so it is removed below before the round ends and alvo goes away.
        ambiente.SimularFalha(
            [&](const std::string &caminho, GravacaoSegura::Etapa) { return caminho == alvo; });
        EXPECT_THROW(store->RecuperarDeclaracao(IdDeclaracao("N")), ERepositorioXMLError) << falha;
        ambiente.SimularFalha(nullptr);
        EXPECT_FALSE(ambiente.Existe("N")) << falha;
        EXPECT_EQ(store->GetDeclaracaoCorrente(), nullptr);
        EXPECT_NE(store->RecuperarDeclaracao(IdDeclaracao("N")), nullptr) << "it is created on the next call";
        // Takes N off the disk and out of the index so that the next round creates it again; an
        // existing N would just be read and the refused write might never be tried.
        store->ExcluirDeclaracao(IdDeclaracao("N"));
    }
}

TEST_F(RepositorioDeclaracaoTest, TrocarDeDeclaracaoGravaAAtualAntes)
{
    // B is opened from its files and N has to be created: both ways of leaving A must write it
    // first.
    for (const IdDeclaracao &outra : {IdDeclaracao("B"), IdDeclaracao("N")}) {
        // Writes A afresh without the mark, so the second round cannot pass on the mark saved by
        // the first.
        ambiente.EscreverDeclaracao("A", "Ana", DadosDeA);
        store->RecuperarDeclaracao(a);
        MarcarDEC();
        store->RecuperarDeclaracao(outra);
        EXPECT_TRUE(DECMarcado("A")) << outra.GetIDDeclaracao();
    }
}

TEST_F(RepositorioDeclaracaoTest, SalvarGravaDadosChaveEIndice)
{
    auto *declaracao
        = dynamic_cast<DeclaracaoCompleta *>(store->RecuperarDeclaracao(*store->BuscarIdDeclaracao("A")));
    ASSERT_NE(declaracao, nullptr);
    // The four changes land in different places: the tax in the Completa element as "1,25", the
    // quotas and the joint answer (0 becomes "N") in attributes of DadosDeclaracao, and the
    // amended answer (1 becomes "S") in the key and the index.
    declaracao->SetImpostoComplementar(1.25);
    declaracao->SetNumeroQuotas(2);
    declaracao->SetDeclaracaoConjunta(0);
    declaracao->SetRetificadora(1);
    // The answer went into the declaration's own key: that key is the one saved.
    store->SalvarDeclaracao(declaracao->GetIdDeclaracao());

    pugi::xml_document lido;
    pugi::xml_node raiz = LerDEC(lido, "A");
    EXPECT_STREQ(raiz.child("DadosDeclaracao").child("Completa").attribute("ImpostoComplementar").value(),
                 "1,25");
    EXPECT_EQ(AmbienteDeclaracoes::NomesFilhos(raiz),
              (std::vector<std::string> {"IdDeclaracao", "DadosDeclaracao"}))
        << "each replaced in its place";
    pugi::xml_node dados = raiz.child("DadosDeclaracao");
    EXPECT_STREQ(dados.attribute("NumeroQuotas").value(), "2");
    EXPECT_STREQ(dados.attribute("DeclaracaoConjunta").value(), "N");
    EXPECT_EQ(AmbienteDeclaracoes::NomesFilhos(dados),
              (std::vector<std::string> {"InformacoesBancarias", "Completa"}))
        << "the complete model writes its values";
    EXPECT_STREQ(dados.child("Completa").attribute("ImpostoPagoExterior").value(), "7,5");
    EXPECT_STREQ(raiz.child("IdDeclaracao").attribute("Retificadora").value(), "S");
    // Read through the store without reopening it, so the index entry in memory must follow the
    // save as well.
    EXPECT_EQ(store->BuscarIdDeclaracao("A")->GetRetificadora(), 1);
    EXPECT_EQ(Chaves(), (std::vector<std::string> {"A", "B"}));
}

// Another key object of the open declaration is taken in whole when it is saved: the caller's
// receipt and mark reach the file and the index.
TEST_F(RepositorioDeclaracaoTest, SalvarComOutraChaveGravaOQueElaTem)
{
    Declaracao *declaracao = store->RecuperarDeclaracao(a);
    // A separate object: changing it touches neither a nor the key inside the open declaration, so
    // the receipt can appear there only because the save took it in.
    IdDeclaracao chave = a;
    chave.SetRecibo("1234567890");
    chave.SetGerada(true);
    store->SalvarDeclaracao(chave);
    EXPECT_EQ(declaracao->GetIdDeclaracao().GetRecibo(), "1234567890") << "one key for the declaration";
    EXPECT_TRUE(store->BuscarIdDeclaracao("A")->GetGerada());
    pugi::xml_document lido;
    EXPECT_STREQ(LerDEC(lido, "A").child("IdDeclaracao").attribute("Recibo").value(), "1234567890");
}

TEST_F(RepositorioDeclaracaoTest, SalvarSemChaveNoDocumentoAPoeEmSegundo)
{
    // The document starts with neither data nor key, only Bens. Opening puts DadosDeclaracao
    // first, and saving puts the missing key right after it, giving DadosDeclaracao, IdDeclaracao,
    // Bens. A key already present is replaced where it stands instead.
    ambiente.Escrever(AmbienteDeclaracoes::CaminhoDEC("A"),
                      AmbienteDeclaracoes::Documento("Declaracao", "<Bens/>"));
    store->RecuperarDeclaracao(a);
    store->SalvarDeclaracao(a);
    pugi::xml_document lido;
    EXPECT_EQ(AmbienteDeclaracoes::NomesFilhos(LerDEC(lido, "A")),
              (std::vector<std::string> {"DadosDeclaracao", "IdDeclaracao", "Bens"}));
}

// Goes through the states in which there is nothing to save for the key given: nothing opened,
// another declaration current, the cache cleared, and a document opened without its declaration
// object. All of them must give the same message.
TEST_F(RepositorioDeclaracaoTest, SalvarAntesDeRecuperarLevanta)
{
    const std::string mensagem = "Repositório XML - Salvar Declaracao antes de recuperar Declaracao";
    EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { store->SalvarDeclaracao(a); }), mensagem);
    store->RecuperarDeclaracao(a);
    EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { store->SalvarDeclaracao(b); }), mensagem);
    store->LimparCache();
    EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { store->SalvarDeclaracao(a); }), mensagem);
    store->AbrirDeclaracao(a); // opened by a repository: no declaration object yet
    EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { store->SalvarDeclaracao(a); }), mensagem);
}

TEST_F(RepositorioDeclaracaoTest, PodeAbrirNaoDeixaCorrenteENaoPerdeAlteracoes)
{
    store->RecuperarDeclaracao(a);
    MarcarDEC();
    // Asks about the declaration that is current. The answer leaves no declaration current, so the
    // change held only in memory must be written on the way, as the mark in the file shows.
    EXPECT_TRUE(store->PodeAbrirDeclaracao(a));
    EXPECT_EQ(store->GetDeclaracaoCorrente(), nullptr);
    EXPECT_TRUE(DECMarcado("A"));
    EXPECT_TRUE(store->PodeAbrirDeclaracao(b));
    EXPECT_EQ(store->GetDeclaracaoCorrente(), nullptr);
    // A missing companion file and an unknown key both answer false here, whereas opening such a
    // damaged declaration raises an error.
    ambiente.Apagar(AmbienteDeclaracoes::CaminhoVC("B"));
    EXPECT_FALSE(store->PodeAbrirDeclaracao(b));
    EXPECT_FALSE(store->PodeAbrirDeclaracao(IdDeclaracao("nenhuma")));
}

TEST_F(RepositorioDeclaracaoTest, ExcluirTiraDoIndiceEDoDisco)
{
    // B is open with an unsaved mark while A is deleted: the deletion closes the store, and must
    // not cost B its changes.
    store->RecuperarDeclaracao(b);
    MarcarDEC();
    store->ExcluirDeclaracao(a);
    EXPECT_EQ(Chaves(), std::vector<std::string> {"B"});
    EXPECT_FALSE(ambiente.Existe("A"));
    EXPECT_TRUE(DECMarcado("B")) << "the open declaration was written before the store closed";
    EXPECT_EQ(store->GetDeclaracaoCorrente(), nullptr);
    // The temporary store lives until the end of the full expression, so the list it gives can be
    // used here. It counts what the index on disk says.
    EXPECT_EQ(RepositorioZirkXML(ambiente.DirDados()).RecuperarIdDeclaracoes()->Quantidade(), 1)
        << "reopened, the index agrees";

    // A declaration the index does not list: its files go, the index file is not written.
    ambiente.EscreverDeclaracao("Z", "Zeca");
    // The added line break changes the text but not the entries, so a needless rewrite of the same
    // index would show in the comparison below.
    const std::string indice = ambiente.Ler("declaracoes.xml") + "\n";
    ambiente.Escrever("declaracoes.xml", indice);
    store->ExcluirDeclaracao(IdDeclaracao("Z"));
    EXPECT_FALSE(ambiente.Existe("Z"));
    EXPECT_EQ(ambiente.Ler("declaracoes.xml"), indice);
}

// What the store kept beside a declaration's files (another program's saves kept aside, an old content a
// set could not give back, the mark of an index behind) goes with it: a declaration created again under
// the same key finds none of it. Files of the person's own in the folder stay, and keep the folder.
TEST_F(RepositorioDeclaracaoTest, ExcluirLevaOQueFoiGuardadoAoLado)
{
    const std::vector<std::string> guardados
        = {"A/DECA.xml.de-outro-programa", "A/DECA.xml.de-outro-programa-2", "A/GCA.xml.anterior",
           "A/VCA.xml.de-outro-programa", std::string("A/") + TArqTools::MarcaIndiceAtrasado};
    // The index mark is written empty, since its presence is what counts; the others get content,
    // as real kept files would have.
    for (const std::string &guardado : guardados)
        ambiente.Escrever(guardado, guardado.ends_with(TArqTools::MarcaIndiceAtrasado) ? "" : "guardado");
    store->ExcluirDeclaracao(a);
    EXPECT_FALSE(ambiente.Existe("A"));
    // The files are gone, so this creates A anew. The listing must hold the three files and the
    // lock of the open declaration, with nothing left from the deleted one.
    store->RecuperarDeclaracao(a);
    EXPECT_EQ(ambiente.Listar("A"),
              (std::vector<std::string> {"A/.bloqueio", "A/DECA.xml", "A/GCA.xml", "A/VCA.xml"}));
    store->FecharDeclaracao();

    // One file the store would have kept and one of the person's own: the first must go, the
    // second stays and keeps the folder from being removed.
    ambiente.Escrever("A/DECA.xml.de-outro-programa", "guardado");
    ambiente.Escrever("A/leia-me.txt", "da pessoa");
    store->ExcluirDeclaracao(a);
    EXPECT_EQ(ambiente.Listar("A"), std::vector<std::string> {"A/leia-me.txt"});
}

// A file that cannot be deleted never leaves a declaration half deleted: while its document stays
// it is whole and listed; once the document is gone it is unlisted, and a demonstrative left behind
// is told.
TEST_F(RepositorioDeclaracaoTest, ExcluirQueFalhaNaoDeixaMeiaDeclaracao)
{
    std::string recusado;
    // The callback reads recusado by reference, so assigning a new name below changes which
    // deletion fails without installing it again. Only the deletion stage is refused; writes still
    // work.
    ambiente.SimularFalha([&](const std::string &caminho, GravacaoSegura::Etapa etapa) {
        return etapa == GravacaoSegura::Etapa::Exclusao && caminho.find(recusado) != std::string::npos;
    });

    // With the document itself refused, nothing may be lost: the three files and the index entry
    // remain and A still opens.
    recusado = "DECA.xml";
    EXPECT_THROW(store->ExcluirDeclaracao(a), ERepositorioXMLError);
    EXPECT_EQ(Chaves(), (std::vector<std::string> {"A", "B"}));
    for (const std::string &arquivo :
         {AmbienteDeclaracoes::CaminhoDEC("A"), AmbienteDeclaracoes::CaminhoGC("A"),
          AmbienteDeclaracoes::CaminhoVC("A")})
        EXPECT_TRUE(ambiente.Existe(arquivo)) << arquivo;
    EXPECT_TRUE(store->PodeAbrirDeclaracao(a));

    // Now the document can be deleted but the capital-gains file cannot. A must leave the index
    // all the same, and the error has to name the file that stayed.
    recusado = "GCA.xml";
    try {
        store->ExcluirDeclaracao(a);
        ADD_FAILURE() << "the capital-gains file stayed";
    } catch (const ERepositorioXMLError &erro) {
        EXPECT_NE(std::string(erro.what()).find("GCA.xml"), std::string::npos) << erro.what();
    }
    EXPECT_EQ(Chaves(), std::vector<std::string> {"B"});
    EXPECT_FALSE(ambiente.Existe(AmbienteDeclaracoes::CaminhoDEC("A")));
    EXPECT_FALSE(store->PodeAbrirDeclaracao(a));
    // The GC file left in A's folder must not bring the declaration back when a store starts: only
    // B is counted.
    EXPECT_EQ(
        RepositorioZirkXML(ambiente.DirDados(), {}, ambiente.Disco()).RecuperarIdDeclaracoes()->Quantidade(),
        1)
        << "reopened, the index agrees";
}

TEST_F(RepositorioDeclaracaoTest, ExcluirComAChaveDaPropriaDeclaracao)
{
    Declaracao *declaracao = store->RecuperarDeclaracao(*store->BuscarIdDeclaracao("A"));
    // The argument belongs to the very declaration being deleted, so the deletion must not depend
    // on it once that object has been let go.
    store->ExcluirDeclaracao(declaracao->GetIdDeclaracao());
    EXPECT_FALSE(ambiente.Existe("A"));
    EXPECT_EQ(Chaves(), std::vector<std::string> {"B"});
}

// The copy names itself and keeps everything else of the source's key: its model, name, answers
// and receipt are what its documents hold, whatever the target key passed says.
TEST_F(RepositorioDeclaracaoTest, CopiaNomeiaASiMesmaELevaOQueEstaEmMemoria)
{
    store->RecuperarDeclaracao(a);
    MarcarDEC();
    // The target key is made to differ from A's in name, model and amended answer, so anything
    // taken from it instead of the source shows up in the comparison below.
    IdDeclaracao copia("C");
    copia.SetNome("Cópia");
    copia.SetCompleta(!a.GetCompleta());
    copia.SetRetificadora(1);
    store->CopiarRepositorios(a, copia);

    // Two documents, because the nodes of the copy and of the source are compared while both are
    // in use.
    pugi::xml_document lido, origem;
    pugi::xml_node raiz = LerDEC(lido, "C");
    pugi::xml_node chaveOrigem = LerDEC(origem, "A").child("IdDeclaracao");
    EXPECT_STREQ(raiz.child("IdDeclaracao").attribute("IDDeclaracao").value(), "C");
    for (const char *campo : {"CPF", "Nome", "Completa", "Retificadora", "Gerada", "Recibo"})
        EXPECT_STREQ(raiz.child("IdDeclaracao").attribute(campo).value(),
                     chaveOrigem.attribute(campo).value())
            << campo;
    EXPECT_EQ(AmbienteDeclaracoes::NomesFilhos(raiz),
              (std::vector<std::string> {"IdDeclaracao", "DadosDeclaracao"}))
        << "the key keeps its place";
    // The mark was only in memory when the copy was asked for, so finding it here shows the copy
    // did not work from a stale file.
    EXPECT_TRUE(DECMarcado("C"));
    EXPECT_TRUE(ambiente.Existe(AmbienteDeclaracoes::CaminhoGC("C")));
    EXPECT_EQ(Chaves(), (std::vector<std::string> {"A", "B"}))
        << "the copy is not indexed by the copy itself";

    // A starting store lists C from its files though the index did not have it. The entry reads
    // "C:Ana": the identifier is the copy's own, the name is the source's and not the "Cópia"
    // passed in.
    RepositorioZirkXML reaberta(ambiente.DirDados());
    std::vector<std::string> nomes;
    auto it = reaberta.RecuperarIdDeclaracoes();
    for (int i = 0; i < it->Quantidade(); ++i)
        nomes.push_back(it->GetItem(i)->GetIDDeclaracao() + ":" + it->GetItem(i)->GetNome());
    EXPECT_EQ(nomes, (std::vector<std::string> {"A:Ana", "B:Bia", "C:Ana"}));
}

// A copy onto an existing declaration that fails half-way leaves the target's own set, under its own
// key, never another declaration's data under it; the message names the file and the cause.
TEST_F(RepositorioDeclaracaoTest, CopiaQueFalhaDeixaODestinoComoEstava)
{
    // The order matters twice: arquivos[1] is the GC file refused below, and the list must match
    // the folder's listing at the end.
    const std::vector<std::string> arquivos {AmbienteDeclaracoes::CaminhoDEC("B"),
                                             AmbienteDeclaracoes::CaminhoGC("B"),
                                             AmbienteDeclaracoes::CaminhoVC("B")};
    std::vector<std::string> antes;
    for (const std::string &arquivo : arquivos)
        antes.push_back(ambiente.Ler(arquivo));
    const std::string recusado = ambiente.DirDados() + arquivos[1];
    // Matches the full path and only the writing stage, so reading A and writing B's other files
    // go on as usual.
    ambiente.SimularFalha([&](const std::string &caminho, GravacaoSegura::Etapa etapa) {
        return etapa == GravacaoSegura::Etapa::Escrita && caminho == recusado;
    });
    const std::string mensagem
        = MensagemDaFalha<ERepositorioXMLError>([&] { store->CopiarRepositorios(a, b); });
    ambiente.SimularFalha(nullptr);
    EXPECT_NE(mensagem.find(recusado + "! (disco cheio)"), std::string::npos) << mensagem;
    for (size_t i = 0; i < arquivos.size(); ++i)
        EXPECT_EQ(ambiente.Ler(arquivos[i]), antes[i]) << arquivos[i];
    EXPECT_EQ(ambiente.Listar("B"), arquivos) << "no temporary file left behind";
}

// A copy onto an existing declaration whose last file cannot take its place, and whose disk then will
// not give the target's declaration document its old content back: the message says that this file
// holds the copy and where its old content was kept, whole, under a name that another program's start
// leaves alone and that goes with the declaration once it is deleted.
TEST_F(RepositorioDeclaracaoTest, CopiaQueNaoDevolveDizOQueFicou)
{
    // Full paths, because the callback and the message both use them, while Ler takes paths
    // relative to the data directory.
    const std::string dec = ambiente.DirDados() + AmbienteDeclaracoes::CaminhoDEC("B");
    const std::string vc = ambiente.DirDados() + AmbienteDeclaracoes::CaminhoVC("B");
    const std::string antes = ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("B"));
    // Two refusals in a row: VC cannot be renamed into place when the document has already been
    // replaced, and then the document cannot be given its old content back. That leaves B with A's
    // document, the one mixed state the message has to report.
    ambiente.SimularFalha([&](const std::string &caminho, GravacaoSegura::Etapa etapa) {
        return (etapa == GravacaoSegura::Etapa::Renomeacao && caminho == vc)
            || (etapa == GravacaoSegura::Etapa::Devolucao && caminho == dec);
    });
    EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { store->CopiarRepositorios(a, b); }),
              std::string(mensagens::xml::ErroIntegrando) + " "
                  + FormatadorMensagem::Formatar(mensagens::xml::ConjuntoMisturado,
                                                 {dec, dec + GravacaoSegura::ExtensaoAnterior}));
    ambiente.SimularFalha(nullptr);
    // Five quotas is A's value and B's own document had none, so this tells whose data the file
    // holds.
    EXPECT_NE(ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("B")).find("NumeroQuotas=\"5\""),
              std::string::npos)
        << "the copy, as told";
    EXPECT_EQ(ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("B") + GravacaoSegura::ExtensaoAnterior), antes);
    // Built only to run a start's clean-up over the directory; the kept old content must come
    // through it unchanged.
    RepositorioZirkXML(ambiente.DirDados());
    EXPECT_EQ(ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("B") + GravacaoSegura::ExtensaoAnterior), antes);
    store->ExcluirDeclaracao(b);
    EXPECT_FALSE(ambiente.Existe("B"));
}

// The source's document is read by the store's one reader: one that does not parse is named with its
// line and column, one past the reader's bounds is refused before it is parsed, and neither leaves a
// copy behind.
TEST_F(RepositorioDeclaracaoTest, CopiaDeOrigemIlegivelDizPorQueENadaEscreve)
{
    // MaximoElementos children plus the root make one element more than the bound, the smallest
    // document that passes it.
    std::string demais = "<Declaracao>";
    for (size_t i = 0; i < DocumentoXML::MaximoElementos; ++i)
        demais += "<A/>";
    demais += "</Declaracao>";
    const struct
    {
        const char *caso;
        std::string dec;
        // The column in the first case is traced so: the root tag takes 12 characters, "<A b="
        // takes columns 13 to 17, and the unquoted c stands at 18.
        std::string motivo;
    } casos[] = {
        {"corrupted", "<Declaracao><A b=c/></Declaracao>",
         FormatadorMensagem::Formatar(mensagens::xml::DeclaracaoCorrompida, {1, 18})},
        {"more elements than the reader takes", demais, mensagens::xml::DeclaracaoNaoAbre},
    };
    for (const auto &c : casos) {
        ambiente.Escrever(AmbienteDeclaracoes::CaminhoDEC("B"), c.dec);
        // Lists the whole data directory after B is damaged, so neither a folder for C nor a
        // temporary file anywhere can go unnoticed.
        const std::vector<std::string> antes = ambiente.Listar();
        EXPECT_EQ(
            MensagemDaFalha<ERepositorioXMLError>([&] { store->CopiarRepositorios(b, IdDeclaracao("C")); }),
            std::string(mensagens::xml::ErroIntegrando) + " " + c.motivo)
            << c.caso;
        EXPECT_EQ(ambiente.Listar(), antes) << c.caso;
    }
}

TEST_F(RepositorioDeclaracaoTest, CopiaSemOrigemOuComChaveRuimLevantaENadaEscreve)
{
    // Here the general message stands alone, with no reason added after it, both for a source that
    // does not exist and for a target identifier that would leave the data directory.
    const std::string mensagem
        = "Repositório XML - Erro ao tentar integrar os repositórios de Declaracao, Ganhos "
          "de Capital e Variação Cambial!";
    const std::vector<std::string> antes = ambiente.Listar();
    EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>(
                  [&] { store->CopiarRepositorios(IdDeclaracao("nenhuma"), IdDeclaracao("C")); }),
              mensagem);
    EXPECT_EQ(
        MensagemDaFalha<ERepositorioXMLError>([&] { store->CopiarRepositorios(a, IdDeclaracao("../C")); }),
        mensagem);
    EXPECT_EQ(ambiente.Listar(), antes);
}

} // namespace
} // namespace zirk
