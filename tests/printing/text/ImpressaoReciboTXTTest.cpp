/*
 * Prints the text receipt of a delivered income tax declaration and checks what comes out, line by
 * line or as a whole. A test writes the delivery file, then mostly the receipt file beside it, and
 * the print call reads both from that folder. The job goes through one shared run object to a test
 * print system, whose output file, openings and document names the tests read back. Several tests
 * change a field in the delivered file between two prints, to show that the receipt follows the
 * file. The last test also compares the declaration printout, the payment slip data and the
 * delivery records with the receipt.
 */
#include "printing/text/ImpressaoReciboTXT.h"

#include "../EntregaTransmitidaDeTeste.h"

#include "base/text/Texto.h"
#include "common/PastaTemporaria.h"
#include "common/SaidaDeTeste.h"
#include "common/base/ApresentadorGravador.h"
#include "common/model/TabelasDeTeste.h"
#include "common/printing/AplicacaoQt.h"
#include "common/printing/LeitorPdf.h"
#include "common/store/AmbienteDeclaracoes.h"
#include "facade/FabricaZirk.h"
#include "facade/FachadaZirk.h"
#include "model/common/ClasseNumeroRecibo.h"
#include "model/common/Formatador.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/Contribuinte.h"
#include "model/declaration/Declaracao.h"
#include "model/declaration/Endereco.h"
#include "model/declaration/RendPJ.h"
#include "printing/darf/DadosDarf.h"
#include "printing/text/ImpressaoDeclaracaoTXT.h"
#include "printing/text/SistemaImpressaoDeTeste.h"
#include "printing/text/SistemaImpressaoQtEmPdf.h"
#include "textformat/checksum/HashAdaptor.h"
#include "textformat/declaration/FabricaDeclaracaoCentralTXT.h"
#include "textformat/declaration/RepositorioDeclaracaoCentralTXT.h"
#include "textformat/kit/DocumentoTXT.h"

#include <gtest/gtest.h>
#include <plixor32.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace zirk {
namespace {

namespace fs = std::filesystem;

using teste::CamposRC;
using teste::Cpf;
using teste::NomeBase;

// The text-mode receipt of a declaration delivered from its own folder; the printed job lands in
// another folder.
class ImpressaoReciboTXTTeste : public teste::EntregaTransmitidaDeTeste
{
protected:
    // Members are initialised in the order of their declaration: saida must exist before sistema
    // takes its path, and sistema before execucao shares it. Reordering the fields below would
    // hand over something not yet built.
    ImpressaoReciboTXTTeste()
        : sistema(std::make_shared<teste::SistemaImpressaoDeTeste>(saida.Caminho()))
        , execucao(sistema)
    {
    }

    // Gives the text of the output file, or an empty string when there is none, which is how the
    // test of a refused receipt sees that nothing was printed. An exception from the print call
    // passes through to the test.
    std::string Imprimir(const std::string &arquivo = NomeBase + ".DEC")
    {
        ImpressaoReciboTXT::ImprimirReciboTexto(execucao, "111.444.777-35", Pasta(), arquivo, "S/ACENTO",
                                                mensagens);
        return fs::exists(sistema->ArquivoSaida()) ? saida.Ler("saida.prn") : std::string();
    }

    // A file that cannot be opened gives an empty string rather than an error, so a missing golden
    // shows up as a failed comparison.
    static std::string LerGolden(const std::string &nome)
    {
        // Binary mode keeps the CR LF line ends, which are part of the compared text.
        std::ifstream arquivo(fs::path(ZIRK_SOURCE_DIR "/tests/printing/text") / nome, std::ios::binary);
        std::ostringstream conteudo;
        conteudo << arquivo.rdbuf();
        return conteudo.str();
    }

    // A line of caption and value: three blanks of margin, the caption filled up to 45 characters,
    // then the value. "NUMERO DE QUOTAS:" has 17 characters and gets 28 of filling, so the value
    // starts in column 49.
    static std::string Rotulo(const std::string &rotulo, const std::string &valor)
    {
        return "   " + Texto::PreencherDireita(rotulo, 45) + valor + "\r\n";
    }

    teste::PastaTemporaria saida;
    // Shared with execucao, so a test can look at the recorded openings and document names after
    // the print call has returned.
    std::shared_ptr<teste::SistemaImpressaoDeTeste> sistema;
    // Collects the messages the print code asks for, so a test can read their text and number.
    teste::MensagensGravadas mensagens;

