#include "base/files/GravacaoSegura.h"
#include "common/FalhaEsperada.h"
#include "common/store/TesteComStore.h"
#include "store/core/ERepositorioXMLError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zirk {
namespace {

using teste::AmbienteDeclaracoes;
using teste::MensagemDaFalha;

const std::string ConteudoDeA
    = R"(<DadosDeclaracao NumeroQuotas="3"><InformacoesBancarias/></DadosDeclaracao>)"
      R"(<Bens><Bem Codigo="11" Discriminacao="Casa &amp; quintal" Valor="1,5"/></Bens>)";

// The integrated export file of declaration A, written in the test's folder, beside the data folder.
class ArquivoIntegradoTest : public teste::TesteComStore
{
protected:
    ArquivoIntegradoTest()
        : TesteComStore(ConteudoDeA)
    {
        ambiente.Escrever(AmbienteDeclaracoes::CaminhoGC("A"),
                          AmbienteDeclaracoes::Documento("GanhosCapital",
                                                         R"(<BensImoveis><Bem Nome="gc"/></BensImoveis>)"));
    }

    std::string Exportacao() const { return (ambiente.Pasta() / "exportada.xml").string(); }
    void EscreverExportacao(const std::string &conteudo) const
    {
        ambiente.Pasta().Escrever("exportada.xml", conteudo);
    }
    static std::string Integrado(const std::string &declaracao)
    {
        return "<?xml version=\"1.0\"?><REPOSITORIOS>" + declaracao
            + AmbienteDeclaracoes::Documento("GanhosCapital").substr(38)
            + AmbienteDeclaracoes::Documento("VariacaoCambial").substr(38) + "</REPOSITORIOS>";
    }
};

TEST_F(ArquivoIntegradoTest, ExportarEImportarComOutraChaveDaOsMesmosDocumentos)
{
    store->ExportarArquivoIntegrado(a, Exportacao());
    pugi::xml_document exportado;
    ASSERT_TRUE(exportado.load_file(Exportacao().c_str()));
    EXPECT_EQ(AmbienteDeclaracoes::NomesFilhos(exportado.document_element()),
              (std::vector<std::string> {"Declaracao", "GanhosCapital", "VariacaoCambial"}));
    EXPECT_FALSE(exportado.document_element().attribute("xmlns"));

    IdDeclaracaoPtr lida = store->LerIdArquivoIntegrado(Exportacao());
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->GetIDDeclaracao(), "A");
    EXPECT_EQ(lida->GetNome(), "Ana");
    store->ImportarArquivoIntegrado(IdDeclaracao("I"));
    for (const char *documento : {"DEC", "GC", "VC"})
        EXPECT_EQ(ambiente.Ler(std::string("I/") + documento + "I.xml"),
                  ambiente.Ler(std::string("A/") + documento + "A.xml"))
            << documento;
    EXPECT_EQ(store->BuscarIdDeclaracao("I"), nullptr) << "the index is not changed";
}

TEST_F(ArquivoIntegradoTest, ImportarFechaACorrenteSemPerderOQueEstavaEmMemoria)
{
    store->ExportarArquivoIntegrado(b, Exportacao());
    store->LerIdArquivoIntegrado(Exportacao());
    store->AbrirDeclaracao(a);
    Raiz().append_attribute("marca").set_value("emMemoria");
    store->ImportarArquivoIntegrado(a);
    EXPECT_EQ(store->GetDeclaracaoCorrente(), nullptr);
    EXPECT_EQ(ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("A")),
              ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("B")))
        << "the imported content is what the file holds";
    store->AbrirDeclaracao(a);
    EXPECT_STREQ(Raiz().child("IdDeclaracao").attribute("Nome").value(), "Bia");
}

// Importing over a declaration on a disk with room for part of the set, or with a rename refused
// half-way: the old set stays whole, never the imported DEC with the old GC.
TEST_F(ArquivoIntegradoTest, ImportarQueFalhaDeixaOConjuntoAntigoInteiro)
{
    const std::vector<std::string> arquivos {AmbienteDeclaracoes::CaminhoDEC("A"),
                                             AmbienteDeclaracoes::CaminhoGC("A"),
                                             AmbienteDeclaracoes::CaminhoVC("A")};
    auto conteudos = [&] {
        std::vector<std::string> lidos;
        for (const std::string &arquivo : arquivos)
            lidos.push_back(ambiente.Ler(arquivo));
        return lidos;
    };
    const std::vector<std::string> antes = conteudos();
    store->ExportarArquivoIntegrado(b, Exportacao());
    for (GravacaoSegura::Etapa etapa : {GravacaoSegura::Etapa::Escrita, GravacaoSegura::Etapa::Renomeacao}) {
        for (const std::string &recusado : {arquivos[1], arquivos[2]}) {
            store->LerIdArquivoIntegrado(Exportacao());
            ambiente.SimularFalha([&](const std::string &caminho, GravacaoSegura::Etapa qual) {
                return qual == etapa && caminho == ambiente.DirDados() + recusado;
            });
            const std::string mensagem
                = MensagemDaFalha<ERepositorioXMLError>([&] { store->ImportarArquivoIntegrado(a); });
            ambiente.SimularFalha(nullptr);
            EXPECT_NE(mensagem.find(ambiente.DirDados() + recusado), std::string::npos) << mensagem;
            EXPECT_EQ(conteudos(), antes) << recusado;
            EXPECT_EQ(ambiente.Listar("A"), arquivos) << "no temporary file left behind";
        }
    }
}

