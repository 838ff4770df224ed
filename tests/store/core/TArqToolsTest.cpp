/*
 * Runs the static functions of TArqTools against a real temporary data folder: building the paths
 * of a declaration's documents, listing, deleting and copying them, refusing unfit keys, and
 * probing folders for writing. Each test plants files through the shared environment, calls the
 * function with the data folder's path, then reads the folder back to compare names or contents.
 * Deletes and copies also receive the writer taken from that environment, which lets a test make
 * one chosen write fail.
 */
#include "store/core/TArqTools.h"
#include "base/files/GravacaoSegura.h"
#include "common/FalhaEsperada.h"
#include "common/store/AmbienteDeclaracoes.h"
#include "store/core/ERepositorioXMLError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace zirk {
namespace {

namespace fs = std::filesystem;
using teste::AmbienteDeclaracoes;

class TArqToolsTest : public ::testing::Test
{
protected:
    // Every file and folder under the test's temporary folder, for "nothing changed".
    std::vector<std::string> Tudo() const
    {
        std::vector<std::string> nomes;
        // Starts at the temporary folder, not at D, so a file made or deleted beside the data
        // folder shows too. Only names are gathered: a file overwritten in place would go
        // unnoticed here.
        for (const fs::directory_entry &item : fs::recursive_directory_iterator(ambiente.Pasta().Caminho()))
            nomes.push_back(fs::relative(item.path(), ambiente.Pasta().Caminho()).generic_string());
        // Directory iteration has no fixed order; without the sort, two calls over the same tree
        // could compare as different.
        std::sort(nomes.begin(), nomes.end());
        return nomes;
    }

