#include "operations/imports/DocumentoVCTXT.h"
#include "operations/imports/FormatoVariacaoCambial.h"
#include "textformat/RegistrosPorCodigo.h"

#include "../FalhasDeDisco.h"
#include "TesteImportacao.h"
#include "base/messages/TMsgErro.h"
#include "common/FalhaEsperada.h"
#include "model/foreigncurrency/CadastroVariacaoCambial.h"
#include "model/foreigncurrency/Especie.h"
#include "model/foreigncurrency/IIteratorVariacaoCambial.h"
#include "model/foreigncurrency/VariacaoCambialReais.h"
#include "textformat/FabricaGravacaoVCambial.h"
#include "textformat/HashAdaptor.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace zirk {
namespace {

const std::string Cpf = "12345678909";
const std::string Outro = "98765432100";

using teste::Campo;
using teste::Escrito;
using teste::Valores;
using teste::operator+;

// The records' own fields as the foreign-currency program writes them, between the code and CPF in
// front and the control number at the end.
const teste::EscritorRegistros::Layouts &Layouts()
{
    static const teste::EscritorRegistros::Layouts layouts {
        {"70",
         {{"CD_ORIGEM", "N1"},
          {"NR_ITEM", "N2"},
          {"NM_ADQUIR", "C60"},
          {"NR_ADQUIR", "C14"},
          {"NM_DESCRICAO", "C250"},
          {"NM_ENDERECO", "C250"},
          {"TX_OPER", "C43"},
          {"DT_AQUIS", "N8"},
          {"DT_ALIEN", "N8"},
          {"IN_PRESTACAO", "I1"}}},
        {"71",
         std::vector<Campo> {
             {"CD_ORIGEM", "N1"}, {"NR_ITEM", "N2"}, {"IN_PARCELA", "I1"}, {"DT_ULTPARCELA", "N8"}}
             + Valores(
                 {"VR_AQUIS_BR",      "VR_ALIEN_BR",        "VR_RECTOTPARCEL_BR", "VR_CUSTOTPARCEL_BR",
                  "VR_GANHO1_BR",     "VR_TOTREDUCAO_BR",   "VR_GANHO2_BR",       "VR_TOTIMPDEV_BR",
                  "VR_TOTIMPPAGO_BR", "VR_GANHO3AJ_BR",     "VR_REDUCAOAJ_BR",    "VR_GANHO4AJ_BR",
                  "VR_IMPTOTALAJ_BR", "VR_SALDOIMPAJ_BR",   "VR_TOTIMPPGAJ_BR",   "VR_REDUCAOMP252AP_BR",
                  "VR_REDUCAOAP_BR",  "VR_COMPEMP252AP_BR", "VR_COMPEMP252AJ_BR", "VR_REDUCAOMP252AJ_BR",
                  "VR_GANHO5AJ_BR",   "VR_GANHO6AJ_BR"})
             + std::vector<Campo> {{"IN_AJUSTEHABILITADA", "I1"}}},
        {"72",
         std::vector<Campo> {{"CD_ORIGEM", "N1"}, {"NR_ITEM", "N2"}, {"DT_RECPARC", "N8"}, {"NR_ORDEM", "N3"}}
             + Valores({"VR_RECPARC_BR", "VR_CUSTPARC_BR", "VR_GC1PARC_BR", "VR_REDPARC_BR", "VR_GC2PARC_BR",
                        "VR_IMPDEVPARC_BR", "VR_IMPPAGPARC_BR", "VR_REDUCAOMP252PARC_BR",
                        "VR_COMPEMP252PARC_BR", "VR_GC3PARC_BR"})},
        {"73",
         std::vector<Campo> {{"CD_ORIGEM", "N1"}, {"NR_ITEM", "N2"}}
             + Valores(
                 {"VR_AQUIS_US", "VR_ALIEN_US", "VR_RECTOTPARCEL_US", "VR_CUSTOTPARCEL_US", "VR_GANHO1_US"})
             + Valores({"VR_COTACAOVISTA_US"}, "N13,4")
             + Valores({"VR_GANHO1REAL_US", "VR_GANHO2_US", "VR_TOTREDUCAO_US", "VR_GANHO3_US",
                        "VR_TOTIMPDEV_US", "VR_TOTIMPPAGO_US", "VR_REDUCAO_US", "VR_REDUCAOMP252_US",
                        "VR_COMPENSACAOMP252_US"})},
        {"74",
         std::vector<Campo> {{"CD_ORIGEM", "N1"}, {"NR_ITEM", "N2"}, {"DT_RECPARC", "N8"}, {"NR_ORDEM", "N3"}}
             + Valores({"VR_RECPARC_US", "VR_CUSTPARC_US", "VR_GC1USPARC_US"})
             + Valores({"VR_COTACAO_US"}, "N13,4")
             + Valores({"VR_GC1BRPARC_US", "VR_REDPARC_US", "VR_GC2PARC_US", "VR_IMPDEVPARC_US",
                        "VR_IMPPAGPARC_US", "VR_TOTREDPARC_US", "VR_REDMP252PARC_US",
                        "VR_COMPENSACAOMP252PAR_US", "VR_GC3PARCREAL_US"})},
        {"75",
         std::vector<Campo> {{"NR_ITEM", "N2"}, {"DT_DATA", "N8"}}
             + Valores({"VR_IMP_DEVIDO_1", "VR_IMP_DEVIDO_2", "VR_IMP_CONSOLID"})},
        {"76",
         std::vector<Campo> {{"PAIS", "C7"},
                             {"NM_MOEDA", "C40"},
                             {"NR_ITEM", "N2"},
                             {"NM_ADQUIR", "C60"},
                             {"NR_ADQUIR", "C14"},
                             {"DTA_ALIEN", "N8"}}
             + Valores({"VR_ALIEN", "NR_QUANTIDADE"}) + Valores({"VR_CUSTO"}, "N13,4")
             + Valores({"VR_CUSTOTOTAQUIS", "VR_GANHOCAPITAL"})},
        {"77",
         std::vector<Campo> {{"NR_ITEM", "N2"}, {"NM_MOEDA", "C40"}}
             + Valores({"VR_GANHOCAPITAL", "VR_IMPOSTO"})},
        {"78",
         Valores({"VR_BENSISENTO", "VR_BENSIMPOSTO", "VR_BENSEXCLUSIVO", "VR_ESPECIEIMPOSTO",
                  "VR_ESPECIEEXCLUSIVO"})},
    };
    return layouts;
}

std::string Selar(const std::string &corpo)
{
    return corpo + HashAdaptor::NumeroControle(corpo);
}

std::string Cabecalho(const std::string &sistema = "TALV2006")
{
    return teste::LinhaExportada().Texto(sistema, 8).Texto("2006", 213).Linha();
}

class ImportacaoVariacaoCambialTest : public teste::TesteImportacao
{
protected:
    ImportacaoVariacaoCambialTest()
    {
        // Another person's item numbered 7: the imported items in reais go on from 8.
        VariacaoCambialReais outro;
        outro.SetCPFContribuinte(Outro);
        outro.SetNumeroItem(7);
        outro.SetAquisicao(1.0);
        fachada->Cadastro<CadastroVariacaoCambial>().IncluirVariacaoCambialReais(a, outro);
        fachada->Cadastro<CadastroVariacaoCambial>().SalvarVariacaoCambial(a);
        GuardarAntes();
    }

