/*
 * Exercises the store that holds one open declaration as three XML documents: opening, switching,
 * closing, saving, its cache slots and its handling of failed writes. Most checks follow one
 * pattern: open X, mark the documents in memory with Marcar, run the operation, then look for the
 * mark in memory and in the files to tell which of them changed. Disk failures are simulated
 * through the environment object, whose disk is handed to the store at construction. The order of
 * calls matters, because a document has no root element to mark until a declaration has been
 * opened.
 */
#include "store/declaration/RepositorioZirkXML.h"
#include "base/files/GravacaoSegura.h"
#include "base/messages/ArgumentoMensagem.h"
#include "common/FalhaEsperada.h"
#include "common/store/AmbienteDeclaracoes.h"
#include "common/store/DonoDaTrava.h"
#include "model/declaration/GravacaoDeclaracao.h"
#include "store/core/DocumentoXML.h"
#include "store/core/ERepositorioXMLError.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zirk {
namespace {

using teste::AmbienteDeclaracoes;
using teste::MensagemDaFalha;

// A DEC document whose line 3 holds an attribute without quotes at column 7.
const std::string DECComErro = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<Declaracao xmlns=\"urn:zirk2007:declaracao\">\n"
                               " <A b=c/>\n"
                               "</Declaracao>\n";

// Googletest builds a new fixture for each test, so files, open declaration and cache slots do not
// carry over from one test to the next.
class RepositorioZirkXMLTest : public ::testing::Test
{
protected:
    // Both declarations are on disk before the store is built, and nothing is open when the
    // constructor ends; a test opens X or Y itself.
    RepositorioZirkXMLTest()
    {
        ambiente.EscreverDeclaracao("X", "Xavier");
        ambiente.EscreverDeclaracao("Y", "Yara");
        loja = std::make_unique<RepositorioZirkXML>(ambiente.DirDados(), RepositorioZirkXML::RegistroFalha(),
                                                    ambiente.Disco());
    }

    // Marks each of the three documents in memory, so that a later write shows in the files.
    void Marcar(const std::string &marca)
    {
        // The loop holds pointers to the store's own documents, not copies, so a mark set here is
        // what a later save writes.
        for (pugi::xml_document *documento :
             {&loja->GetDocumentoDeclaracao(), &loja->GetDocumentoGanhosCapital(),
              &loja->GetDocumentoVariacaoCambial()}) {
            // An existing mark is reused, because append_attribute would add a second attribute of
            // the same name; marking "primeira" and then "segunda" leaves just "segunda".
            pugi::xml_node raiz = documento->document_element();
            (raiz.attribute("marca") ? raiz.attribute("marca") : raiz.append_attribute("marca"))
                .set_value(marca.c_str());
        }
    }
    // pugixml answers an empty string for a missing attribute or root, so "" means that the
    // document carries no mark.
    static std::string Marca(const pugi::xml_document &documento)
    {
        return documento.document_element().attribute("marca").value();
    }
    // The placeholder keeps a check readable when nothing is open: the failure prints a text
    // instead of following a null pointer.
    std::string Corrente() const
    {
        return loja->GetDeclaracaoCorrente() ? loja->GetDeclaracaoCorrente()->GetIDDeclaracao() : "<nenhuma>";
    }
    // The kinds these tests give a slot, the store's own among them; any number is a kind.
    static constexpr int Tipos[] = {0, 2, tipocache::Declaracao, 51, 55, -1, 1000};
    // Looks only at the kinds in Tipos, so a test that fills a slot of another kind must add that
    // kind to the list, or a leftover there goes unnoticed.
    bool CacheVazio() const
    {
        for (int tipo : Tipos)
            if (loja->GetCache(tipo))
                return false;
        return true;
    }