TEST_F(ArquivoIntegradoTest, ArquivoRuimNaoDaChave)
{
    struct Caso
    {
        std::string conteudo;
        std::string mensagem;
    };
    for (const Caso &caso : std::vector<Caso> {
             {"<REPOSITORIOS>\n<a b=c/></REPOSITORIOS>",
              "Repositório XML - Erro Fatal, arquivo está corrompido. Linha : 2 Coluna : 6"},
             {"<REPOSITORIOS><GanhosCapital/></REPOSITORIOS>", "Repositório XML - A Declaracao não existe!"},
             {Integrado("<Declaracao><Bens/></Declaracao>"),
              "Repositório XML - O objeto Identificador de declaração não foi encontrado!"},
             {Integrado("<Declaracao><IdDeclaracao IDDeclaracao=\"\"/></Declaracao>"),
              "Repositório XML - O Objeto Identificador de declaração está corrompido!"},
             {Integrado("<Declaracao><IdDeclaracao IDDeclaracao=\"../x\"/></Declaracao>"),
              "Repositório XML - Identificador de declaração inválido"},
             {Integrado("<Declaracao><IdDeclaracao IDDeclaracao=\"a/b\"/></Declaracao>"),
              "Repositório XML - Identificador de declaração inválido"},
             {Integrado("<Declaracao><IdDeclaracao IDDeclaracao=\"..\"/></Declaracao>"),
              "Repositório XML - Identificador de declaração inválido"},
             {Integrado("<Declaracao><IdDeclaracao IDDeclaracao=\"a&#10;b\"/></Declaracao>"),
              "Repositório XML - Identificador de declaração inválido"},
             {Integrado("<Declaracao><IdDeclaracao IDDeclaracao=\"-rf\"/></Declaracao>"),
              "Repositório XML - Identificador de declaração inválido"},
             {Integrado("<Declaracao><IdDeclaracao IDDeclaracao=\"" + std::string(241, '1')
                        + "\"/></Declaracao>"),
              "Repositório XML - Identificador de declaração inválido"},
         }) {
        EscreverExportacao(caso.conteudo);
        EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { store->LerIdArquivoIntegrado(Exportacao()); }),
                  caso.mensagem)
            << caso.conteudo;
    }
    EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>(
                  [&] { store->LerIdArquivoIntegrado((ambiente.Pasta() / "nenhum.xml").string()); }),
              "Repositório XML - Erro Fatal, arquivo não pode ser aberto!");
}

TEST_F(ArquivoIntegradoTest, ChaveRecusadaNaoDeixaImportarNada)
{
    EscreverExportacao(Integrado("<Declaracao><IdDeclaracao IDDeclaracao=\"../x\"/></Declaracao>"));
    const std::vector<std::string> antes = ambiente.Listar();
    EXPECT_THROW(store->LerIdArquivoIntegrado(Exportacao()), ERepositorioXMLError);
    const std::string mensagem = "Repositório XML - Erro ao importar arquivo XML para os repositórios de "
                                 "Declaração, Ganhos de Capital e Variação Cambial!";
    EXPECT_EQ(
        MensagemDaFalha<ERepositorioXMLError>([&] { store->ImportarArquivoIntegrado(IdDeclaracao("../x")); }),
        mensagem);
    EXPECT_EQ(
        MensagemDaFalha<ERepositorioXMLError>([&] { store->ImportarArquivoIntegrado(IdDeclaracao("I")); }),
        mensagem)
        << "the refused file is not kept";
    EXPECT_EQ(ambiente.Listar(), antes);
    EXPECT_FALSE(ambiente.Existe("../x"));
}

TEST_F(ArquivoIntegradoTest, FalhaAoExportar)
{
    const std::string mensagem
        = "Repositório XML - Erro ao tentar integrar os repositórios de Declaracao, Ganhos "
          "de Capital e Variação Cambial!";
    EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>(
                  [&] { store->ExportarArquivoIntegrado(IdDeclaracao("nenhuma"), Exportacao()); }),
              mensagem);
    EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] {
                  store->ExportarArquivoIntegrado(a, (ambiente.Pasta() / "sem/pasta/x.xml").string());
              }),
              mensagem);
    EXPECT_EQ(
        MensagemDaFalha<ERepositorioXMLError>([&] { store->ImportarArquivoIntegrado(IdDeclaracao("I")); }),
        "Repositório XML - Erro ao importar arquivo XML para os repositórios de Declaração, Ganhos de "
        "Capital e Variação Cambial!")
        << "an export leaves no file loaded for an import";
}

} // namespace
} // namespace zirk