    // Must stay the first field: D and disco are initialised from it, and fields are built in the
    // order they are declared.
    AmbienteDeclaracoes ambiente;
    // Ends in a separator, so the tests join names to it directly.
    const std::string D = ambiente.DirDados();
    // Taken once, before a test calls SimularFalha, yet it obeys the failures set there later.
    const GravacaoSegura disco = ambiente.Disco();
};

TEST_F(TArqToolsTest, CaminhosDoIndiceEDosTresDocumentos)
{
    IdDeclaracao id("123");
    EXPECT_EQ(TArqTools::ObterNomeArquivoIndice(D), D + "declaracoes.xml");
    EXPECT_EQ(TArqTools::ObterNomeArquivoDeclaracao(id, D), D + "123/DEC123.xml");
    EXPECT_EQ(TArqTools::ObterNomeArquivoGanhosCapital(id, D), D + "123/GC123.xml");
    EXPECT_EQ(TArqTools::ObterNomeArquivoVariacaoCambial(id, D), D + "123/VC123.xml");

    // These variants give the path only when the file is there and an empty string otherwise, each
    // document on its own: below, DEC and VC are found while GC stays empty.
    EXPECT_EQ(TArqTools::ObterArquivoDeclaracaoExistente(id, D), "");
    ambiente.Escrever("123/DEC123.xml", "x");
    ambiente.Escrever("123/VC123.xml", "x");
    EXPECT_EQ(TArqTools::ObterArquivoDeclaracaoExistente(id, D), D + "123/DEC123.xml");
    EXPECT_EQ(TArqTools::ObterArquivoGanhosCapitalExistente(id, D), "");
    EXPECT_EQ(TArqTools::ObterArquivoVariacaoCambialExistente(id, D), D + "123/VC123.xml");
}

TEST_F(TArqToolsTest, ListaSoPastasComSeuDEC)
{
    // B is made before A, but both lists are expected in name order.
    ambiente.Escrever("B/DECB.xml", "x");
    ambiente.Escrever("B/outro.txt", "x");
    ambiente.Escrever("A/DECA.xml", "x");
    ambiente.Escrever("SoGC/GCSoGC.xml", "x");
    // Having some DEC file is not enough: for the folder Errado it would have to be DECErrado.xml.
    ambiente.Escrever("Errado/DECoutro.xml", "x");
    ambiente.Escrever("Vazia/.keep", "");
    ambiente.Escrever("arquivo.xml", "x");
    ambiente.Escrever("declaracoes.xml", "x");
    EXPECT_EQ(TArqTools::ListarDeclaracoes(D), (ListaStr {"A", "B"}));
    EXPECT_EQ(TArqTools::ListarArquivosDeclaracao(D), (ListaStr {D + "A/DECA.xml", D + "B/DECB.xml"}));
}

TEST_F(TArqToolsTest, PastaDeDadosAusenteNaoListaNada)
{
    fs::remove_all(D);
    EXPECT_TRUE(TArqTools::ListarDeclaracoes(D).empty());
}

TEST_F(TArqToolsTest, ExcluirApagaOsTresEAPastaQuandoFicaVazia)
{
    ambiente.EscreverDeclaracao("7");
    TArqTools::ExcluirArquivosDeclaracao(disco, IdDeclaracao("7"), D);
    EXPECT_FALSE(ambiente.Existe("7"));

    ambiente.EscreverDeclaracao("8");
    // A file that is not one of the three documents must survive, and its folder with it.
    ambiente.Escrever("8/alheio.txt", "fica");
    TArqTools::ExcluirArquivosDeclaracao(disco, IdDeclaracao("8"), D);
    EXPECT_EQ(ambiente.Listar("8"), std::vector<std::string> {"8/alheio.txt"});

    TArqTools::ExcluirArquivosDeclaracao(disco, IdDeclaracao("inexistente"), D); // no error
}

TEST_F(TArqToolsTest, CopiarSemVCCriaAPastaECopiaDECeGC)
{
    ambiente.EscreverDeclaracao("orig");
    // The VC is optional in the source: its absence is no error, and the target simply ends up
    // without one.
    ambiente.Apagar("orig/VCorig.xml");
    ambiente.Escrever("copia/DECcopia.xml", "velho");
    TArqTools::CopiarArquivosDeclaracao(disco, IdDeclaracao("orig"), IdDeclaracao("copia"), D);
    EXPECT_EQ(ambiente.Listar("copia"),
              (std::vector<std::string> {"copia/DECcopia.xml", "copia/GCcopia.xml"}));
    EXPECT_EQ(ambiente.Ler("copia/DECcopia.xml"), ambiente.Ler("orig/DECorig.xml")); // overwritten

    TArqTools::CopiarArquivosDeclaracao(disco, IdDeclaracao("nada"), IdDeclaracao("nova"), D);
    EXPECT_FALSE(ambiente.Existe("nova")) << "no source declaration: nothing is made";
}

// A declaration is a set of files: a disk with room for part of the set, or a rename refused half-way,
// leaves the target's whole old set, never the new DEC with the old GC.
TEST_F(TArqToolsTest, CopiaQueFalhaDeixaODestinoInteiroEDizOArquivo)
{
    // Different names make the two sets differ in content, so a file replaced too early would
    // show.
    ambiente.EscreverDeclaracao("orig", "Novo");
    ambiente.EscreverDeclaracao("alvo", "Antigo");
    const std::vector<std::string> antigo {ambiente.Ler("alvo/DECalvo.xml"), ambiente.Ler("alvo/GCalvo.xml"),
                                           ambiente.Ler("alvo/VCalvo.xml")};
    struct Caso
    {
        // The step to refuse, the target file it is refused for (relative to D), and the reason
        // expected in the message.
        GravacaoSegura::Etapa etapa;
        std::string arquivo, causa;
    };
    for (const Caso &caso :
         {Caso {GravacaoSegura::Etapa::Escrita, "alvo/GCalvo.xml", "disco cheio"},
          Caso {GravacaoSegura::Etapa::Escrita, "alvo/VCalvo.xml", "disco cheio"},
          Caso {GravacaoSegura::Etapa::Renomeacao, "alvo/GCalvo.xml", "disco somente para leitura"},
          Caso {GravacaoSegura::Etapa::Renomeacao, "alvo/VCalvo.xml", "disco somente para leitura"}}) {
        // The path compared is the document's final one, even for the write step, so one step of
        // one file fails and the others go through.
        ambiente.SimularFalha([&](const std::string &caminho, GravacaoSegura::Etapa qual) {
            return qual == caso.etapa && caminho == D + caso.arquivo;
        });
        EXPECT_EQ(teste::MensagemDaFalha<ERepositorioXMLError>([&] {
                      TArqTools::CopiarArquivosDeclaracao(disco, IdDeclaracao("orig"), IdDeclaracao("alvo"),
                                                          D);
                  }),
                  "Repositório XML - Erro copiando o arquivo " + D + caso.arquivo + "! (" + caso.causa + ")");
        // Lifted before the next round, and so that the copy after the loop can succeed.
        ambiente.SimularFalha(nullptr);
        EXPECT_EQ(
            (std::vector<std::string> {ambiente.Ler("alvo/DECalvo.xml"), ambiente.Ler("alvo/GCalvo.xml"),
                                       ambiente.Ler("alvo/VCalvo.xml")}),
            antigo)
            << caso.arquivo;
        EXPECT_EQ(ambiente.Listar("alvo"),
                  (std::vector<std::string> {"alvo/DECalvo.xml", "alvo/GCalvo.xml", "alvo/VCalvo.xml"}))
            << "no temporary file left behind";
    }
    // The same copy now works, so the failed attempts left nothing that blocks a later one.
    TArqTools::CopiarArquivosDeclaracao(disco, IdDeclaracao("orig"), IdDeclaracao("alvo"), D);
    EXPECT_EQ(ambiente.Ler("alvo/DECalvo.xml"), ambiente.Ler("orig/DECorig.xml"));
}

TEST_F(TArqToolsTest, ChaveQueNaoEUmComponenteSimplesERecusada)
{
    // The length is given because the constructor would otherwise stop at the NUL and yield "a", a
    // valid key.
    const std::string nul("a\0b", 3);
    for (const std::string &chave :
         {std::string(), std::string("."), std::string(".."), std::string("a/b"), std::string("a\\b"),
          std::string("/"), nul, std::string(300, 'k'), std::string(TArqTools::TamanhoMaximoChave + 1, 'k')})
        EXPECT_FALSE(TArqTools::ChaveValida(chave)) << chave;
    EXPECT_TRUE(TArqTools::ChaveValida(std::string(TArqTools::TamanhoMaximoChave, 'k')));
    for (const char *chave : {"123", "11144477735", "a_b-c", "_x", "Z9"})
        EXPECT_TRUE(TArqTools::ChaveValida(chave)) << chave;
    // What a file from outside could name: blanks, control characters, shell and drive signs, an
    // option, a dot name, letters outside the plain set.
    for (const char *chave :
         {"a.b", "...", "Declaração 2007", "-x", "a b", "a\nb", "a\tb", "a*", "c:x", "~x", " x"})
        EXPECT_FALSE(TArqTools::ChaveValida(chave)) << chave;

    // The longest key: every file the store makes for it, its temporary names included, can be made.
    const IdDeclaracao longa(std::string(TArqTools::TamanhoMaximoChave, '1'));
    ambiente.EscreverDeclaracao("boa");
    // Copied twice: the first time into a folder that does not exist yet, the second over files
    // already there.
    TArqTools::CopiarArquivosDeclaracao(disco, IdDeclaracao("boa"), longa, D);
    EXPECT_FALSE(TArqTools::ObterArquivoDeclaracaoExistente(longa, D).empty());
    TArqTools::CopiarArquivosDeclaracao(disco, IdDeclaracao("boa"), longa, D);
    TArqTools::ExcluirArquivosDeclaracao(disco, longa, D);

    // What each key would aim at if it were used: the data folder itself, its parent, a subfolder.
    ambiente.Escrever("DEC.xml", "x");
    ambiente.Escrever("GC.xml", "x");
    ambiente.Escrever("VC.xml", "x");
    // The key ".." gives the folder D/.. and the file "DEC" + ".." + ".xml", that is DEC...xml
    // beside the data folder.
    ambiente.Pasta().Escrever("DEC...xml", "x");
    // The key "a/b" gives the folder a/b and the name DECa/b.xml, which is b.xml inside a folder
    // DECa.
    ambiente.Escrever("a/b/DECa/b.xml", "x");
    ambiente.EscreverDeclaracao("boa");
    const std::vector<std::string> antes = Tudo();
    for (const std::string &chave : {std::string(), std::string(".."), std::string("a/b"), nul}) {
        // The bad key is tried as what is deleted, as the copy's target and as its source; each
        // call must return without throwing or changing the tree.
        TArqTools::ExcluirArquivosDeclaracao(disco, IdDeclaracao(chave), D);
        TArqTools::CopiarArquivosDeclaracao(disco, IdDeclaracao("boa"), IdDeclaracao(chave), D);
        TArqTools::CopiarArquivosDeclaracao(disco, IdDeclaracao(chave), IdDeclaracao("nova"), D);
        EXPECT_EQ(Tudo(), antes) << chave;
        EXPECT_EQ(TArqTools::ObterArquivoDeclaracaoExistente(IdDeclaracao(chave), D), "") << chave;
    }
}

TEST_F(TArqToolsTest, TestarGravacao)
{
    // Starts at a value neither outcome gives, so the checks prove that the call set it.
    int codigo = -1;
    // True means the write failed, with the reason in codigo; false comes with code 0.
    EXPECT_TRUE(TArqTools::TestarGravacao(D + "nao/existe/teste.tmp", codigo));
    EXPECT_EQ(codigo, TArqTools::CodigoCaminhoNaoEncontrado);
    EXPECT_EQ(codigo, 3);
    EXPECT_FALSE(ambiente.Existe("nao"));

    codigo = -1;
    EXPECT_FALSE(TArqTools::TestarGravacao(D + "teste.tmp", codigo));
    EXPECT_EQ(codigo, 0);
    EXPECT_TRUE(ambiente.Listar().empty()) << "the probe file is gone";

    ambiente.Escrever("existente.txt", "conteúdo");
    EXPECT_FALSE(TArqTools::TestarGravacao(D + "existente.txt", codigo));
    EXPECT_EQ(ambiente.Ler("existente.txt"), "conteúdo") << "a file that was there is never erased";
}

TEST_F(TArqToolsTest, SondasDeUnidade)
{
    int bipes = 0;
    const auto bipe = [&] {
        ++bipes;
    };
    // The beep is called once for a folder that is not ready, never for a ready one, and may be
    // left out.
    EXPECT_TRUE(TArqTools::UnidadePronta(D, bipe));
    EXPECT_EQ(bipes, 0);
    EXPECT_FALSE(TArqTools::UnidadePronta(D + "nao-existe", bipe));
    EXPECT_EQ(bipes, 1);
    EXPECT_FALSE(TArqTools::UnidadePronta(D + "nao-existe")); // without a beep

    EXPECT_TRUE(TArqTools::DiscoVazio(D + "nao-existe")) << "sizes that cannot be read count as empty";
    ambiente.Escrever("ocupa.bin", std::string(65536, 'x'));
    EXPECT_FALSE(TArqTools::DiscoVazio(D));
}

TEST_F(TArqToolsTest, ArquivoDeTabela)
{
    EXPECT_EQ(TArqTools::ObterNomeArquivoTabela("/tabelas/", 37), "/tabelas/Bancos.txt");
}

} // namespace
} // namespace zirk