    // Declared before the store, so it is built first and destroyed last; the store is constructed
    // with its directory and its disk.
    AmbienteDeclaracoes ambiente;
    std::unique_ptr<RepositorioZirkXML> loja;
    const IdDeclaracao X {"X"}, Y {"Y"};
};

// Before the first opening there is no current declaration; afterwards the key, the root elements
// and the namespace must all come from the files of X.
TEST_F(RepositorioZirkXMLTest, AbrirCarregaOsTresDocumentos)
{
    EXPECT_EQ(loja->GetDeclaracaoCorrente(), nullptr);
    EXPECT_FALSE(loja->EhDeclaracaoCorrente(X));
    loja->AbrirDeclaracao(X);
    EXPECT_EQ(Corrente(), "X");
    EXPECT_TRUE(loja->EhDeclaracaoCorrente(X));
    // A second object with the same key text but another name must still count as the current
    // declaration, so neither the address nor the name takes part in the comparison.
    IdDeclaracao outroObjeto("X");
    outroObjeto.SetNome("outro");
    EXPECT_TRUE(loja->EhDeclaracaoCorrente(outroObjeto)) << "keys compare by their text only";
    EXPECT_FALSE(loja->EhDeclaracaoCorrente(Y));
    EXPECT_STREQ(
        loja->GetDocumentoDeclaracao().document_element().child("IdDeclaracao").attribute("Nome").value(),
        "Xavier");
    EXPECT_STREQ(loja->GetDocumentoGanhosCapital().document_element().name(), "GanhosCapital");
    EXPECT_STREQ(loja->GetDocumentoVariacaoCambial().document_element().name(), "VariacaoCambial");
    EXPECT_EQ(loja->GetNamespaceURI(), "urn:zirk2007:declaracao");
}

// A switch to a declaration that lacks a file must fail without disturbing the open one. The marks
// exist in no file of X beforehand, so finding them in memory afterwards shows that its documents
// were neither replaced nor read again.
TEST_F(RepositorioZirkXMLTest, ArquivoFaltandoDeixaACorrenteComSeusDocumentos)
{
    loja->AbrirDeclaracao(X);
    Marcar("emMemoria");
    for (const char *falta : {"Y/GCY.xml", "Y/VCY.xml", "Y/DECY.xml"}) {
        // Puts back the file removed in the round before, so that just one file is missing each
        // time.
        ambiente.EscreverDeclaracao("Y");
        ambiente.Apagar(falta);
        EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { loja->AbrirDeclaracao(Y); }),
                  "Repositório XML - Erro Fatal, pelo menos um arquivo do repositório não foi encontrado!")
            << falta;
        EXPECT_EQ(Corrente(), "X");
        EXPECT_EQ(Marca(loja->GetDocumentoDeclaracao()), "emMemoria");
        EXPECT_EQ(Marca(loja->GetDocumentoGanhosCapital()), "emMemoria");
    }
    // Marcar touches memory only, so a mark in the file of X shows that the refused switch had
    // already saved X.
    EXPECT_NE(ambiente.Ler("X/DECX.xml").find("marca=\"emMemoria\""), std::string::npos)
        << "the current documents were written before the files were looked up";
}

// Unlike a missing file, a malformed one is noticed after the switch has begun, so the store ends
// with nothing open, empty slots and empty documents. The column in the messages counts the
// leading blank of the bad line: blank 1, < 2, A 3, blank 4, b 5, = 6, c 7.
TEST_F(RepositorioZirkXMLTest, ArquivoCorrompidoDaLinhaEColunaEFechaALoja)
{
    struct Caso
    {
        std::string arquivo;
        std::string mensagem;
    };
    for (const Caso &caso : std::vector<Caso> {
             {"Y/DECY.xml",
              "Repositório XML - Erro Fatal, arquivo da declaração está corrompido. Linha : 3 Coluna : 7"},
             {"Y/GCY.xml",
              "Repositório XML - Erro Fatal, arquivo de Ganhos de Capital está corrompido. Linha : 3 Coluna "
              ": 7"},
             {"Y/VCY.xml",
              "Repositório XML - Erro Fatal, arquivo de Variação Cambial está corrompido. Linha : 3 Coluna : "
              "7"}}) {
        // Restores all three files of Y, so that only the file of this case is corrupt and its own
        // message can be expected.
        ambiente.EscreverDeclaracao("Y");
        ambiente.Escrever(caso.arquivo, DECComErro);
        // The previous round left the store closed. Without opening X again, and filling two
        // slots, the checks for a null declaration and an empty cache would pass even if the
        // failure cleaned nothing up.
        loja->AbrirDeclaracao(X);
        loja->SetCache(&X, 0);
        loja->SetCache(&X, 55);
        EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { loja->AbrirDeclaracao(Y); }), caso.mensagem);
        EXPECT_EQ(loja->GetDeclaracaoCorrente(), nullptr) << caso.arquivo;
        EXPECT_TRUE(CacheVazio()) << caso.arquivo;
        EXPECT_FALSE(DocumentoXML::Ativo(loja->GetDocumentoDeclaracao()));
        EXPECT_FALSE(DocumentoXML::Ativo(loja->GetDocumentoGanhosCapital()));
        EXPECT_FALSE(DocumentoXML::Ativo(loja->GetDocumentoVariacaoCambial()));
    }
    loja->AbrirDeclaracao(X); // the store opens again
    EXPECT_EQ(Corrente(), "X");
}

