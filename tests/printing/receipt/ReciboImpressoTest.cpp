#include "../EntregaTransmitidaDeTeste.h"
#include "base/files/GravacaoSegura.h"
#include "common/printing/AplicacaoQt.h"
#include "common/printing/LeitorPdf.h"
#include "model/common/ClasseNumeroRecibo.h"
#include "printing/receipt/TfrImpressaoReciboRB.h"

#include <filesystem>

namespace zirk::teste {
namespace {

namespace fs = std::filesystem;

// The fine notice of a late delivery, as the transmission writes it.
const CamposRC Multa = {{"IN_ACAOFISCAL", "0"},
                        {"NM_DELEGADO", "MARIA DAS DORES"},
                        {"NM_MATRIC_DELEGADO", "12345678"},
                        {"NR_CARGO", "1"},
                        {"NM_UA", "DRV SAO PAULO"},
                        {"QT_MESES", "03"},
                        {"VR_MULTA", "000000017574"},
                        {"NR_DISTRIBUICAO", "20070000012345"},
                        {"TP_DELEGACIA", "DELEGACIA DA DRAVONA"}};

// The graphic receipt printed to PDF from the two files and read back.
class ReciboImpressoTest : public EntregaTransmitidaDeTeste
{
protected:
    ReciboImpressoTest() { AplicacaoQt::Garantir(); }

    std::string Imprimir(const std::string &pasta, const std::string &arquivo = NomeBase + ".DEC",
                         const std::string &nome = "recibo.pdf")
    {
        const std::string pdf = (fs::path(Pasta()) / nome).string();
        EXPECT_GE(TfrImpressaoReciboRB::GravarPdf("111.444.777-35", pasta, arquivo, pdf, GravacaoSegura {}),
                  1);
        fs::copy_file(pdf, fs::current_path() / nome, fs::copy_options::overwrite_existing);
        return LeitorPdf::Texto(pdf);
    }

    std::string Numero()
    {
        return ClasseNumeroRecibo::Formatar(
            ClasseNumeroRecibo::GerarNumero(Repositorio(NomeBase + ".DEC")->ObterHash()));
    }

