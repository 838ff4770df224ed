#include "base/files/GravacaoSegura.h"
#include "base/messages/ArgumentoMensagem.h"
#include "common/ArquivosNaoComuns.h"
#include "common/FalhaEsperada.h"
#include "common/store/AmbienteDeclaracoes.h"
#include "common/store/DonoDaTrava.h"
#include "common/store/OutroPrograma.h"
#include "model/declaration/Declaracao.h"
#include "store/core/ERepositorioXMLError.h"
#include "store/core/TArqTools.h"
#include "store/declaration/RepositorioZirkXML.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zirk {
namespace {

using teste::AmbienteDeclaracoes;
using teste::MensagemDaFalha;

class IndiceDeclaracoesTest : public ::testing::Test
{
protected:
    // The keys of the index file on disk, in order.
    std::vector<std::string> ChavesDoArquivo() const
    {
        pugi::xml_document indice;
        std::string texto = ambiente.Ler("declaracoes.xml");
        EXPECT_TRUE(indice.load_string(texto.c_str())) << texto;
        EXPECT_STREQ(indice.document_element().name(), "Declaracoes");
        std::vector<std::string> chaves;
        for (pugi::xml_node entrada : indice.document_element().children())
            chaves.push_back(entrada.attribute("IDDeclaracao").value());
        return chaves;
    }
    static std::vector<std::string> Chaves(IIteratorIdDeclaracao &lista)
    {
        std::vector<std::string> chaves;
        for (int i = 0; i < lista.Quantidade(); ++i)
            chaves.push_back(lista.GetItem(i)->GetIDDeclaracao());
        return chaves;
    }
    // Attribute of the entry of a key in the index file.
    std::string AtributoNoArquivo(const std::string &chave, const char *atributo) const
    {
        pugi::xml_document indice;
        indice.load_string(ambiente.Ler("declaracoes.xml").c_str());
        return indice.document_element()
            .find_child_by_attribute("IdDeclaracao", "IDDeclaracao", chave.c_str())
            .attribute(atributo)
            .value();
    }