// Opening the declaration that is already current must return without touching the disk. One file
// of X is made unreadable and another deleted, so a fresh read would raise an error, and the mark
// in memory would be lost.
TEST_F(RepositorioZirkXMLTest, ReabrirACorrenteNaoLeODisco)
{
    loja->AbrirDeclaracao(X);
    Marcar("emMemoria");
    ambiente.Escrever("X/DECX.xml", DECComErro);
    ambiente.Apagar("X/GCX.xml");
    // A new object is passed on purpose: the store has to recognise the key by its text.
    loja->AbrirDeclaracao(IdDeclaracao("X"));
    EXPECT_EQ(Marca(loja->GetDocumentoDeclaracao()), "emMemoria");
    EXPECT_EQ(Corrente(), "X");
}

// Opening Y must first write the three documents of X, then replace them. The mark is therefore
// expected in the files of X and absent from the documents now in memory.
TEST_F(RepositorioZirkXMLTest, TrocarDeDeclaracaoGravaAAnteriorPrimeiro)
{
    loja->AbrirDeclaracao(X);
    loja->SetCache(&X, 0);
    Marcar("deX");
    loja->AbrirDeclaracao(Y);
    EXPECT_EQ(Corrente(), "Y");
    EXPECT_EQ(Marca(loja->GetDocumentoDeclaracao()), "");
    for (const char *arquivo : {"X/DECX.xml", "X/GCX.xml", "X/VCX.xml"})
        EXPECT_NE(ambiente.Ler(arquivo).find("marca=\"deX\""), std::string::npos) << arquivo;
    // A fatal check, because the next lines follow the pointer.
    ASSERT_NE(loja->GetCache(0), nullptr);
    EXPECT_EQ(loja->GetCache(0)->GetIDDeclaracao(), "X") << "the slots are left to the repositories";
    EXPECT_FALSE(loja->EhDeclaracaoCorrente(*loja->GetCache(0)));
}

// Once closed, the store has no declaration to write for, so neither an explicit save, nor the
// next opening, nor destruction may put the marked content on disk.
TEST_F(RepositorioZirkXMLTest, DepoisDeFecharNadaEGravado)
{
    const std::string original = ambiente.Ler("X/DECX.xml");
    loja->AbrirDeclaracao(X);
    Marcar("perdida");
    loja->FecharDeclaracao();
    EXPECT_EQ(loja->GetDeclaracaoCorrente(), nullptr);
    // Closing differs from a failed opening here: the documents stay loaded, and only the current
    // key is gone.
    EXPECT_TRUE(DocumentoXML::Ativo(loja->GetDocumentoDeclaracao())) << "the documents keep their content";
    // The documents are still loaded and marked, so this call would write "perdida" if the store
    // did not check for a current declaration.
    loja->SalvarArquivoDeclaracao();
    loja->AbrirDeclaracao(Y);
    EXPECT_EQ(ambiente.Ler("X/DECX.xml"), original);

    Marcar("perdida");
    loja.reset(); // destruction writes nothing either
    EXPECT_EQ(ambiente.Ler("Y/DECY.xml").find("perdida"), std::string::npos);
}