    // The run the test's jobs go on, over the test's system.
    ExecucaoImpTexto execucao;
};

TEST_F(ImpressaoReciboTXTTeste, ReciboIgualAoGoldenComCadaValorDoArquivoDeEntrega)
{
    GravarEntrega();
    // The signer's number is given here because the expected lines below include the digital
    // signature sentence.
    GravarRecibo(NomeBase + ".REC", {{"IN_APLIC_TRANSM", "1"}, {"NI_ASSINATURA_DECL", Cpf}});
    const std::string obtido = Imprimir();
    EXPECT_EQ(obtido, LerGolden("recibo.txt"));

    // Every value against the delivery file and the receipt, not only the golden text.
    auto entrega = Repositorio(NomeBase + ".DEC");
    // The repository is opened before its records and its hash are asked for.
    entrega->Abrir();
    const auto registros = entrega->ObterRegistros("DR");
    const TRegistroTXT &dr = *(*registros)[0];
    const auto campo = [&](const char *nome) {
        return dr.ObterCampo(nome).GetConteudo();
    };
    // Amounts go through the formatter, as the receipt shows formatted money and not the raw
    // content of the field.
    const auto valor = [&](const char *nome) {
        return Formatador::FormatarValor(dr.ObterCampo(nome).GetConteudoDecimal());
    };
    // The receipt number is worked out from the hash of the delivery file; it is expected twice
    // below, on a line of its own and after "NUMERO DO RECIBO:".
    const std::string numero
        = ClasseNumeroRecibo::Formatar(ClasseNumeroRecibo::GerarNumero(entrega->ObterHash()));
    // The lines stand in the order of printing, which the search below relies on. The blank at the
    // end of "NM_NOME " is part of the field name being asked for.
    const std::string linhas[] = {
        "   CPF:111.444.777-35 NOME:" + campo("NM_NOME ") + "\r\n",
        "   ENDERECO: " + campo("TIP_LOGRA") + " " + campo("NM_LOGRA") + "\r\n",
        "   NUMERO:   " + campo("NR_NUMERO") + "   COMPLEMENTO:" + campo("NM_COMPLEM") + "\r\n",
        "   BAIRRO:   " + campo("NM_BAIRRO") + "    CEP:01.310-100\r\n",
        "   MUNICIPIO:" + campo("NM_MUNICIP") + "  UF:" + campo("SG_UF") + "\r\n",
        "   DDD/TELEFONE:" + campo("NR_DDD_TELEFONE") + " " + campo("NR_TELEFONE") + "\r\n",
        "   DECLARACAO E REFITICADORA? NAO\r\n",
        Rotulo("TOTAL RENDIMENTOS TRIBUTAVEIS:", valor("VR_TOTTRIB")),
        Rotulo("IMPOSTO DEVIDO:", valor("VR_IMPDEV")),
        Rotulo("IMPOSTO A RESTITUIR:", valor("VR_IMPREST")),
        Rotulo("SALDO DO IMPOSTO A PAGAR:", valor("VR_IMPPAGAR")),
        Rotulo("GANHO DE CAPITAL - MOEDA EM ESPECIE:", valor("VR_VCMOEDAEST")),
        Rotulo("NUMERO DE QUOTAS:", campo("NR_QUOTAS")),
        Rotulo("VALOR DA QUOTA", valor("VR_QUOTA")),
        "   " + numero + "\r\n",
        "          em 30/04/2007 as 23:59:58\r\n",
        // 76 characters: the engine breaks the line after the CPF's hyphen.
        "   ESTA DECLARACAO FOI ASSINADA COM O CERTIFICADO DIGITAL DO NI 111.444.777-\r\n   35\r\n",
        "      NUMERO DO RECIBO: " + numero + "\r\n",
    };
    // Each search starts where the last match ended, so a line in the wrong place fails just like
    // a missing one. A line not found leaves the position alone, and the lines after it are still
    // checked.
    std::size_t posicao = 0;
    for (const std::string &linha : linhas) {
        const std::size_t achada = obtido.find(linha, posicao);
        EXPECT_NE(achada, std::string::npos) << linha;
        if (achada != std::string::npos)
            posicao = achada + linha.size();
    }
    // Two values are pinned as literals, so the comparisons above cannot pass on fields that are
    // merely empty on both sides.
    EXPECT_EQ(campo("NR_QUOTAS"), "3");
    EXPECT_EQ(campo("NM_NOME "), "ANA DE SOUZA");
}

// On a printer of the system the job is painted in the code page its accent mode wrote: the letters
// of a line printer's code page 437 for "C/ACENTO", the overstruck ones letter and mark.
TEST_F(ImpressaoReciboTXTTeste, ComAcentoNaImpressoraDoSistemaSaiComAsLetrasAcentuadas)
{
    // Qt needs its application object before text can be painted, so this comes ahead of the
    // print.
    teste::AplicacaoQt::Garantir();
    GravarEntrega();
    GravarRecibo(NomeBase + ".REC");
    const std::string pdf = teste::ArquivoDeSaida("recibo_com_acento.pdf").string();
    // Only the run gets the other system; the fixture's sistema receives no job here, so the text
    // is read from the PDF and not through Imprimir().
    execucao.sistema = std::make_shared<teste::SistemaImpressaoQtEmPdf>(pdf);
    ASSERT_TRUE(ImpressaoReciboTXT::ImprimirReciboTexto(execucao, "111.444.777-35", Pasta(),
                                                        NomeBase + ".DEC", "C/ACENTO", mensagens));
    const std::string texto = teste::LeitorPdf::Texto(pdf);
    // The last two pieces stop after the Ç: code page 437 has that letter but no Ã, which is
    // therefore an A with an overstruck mark and no single letter in the PDF's text.
    for (const char *trecho : {"Ano-Calendário 2006", "MOEDA EM ESPÉCIE", "Vencimento da 1ª quota",
                               "em 30/04/2007 às 23:59:58", "RECIBO DE ENTREGA DA DECLARAÇ", "IDENTIFICAÇ"})
        EXPECT_NE(texto.find(trecho), std::string::npos) << trecho << "\n" << texto;
    // These are the signs that appear when code page 437 bytes are read as Windows-1252: Ç (0x80)
    // becomes €, à (0x85) becomes …, ª (0xA6) becomes ¦, and á (0xA0) becomes a blank, as in
    // "Calend rio".
    for (const char *errado : {"€", "Calend rio", "¦", "…"})
        EXPECT_EQ(texto.find(errado), std::string::npos) << errado;
}

TEST_F(ImpressaoReciboTXTTeste, RestituicaoQuotasEModeloVemDoArquivoDeEntrega)
{
    GravarEntrega();
    GravarRecibo(NomeBase + ".REC");
    struct Caso
    {
        std::map<std::string, std::string> dr;
        bool restituicao;
        bool quotas;
        const char *modelo;
    };
    // A refund rules out the instalments: with 150,00 to refund, three quotas print none. Without
    // a refund, one quota is no instalment plan and two are. The first case leaves IN_COMPLETA as
    // delivered.
    const Caso casos[] = {
        {{{"VR_IMPREST", "150,00"}, {"NR_QUOTAS", "3"}, {"NR_BANCO", "001"}, {"NR_AGENCIA ", "1234"}},
         true,
         false,
         "COMPLETA"},
        {{{"VR_IMPREST", "0"}, {"NR_QUOTAS", "1"}, {"IN_COMPLETA", "N"}}, false, false, "SIMPLIFICADA"},
        {{{"VR_IMPREST", "0"}, {"NR_QUOTAS", "2"}, {"IN_COMPLETA", "S"}}, false, true, "COMPLETA"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.modelo + std::to_string(caso.restituicao) + std::to_string(caso.quotas));
        AlterarDR(caso.dr);
        const std::string obtido = Imprimir();
        EXPECT_NE(obtido.find(std::string("   RECIBO DE ENTREGA DA DECLARACAO DE AJUSTE ANUAL ") + caso.modelo
                              + "\r\n"),
                  std::string::npos);
        // The three lines are searched as one string, so bank and agency must follow the refund
        // title directly. Comparing with the flag checks the absence of the block as well as its
        // presence.
        EXPECT_EQ(obtido.find(Rotulo("RESTITUICAO", "") + Rotulo("CODIGO DO BANCO: ", "001")
                              + Rotulo("AGENCIA BANCARIA", "1234"))
                      != std::string::npos,
                  caso.restituicao);
        EXPECT_EQ(obtido.find("PARCELAMENTO") != std::string::npos, caso.quotas);
        EXPECT_EQ(obtido.find("NUMERO DE QUOTAS") != std::string::npos, caso.quotas);
    }
}

// A declaration delivered without an answer to "retificadora" is no rectifying one: "NÃO", as for the
// answer no; only yes prints "SIM".
TEST_F(ImpressaoReciboTXTTeste, RetificadoraSemRespostaImprimeNao)
{
    // Set before the delivery is written, so that the file itself carries the missing answer.
    fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id)->SetRetificadora(255);
    GravarEntrega();
    GravarRecibo(NomeBase + ".REC");
    EXPECT_NE(Imprimir().find("   DECLARACAO E REFITICADORA? NAO\r\n"), std::string::npos);
    // Only the delivered record changes and the declaration keeps its missing answer, so "SIM" can
    // come only from the file.
    AlterarDR({{"IN_RETIFICADORA", "S"}});
    EXPECT_NE(Imprimir().find("   DECLARACAO E REFITICADORA? SIM\r\n"), std::string::npos);
}