    // A whole file of one person: an item of each origin with its parts, two currencies in cash.
    std::vector<Escrito> Registros()
    {
        teste::EscritorRegistros e(Layouts(), Cpf, Selar);
        return {
            e.Registro("70", {{"CD_ORIGEM", "1"}, {"NR_ITEM", "5"}}),
            e.Registro("70", {{"CD_ORIGEM", "2"}, {"NR_ITEM", "5"}}),
            e.Registro("70", {{"CD_ORIGEM", "3"}, {"NR_ITEM", "7"}}),
            e.Registro("71", {{"CD_ORIGEM", "1"}, {"NR_ITEM", "5"}}),
            e.Registro("71", {{"CD_ORIGEM", "3"}, {"NR_ITEM", "7"}}),
            e.Registro("72", {{"CD_ORIGEM", "1"}, {"NR_ITEM", "5"}, {"DT_RECPARC", "01022006"}}),
            e.Registro("72", {{"CD_ORIGEM", "1"}, {"NR_ITEM", "5"}, {"DT_RECPARC", "01032006"}}),
            e.Registro("72", {{"CD_ORIGEM", "3"}, {"NR_ITEM", "7"}}),
            e.Registro("73", {{"CD_ORIGEM", "2"}, {"NR_ITEM", "5"}}),
            e.Registro("73", {{"CD_ORIGEM", "3"}, {"NR_ITEM", "7"}}),
            e.Registro("74", {{"CD_ORIGEM", "2"}, {"NR_ITEM", "5"}}),
            e.Registro("74", {{"CD_ORIGEM", "3"}, {"NR_ITEM", "7"}}),
            e.Registro("75", {{"NR_ITEM", "7"}, {"DT_DATA", "31012006"}}),
            e.Registro("75", {{"NR_ITEM", "7"}, {"DT_DATA", "28022006"}}),
            e.Registro("76", {{"PAIS", "EUA"}, {"NM_MOEDA", "DOLAR"}}),
            e.Registro("76", {{"PAIS", "EUA"}, {"NM_MOEDA", "DOLAR"}}),
            e.Registro("76", {{"PAIS", "FRANCA"}, {"NM_MOEDA", "EURO"}}),
            e.Registro("77", {{"NM_MOEDA", "DOLAR"}}),
            e.Registro("77", {{"NM_MOEDA", "EURO"}}),
            e.Registro("78"),
        };
    }