TEST_F(RepositorioZirkXMLTest, SalvarEscreveCadaDocumentoNoSeuArquivo)
{
    loja->AbrirDeclaracao(X);
    loja->GetDocumentoDeclaracao().document_element().append_child("Bens");
    loja->SalvarArquivoDeclaracao();
    // Compares the whole text, so a change in layout, declaration line or namespace fails here as
    // well as a missing element.
    EXPECT_EQ(ambiente.Ler("X/DECX.xml"),
              AmbienteDeclaracoes::Documento("Declaracao",
                                             AmbienteDeclaracoes::ElementoId("X", "Xavier") + "<Bens/>"));
    EXPECT_EQ(ambiente.Ler("X/GCX.xml"), AmbienteDeclaracoes::Documento("GanhosCapital"));
}

// Covers the life of a slot: empty at first, independent of the other kinds, holding its own copy,
// cleared by null, and emptied together with the rest by LimparCache.
TEST_F(RepositorioZirkXMLTest, SlotsDeCache)
{
    EXPECT_TRUE(CacheVazio());
    loja->SetCache(&X, 2);
    EXPECT_EQ(loja->GetCache(51), nullptr) << "each kind has its own slot";
    ASSERT_NE(loja->GetCache(2), nullptr);
    EXPECT_EQ(loja->GetCache(2)->GetIDDeclaracao(), "X");

    for (int tipo : Tipos)
        if (tipo != 2) {
            EXPECT_EQ(loja->GetCache(tipo), nullptr) << tipo;
        }

    // Changing the object after it was stored separates a copy from a kept pointer: the slot must
    // still answer "M".
    IdDeclaracao mutavel("M");
    loja->SetCache(&mutavel, 55);
    mutavel.SetIDDeclaracao("mudou");
    EXPECT_EQ(loja->GetCache(55)->GetIDDeclaracao(), "M") << "the store keeps a copy";
    loja->SetCache(nullptr, 55);
    EXPECT_EQ(loja->GetCache(55), nullptr);

    loja->AbrirDeclaracao(X);
    // Passes in the store's own current declaration, then expects LimparCache to empty the slots
    // and to leave no current declaration either.
    for (int tipo : Tipos)
        loja->SetCache(loja->GetDeclaracaoCorrente(), tipo);
    loja->LimparCache();
    EXPECT_TRUE(CacheVazio());
    EXPECT_EQ(loja->GetDeclaracaoCorrente(), nullptr);
}

// A key becomes part of a path, so empty, dot and separator forms must be refused before any file
// is looked up, with X left open.
TEST_F(RepositorioZirkXMLTest, ChaveQueNaoNomeiaUmaPastaERecusada)
{
    // By the pattern of X/DECX.xml, an empty key would lead to DEC.xml directly in the data
    // directory. These files exist so that the refusal has to come from the key itself and not
    // from a missing file.
    ambiente.Escrever("DEC.xml", AmbienteDeclaracoes::Documento("Declaracao"));
    ambiente.Escrever("GC.xml", AmbienteDeclaracoes::Documento("GanhosCapital"));
    ambiente.Escrever("VC.xml", AmbienteDeclaracoes::Documento("VariacaoCambial"));
    loja->AbrirDeclaracao(X);
    for (const char *chave : {"", ".", "..", "X/../Y", "a\\b"}) {
        EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { loja->AbrirDeclaracao(IdDeclaracao(chave)); }),
                  "Repositório XML - Identificador de declaração inválido")
            << chave;
        EXPECT_EQ(Corrente(), "X");
    }
}