TEST_F(ImpressaoReciboTXTTeste, LinhaDeRecepcaoEAssinaturaDoDeclarante)
{
    GravarEntrega();
    struct Caso
    {
        CamposRC rc;
        const char *recepcao; // null: no reception line
        const char *assinatura; // null: no signature line
    };
    // For "1" the application code is not printed even when given; for "2" it is, followed by the
    // agent code unless that is 999; for "3" there is no reception line. A signer's number of 14
    // or 11 digits is printed formatted, one of 9 gives no signature line. Only the start of the
    // number is compared, since the line breaks after the CPF's hyphen.
    const Caso casos[] = {
        {{{"IN_APLIC_TRANSM", "1"}, {"APLIC_TRANSMISSAO", "AB"}},
         "       Declaracao recebida via Internet \r\n",
         nullptr},
        {{{"IN_APLIC_TRANSM", "2"}}, "       Declaracao recebida via Internet \r\n", nullptr},
        {{{"IN_APLIC_TRANSM", "2"},
          {"APLIC_TRANSMISSAO", "AB"},
          {"COD_AG_TRANSMISSOR", "999"},
          {"NI_ASSINATURA_DECL", "11222333000181"}},
         "     Declaracao recebida via Internet AB\r\n",
         "11."},
        {{{"IN_APLIC_TRANSM", "2"},
          {"APLIC_TRANSMISSAO", "AB"},
          {"COD_AG_TRANSMISSOR", "123"},
          {"NI_ASSINATURA_DECL", "123456789"}},
         "   Declaracao recebida via Internet AB123\r\n",
         nullptr},
        {{{"IN_APLIC_TRANSM", "3"}, {"APLIC_TRANSMISSAO", "AB"}, {"NI_ASSINATURA_DECL", Cpf}},
         nullptr,
         "111.444.777-"},
    };
    const std::string tracejado = "   " + std::string(74, '-') + "\r\n";
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.rc.at("IN_APLIC_TRANSM"));
        GravarRecibo(NomeBase + ".REC", caso.rc);
        const std::string obtido = Imprimir();
        // Rule, reception line and agent line are searched as one string: when no reception line
        // is expected, the agent line must come straight after the rule.
        EXPECT_NE(obtido.find(tracejado + (caso.recepcao ? caso.recepcao : "")
                              + "        pelo Agente Receptor TECNAVO\r\n"),
                  std::string::npos)
            << obtido;
        const std::size_t assinatura = obtido.find("ESTA DECLARACAO FOI ASSINADA");
        if (caso.assinatura)
            EXPECT_NE(obtido.find(std::string("CERTIFICADO DIGITAL DO NI ") + caso.assinatura),
                      std::string::npos);
        else
            EXPECT_EQ(assinatura, std::string::npos);
    }
}