    AmbienteDeclaracoes ambiente;
};

using Chaves_ = std::vector<std::string>;

TEST_F(IndiceDeclaracoesTest, PastaDeDadosVaziaGravaUmIndiceVazio)
{
    RepositorioZirkXML loja(ambiente.DirDados());
    EXPECT_EQ(ambiente.Ler("declaracoes.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Declaracoes xmlns=\"urn:zirk2007:declaracao\"/>");
    EXPECT_EQ(loja.RecuperarIdDeclaracoes()->Quantidade(), 0);
    EXPECT_EQ(loja.BuscarIdDeclaracao("A"), nullptr);
}

TEST_F(IndiceDeclaracoesTest, EntradaSemPastaOuSemChaveSaiEAOrdemFica)
{
    for (const char *chave : {"A", "B", "C"})
        ambiente.EscreverDeclaracao(chave);
    ambiente.EscreverIndice({"A", "", "B", "C"});
    ambiente.Apagar("B");
    RepositorioZirkXML loja(ambiente.DirDados());
    EXPECT_EQ(ChavesDoArquivo(), (Chaves_ {"A", "C"}));
    EXPECT_EQ(Chaves(*loja.RecuperarIdDeclaracoes()), (Chaves_ {"A", "C"}));
}

TEST_F(IndiceDeclaracoesTest, EntradaIndexadaFicaComoEstaNoIndice)
{
    ambiente.EscreverDeclaracao("A", "Nome no arquivo");
    ambiente.Escrever("declaracoes.xml",
                      AmbienteDeclaracoes::Documento("Declaracoes",
                                                     AmbienteDeclaracoes::ElementoId("A", "Nome no índice")));
    RepositorioZirkXML loja(ambiente.DirDados());
    EXPECT_EQ(AtributoNoArquivo("A", "Nome"), "Nome no índice");
}

TEST_F(IndiceDeclaracoesTest, PastaForaDoIndiceEAcrescentadaComAChaveDaPasta)
{
    ambiente.EscreverDeclaracao("A");
    ambiente.EscreverDeclaracao("Z", "Zélia");
    ambiente.EscreverDeclaracao("M");
    ambiente.Escrever("SemId/DECSemId.xml", AmbienteDeclaracoes::Documento("Declaracao"));
    ambiente.Escrever("Quebrado/DECQuebrado.xml", "<Declaracao");
    ambiente.EscreverIndice({"A"});
    RepositorioZirkXML loja(ambiente.DirDados());
    // A DEC without its key element is still a declaration: it is listed under its folder.
    EXPECT_EQ(ChavesDoArquivo(), (Chaves_ {"A", "M", "SemId", "Z"}));
    EXPECT_EQ(AtributoNoArquivo("Z", "Nome"), "Zélia");
}

TEST_F(IndiceDeclaracoesTest, PastaCujoDECNomeiaOutraChaveEListadaEAbertaPelaPasta)
{
    // "B" is a copy of "A" and "C" of a declaration long gone: their DEC files name other keys.
    ambiente.EscreverDeclaracao("A", "Ana");
    ambiente.EscreverDeclaracao("B");
    ambiente.EscreverDeclaracao("C");
    ambiente.Escrever("B/DECB.xml", ambiente.Ler("A/DECA.xml"));
    ambiente.Escrever(
        "C/DECC.xml",
        AmbienteDeclaracoes::Documento("Declaracao", AmbienteDeclaracoes::ElementoId("X", "Xavier")));
    for (const std::vector<std::string> &indice : {Chaves_ {"A"}, Chaves_ {"A", "X"}, Chaves_ {}}) {
        ambiente.EscreverIndice(indice);
        for (int inicio = 0; inicio < 2; ++inicio) {
            RepositorioZirkXML loja(ambiente.DirDados());
            EXPECT_EQ(ChavesDoArquivo(), (Chaves_ {"A", "B", "C"})) << "start " << inicio;
            EXPECT_EQ(Chaves(*loja.RecuperarIdDeclaracoes()), (Chaves_ {"A", "B", "C"}));
            EXPECT_EQ(AtributoNoArquivo("B", "Nome"), "Ana") << "the other fields come from the file";
            EXPECT_EQ(AtributoNoArquivo("C", "Nome"), "Xavier");
            for (const char *chave : {"A", "B", "C"}) {
                IdDeclaracaoPtr id = loja.BuscarIdDeclaracao(chave);
                ASSERT_NE(id, nullptr) << chave;
                EXPECT_NO_THROW(loja.AbrirDeclaracao(*id)) << chave;
            }
        }
    }
    ambiente.Apagar("declaracoes.xml");
    RepositorioZirkXML reconstruida(ambiente.DirDados());
    EXPECT_EQ(ChavesDoArquivo(), (Chaves_ {"A", "B", "C"}));
}

TEST_F(IndiceDeclaracoesTest, LerEListarConcordamSobreOQueEUmaEntrada)
{
    // Entries under other names, or in another namespace, are not entries: their folders come back
    // from their DEC files. The store's namespace under a prefix is an entry (by URI, not prefix).
    for (const char *chave : {"A", "B", "C", "D"})
        ambiente.EscreverDeclaracao(chave, std::string("Nome ") + chave);
    const std::string uri = RepositorioZirkXML::NamespaceURI;
    ambiente.Escrever("declaracoes.xml",
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Declaracoes xmlns=\"" + uri
                          + "\" xmlns:z=\"" + uri
                          + "\" xmlns:o=\"urn:outro\">"
                            "<z:IdDeclaracao IDDeclaracao=\"A\" Nome=\"Prefixo do store\"/>"
                            "<Outro IDDeclaracao=\"B\" Nome=\"Outro nome\"/>"
                            "<o:IdDeclaracao IDDeclaracao=\"C\" Nome=\"Outro namespace\"/>"
                            "<IdDeclaracao xmlns=\"\" IDDeclaracao=\"D\" Nome=\"Sem namespace\"/>"
                            "</Declaracoes>");
    RepositorioZirkXML loja(ambiente.DirDados());
    EXPECT_EQ(Chaves(*loja.RecuperarIdDeclaracoes()), (Chaves_ {"A", "B", "C", "D"}));
    EXPECT_EQ(ChavesDoArquivo(), (Chaves_ {"A", "B", "C", "D"}));
    IdDeclaracaoPtr comPrefixo = loja.BuscarIdDeclaracao("A");
    ASSERT_NE(comPrefixo, nullptr);
    EXPECT_EQ(comPrefixo->GetNome(), "Prefixo do store");
    for (const char *chave : {"B", "C", "D"}) {
        IdDeclaracaoPtr id = loja.BuscarIdDeclaracao(chave);
        ASSERT_NE(id, nullptr) << chave;
        EXPECT_EQ(id->GetNome(), std::string("Nome ") + chave) << "read again from its DEC file";
    }
    EXPECT_EQ(ambiente.Ler("declaracoes.xml").find("z:"), std::string::npos)
        << "written in the store's own form";
}

TEST_F(IndiceDeclaracoesTest, ChaveQueNaoNomeiaUmaPastaNaoEntraNoIndice)
{
    ambiente.EscreverDeclaracao("A");
    RepositorioZirkXML loja(ambiente.DirDados());
    const std::string antes = ambiente.Ler("declaracoes.xml");
    for (const std::string &chave :
         {std::string("../x"), std::string(""), std::string("a/b"), std::string(".."), std::string(300, 'k'),
          std::string(TArqTools::TamanhoMaximoChave + 1, 'k')}) {
        IdDeclaracao id(chave);
        EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { loja.AdicionarAoIndice(id); }),
                  "Repositório XML - Identificador de declaração inválido")
            << chave;
        EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { loja.AtualizarNoIndice(id); }),
                  "Repositório XML - Identificador de declaração inválido")
            << chave;
    }
    EXPECT_EQ(ambiente.Ler("declaracoes.xml"), antes);
    // The longest key the file system takes is a key like any other.
    IdDeclaracao longa(std::string(TArqTools::TamanhoMaximoChave, 'k'));
    EXPECT_NO_THROW(loja.AdicionarAoIndice(longa));
    EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { loja.AbrirDeclaracao(longa); }),
              "Repositório XML - Erro Fatal, pelo menos um arquivo do repositório não foi encontrado!");
}

TEST_F(IndiceDeclaracoesTest, IndiceCorrompidoEReconstruidoSemOsDECQuebrados)
{
    ambiente.Escrever("0quebrado/DEC0quebrado.xml", "<?xml version=\"1.0\"?><Declaracao><IdDeclaracao");
    ambiente.EscreverDeclaracao("A", "Ana");
    ambiente.EscreverDeclaracao("B");
    ambiente.Escrever("declaracoes.xml", "<Declaracoes><IdDeclaracao IDDeclaracao=\"A\"></Declaracoes>");
    RepositorioZirkXML loja(ambiente.DirDados());
    EXPECT_EQ(ChavesDoArquivo(), (Chaves_ {"A", "B"}));
    EXPECT_EQ(AtributoNoArquivo("A", "Nome"), "Ana");
}