    static void Contem(const std::string &texto, const std::string &procurado, bool deve = true)
    {
        EXPECT_EQ(texto.find(procurado) != std::string::npos, deve) << procurado << "\n" << texto;
    }
};

// Late, with three quotas: identification, result, reception, receipt number and the fine notice.
TEST_F(ReciboImpressoTest, ReciboComQuotasEMultaPorAtraso)
{
    GravarEntrega();
    GravarRecibo(NomeBase + ".REC", {{"IN_APLIC_TRANSM", "1"}, {"NI_ASSINATURA_DECL", Cpf}}, Multa);
    ASSERT_TRUE(TfrImpressaoReciboRB::TemNotificacaoMulta(Pasta(), NomeBase + ".DEC"));
    const std::string texto = Imprimir(Pasta());
    for (const std::string procurado :
         {std::string("RECIBO DE ENTREGA DA DECLARAÇÃO DE AJUSTE ANUAL COMPLETA"),
          std::string("111.444.777-35"), std::string("ANA DE SOUZA"), std::string("RUA DAS FLORES"),
          std::string("01.310-100"), std::string("PARCELAMENTO (Vencimento da 1ª quota em 30/04/2007)"),
          std::string("NÚMERO DE QUOTAS"), std::string("Declaração recebida via Internet"),
          std::string("em 30/04/2007 às 23:59:58"),
          std::string("ESTA DECLARAÇÃO FOI ASSINADA COM O CERTIFICADO DIGITAL DO NI 111.444.777-35"),
          std::string("Número do Recibo: ") + Numero(), std::string("NOTIFICAÇÃO DE LANÇAMENTO"),
          std::string("200700000123-45"), std::string("R$175,74"), std::string("x 03% = R$"),
          std::string("AUDITOR FISCAL DA DRAVONA - MATRÍCULA Nº12345678"),
          std::string("DELEGACIA DA DRAVONA DRV SAO PAULO"), std::string("(R$165,74)")})
        Contem(texto, procurado);
    Contem(texto, "Esta declaração está sendo apresentada após o início", false);
}

// A name of 60 characters, the longest the file holds, prints whole, wrapped inside its half of the
// line, in the identification and in the fine notice.
TEST_F(ReciboImpressoTest, NomeDeSessentaCaracteresInteiroNasDuasPartes)
{
    GravarEntrega();
    const std::string nome = "ZULMIRA QUITERIA BENEDITA FLORISBELA CASSANDRA HORTENCIA MAX";
    ASSERT_EQ(nome.size(), 60u);
    AlterarDR({{"NM_NOME ", nome}});
    GravarRecibo(NomeBase + ".REC", {}, Multa);
    const std::string texto = Imprimir(Pasta(), NomeBase + ".DEC", "recibo_nome.pdf");
    for (const char *parte :
         {"ZULMIRA", "QUITERIA", "BENEDITA", "FLORISBELA", "CASSANDRA", "HORTENCIA", "MAX"}) {
        std::size_t vezes = 0;
        for (std::size_t pos = texto.find(parte); pos != std::string::npos; pos = texto.find(parte, pos + 1))
            ++vezes;
        EXPECT_EQ(vezes, 2u) << parte << "\n" << texto;
    }
}

// Without a fine: no notice and no code; simplified model; a refund prints its bank whatever the
// quotas; the same page from the folder with a dot and from the full path of the delivery file.
TEST_F(ReciboImpressoTest, SemMultaSimplificadaComRestituicaoEPastaComPonto)
{
    GravarEntrega();
    AlterarDR({{"IN_COMPLETA", "N"},
               {"VR_IMPREST", "0000000012345"},
               {"NR_BANCO", "001"},
               {"NR_AGENCIA ", "1234"},
               {"NR_DV_AGENCIA", "5"},
               {"NR_CONTA", "99887"},
               {"NR_DV_CONTA", "X"}});
    GravarRecibo(NomeBase + ".REC");
    fs::create_directories(Pasta() + "entrega.2007");
    for (const char *extensao : {".DEC", ".REC"})
        fs::copy_file(Pasta() + NomeBase + extensao, Pasta() + "entrega.2007/" + NomeBase + extensao);
    const std::string daPasta = Imprimir(Pasta() + "entrega.2007/");
    for (const std::string procurado :
         {std::string("AJUSTE ANUAL SIMPLIFICADA"), std::string("RESTITUIÇÃO"), std::string("1234-5"),
          std::string("99887-X"), std::string("CONTA PARA CRÉDITO"),
          std::string("Número do Recibo: ") + Numero()})
        Contem(daPasta, procurado);
    for (const char *ausente :
         {"NOTIFICAÇÃO DE LANÇAMENTO", "CÓDIGO DA NOTIFICAÇÃO", "PARCELAMENTO", "CERTIFICADO"})
        Contem(daPasta, ausente, false);
    EXPECT_FALSE(TfrImpressaoReciboRB::TemNotificacaoMulta(Pasta(), NomeBase + ".DEC"));
    EXPECT_EQ(Imprimir(Pasta() + "entrega.2007/" + NomeBase + ".DEC", NomeBase + ".DEC", "recibo2.pdf"),
              daPasta);
}

// A declaration delivered without an answer to "retificadora" is no rectifying one: "NÃO".
TEST_F(ReciboImpressoTest, RetificadoraSemRespostaImprimeNao)
{
    fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id)->SetRetificadora(255);
    GravarEntrega();
    GravarRecibo(NomeBase + ".REC");
    const std::string texto = Imprimir(Pasta());
    const std::size_t pergunta = texto.find("Declaração é retificadora?");
    ASSERT_NE(pergunta, std::string::npos) << texto;
    EXPECT_EQ(texto.compare(
                  texto.find_first_not_of(" \n", pergunta + std::string("Declaração é retificadora?").size()),
                  std::string("NÃO").size(), "NÃO"),
              0)
        << texto;
}

// A notice line with nothing after its fiscal-action digit prints no notice, but its digit "1"
// still prints the fiscal-action text; more than 20 months count as 20.
TEST_F(ReciboImpressoTest, AcaoFiscalSemNotificacaoEMesesAlemDeVinte)
{
    GravarEntrega();
    GravarRecibo(NomeBase + ".REC", {}, CamposRC {{"IN_ACAOFISCAL", "1"}});
    std::string texto = Imprimir(Pasta());
    Contem(texto, "Esta declaração está sendo apresentada após o início de procedimento fiscal.");
    Contem(texto, "NOTIFICAÇÃO DE LANÇAMENTO", false);

    CamposRC atrasada = Multa;
    atrasada["QT_MESES"] = "25";
    GravarRecibo(NomeBase + ".REC", {}, atrasada);
    texto = Imprimir(Pasta(), NomeBase + ".DEC", "recibo3.pdf");
    Contem(texto, "x 20% = R$");
    Contem(texto, "Esta declaração está sendo apresentada", false);
}

TEST_F(ReciboImpressoTest, ArquivoAusenteLevantaOErro)
{
    GravarEntrega();
    EXPECT_ANY_THROW(TfrImpressaoReciboRB::Montar("111.444.777-35", Pasta(), NomeBase + ".DEC"));
}

} // namespace
} // namespace zirk::teste