TEST_F(ImpressaoReciboTXTTeste, ReciboComMultaNaoEImpresso)
{
    GravarEntrega();
    // The third argument adds the fields of a fine to the receipt, and this is what makes the
    // print refuse it.
    GravarRecibo(NomeBase + ".REC", {}, teste::CamposRC {{"QT_MESES", "01"}});
    EXPECT_EQ(Imprimir(), "");
    // Fatal, because the next line reads the first message. The refusal comes before the print
    // system is opened.
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].texto, ImpressaoReciboTXT::MensagemMulta);
    EXPECT_TRUE(sistema->aberturas.empty());
}

TEST_F(ImpressaoReciboTXTTeste, ReciboDeOitoCaracteresEPastaComPonto)
{
    GravarEntrega();
    // At first only the receipt named with eight characters exists, so it is the one found. Once
    // the one with the full name is written below, that one is preferred.
    GravarRecibo(Cpf.substr(0, 8) + ".REC");
    EXPECT_EQ(ImpressaoReciboTXT::ArquivoRecibo(Pasta(), NomeBase + ".DEC"),
              Pasta() + Cpf.substr(0, 8) + ".REC");
    EXPECT_NE(Imprimir().find("NUMERO DO RECIBO"), std::string::npos);
    GravarRecibo(NomeBase + ".REC");
    EXPECT_EQ(ImpressaoReciboTXT::ArquivoRecibo(Pasta(), NomeBase + ".DEC"), Pasta() + NomeBase + ".REC");

    // Only the extension of the file name may be replaced; the dot in the folder "v1.2" must stay
    // untouched. Where no receipt is found under either name, the full name is returned.
    EXPECT_EQ(ImpressaoReciboTXT::ArquivoDeclaracao("/dados/v1.2/", "X.REC"), "/dados/v1.2/X.DEC");
    EXPECT_EQ(ImpressaoReciboTXT::ArquivoRecibo("/dados/v1.2/", "123456789-Z.DEC"),
              "/dados/v1.2/123456789-Z.REC");

    fs::create_directories(Pasta() + "entrega.2007");
    fs::copy_file(Pasta() + NomeBase + ".DEC", Pasta() + "entrega.2007/" + NomeBase + ".DEC");
    fs::copy_file(Pasta() + NomeBase + ".REC", Pasta() + "entrega.2007/" + NomeBase + ".REC");
    // The same rule through a whole print, from a folder with a dot in its name. The CPF argument
    // is empty here, and the receipt is printed all the same.
    ImpressaoReciboTXT::ImprimirReciboTexto(execucao, "", Pasta() + "entrega.2007/", NomeBase + ".DEC",
                                            "S/ACENTO", mensagens);
    EXPECT_NE(saida.Ler("saida.prn").find("NUMERO DO RECIBO"), std::string::npos);
}