    static std::vector<std::string> Linhas(const std::vector<Escrito> &registros, bool comCabecalho = true)
    {
        std::vector<std::string> linhas;
        if (comCabecalho)
            linhas.push_back(Cabecalho());
        for (const Escrito &registro : registros)
            linhas.push_back(registro.linha);
        return linhas;
    }

    void Importar(const std::vector<std::string> &linhas)
    {
        TesteImportacao::Importar(FormatoVariacaoCambial(), Exportado("12345678.me6", linhas));
    }
};

TEST_F(ImportacaoVariacaoCambialTest, EveryFieldOfEveryRecordReachesTheFiles)
{
    const std::vector<Escrito> escritos = Registros();
    Importar(Linhas(escritos));

    // The declaration file's records of the person, made from what the store now holds, carry the
    // same columns as the export file, but the item numbers.
    std::vector<const TRegistroTXT *> gravados;
    const auto lista = FabricaGravacaoVCambial::GerarRegistros(Relido(), a);
    for (const TRegistroTXT *registro : lista->Itens())
        if (registro->ObterCampo("NR_CPF").GetConteudo() == Cpf)
            gravados.push_back(registro);
    ASSERT_EQ(gravados.size(), escritos.size());
    for (size_t i = 0; i < escritos.size(); ++i) {
        SCOPED_TRACE(escritos[i].codigo + " #" + std::to_string(i));
        ASSERT_EQ(gravados[i]->GetCodigo(), escritos[i].codigo);
        for (const auto &[nome, texto] : escritos[i].colunas) {
            if (nome == "NR_ITEM")
                continue;
            EXPECT_EQ(gravados[i]->ObterCampo(nome).GetConteudoFormatado(), texto) << nome;
        }
    }
}

TEST_F(ImportacaoVariacaoCambialTest, EachKindGoesOnAfterTheHighestNumberOfThatKind)
{
    Importar(Linhas(Registros()));

    const auto reais = Relido().Cadastro<CadastroVariacaoCambial>().RecuperarVariacoesCambiaisReais(a);
    ASSERT_EQ(reais->Quantidade(), 2);
    EXPECT_EQ(reais->GetItem(0)->GetCPFContribuinte(), Outro);
    EXPECT_EQ(reais->GetItem(1)->GetNumeroItem(), 8);
    EXPECT_EQ(Relido()
                  .Cadastro<CadastroVariacaoCambial>()
                  .RecuperarVariacoesCambiaisMoedaEstrangeira(a)
                  ->GetItem(0)
                  ->GetNumeroItem(),
              1);
    EXPECT_EQ(Relido()
                  .Cadastro<CadastroVariacaoCambial>()
                  .RecuperarVariacoesCambiaisMistas(a)
                  ->GetItem(0)
                  ->GetNumeroItem(),
              1);
    const auto especies = Relido().Cadastro<CadastroVariacaoCambial>().RecuperarVariacoesCambiaisEspecie(a);
    ASSERT_EQ(especies->Quantidade(), 2);
    EXPECT_EQ(especies->GetItem(1)->GetNumeroItem(), 2);
}

TEST_F(ImportacaoVariacaoCambialTest, ImportingTwiceLeavesOneCopyAndOtherPeopleKeepTheirItems)
{
    Importar(Linhas(Registros()));
    Importar(Linhas(Registros()));

    EXPECT_EQ(Relido().Cadastro<CadastroVariacaoCambial>().RecuperarVariacoesCambiaisReais(a)->Quantidade(),
              2);
    EXPECT_EQ(Relido().Cadastro<CadastroVariacaoCambial>().RecuperarVariacoesCambiaisEspecie(a)->Quantidade(),
              2);
}

TEST_F(ImportacaoVariacaoCambialTest, AFileWithoutHeaderIsImportedWhenEveryLinePassesItsCheck)
{
    Importar(Linhas(Registros(), false));

    EXPECT_EQ(Relido().Cadastro<CadastroVariacaoCambial>().RecuperarVariacoesCambiaisMistas(a)->Quantidade(),
              1);
}

// A cash sale of another person in the same currency is never taken for it: the file is refused.
TEST_F(ImportacaoVariacaoCambialTest, CashSalesOfAnotherPersonAreNotTakenForTheCurrency)
{
    std::vector<Escrito> registros = Registros();
    std::string alheia = registros[14].linha.substr(0, registros[14].linha.size() - 10);
    alheia.replace(2, 11, Outro);
    std::vector<std::string> linhas = Linhas(registros);
    linhas.push_back(Selar(alheia));
    EXPECT_EQ(teste::MensagemDaFalha<EInvalido>([&] { Importar(linhas); }),
              TMsgErro::FmtMsgErr(RegistrosPorCodigo::OutraPessoa, {"76", Outro, "12345678.me6"}));
    EXPECT_EQ(Arquivos(), antes);

    linhas.pop_back();
    Importar(linhas);
    const auto especies = Relido().Cadastro<CadastroVariacaoCambial>().RecuperarVariacoesCambiaisEspecie(a);
    const auto *dolar = dynamic_cast<const Especie *>(especies->GetItem(0));
    ASSERT_NE(dolar, nullptr);
    EXPECT_EQ(dolar->GetColecaoCAE()->Quantidade(), 2);
}

TEST_F(ImportacaoVariacaoCambialTest, ADamagedFileLeavesTheStoredFilesAsTheyWereAndSaysWhy)
{
    const std::vector<Escrito> registros = Registros();
    const std::string corpo71 = registros[3].linha.substr(0, registros[3].linha.size() - 10);
    std::string trocado = registros[3].linha;
    trocado[40] = trocado[40] == 'S' ? 'N' : 'S';
    std::string semValor = corpo71;
    semValor.replace(25, 13, std::string(13, ' '));
    std::string indicador = corpo71;
    indicador[16] = 'X';
    const std::string corrompido
        = "As informações da declaração foram corrompidas após sua gravação, no registro ";
    const auto com = [&](size_t indice, const std::string &linha) {
        std::vector<std::string> linhas = Linhas(registros);
        linhas[indice + 1] = linha;
        return linhas;
    };
    struct Caso
    {
        const char *dano;
        std::vector<std::string> linhas;
        std::string mensagem;
    };
    std::vector<std::string> outroSistema = Linhas(registros);
    outroSistema[0] = Cabecalho("TAXX2006");
    std::vector<std::string> desconhecido = Linhas(registros);
    desconhecido.push_back("79" + Cpf + "0000000000");
    std::vector<std::string> curtissima = Linhas(registros);
    curtissima.push_back("71");
    const std::vector<Caso> casos {
        {"linha curta", com(3, Selar(corpo71.substr(0, corpo71.size() - 1))),
         "Tamanho da linha (321) diferente do tamanho do registro 71 (322)."},
        {"número de controle errado", com(3, trocado), corrompido + "71."},
        {"cabeçalho de outro programa", outroSistema, DocumentoVCTXT::SistemaInvalido},
        {"registro desconhecido sem controle", desconhecido, corrompido + "79."},
        {"linha menor que o número de controle", curtissima, corrompido + "71."},
        {"valor em branco", com(3, Selar(semValor)), "Campo VR_AQUIS_BR (numérico) em branco."},
        {"indicador inválido", com(3, Selar(indicador)), "Erro na atribuição de \"X\" ao campo IN_PARCELA"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.dano);
        EXPECT_EQ(teste::MensagemDaFalha<EInvalido>([&] { Importar(caso.linhas); }), caso.mensagem);
        EXPECT_EQ(Arquivos(), antes);
    }
}

// A file cut anywhere in its header, or right after it, is refused with the format's own message and
// changes nothing: the header's length is its layout's, and the person's totals close the file.
TEST_F(ImportacaoVariacaoCambialTest, AFileCutInOrRightAfterItsHeaderIsRefused)
{
    ImportarCortesDoCabecalho(FormatoVariacaoCambial(), "12345678.me6", Linhas(Registros()), "GC",
                              Cabecalho().size(), DocumentoVCTXT::Corrompido + std::string("78."));
}

// A record of another person, whatever its code, refuses the whole file: importing it twice could
// not replace what the first import brought.
TEST_F(ImportacaoVariacaoCambialTest, ARecordOfAnotherPersonRefusesTheFile)
{
    teste::EscritorRegistros outro(Layouts(), Outro, Selar);
    for (const char *codigo : {"70", "71", "72", "73", "74", "75", "76", "77", "78"}) {
        SCOPED_TRACE(codigo);
        std::vector<std::string> linhas = Linhas(Registros());
        linhas.push_back(outro.Registro(codigo, {{"NR_ITEM", "5"}, {"CD_ORIGEM", "1"}}).linha);
        for (int vez = 0; vez < 2; ++vez) {
            EXPECT_EQ(teste::MensagemDaFalha<EInvalido>([&] { Importar(linhas); }),
                      TMsgErro::FmtMsgErr(RegistrosPorCodigo::OutraPessoa, {codigo, Outro, "12345678.me6"}));
            EXPECT_EQ(Arquivos(), antes);
        }
    }
}

// Imported twice, a file of one person leaves the stored files as the first import left them.
TEST_F(ImportacaoVariacaoCambialTest, ImportingAFileTwiceChangesNothingTheSecondTime)
{
    Importar(Linhas(Registros()));
    const std::vector<std::string> primeira = Arquivos();
    Importar(Linhas(Registros()));
    EXPECT_EQ(Arquivos(), primeira);
}

TEST_F(ImportacaoVariacaoCambialTest, TheMasksAreTheFilesOfTheHolderAndOfEachDependant)
{
    IdDeclaracao id = a;
    id.SetCPF("11122233344");
    EXPECT_EQ(FormatoVariacaoCambial().Mascaras(*fachada, id), std::vector<std::string> {"11122233.me6"});
}

// A disk that fills at any write of the import leaves the stored files as they were, and nothing else.
TEST_F(ImportacaoVariacaoCambialTest, ADiskThatFillsAtAnyWriteChangesNothing)
{
    const std::vector<std::string> linhas = Linhas(Registros());
    teste::FalhasDeDisco falhas(ambiente);
    EXPECT_GT(falhas.FalharCadaEscrita(teste::FalhasDeDisco::Lancando([&] { Importar(linhas); })), 0);
    EXPECT_EQ(Relido().Cadastro<CadastroVariacaoCambial>().RecuperarVariacoesCambiaisReais(a)->Quantidade(),
              2);
}

} // namespace
} // namespace zirk