// A write that fails after the temporary file was made, at the write or at the rename: the save
// message with the file and the cause, the previous file whole and readable, and no temporary file left.
TEST_F(RepositorioZirkXMLTest, GravacaoInterrompidaPreservaOArquivoAnterior)
{
    struct Caso
    {
        std::string arquivo;
        // Null stands for the index file, which is written by AdicionarAoIndice; that method takes
        // a key and so does not fit this pointer type.
        void (RepositorioZirkXML::*salvar)();
        std::string mensagem;
    };
    const std::vector<Caso> casos {
        {"X/DECX.xml", &RepositorioZirkXML::SalvarArquivoDeclaracao,
         "Repositório XML - Erro salvando o arquivo de Declaração!"},
        {"X/GCX.xml", &RepositorioZirkXML::SalvarArquivoGanhosCapital,
         "Repositório XML - Erro salvando o arquivo de Ganhos de Capital!"},
        {"X/VCX.xml", &RepositorioZirkXML::SalvarArquivoVariacaoCambial,
         "Repositório XML - Erro salvando o arquivo de Variação Cambial!"},
        {"declaracoes.xml", nullptr,
         "Repositório XML - Erro salvando o arquivo de Identificação de Declarações!"}};
    loja->AbrirDeclaracao(X);
    Marcar("nova");
    for (GravacaoSegura::Etapa etapa : {GravacaoSegura::Etapa::Escrita, GravacaoSegura::Etapa::Renomeacao}) {
        for (const Caso &caso : casos) {
            const std::string alvo = ambiente.DirDados() + caso.arquivo;
            // Read anew for each case, just before the failure, to compare the file with its own
            // last state.
            const std::string anterior = ambiente.Ler(caso.arquivo);
            // Only the target path at the chosen stage fails, so other writes go through. The
            // lambda refers to local variables and is therefore removed before they go out of
            // scope.
            ambiente.SimularFalha([&](const std::string &caminho, GravacaoSegura::Etapa e) {
                return caminho == alvo && e == etapa;
            });
            auto salvar = [&] {
                if (caso.salvar)
                    (loja.get()->*caso.salvar)();
                else
                    loja->AdicionarAoIndice(Y);
            };
            const std::string causa
                = etapa == GravacaoSegura::Etapa::Escrita ? "disco cheio" : "disco somente para leitura";
            EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>(salvar),
                      caso.mensagem + " (" + alvo + ": " + causa + ")");
            ambiente.SimularFalha(nullptr);
            EXPECT_EQ(ambiente.Ler(caso.arquivo), anterior) << caso.arquivo;
            // Parsing the file again shows that it is well formed on disk, beyond having the same
            // text as before.
            pugi::xml_document lido;
            EXPECT_TRUE(DocumentoXML::Carregar(lido, alvo)) << caso.arquivo;
        }
        // An exact listing, so one leftover temporary file of any name breaks it. The lock is
        // expected because X is still open.
        EXPECT_EQ(ambiente.Listar(),
                  (std::vector<std::string> {"X", "X/.bloqueio", "X/DECX.xml", "X/GCX.xml", "X/VCX.xml", "Y",
                                             "Y/DECY.xml", "Y/GCY.xml", "Y/VCY.xml", "declaracoes.xml"}))
            << "no temporary file is left, only the lock of the open declaration";
    }

    // A failed write while switching leaves the former declaration current.
    ambiente.SimularFalha([](const std::string &, GravacaoSegura::Etapa) { return true; });
    // Every write fails here, so the path in the message also tells which document a switch writes
    // first: the declaration.
    EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { loja->AbrirDeclaracao(Y); }),
              "Repositório XML - Erro salvando o arquivo de Declaração! (" + ambiente.DirDados()
                  + "X/DECX.xml: disco cheio)");
    EXPECT_EQ(Corrente(), "X");
    ambiente.SimularFalha(nullptr);
    // With the disk working again the same switch succeeds and saves X. None of the earlier saves
    // had got through, so the mark in the last file comes from this one.
    loja->AbrirDeclaracao(Y);
    EXPECT_NE(ambiente.Ler("X/VCX.xml").find("marca=\"nova\""), std::string::npos);
}