// An index file far larger than an index ever is (a sparse file that claims 64 GiB) is not read: the
// index is made again from the declarations, in its place.
TEST_F(IndiceDeclaracoesTest, IndiceGrandeDemaisEReconstruidoSemSerLido)
{
    ambiente.EscreverDeclaracao("A", "Ana");
    ambiente.EscreverDeclaracao("B", "Bia");
    ambiente.EscreverIndice({"A"});
    std::filesystem::resize_file(ambiente.DirDados() + "declaracoes.xml", 64ull << 30);
    RepositorioZirkXML loja(ambiente.DirDados());
    EXPECT_EQ(ChavesDoArquivo(), (Chaves_ {"A", "B"}));
    EXPECT_LT(std::filesystem::file_size(ambiente.DirDados() + "declaracoes.xml"),
              RepositorioZirkXML::TamanhoMaximoIndice);
}

// A declaration whose DEC file cannot be read stays out of the index file, but the listing shows it
// under its folder's name with the store's message, whether the index is read or rebuilt; deleted,
// it goes from the listing.
TEST_F(IndiceDeclaracoesTest, DECIlegivelEListadoComAMensagemDaLoja)
{
    const std::string mensagem
        = "Repositório XML - Erro Fatal, arquivo da declaração está corrompido. Linha : 1 Coluna : 12";
    for (const bool comIndice : {true, false}) {
        SCOPED_TRACE(comIndice ? "índice lido" : "índice refeito");
        ambiente.Escrever("12345678909/DEC12345678909.xml", "<Declaracao>");
        ambiente.EscreverDeclaracao("A", "Ana");
        if (comIndice)
            ambiente.EscreverIndice({"A"});
        else
            ambiente.Apagar("declaracoes.xml");
        RepositorioZirkXML loja(ambiente.DirDados());
        EXPECT_EQ(ChavesDoArquivo(), (Chaves_ {"A"}));
        auto lista = loja.RecuperarIdDeclaracoes();
        ASSERT_EQ(Chaves(*lista), (Chaves_ {"A", "12345678909"}));
        EXPECT_EQ(lista->GetItem(1)->GetCPFFormatado(), "123.456.789-09");
        EXPECT_EQ(lista->GetItem(1)->GetNome(), mensagem);

        loja.ExcluirDeclaracao(IdDeclaracao("12345678909"));
        EXPECT_EQ(Chaves(*loja.RecuperarIdDeclaracoes()), (Chaves_ {"A"}));
    }
}

TEST_F(IndiceDeclaracoesTest, RelatorioDaReconstrucao)
{
    ambiente.Escrever("0quebrado/DEC0quebrado.xml", "<Declaracao>");
    ambiente.EscreverDeclaracao("A");
    ambiente.Escrever("SemId/DECSemId.xml", AmbienteDeclaracoes::Documento("Declaracao"));
    ambiente.Escrever("Z/DECZ.xml",
                      AmbienteDeclaracoes::Documento("Declaracao", AmbienteDeclaracoes::ElementoId("../x")));
    RepositorioZirkXML loja(ambiente.DirDados());
    std::vector<DecStatus> relatorio = loja.ReconstruirIndice();
    ASSERT_EQ(relatorio.size(), 4u);
    struct Esperado
    {
        std::string chave;
        int status;
        std::string erro;
    };
    const std::vector<Esperado> esperados {
        {"0quebrado", DecStatus::Falhou,
         "Repositório XML - Erro Fatal, arquivo da declaração está corrompido. Linha : 1 Coluna : 12"},
        {"A", DecStatus::Lido, ""},
        {"SemId", DecStatus::Lido, ""},
        // The key is the folder's, whatever the file names.
        {"Z", DecStatus::Lido, ""}};
    for (size_t i = 0; i < esperados.size(); ++i) {
        EXPECT_EQ(relatorio[i].chave, esperados[i].chave) << i;
        EXPECT_EQ(relatorio[i].status, esperados[i].status) << i;
        std::string erro;
        if (relatorio[i].erro) {
            try {
                std::rethrow_exception(relatorio[i].erro);
            } catch (const ERepositorioXMLError &e) {
                erro = e.what();
            }
        }
        EXPECT_EQ(erro, esperados[i].erro) << i;
    }
    EXPECT_EQ(ChavesDoArquivo(), (Chaves_ {"A", "SemId", "Z"}));
}

// An index that cannot be written (a full disk) does not stop the start, which says so; it stops the
// creation of a declaration, which would be listed nowhere, and nothing of that stays.
TEST_F(IndiceDeclaracoesTest, IndiceQueNaoPodeSerGravadoImpedeACriacao)
{
    const std::string indice = ambiente.DirDados() + "declaracoes.xml";
    ambiente.SimularFalha(
        [&](const std::string &caminho, GravacaoSegura::Etapa) { return caminho == indice; });
    RepositorioZirkXML loja(ambiente.DirDados(), {}, ambiente.Disco());
    EXPECT_EQ(loja.AvisosDeInicio(),
              (std::vector<std::string> {FormatadorMensagem::Formatar(
                  RepositorioZirkXML::AvisoIndiceNaoGravado, {indice + " (disco cheio)"})}));
    EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { loja.RecuperarDeclaracao(IdDeclaracao("N")); }),
              "Repositório XML - Erro salvando o arquivo de Identificação de Declarações! (" + indice
                  + ": disco cheio)");
    EXPECT_FALSE(ambiente.Existe("N"));
    ambiente.SimularFalha(nullptr);
}

