// Where a text job goes when the default printer is no line printer: the place the person chooses (a
// plain-text file, a raw queue, a line printer's port, the preview) or, for a default printer that is a
// raw queue, that queue at once.
#include "printing/text/SistemaImpressaoQt.h"

#include "base/text/Cp1252.h"
#include "common/PastaTemporaria.h"
#include "common/base/ApresentadorGravador.h"
#include "common/printing/AplicacaoQt.h"
#include "model/common/Excecoes.h"
#include "printing/text/ImpTexto.h"
#include "printing/text/SaidaFilaBruta.h"
#include "printing/text/SistemaImpressaoQtEmPdf.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace zirk {
namespace {

namespace fs = std::filesystem;

const std::string Traco = "   " + std::string(74, '_');

// Qt's printers with the default printer and the raw destinations the test gives, and the person's
// choice answered by the test; the choices asked are kept.
class SistemaComEscolha : public SistemaImpressaoQt
{
public:
    SistemaComEscolha(std::optional<DestinoTexto> resposta, const std::string &pdf)
        : SistemaImpressaoQt([pdf] { return std::make_unique<teste::VisualizacaoParaPdf>(pdf); },
                             [this](const std::vector<DestinoTexto> &brutos, const std::string &documento) {
                                 oferecidos.push_back(brutos);
                                 documentos.push_back(documento);
                                 return m_resposta;
                             })
        , m_resposta(std::move(resposta))
    {
    }

    DadosImpressora ImpressoraPadrao() override { return impressora; }

    DadosImpressora impressora {"Laser do escritório", "Marca Modelo", ""};
    std::vector<DestinoTexto> brutos;
    std::vector<std::vector<DestinoTexto>> oferecidos;
    std::vector<std::string> documentos;

protected:
    std::vector<DestinoTexto> DestinosBrutos() override { return brutos; }

private:
    std::optional<DestinoTexto> m_resposta;
};

// A client of the spooler that keeps what it was handed: its arguments one a line, and the job.
// Found first in PATH while the test runs.
class ClienteDaFila
{
public:
    explicit ClienteDaFila(const std::string &corpo = "cat > \"$PASTA/trabalho\"\n")
    {
        const fs::path cliente = pasta / SaidaFilaBruta::Cliente;
        std::ofstream(cliente) << "#!/bin/sh\nPASTA='" << pasta.Caminho().string()
                               << "'\nprintf '%s\\n' \"$@\" > \"$PASTA/argumentos\"\n"
                               << corpo;
        fs::permissions(cliente, fs::perms::owner_all);
        m_path = std::getenv("PATH") ? std::getenv("PATH") : "";
        ::setenv("PATH", (pasta.Caminho().string() + ":" + m_path).c_str(), 1);
    }
    ~ClienteDaFila() { ::setenv("PATH", m_path.c_str(), 1); }

    teste::PastaTemporaria pasta;

private:
    std::string m_path;
};

class DestinosDoTextoTeste : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { teste::AplicacaoQt::Garantir(); }

    static constexpr const char *Documento = "111.444.777-35-Declaração-ZIRK 2007";

    // A job of two pages, with accented letters of both kinds: one a letter of its own in code page
    // 437, one a letter overstruck with its mark.
    bool Imprimir(ISistemaImpressao &sistema, const std::string &acentuacao)
    {
        ExecucaoImpTexto execucao(std::shared_ptr<ISistemaImpressao>(&sistema, [](auto *) {}));
        ImpTexto imp(execucao, mensagens);
        imp.DefinirAcentuacao(acentuacao);
        imp.DefinirDocumento(Documento);
        imp.LimparCabecalho();
        imp.AdicionarCabecalho("IMPOSTO DE RENDA - PESSOA FÍSICA");
        imp.ImprimirTexto("IDENTIFICAÇÃO DO CONTRIBUINTE");
        imp.ForcarSaltoPagina();
        imp.ImprimirTexto("DÍVIDAS E ÔNUS REAIS: É");
        return imp.EnviarImpressora();
    }

    std::string Arquivo(const std::string &nome) const { return (pasta / nome).string(); }

    teste::PastaTemporaria pasta;
    teste::MensagensGravadas mensagens;
};

// The text file holds what a printer prints, in the characters the person chose: the page breaks as
// form feeds on lines of their own, every line ended by CR LF; with accents, each accented letter the
// letter itself, whether the printer had it of its own or struck its mark over the plain letter.
TEST_F(DestinosDoTextoTeste, ArquivoDeTextoNaCodificacaoEscolhida)
{
    const auto pagina = [](const std::string &texto) {
        return Traco + "\r\n   IMPOSTO DE RENDA - PESSOA %I\r\n" + Traco + "\r\n   " + texto + "\r\n";
    };
    struct Caso
    {
        const char *acentuacao;
        DestinoTexto::Codificacao codificacao;
        std::string esperado; // in UTF-8, "%I" standing for the header's "FÍSICA"
    };
    const std::string comAcento
        = pagina("IDENTIFICAÇÃO DO CONTRIBUINTE") + "\f\r\n" + pagina("DÍVIDAS E ÔNUS REAIS: É") + "\f\r\n";
    const std::string semAcento
        = pagina("IDENTIFICACAO DO CONTRIBUINTE") + "\f\r\n" + pagina("DIVIDAS E ONUS REAIS: E") + "\f\r\n";
    const Caso casos[] = {
        {"C/ACENTO", DestinoTexto::Codificacao::Utf8, comAcento},
        {"C/ACENTO", DestinoTexto::Codificacao::Cp1252, comAcento},
        {"S/ACENTO", DestinoTexto::Codificacao::Utf8, semAcento},
        {"S/ACENTO", DestinoTexto::Codificacao::Cp1252, semAcento},
    };
    for (const Caso &caso : casos) {
        const bool utf8 = caso.codificacao == DestinoTexto::Codificacao::Utf8;
        SCOPED_TRACE(std::string(caso.acentuacao) + (utf8 ? " UTF-8" : " 1252"));
        const std::string arquivo = Arquivo("declaracao.txt");
        SistemaComEscolha sistema(DestinoTexto {DestinoTexto::Tipo::Arquivo, arquivo, "", caso.codificacao},
                                  "");
        ASSERT_TRUE(Imprimir(sistema, caso.acentuacao));
        std::string esperado = caso.esperado;
        for (std::size_t pos; (pos = esperado.find("%I")) != std::string::npos;)
            esperado.replace(pos, 2, std::string(caso.acentuacao) == "C/ACENTO" ? "FÍSICA" : "FISICA");
        EXPECT_EQ(pasta.Ler("declaracao.txt"), utf8 ? esperado : Cp1252::DeUtf8(esperado));
    }
    EXPECT_TRUE(mensagens->pedidos.empty());
}

