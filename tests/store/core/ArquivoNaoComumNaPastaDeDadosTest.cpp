#include "common/ArquivosNaoComuns.h"
#include "common/FalhaEsperada.h"
#include "common/store/TesteComStore.h"
#include "store/core/DocumentoXML.h"
#include "store/core/ERepositorioXMLError.h"
#include "store/core/TravaDeclaracao.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>

namespace zirk {
namespace {

using teste::AmbienteDeclaracoes;
using teste::MensagemDaFalha;
using teste::NaoComum;

// Someone who can write in the data folder puts a FIFO, a socket or a device where the store expects
// the lock, the index or a declaration. The store never waits on it nor takes it for its file: it
// refuses within a second, naming the file and why, and leaves the thing where it was.
class ArquivoNaoComumNaPastaDeDadosTest : public teste::TesteComStore
{
protected:
    ArquivoNaoComumNaPastaDeDadosTest()
        : TesteComStore("")
    {
    }

    struct Caso
    {
        const char *lugar;
        std::string relativo; // to the data folder
        std::function<void()> operacao;
        std::string mensagem; // the start of the refusal, followed by " (<file>: <cause>)" or " (<cause>)"
        bool arquivoNaCausa;
    };
};

TEST_F(ArquivoNaoComumNaPastaDeDadosTest, RecusadoEmMenosDeUmSegundoComONome)
{
    const std::string trava = std::string("B/") + TravaDeclaracao::NomeArquivo;
    const Caso casos[] = {
        {"bloqueio", trava, [&] { store->AbrirDeclaracao(b); },
         "Repositório XML - Não foi possível bloquear a declaração contra outros programas com o arquivo "
             + ambiente.DirDados() + trava + "!",
         false},
        {"índice", "declaracoes.xml", [&] { RepositorioZirkXML outro(ambiente.DirDados()); },
         mensagens::xml::IndiceNaoAbre, true},
        {"declaração", AmbienteDeclaracoes::CaminhoDEC("B"), [&] { store->AbrirDeclaracao(b); },
         "Repositório XML - Erro Fatal, arquivo da declaração não pode ser aberto!", true},
    };
    for (const Caso &caso : casos) {
        for (const NaoComum tipo : teste::NaoComuns) {
            SCOPED_TRACE(std::string(caso.lugar) + ", " + teste::Nome(tipo));
            const std::string caminho = ambiente.DirDados() + caso.relativo;
            ambiente.Apagar(caso.relativo);
            if (!teste::Plantar(caminho, tipo)) {
                std::cout << "Sem permissão para criar um " << teste::Nome(tipo)
                          << "; caso não verificado.\n";
                ambiente.EscreverDeclaracao("B", "Bia");
                continue;
            }
            const teste::Resposta resposta = teste::EmOutroProcesso(
                [&] { return MensagemDaFalha<ERepositorioXMLError>(caso.operacao); });
            ASSERT_TRUE(resposta.respondeu) << "the store hung on it";
            EXPECT_LT(resposta.tempo, std::chrono::seconds(1));
            EXPECT_EQ(resposta.texto,
                      caso.mensagem + " (" + (caso.arquivoNaCausa ? caminho + ": " : "")
                          + "não é um arquivo comum)");
            EXPECT_TRUE(teste::Continua(caminho, tipo));
            ambiente.Apagar(caso.relativo);
            ambiente.EscreverDeclaracao("B", "Bia");
        }
    }
}

// A declaration whose document is no regular file is listed by a new start among the damaged ones,
// under the refusal that names it, instead of being left out or waited on.
TEST_F(ArquivoNaoComumNaPastaDeDadosTest, DeclaracaoNaoComumListadaComoDanificada)
{
    ambiente.Apagar("declaracoes.xml");
    const std::string caminho = ambiente.DirDados() + AmbienteDeclaracoes::CaminhoDEC("B");
    ambiente.Apagar(AmbienteDeclaracoes::CaminhoDEC("B"));
    ASSERT_TRUE(teste::Plantar(caminho, NaoComum::Fifo));
    const teste::Resposta resposta = teste::EmOutroProcesso([&] {
        std::string listadas;
        RepositorioZirkXML outro(ambiente.DirDados());
        auto chaves = outro.RecuperarIdDeclaracoes();
        for (int i = 0; i < chaves->Quantidade(); ++i)
            listadas += chaves->GetItem(i)->GetIDDeclaracao() + ": " + chaves->GetItem(i)->GetNome() + "\n";
        return listadas;
    });
    ASSERT_TRUE(resposta.respondeu) << "the start hung on it";
    EXPECT_EQ(resposta.texto,
              "A: Ana\nB: Repositório XML - Erro Fatal, arquivo da declaração não pode ser "
              "aberto! ("
                  + caminho + ": não é um arquivo comum)\n");
    EXPECT_TRUE(teste::Continua(caminho, NaoComum::Fifo));
}

// A document of the declaration larger than any declaration's (a sparse file, which claims its size
// without taking room on the disk) is refused at once, naming it and why, before anything of it is read;
// it stays as it was.
TEST_F(ArquivoNaoComumNaPastaDeDadosTest, DocumentoGrandeDemaisRecusadoSemSerLido)
{
    const std::pair<std::string, const char *> documentos[] = {
        {AmbienteDeclaracoes::CaminhoDEC("B"), mensagens::xml::DeclaracaoNaoAbre},
        {"B/GCB.xml", mensagens::xml::GanhosCapitalNaoAbre},
        {"B/VCB.xml", mensagens::xml::VariacaoCambialNaoAbre},
    };
    for (const auto &[relativo, naoAbre] : documentos) {
        SCOPED_TRACE(relativo);
        ambiente.EscreverDeclaracao("B", "Bia");
        const std::string caminho = ambiente.DirDados() + relativo;
        const auto tamanho = static_cast<std::uintmax_t>(DocumentoXML::TamanhoMaximo) + 1;
        std::filesystem::resize_file(caminho, tamanho);
        const teste::Resposta resposta = teste::EmOutroProcesso(
            [&] { return MensagemDaFalha<ERepositorioXMLError>([&] { store->AbrirDeclaracao(b); }); });
        ASSERT_TRUE(resposta.respondeu) << "the store hung on it";
        EXPECT_LT(resposta.tempo, std::chrono::seconds(1));
        EXPECT_EQ(resposta.texto,
                  std::string(naoAbre) + " (" + caminho + ": é grande demais para um arquivo desse tipo)");
        EXPECT_EQ(std::filesystem::file_size(caminho), tamanho);
    }
}

// A save of a declaration document near the documents' bound keeps what it wrote, for the comparison
// before the next save, in the very memory it wrote it in: the save takes about one document's size more
// than the open declaration does, never the text and a copy of it.
TEST_F(ArquivoNaoComumNaPastaDeDadosTest, GravacaoNoLimiteNaoGuardaOsBytesDuasVezes)
{
    const std::string bem = "<Bem Codigo=\"11\" Discriminacao=\"" + std::string(180, 'x') + "\"/>";
    std::string filhos;
    while (filhos.size() + bem.size() < DocumentoXML::TamanhoMaximo - (1 << 20))
        filhos += bem;
    ambiente.EscreverDeclaracao("B", "Bia", filhos);
    filhos = std::string();
    const auto tamanho = static_cast<long>(
        std::filesystem::file_size(ambiente.DirDados() + AmbienteDeclaracoes::CaminhoDEC("B")));
    // The most memory the process has held, in bytes.
    const auto pico = [] {
        std::ifstream estado("/proc/self/status");
        std::string linha;
        while (std::getline(estado, linha))
            if (linha.rfind("VmHWM:", 0) == 0)
                return std::stol(linha.substr(6)) * 1024;
        return 0L;
    };
    const teste::Resposta resposta = teste::EmOutroProcesso(
        [&] {
            std::ofstream("/proc/self/clear_refs") << "5"; // the peak counted from here
            store->AbrirDeclaracao(b);
            const long aberta = pico();
            Raiz().append_child("Digitado");
            store->SalvarArquivoDeclaracao();
            return std::to_string(pico() - aberta);
        },
        std::chrono::seconds(60));
    ASSERT_TRUE(resposta.respondeu);
    EXPECT_LT(std::stol(resposta.texto), tamanho * 3 / 2) << "the document holds " << tamanho << " bytes";
}

// A document of the declaration within the size bound but made of millions of tiny elements, or of one
// element with millions of attributes, which no declaration holds and which would take gigabytes once
// parsed: refused fast, naming it and why (its items, not its size, which is small), and left as it was.
TEST_F(ArquivoNaoComumNaPastaDeDadosTest, DocumentoDeMilhoesDeNosRecusado)
{
    const std::string caminho = ambiente.DirDados() + AmbienteDeclaracoes::CaminhoDEC("B");
    std::string elementos, atributos;
    for (size_t i = 0; i <= DocumentoXML::MaximoElementos; ++i)
        elementos += "<a/>";
    for (size_t i = 0; i <= DocumentoXML::MaximoAtributos; ++i)
        atributos += " a=\"\"";
    for (const std::string &filhos : {elementos, "<a" + atributos + "/>"}) {
        ambiente.EscreverDeclaracao("B", "Bia", filhos);
        ASSERT_LT(std::filesystem::file_size(caminho), DocumentoXML::TamanhoMaximo);
        const teste::Resposta resposta = teste::EmOutroProcesso(
            [&] { return MensagemDaFalha<ERepositorioXMLError>([&] { store->AbrirDeclaracao(b); }); });
        ASSERT_TRUE(resposta.respondeu) << "the store took longer than the limit";
        EXPECT_LT(resposta.tempo, std::chrono::seconds(2));
        EXPECT_EQ(resposta.texto,
                  std::string(mensagens::xml::DeclaracaoNaoAbre) + " (" + caminho
                      + ": tem itens demais para um arquivo desse tipo)");
    }
}

} // namespace
} // namespace zirk