// A data folder that takes no write (read-only, full) and holds no index: the start lists its
// declarations from their own files, in memory, and says why the index is not written. Each opens, the
// person told before anything is typed that nothing will be saved; a save is refused with the cause,
// the typing kept; a new declaration is refused. Nothing is written.
TEST_F(IndiceDeclaracoesTest, PastaSemGravacaoESemIndiceListaEAbre)
{
    ambiente.EscreverDeclaracao("A", "Ana");
    ambiente.EscreverDeclaracao("B", "Bia");
    const std::vector<std::string> antes = ambiente.Listar();
    ambiente.SimularFalha([](const std::string &, GravacaoSegura::Etapa) { return true; });
    const std::string indice = ambiente.DirDados() + "declaracoes.xml";
    std::optional<RepositorioZirkXML> loja;
    ASSERT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] {
                  loja.emplace(ambiente.DirDados(), RepositorioZirkXML::RegistroFalha(), ambiente.Disco());
              }),
              teste::Aceito);
    EXPECT_EQ(loja->AvisosDeInicio(),
              (std::vector<std::string> {FormatadorMensagem::Formatar(
                  RepositorioZirkXML::AvisoIndiceNaoGravado, {indice + " (disco cheio)"})}));
    EXPECT_EQ(Chaves(*loja->RecuperarIdDeclaracoes()), (Chaves_ {"A", "B"}));
    ASSERT_NE(loja->BuscarIdDeclaracao("B"), nullptr);
    EXPECT_EQ(loja->BuscarIdDeclaracao("B")->GetNome(), "Bia");

    const IdDeclaracao a("A");
    loja->AbrirDeclaracao(a);
    EXPECT_EQ(loja->AvisoDeAbertura(a),
              FormatadorMensagem::Formatar(RepositorioZirkXML::AvisoSemBloqueio,
                                           {ambiente.DirDados() + "A/.bloqueio", " (disco cheio)"}));
    loja->GetDocumentoDeclaracao().document_element().append_child("Digitado");
    EXPECT_EQ(teste::RecusaQueMantem([&] { loja->SalvarArquivoDeclaracao(); })
                  .rfind(FormatadorMensagem::Formatar(mensagens::xml::BloqueioImpossivel,
                                                      {ambiente.DirDados() + "A/.bloqueio"}),
                         0),
              0u);
    EXPECT_TRUE(loja->GetDocumentoDeclaracao().document_element().child("Digitado"));
    loja->FecharDeclaracao();
    EXPECT_THROW(loja->RecuperarDeclaracao(IdDeclaracao("C")), ERepositorioXMLError);
    EXPECT_EQ(ambiente.Listar(), antes);
    ambiente.SimularFalha(nullptr);
}

// A program stopped while it holds the index's lock (Ctrl+Z, a debugger, a share that no longer
// answers): another program's start waits for it only so long, then says what holds it and what to do;
// the index stays as it was. A save of an open declaration writes its file, waits for the index as long,
// and says so and that the declaration was saved (not to try again), which stays open (it closes nothing);
// the saves after it wait for nothing. Once that program is gone, the next start takes the index entry from
// the declaration's file.
TEST_F(IndiceDeclaracoesTest, TravaDoIndiceDeProgramaParadoEDita)
{
    ambiente.EscreverDeclaracao("A", "Ana");
    RepositorioZirkXML aberta(ambiente.DirDados(), {}, ambiente.Disco());
    IdDeclaracao &a = aberta.RecuperarDeclaracao(IdDeclaracao("A"))->GetIdDeclaracao();
    const std::string indice = ambiente.Ler("declaracoes.xml");
    int pronto[2];
    ASSERT_EQ(::pipe(pronto), 0);
    const pid_t parado = ::fork();
    if (parado == 0) {
        const int pasta = ::open(ambiente.DirDados().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::flock(pasta, LOCK_EX);
        char c = 'x';
        (void)!::write(pronto[1], &c, 1);
        ::raise(SIGSTOP);
        ::_exit(0);
    }
    char c;
    ASSERT_EQ(::read(pronto[0], &c, 1), 1);
    ::waitpid(parado, nullptr, WUNTRACED);
    // The wait runs out at once, as if its bound had passed.
    ambiente.SimularFalha([](const std::string &, GravacaoSegura::Etapa etapa) {
        return etapa == GravacaoSegura::Etapa::Espera;
    });
    const std::string situacao = FormatadorMensagem::Formatar(
        mensagens::xml::IndiceBloqueado,
        {ambiente.DirDados() + "declaracoes.xml", static_cast<int>(GravacaoSegura::PrazoTrava.count())});
    const std::string bloqueado = situacao + " " + mensagens::xml::TenteDeNovoComOIndice;
    const teste::Resposta inicio = teste::EmOutroProcesso([&] {
        return MensagemDaFalha<ERepositorioXMLError>(
            [&] { RepositorioZirkXML outra(ambiente.DirDados(), {}, ambiente.Disco()); });
    });
    ASSERT_TRUE(inicio.respondeu) << "the start waited for the stopped program";
    EXPECT_EQ(inicio.texto, bloqueado);

    a.SetNome("NOME NOVO");
    try {
        aberta.SalvarDeclaracao(a);
        ADD_FAILURE() << "the index's lock was not told";
    } catch (const ERepositorioXMLError &falha) {
        // The save was made: nothing in its notice has the person try it again.
        EXPECT_EQ(falha.what(), FormatadorMensagem::Formatar(mensagens::xml::IndiceAtrasado, {situacao}));
        EXPECT_TRUE(falha.MantemDeclaracao());
        EXPECT_FALSE(falha.GravacaoRecusada()) << "the declaration was saved";
    }
    EXPECT_TRUE(aberta.EhDeclaracaoCorrente(a));
    EXPECT_EQ(ambiente.Ler("declaracoes.xml"), indice);
    EXPECT_EQ(aberta.BuscarIdDeclaracao("A")->GetNome(), "NOME NOVO") << "listed here as its file has it";
    EXPECT_NE(ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("A")).find("NOME NOVO"), std::string::npos);
    // The next saves wait for no bound while the index is behind, and tell nothing more.
    ambiente.SimularFalha(nullptr);
    const teste::Resposta seguinte = teste::EmOutroProcesso(
        [&] { return MensagemDaFalha<ERepositorioXMLError>([&] { aberta.SalvarDeclaracao(a); }); });
    ASSERT_TRUE(seguinte.respondeu) << "the next save waited for the stopped program";
    EXPECT_EQ(seguinte.texto, teste::Aceito);
    EXPECT_LT(seguinte.tempo, GravacaoSegura::PrazoTrava / 2);

    ::kill(parado, SIGKILL);
    ::waitpid(parado, nullptr, 0);
    ::close(pronto[0]);
    ::close(pronto[1]);
    aberta.FecharDeclaracao();
    EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { RepositorioZirkXML depois(ambiente.DirDados()); }),
              teste::Aceito);
    EXPECT_EQ(AtributoNoArquivo("A", "Nome"), "NOME NOVO");
    EXPECT_EQ(ambiente.Listar("A"), (std::vector<std::string> {"A/DECA.xml", "A/GCA.xml", "A/VCA.xml"}))
        << "the mark of the index behind goes once the index holds the entry";
}