// One save of two writes (the declaration file twice, as a sheet writes its record and then the
// declaration's values; or the declaration file and then the capital gains file) whose second write the
// disk fails, at the write, the flush of its content or the rename: the message says why, and which file
// holds this save already; the declaration stays open with what was typed, and the next save writes it.
TEST_F(RepositorioZirkXMLTest, SegundaEscritaQueFalhaMantemADeclaracao)
{
    struct Caso
    {
        std::string arquivo;
        void (RepositorioZirkXML::*salvar)();
        const char *mensagem;
    };
    const std::vector<Caso> casos {
        {"X/DECX.xml", &RepositorioZirkXML::SalvarArquivoDeclaracao, mensagens::xml::ErroSalvandoDeclaracao},
        {"X/GCX.xml", &RepositorioZirkXML::SalvarArquivoGanhosCapital,
         mensagens::xml::ErroSalvandoGanhosCapital}};
    // Named at the end of the message in both cases, since the first write, which succeeded, went
    // to the declaration file.
    const std::string dec = ambiente.DirDados() + "X/DECX.xml";
    for (const Caso &caso : casos) {
        // Pairs the stage that fails with the system error whose text the message must carry.
        for (const auto &[etapa, causa] : {std::pair(GravacaoSegura::Etapa::Escrita, ENOSPC),
                                           std::pair(GravacaoSegura::Etapa::Descarga, EIO),
                                           std::pair(GravacaoSegura::Etapa::Renomeacao, EROFS)}) {
            SCOPED_TRACE(caso.arquivo + ", etapa " + std::to_string(static_cast<int>(etapa)));
            const std::string alvo = ambiente.DirDados() + caso.arquivo;
            // Taken before the save: the capital gains file must stay as it was, whether it is not
            // written at all or is the write that fails.
            const std::string gc = ambiente.Ler("X/GCX.xml");
            loja->AbrirDeclaracao(X);
            Marcar("primeira");
            const std::string mensagem = teste::RecusaQueMantem([&] {
                // Lives until the lambda ends, so both writes fall into one save; that is how the
                // failure of the second can report what the first already wrote.
                const GravacaoDeclaracao gravacao(*loja);
                loja->SalvarArquivoDeclaracao();
                // The mark changes between the two writes, so afterwards the file shows
                // "primeira", from the write that passed, and memory shows "segunda".
                Marcar("segunda");
                // Installed only after the first save has passed; set earlier, it would stop the
                // first write in the case where both go to the same file.
                ambiente.SimularFalha([&](const std::string &caminho, GravacaoSegura::Etapa e) {
                    return caminho == alvo && e == etapa;
                });
                (loja.get()->*caso.salvar)();
            });
            ambiente.SimularFalha(nullptr);
            EXPECT_EQ(mensagem,
                      caso.mensagem + GravacaoSegura::Causa(alvo, causa) + " "
                          + FormatadorMensagem::Formatar(mensagens::xml::AlteracoesEmParte, {dec}));
            EXPECT_EQ(Corrente(), "X");
            EXPECT_EQ(Marca(loja->GetDocumentoDeclaracao()), "segunda") << "what was typed is kept";
            EXPECT_NE(ambiente.Ler("X/DECX.xml").find("marca=\"primeira\""), std::string::npos);
            EXPECT_EQ(ambiente.Ler("X/GCX.xml"), gc);

            // The next save must be accepted without typing anything again, and must bring both
            // files up to "segunda".
            EXPECT_EQ(teste::RecusaQueMantem([&] {
                          const GravacaoDeclaracao gravacao(*loja);
                          loja->SalvarArquivoDeclaracao();
                          loja->SalvarArquivoGanhosCapital();
                      }),
                      teste::Aceito);
            EXPECT_NE(ambiente.Ler("X/DECX.xml").find("marca=\"segunda\""), std::string::npos);
            EXPECT_NE(ambiente.Ler("X/GCX.xml").find("marca=\"segunda\""), std::string::npos);
            // Closing comes before the files are rewritten: X would otherwise still be current in
            // the next round and would not be read from disk, so the old marks would remain.
            loja->FecharDeclaracao();
            ambiente.EscreverDeclaracao("X", "Xavier");
        }
    }
}

} // namespace
} // namespace zirk