TEST_F(ImpressaoReciboTXTTeste, ArquivoAusenteLevantaOErroESemImpressao)
{
    GravarEntrega();
    // The delivery exists but its receipt was not written; the error must come before the print
    // system is opened.
    EXPECT_ANY_THROW(Imprimir());
    EXPECT_TRUE(sistema->aberturas.empty());
}

TEST_F(ImpressaoReciboTXTTeste, DepoisDeUmaDeclaracaoOReciboNaoTemOCabecalhoDela)
{
    GravarEntrega();
    GravarRecibo(NomeBase + ".REC");
    // Printed first on the same execucao, so that a header left over in the run would show up in
    // the receipt that follows.
    ImpressaoDeclaracaoTXT::ImprimirDeclaracaoTexto(execucao, fachada, id, nullptr, "S/ACENTO", mensagens);
    const std::string traco = "   " + std::string(74, '_') + "\r\n";
    const std::string obtido = Imprimir();
    // With start position 0, rfind matches only at the very beginning, so this tests how the
    // receipt starts.
    EXPECT_EQ(obtido.rfind(traco + traco + traco + "   OSTREVIA", 0), 0u)
        << "the first rule, the empty header's two rules, then the title";
    EXPECT_EQ(obtido.find("EXERCICIO:2007"), std::string::npos);
}

// Each text job goes by its own printout's name, as its report does: a text file proposed for the receipt is
// never the declaration's.
TEST_F(ImpressaoReciboTXTTeste, DeclaracaoEReciboComOsNomesDeSeusImpressos)
{
    GravarEntrega();
    GravarRecibo(NomeBase + ".REC");
    ASSERT_TRUE(ImpressaoDeclaracaoTXT::ImprimirDeclaracaoTexto(execucao, fachada, id, nullptr, "S/ACENTO",
                                                                mensagens));
    Imprimir();
    // Comparing the whole list also proves that there were exactly two jobs, in this order.
    EXPECT_EQ(sistema->documentos,
              (std::vector<std::string> {id.GetCPFFormatado() + "-Declaração-ZIRK 2007",
                                         "111.444.777-35-Recibo-ZIRK 2007"}));
}

// The printed line that starts with a caption, without its line end; empty when none does.
std::string LinhaDe(const std::string &texto, const std::string &rotulo)
{
    // The caption counts only after the three blanks of the margin. An empty result makes the
    // callers' ends_with checks fail, so a missing line is noticed.
    const std::size_t inicio = texto.find("   " + rotulo);
    if (inicio == std::string::npos)
        return {};
    // Without a line end after the caption, the length exceeds what is left and substr stops at
    // the end of the text.
    return texto.substr(inicio, texto.find("\r\n", inicio) - inicio);
}