// A save that changes the declaration's entry marks the declaration's folder, the mark flushed to the
// disk, before the declaration's file is replaced, and takes the mark away only once the index holds the
// entry: a stop anywhere between the two files leaves the mark, and the next start takes the entry from
// the file. A save that leaves the entry as the index lists it makes no mark. A mark that cannot be made
// refuses the save before anything is written.
TEST_F(IndiceDeclaracoesTest, MarcaAntesDeTrocarOArquivoDaDeclaracao)
{
    ambiente.EscreverDeclaracao("A", "Ana");
    RepositorioZirkXML loja(ambiente.DirDados(), {}, ambiente.Disco());
    IdDeclaracao &a = loja.RecuperarDeclaracao(IdDeclaracao("A"))->GetIdDeclaracao();
    const std::string marca = TArqTools::ObterNomeMarcaIndice("A", ambiente.DirDados());
    const std::string dec = ambiente.DirDados() + AmbienteDeclaracoes::CaminhoDEC("A");
    const std::string indice = ambiente.DirDados() + "declaracoes.xml";
    // What stood on the disk when each file took its new content.
    struct Visto
    {
        bool marcaDescarregada = false; // the mark stood when its folder was last flushed
        bool marcaNaTrocaDEC = false;
        bool marcaNaTrocaIndice = false;
        bool algumaMarca = false;
    };
    Visto visto;
    ambiente.SimularFalha([&](const std::string &caminho, GravacaoSegura::Etapa etapa) {
        const bool existe = std::filesystem::exists(marca);
        visto.algumaMarca |= existe;
        const bool troca
            = etapa == GravacaoSegura::Etapa::Troca || etapa == GravacaoSegura::Etapa::Renomeacao;
        if (etapa == GravacaoSegura::Etapa::Descarga && caminho == ambiente.DirDados() + "A")
            visto.marcaDescarregada = existe;
        if (troca && caminho == dec)
            visto.marcaNaTrocaDEC = existe && visto.marcaDescarregada;
        if (troca && caminho == indice)
            visto.marcaNaTrocaIndice = existe;
        return false;
    });
    a.SetNome("Ana Maria");
    loja.SalvarDeclaracao(a);
    EXPECT_TRUE(visto.marcaNaTrocaDEC) << "the mark stands, flushed, when the declaration's file changes";
    EXPECT_TRUE(visto.marcaNaTrocaIndice) << "and until the index holds the entry";
    EXPECT_FALSE(std::filesystem::exists(marca));
    EXPECT_EQ(AtributoNoArquivo("A", "Nome"), "Ana Maria");

    visto = {};
    loja.GetDocumentoDeclaracao().document_element().append_child("Digitado");
    loja.SalvarDeclaracao(a);
    EXPECT_FALSE(visto.algumaMarca) << "the entry stays as listed";
    EXPECT_NE(ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("A")).find("Digitado"), std::string::npos);

    const std::string arquivo = ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("A"));
    ambiente.SimularFalha([&](const std::string &caminho, GravacaoSegura::Etapa etapa) {
        return caminho == marca && etapa == GravacaoSegura::Etapa::Escrita;
    });
    a.SetNome("Ana Clara");
    EXPECT_EQ(teste::RecusaQueMantem([&] { loja.SalvarDeclaracao(a); }),
              "<encerra: " + std::string(mensagens::xml::ErroSalvandoIndice)
                  + GravacaoSegura::Causa(marca, ENOSPC) + ">");
    ambiente.SimularFalha(nullptr);
    EXPECT_EQ(ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("A")), arquivo);
    EXPECT_EQ(AtributoNoArquivo("A", "Nome"), "Ana Maria");
}