// A default printer that is a raw queue takes the job at once, unchanged: the bytes of the accent mode,
// the page breaks, CR LF; nothing is asked. The queue's refusal is told with the client's words, as a
// printer that cannot be reached is, and the job counts as not printed.
TEST_F(DestinosDoTextoTeste, FilaBrutaPadraoRecebeOTrabalhoSemConversao)
{
    SistemaComEscolha sistema(std::nullopt, "");
    sistema.impressora = {"Matricial", SaidaFilaBruta::ModeloFilaBruta, ""};
    {
        ClienteDaFila cliente;
        ASSERT_TRUE(Imprimir(sistema, "C/ACENTO"));
        EXPECT_EQ(cliente.pasta.Ler("argumentos"),
                  std::string("-d\nMatricial\n-o\nraw\n-t\n") + SaidaFilaBruta::NomeTrabalho + "\n");
        const std::string trabalho = cliente.pasta.Ler("trabalho");
        // Ç and É are letters of code page 437; Ã, Í and Ô the plain letter overstruck with the mark.
        EXPECT_NE(trabalho.find("   IDENTIFICA\x80"
                                "A\b~O DO CONTRIBUINTE\r\n"),
                  std::string::npos);
        EXPECT_NE(trabalho.find("   DI\b'VIDAS E O\b^NUS REAIS: \x90\r\n\f\r\n"), std::string::npos);
    }
    EXPECT_TRUE(sistema.oferecidos.empty());
    EXPECT_TRUE(mensagens->pedidos.empty());

    ClienteDaFila recusa("echo 'lp: The printer or class does not exist.' >&2\nexit 1\n");
    EXPECT_FALSE(Imprimir(sistema, "S/ACENTO"));
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].texto,
              std::string(ImpTexto::FalhaPorta)
                  + "\rA fila de impressão Matricial não recebeu a impressão: "
                    "lp: The printer or class does not exist.");
}

// The person is offered the raw queues and the ports of the system beside the file and the preview;
// a port chosen takes the job unchanged, the preview paints it, and a choice given up prints nothing.
TEST_F(DestinosDoTextoTeste, EscolhaEntreAsFilasEAsPortasDoSistema)
{
    const std::string porta = Arquivo("porta");
    std::ofstream(porta) << "";
    const std::vector<DestinoTexto> brutos {{DestinoTexto::Tipo::Fila, "Matricial", "Matricial"},
                                            {DestinoTexto::Tipo::Porta, porta, "LPT1"}};
    SistemaComEscolha pelaPorta(brutos[1], "");
    pelaPorta.brutos = brutos;
    ASSERT_TRUE(Imprimir(pelaPorta, "S/ACENTO"));
    ASSERT_EQ(pelaPorta.oferecidos.size(), 1u);
    ASSERT_EQ(pelaPorta.oferecidos[0].size(), 2u);
    EXPECT_EQ(pelaPorta.oferecidos[0][0].caminho, "Matricial");
    EXPECT_EQ(pelaPorta.oferecidos[0][1].nome, "LPT1");
    EXPECT_EQ(pelaPorta.documentos, std::vector<std::string> {Documento}) << "the job is offered by its name";
    EXPECT_NE(pasta.Ler("porta").find("   IDENTIFICACAO DO CONTRIBUINTE\r\n"), std::string::npos);

    SistemaComEscolha naVisualizacao(DestinoTexto {}, Arquivo("visualizada.pdf"));
    EXPECT_TRUE(Imprimir(naVisualizacao, "S/ACENTO"));
    EXPECT_TRUE(fs::exists(Arquivo("visualizada.pdf")));

    SistemaComEscolha desistencia(std::nullopt, Arquivo("desistida.pdf"));
    EXPECT_FALSE(Imprimir(desistencia, "S/ACENTO"));
    EXPECT_FALSE(fs::exists(Arquivo("desistida.pdf")));
    EXPECT_TRUE(mensagens->pedidos.empty());
}

// A text file that cannot be written is told with the file and the cause, and nothing is left.
TEST_F(DestinosDoTextoTeste, ArquivoQueNaoSeGravaDizPorque)
{
    const std::string arquivo = Arquivo("ausente/declaracao.txt");
    SistemaComEscolha sistema(DestinoTexto {DestinoTexto::Tipo::Arquivo, arquivo}, "");
    EXPECT_FALSE(Imprimir(sistema, "S/ACENTO"));
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_NE(mensagens->pedidos[0].texto.find("Não foi possível gravar o arquivo " + arquivo),
              std::string::npos)
        << mensagens->pedidos[0].texto;
    EXPECT_FALSE(fs::exists(arquivo));
}

} // namespace
} // namespace zirk