// Eight quotas chosen while the balance was high; another income statement with more tax withheld
// then leaves 300,00 to pay, which allows six. Every output gives six quotas of 50,00, each from the
// declaration as another run of the program reads it from its files (with the eight chosen): none relies
// on another output having lowered the number before it.
TEST_F(ImpressaoReciboTXTTeste, QuotasDeUmSaldoQueCaiuIguaisEmTudoQueSeImprimeEGrava)
{
    // This reference belongs to the present facade and must not be used after lerDeNovo, which
    // replaces that facade.
    Declaracao &declaracao = *fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id);
    ASSERT_EQ(declaracao.CalcularMaximoQuotas(), 8);
    declaracao.SetNumeroQuotas(8);
    auto retido = std::make_unique<RendPJ>();
    retido->SetCGCCPF("33000167000101");
    // Withholds the whole present balance except 300, worked out before the statement is added: a
    // balance of 2000 would give 1700 withheld.
    retido->SetImpostoRetidoFonte(declaracao.CalcularSaldoImposto() - 300);
    fachada->Lista<CadastroRendPJ>(id, false).Incluir(std::move(retido));
    ASSERT_DOUBLE_EQ(declaracao.CalcularSaldoImposto(), 300);
    // The contributor, the income statements and the declaration are saved separately; the facade
    // built next reads only what has reached the files.
    fachada->Registro<CadastroContribuintes>(id).Salvar();
    fachada->Lista<CadastroRendPJ>(id, false).Salvar();
    fachada->Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(id);
    // Builds a new facade over the same data folder and checks that the stored number is still 8,
    // so no earlier output has saved the lowered one. A failed ASSERT leaves only this lambda, not
    // the test.
    const auto lerDeNovo = [this] {
        fachada = FabricaZirk::MontarFachada(ambiente.DirDados(), tabelas.Compartilhado());
        ASSERT_EQ(fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id)->GetNumeroQuotas(), 8);
    };

    lerDeNovo();
    ImpressaoDeclaracaoTXT::ImprimirDeclaracaoTexto(execucao, fachada, id, nullptr, "S/ACENTO", mensagens);
    const std::string resumo = saida.Ler("saida.prn");
    // The blank before the value is part of the check: " 6" refuses 16, and " 50,00" refuses
    // 150,00.
    EXPECT_TRUE(LinhaDe(resumo, "Numero de quotas").ends_with(" 6")) << LinhaDe(resumo, "Numero de quotas");
    EXPECT_TRUE(LinhaDe(resumo, "Valor da quota").ends_with(" 50,00")) << LinhaDe(resumo, "Valor da quota");

    // The first and the last quota allowed, each on a fresh read; 300 divides evenly by 6, so both
    // are 50,00.
    for (int quota : {1, 6}) {
        lerDeNovo();
        EXPECT_EQ(DadosDarf::Ler(*fachada, id, quota).valor, "50,00") << quota;
    }

    lerDeNovo();
    GravarEntrega();
    auto entrega = Repositorio(NomeBase + ".DEC");
    entrega->Abrir();
    // The number of quotas must agree in all three records; the quota's value is compared only in
    // "20" and "DR".
    for (const char *codigo : {"16", "20", "DR"}) {
        const auto registros = entrega->ObterRegistros(codigo);
        ASSERT_FALSE(registros->Vazia()) << codigo;
        const TRegistroTXT &registro = *(*registros)[0];
        EXPECT_EQ(registro.ObterCampo("NR_QUOTAS").GetConteudoInteiro(), 6) << codigo;
        // The std::string makes this a comparison of text; two const char pointers would compare
        // addresses.
        if (codigo != std::string("16")) {
            EXPECT_DOUBLE_EQ(registro.ObterCampo("VR_QUOTA").GetConteudoDecimal(), 50) << codigo;
        }
    }

    // The receipt takes its quotas from the delivery just checked, so it must repeat the lowered
    // number and not the eight chosen.
    GravarRecibo(NomeBase + ".REC");
    const std::string recibo = Imprimir();
    EXPECT_TRUE(LinhaDe(recibo, "NUMERO DE QUOTAS:").ends_with(" 6")) << recibo;
    EXPECT_TRUE(LinhaDe(recibo, "VALOR DA QUOTA").ends_with(" 50,00")) << recibo;
}

} // namespace
} // namespace zirk