// A declaration's save stopped dead when the index was to take its new entry, the declaration's file
// already written: the next start lists the declaration as its file names it, and its next save, opened
// from that list, keeps the new name.
TEST_F(IndiceDeclaracoesTest, GravacaoParadaAntesDoIndiceListaOArquivo)
{
    ambiente.EscreverDeclaracao("A", "Ana");
    RepositorioZirkXML(ambiente.DirDados()); // the index as the store writes it
    const std::string indice = ambiente.DirDados() + "declaracoes.xml";
    const pid_t parado = ::fork();
    if (parado == 0) {
        RepositorioZirkXML loja(ambiente.DirDados(), {}, ambiente.Disco());
        IdDeclaracao &a = loja.RecuperarDeclaracao(IdDeclaracao("A"))->GetIdDeclaracao();
        ambiente.SimularFalha([&](const std::string &caminho, GravacaoSegura::Etapa etapa) {
            if (caminho == indice && etapa == GravacaoSegura::Etapa::Escrita)
                ::_exit(0);
            return false;
        });
        a.SetNome("Ana Maria");
        loja.SalvarDeclaracao(a);
        ::_exit(1);
    }
    int estado = 0;
    ::waitpid(parado, &estado, 0);
    ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "stopped at the index";
    ASSERT_NE(ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("A")).find("Ana Maria"), std::string::npos);
    ASSERT_EQ(AtributoNoArquivo("A", "Nome"), "Ana");

    RepositorioZirkXML loja(ambiente.DirDados());
    EXPECT_EQ(AtributoNoArquivo("A", "Nome"), "Ana Maria");
    const IdDeclaracaoPtr listada = loja.BuscarIdDeclaracao("A");
    ASSERT_NE(listada, nullptr);
    EXPECT_EQ(listada->GetNome(), "Ana Maria");
    loja.SalvarDeclaracao(loja.RecuperarDeclaracao(*listada)->GetIdDeclaracao());
    EXPECT_NE(ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("A")).find("Ana Maria"), std::string::npos);
    EXPECT_EQ(ambiente.Listar("A"),
              (std::vector<std::string> {"A/.bloqueio", "A/DECA.xml", "A/GCA.xml", "A/VCA.xml"}));
}

// An index the data folder will not take beside declaration folders it will (the data folder read-only,
// the declarations' own folders not). The start could not write it and says that nothing typed will be
// saved while the folder cannot be written; and it is so: a save, an operation's reserve and a deletion
// are refused before anything is written, the declaration kept open with what was typed. Where the start
// needed no write, the first save that changes its entry writes the declaration's file and says that the
// index did not follow; the saves after it are refused so. Once the folder takes writes again, the next
// save writes the index, in line with the declaration's files, then the declaration.
TEST_F(IndiceDeclaracoesTest, IndiceSemGravacaoNadaEGravado)
{
    const std::string indice = ambiente.DirDados() + "declaracoes.xml";
    const std::string dec = AmbienteDeclaracoes::CaminhoDEC("A");
    const std::string recusa
        = teste::GravacaoRecusada(mensagens::xml::ErroSalvandoIndice + GravacaoSegura::Causa(indice, ENOSPC));
    for (const bool avisado : {true, false}) {
        SCOPED_TRACE(avisado ? "the start told it" : "the start needed no write");
        std::filesystem::remove_all(ambiente.DirDados());
        ambiente.EscreverDeclaracao("A", "Ana");
        ambiente.EscreverDeclaracao("B", "Bia");
        if (avisado)
            ambiente.Escrever(
                "declaracoes.xml", // B left out: the start must write it
                AmbienteDeclaracoes::Documento("Declaracoes", AmbienteDeclaracoes::ElementoId("A", "Ana")));
        else
            RepositorioZirkXML primeira(ambiente.DirDados());
        ambiente.SimularFalha(
            [&](const std::string &caminho, GravacaoSegura::Etapa) { return caminho == indice; });
        RepositorioZirkXML loja(ambiente.DirDados(), {}, ambiente.Disco());
        EXPECT_EQ(loja.AvisosDeInicio().size(), avisado ? 1u : 0u);
        IdDeclaracao &a = loja.RecuperarDeclaracao(IdDeclaracao("A"))->GetIdDeclaracao();
        if (!avisado) {
            a.SetNome("Ana Maria");
            EXPECT_EQ(teste::RecusaQueMantem([&] { loja.SalvarDeclaracao(a); }),
                      "<gravada: "
                          + FormatadorMensagem::Formatar(
                              mensagens::xml::IndiceAtrasado,
                              {mensagens::xml::ErroSalvandoIndice + GravacaoSegura::Causa(indice, ENOSPC)})
                          + ">");
            EXPECT_NE(ambiente.Ler(dec).find("Ana Maria"), std::string::npos);
        }
        const std::string arquivo = ambiente.Ler(dec);
        const std::string arquivoIndice = ambiente.Ler("declaracoes.xml");
        loja.GetDocumentoDeclaracao().document_element().append_child("Digitado");
        EXPECT_EQ(teste::RecusaQueMantem([&] { loja.SalvarArquivoDeclaracao(); }), recusa);
        EXPECT_EQ(teste::RecusaQueMantem([&] { loja.SalvarDeclaracao(a); }), recusa);
        EXPECT_TRUE(loja.EhDeclaracaoCorrente(a));
        EXPECT_TRUE(loja.GetDocumentoDeclaracao().document_element().child("Digitado"));
        EXPECT_THROW(loja.ReservarDeclaracao(IdDeclaracao("B")), ERepositorioXMLError);
        EXPECT_THROW(loja.ExcluirDeclaracao(IdDeclaracao("B")), ERepositorioXMLError);
        EXPECT_EQ(ambiente.Ler(dec), arquivo);
        EXPECT_EQ(ambiente.Ler("declaracoes.xml"), arquivoIndice);
        EXPECT_EQ(ambiente.Listar("B"), (std::vector<std::string> {"B/DECB.xml", "B/GCB.xml", "B/VCB.xml"}));

        ambiente.SimularFalha(nullptr);
        loja.RecuperarDeclaracao(a);
        EXPECT_EQ(teste::RecusaQueMantem([&] { loja.SalvarArquivoDeclaracao(); }), teste::Aceito);
        EXPECT_NE(ambiente.Ler(dec).find("Digitado"), std::string::npos);
        EXPECT_EQ(ChavesDoArquivo(), (Chaves_ {"A", "B"}));
        EXPECT_EQ(AtributoNoArquivo("A", "Nome"), avisado ? "Ana" : "Ana Maria");
        loja.FecharDeclaracao();
        EXPECT_EQ(ambiente.Listar("A"), (std::vector<std::string> {"A/DECA.xml", "A/GCA.xml", "A/VCA.xml"}));
    }
}

// A data folder that cannot be written (read-only, full) still lists and opens its declarations:
// an index that is already right is not written again.
TEST_F(IndiceDeclaracoesTest, IndiceEmDiaNaoEGravadoDeNovo)
{
    for (const char *chave : {"A", "B"})
        ambiente.EscreverDeclaracao(chave, chave);
    {
        RepositorioZirkXML primeira(ambiente.DirDados());
    }
    ambiente.SimularFalha([](const std::string &, GravacaoSegura::Etapa) { return true; });
    RepositorioZirkXML loja(ambiente.DirDados(), {}, ambiente.Disco());
    EXPECT_EQ(Chaves(*loja.RecuperarIdDeclaracoes()), (Chaves_ {"A", "B"}));
    EXPECT_TRUE(loja.PodeAbrirDeclaracao(IdDeclaracao("A")));
    ambiente.SimularFalha(nullptr);
}

TEST_F(IndiceDeclaracoesTest, BuscarERecuperarDaoChavesNovas)
{
    ambiente.EscreverDeclaracao("A", "Ana");
    ambiente.Escrever(
        "declaracoes.xml",
        AmbienteDeclaracoes::Documento(
            "Declaracoes",
            "<IdDeclaracao IDDeclaracao=\"A\" CPF=\"123.456.789-01\" Nome=\"Ana\" Gerada=\"true\" "
            "Retificadora=\"S\" Completa=\"false\" Recibo=\"1234567890\"/>"));
    RepositorioZirkXML loja(ambiente.DirDados());
    EXPECT_EQ(loja.BuscarIdDeclaracao("B"), nullptr);
    EXPECT_EQ(loja.BuscarIdDeclaracao(""), nullptr);
    IdDeclaracaoPtr a = loja.BuscarIdDeclaracao("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetCPF(), "12345678901");
    EXPECT_EQ(a->GetNome(), "Ana");
    EXPECT_TRUE(a->GetGerada());
    EXPECT_EQ(a->GetRetificadora(), 1);
    EXPECT_FALSE(a->GetCompleta());
    EXPECT_EQ(a->GetRecibo(), "1234567890");
    EXPECT_NE(loja.BuscarIdDeclaracao("A"), a);

    auto primeira = loja.RecuperarIdDeclaracoes();
    auto segunda = loja.RecuperarIdDeclaracoes();
    ASSERT_EQ(primeira->Quantidade(), 1);
    EXPECT_NE(primeira->Primeiro(), segunda->Primeiro());
    EXPECT_EQ(primeira->Primeiro()->GetIDDeclaracao(), segunda->Primeiro()->GetIDDeclaracao());
    EXPECT_EQ(primeira->Primeiro()->GetNome(), segunda->Primeiro()->GetNome());

    // A key kept from the list outlives it.
    IdDeclaracaoPtr guardada = dynamic_cast<ColecaoIdDeclaracoes &>(*primeira).GetChave(0);
    EXPECT_EQ(dynamic_cast<ColecaoIdDeclaracoes &>(*primeira).GetChave(1), nullptr);
    primeira.reset();
    EXPECT_EQ(guardada->GetNome(), "Ana");
}

TEST_F(IndiceDeclaracoesTest, AcrescentarAtualizarERemoverGravamOIndice)
{
    ambiente.EscreverDeclaracao("A");
    ambiente.EscreverDeclaracao("B");
    ambiente.EscreverIndice({"A", "B"});
    RepositorioZirkXML loja(ambiente.DirDados(), {}, ambiente.Disco());

    IdDeclaracao c("C");
    loja.AdicionarAoIndice(c);
    EXPECT_EQ(ChavesDoArquivo(), (Chaves_ {"A", "B", "C"}));

    IdDeclaracao a("A");
    a.SetNome("Novo nome");
    loja.AtualizarNoIndice(a);
    loja.AtualizarNoIndice(IdDeclaracao("D"));
    EXPECT_EQ(ChavesDoArquivo(), (Chaves_ {"A", "B", "C", "D"}));
    EXPECT_EQ(AtributoNoArquivo("A", "Nome"), "Novo nome");
    EXPECT_EQ(ambiente.Ler("declaracoes.xml").find("xmlns", 60), std::string::npos)
        << "one namespace, on the root";

    EXPECT_TRUE(loja.RemoverDoIndice(IdDeclaracao("B")));
    EXPECT_EQ(ChavesDoArquivo(), (Chaves_ {"A", "C", "D"}));
    // Nothing to remove: nothing is written (a write would fail here).
    ambiente.SimularFalha([](const std::string &, GravacaoSegura::Etapa) { return true; });
    EXPECT_FALSE(loja.RemoverDoIndice(IdDeclaracao("B")));
}

// Each save of a declaration updates its entry; a save that leaves the list as it was (the same name,
// CPF and state) does not write the file again, and a write that failed is made by the next save.
TEST_F(IndiceDeclaracoesTest, EntradaSemMudancaNaoReescreveOArquivo)
{
    ambiente.EscreverDeclaracao("A", "Ana");
    ambiente.EscreverIndice({"A"});
    RepositorioZirkXML loja(ambiente.DirDados(), {}, ambiente.Disco());
    const std::string indice = ambiente.DirDados() + "declaracoes.xml";
    auto inode = [&] {
        struct stat estado
        {
        };
        EXPECT_EQ(::stat(indice.c_str(), &estado), 0);
        return estado.st_ino;
    };
    IdDeclaracao a = *loja.BuscarIdDeclaracao("A");
    loja.AtualizarNoIndice(a);
    const auto antes = inode();
    loja.AtualizarNoIndice(a);
    EXPECT_EQ(inode(), antes) << "the same entry: no new file";
    const std::string nome = AtributoNoArquivo("A", "Nome");

    a.SetNome("Ana Maria");
    ambiente.SimularFalha([](const std::string &, GravacaoSegura::Etapa) { return true; });
    EXPECT_THROW(loja.AtualizarNoIndice(a), ERepositorioXMLError);
    ambiente.SimularFalha(nullptr);
    EXPECT_EQ(AtributoNoArquivo("A", "Nome"), nome);
    loja.AtualizarNoIndice(a);
    EXPECT_EQ(AtributoNoArquivo("A", "Nome"), "Ana Maria") << "the failed write is made by the next save";
}

// Two programs over one data folder. A starts first and opens declaration A; then B gives declaration B
// its receipt, creates declaration C and deletes declaration D. A then saves a new name for its
// declaration: the index keeps what B did beside A's own change, and A's list shows B's receipt and
// declaration, and no longer D.
TEST_F(IndiceDeclaracoesTest, CadaProgramaGravaNoIndiceSoOQueMudou)
{
    for (const char *chave : {"A", "B", "D"})
        ambiente.EscreverDeclaracao(chave, std::string("Nome ") + chave);
    ambiente.EscreverIndice({"A", "B", "D"});
    RepositorioZirkXML programaA(ambiente.DirDados());
    programaA.RecuperarDeclaracao(IdDeclaracao("A"));
    {
        RepositorioZirkXML programaB(ambiente.DirDados());
        IdDeclaracao &transmitida = programaB.RecuperarDeclaracao(IdDeclaracao("B"))->GetIdDeclaracao();
        transmitida.SetRecibo("123456789012");
        programaB.SalvarDeclaracao(transmitida);
        programaB.RecuperarDeclaracao(IdDeclaracao("C"));
        programaB.ExcluirDeclaracao(IdDeclaracao("D"));
    }
    IdDeclaracao &aberta = programaA.RecuperarDeclaracao(IdDeclaracao("A"))->GetIdDeclaracao();
    aberta.SetNome("NOME TROCADO");
    programaA.SalvarDeclaracao(aberta);

    EXPECT_EQ(ChavesDoArquivo(), (Chaves_ {"A", "B", "C"}));
    EXPECT_EQ(AtributoNoArquivo("A", "Nome"), "NOME TROCADO");
    EXPECT_EQ(AtributoNoArquivo("B", "Recibo"), "123456789012");
    EXPECT_EQ(Chaves(*programaA.RecuperarIdDeclaracoes()), (Chaves_ {"A", "B", "C"}));
    const IdDeclaracaoPtr entregue = programaA.BuscarIdDeclaracao("B");
    ASSERT_NE(entregue, nullptr);
    EXPECT_EQ(entregue->GetRecibo(), "123456789012");
}

// Programs started at once over one data folder each create a declaration: every one is in the index,
// none written over by another that read the index before it.
TEST_F(IndiceDeclaracoesTest, ProgramasAoMesmoTempoNaoSeApagamNoIndice)
{
    constexpr int Programas = 8;
    ambiente.EscreverDeclaracao("A", "Ana");
    ambiente.EscreverIndice({"A"});
    teste::Partida partida;
    std::vector<std::unique_ptr<teste::OutroPrograma>> programas;
    for (int i = 0; i < Programas; ++i)
        programas.push_back(std::make_unique<teste::OutroPrograma>(
            ambiente.DirDados(), GravacaoSegura(), partida.Leitura(), [i](RepositorioZirkXML &store) {
                store.RecuperarDeclaracao(IdDeclaracao("N" + std::to_string(i)));
                store.FecharDeclaracao();
                return std::string("criada");
            }));
    partida.Dar();
    for (const auto &programa : programas)
        ASSERT_EQ(programa->Resposta(), "criada");
    std::vector<std::string> chaves = ChavesDoArquivo();
    std::sort(chaves.begin(), chaves.end());
    Chaves_ esperadas {"A"};
    for (int i = 0; i < Programas; ++i)
        esperadas.push_back("N" + std::to_string(i));
    EXPECT_EQ(chaves, esperadas);
}

} // namespace
} // namespace zirk
