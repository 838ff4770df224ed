/*
 * Exercises the import of exported exchange-variation files (".me6") from end to end. Each test
 * builds the lines of a file in memory, hands them to the importer through the fixture, and then
 * checks either the store as read back by Relido() or the raw stored files given by Arquivos().
 * The store already holds one item of another person, so every test also shows whether that
 * person's data survives. Refused files are expected to raise EInvalido with an exact message and
 * to leave the stored files equal to the snapshot taken when the fixture was built.
 */
#include "operations/imports/DocumentoVCTXT.h"
#include "operations/imports/FormatoVariacaoCambial.h"
#include "textformat/kit/RegistrosPorCodigo.h"

#include "../FalhasDeDisco.h"
#include "LayoutsExportados.h"
#include "TesteImportacao.h"
#include "base/messages/TMsgErro.h"
#include "common/FalhaEsperada.h"
#include "model/foreigncurrency/CadastroVariacaoCambial.h"
#include "model/foreigncurrency/Especie.h"
#include "model/foreigncurrency/IIteratorVariacaoCambial.h"
#include "model/foreigncurrency/VariacaoCambialReais.h"
#include "textformat/checksum/HashAdaptor.h"
#include "textformat/declaration/FabricaGravacaoVCambial.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace zirk {
namespace {

// The first eight digits match the file name "12345678.me6" that the tests import.
const std::string Cpf = "12345678909";
const std::string Outro = "98765432100";

using teste::Escrito;

// The control number is computed over the whole body and fills the last ten characters of the
// line. Tests that alter a line on purpose cut those ten off, change the body and seal it again,
// so that the check passes and a later rule has to refuse the line.
std::string Selar(const std::string &corpo)
{
    return corpo + HashAdaptor::NumeroControle(corpo);
}

// The system name is a parameter so that a test can build a header of another program, such as
// "TAXX2006", and expect it to be refused.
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
        // The order matters: the item is included, then saved, and only then is the snapshot
        // taken. Taken earlier, the snapshot would lack this item and every "nothing changed"
        // comparison would fail.
        fachada->Cadastro<CadastroVariacaoCambial>().IncluirVariacaoCambialReais(a, outro);
        fachada->Cadastro<CadastroVariacaoCambial>().SalvarVariacaoCambial(a);
        GuardarAntes();
    }

    // A whole file of one person: an item of each origin with its parts, two currencies in cash.
    std::vector<Escrito> Registros()
    {
        teste::EscritorRegistros e(teste::LayoutsVariacaoCambial(), Cpf, Selar);
        // Tests pick records by position, so inserting or reordering entries breaks them: 0 is the
        // record 70 of the item in reais, 3 is its record 71, and 14 is the first DOLAR record 76.
        // The order is also the one in which the first test expects the declaration file's
        // records.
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

    // With the header in place, record i sits at line i + 1; without it, at line i.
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
        // The base class call is qualified because this overload hides it by name.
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
    // The list must stay in scope for the whole test, since gravados keeps plain pointers to the
    // records obtained from it.
    const auto lista = FabricaGravacaoVCambial::GerarRegistros(Relido(), a);
    // The store also holds the other person's item, whose records would shift the pairing by
    // position below.
    for (const TRegistroTXT *registro : lista->Itens())
        if (registro->ObterCampo("NR_CPF").GetConteudo() == Cpf)
            gravados.push_back(registro);
    // This has to stop the test on a mismatch, because the loop indexes both vectors with the same
    // i.
    ASSERT_EQ(gravados.size(), escritos.size());
    for (size_t i = 0; i < escritos.size(); ++i) {
        SCOPED_TRACE(escritos[i].codigo + " #" + std::to_string(i));
        ASSERT_EQ(gravados[i]->GetCodigo(), escritos[i].codigo);
        for (const auto &[nome, texto] : escritos[i].colunas) {
            // Numbers are given anew on import: the item in reais is 5 in the file and 8 in the
            // store.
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
    // The other person's 7 is the highest stored number, so the file's 5 becomes 8.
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
    // No cash was stored before, so the two currencies, DOLAR and EURO, get 1 and 2, even though
    // the file has three cash sales.
    const auto especies = Relido().Cadastro<CadastroVariacaoCambial>().RecuperarVariacoesCambiaisEspecie(a);
    ASSERT_EQ(especies->Quantidade(), 2);
    EXPECT_EQ(especies->GetItem(1)->GetNumeroItem(), 2);
}

TEST_F(ImportacaoVariacaoCambialTest, ImportingTwiceLeavesOneCopyAndOtherPeopleKeepTheirItems)
{
    Importar(Linhas(Registros()));
    Importar(Linhas(Registros()));

    // One item of the other person plus one imported. A second import that added instead of
    // replacing would give 3.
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
    // The CPF takes eleven characters right after the two-digit record code. The line is sealed
    // again further down, so its control number is right and only the owner is wrong.
    alheia.replace(2, 11, Outro);
    std::vector<std::string> linhas = Linhas(registros);
    linhas.push_back(Selar(alheia));
    EXPECT_EQ(teste::MensagemDaFalha<EInvalido>([&] { Importar(linhas); }),
              TMsgErro::FmtMsgErr(RegistrosPorCodigo::OutraPessoa, {"76", Outro, "12345678.me6"}));
    EXPECT_EQ(Arquivos(), antes);

    // Without the foreign line the same file goes in, and DOLAR holds exactly the two sales of
    // records 14 and 15.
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
    // Whatever the character was, it becomes a different one, and the old control number is kept,
    // so the two no longer agree.
    trocado[40] = trocado[40] == 'S' ? 'N' : 'S';
    std::string semValor = corpo71;
    semValor.replace(25, 13, std::string(13, ' '));
    std::string indicador = corpo71;
    indicador[16] = 'X';
    const std::string corrompido
        = "As informações da declaração foram corrompidas após sua gravação, no registro ";
    // Replaces one record of an otherwise good file; the + 1 skips the header line.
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
    // The expected message is the one about corruption, not one about an unknown code: the control
    // number is checked before the code is looked up.
    desconhecido.push_back("79" + Cpf + "0000000000");
    std::vector<std::string> curtissima = Linhas(registros);
    // Two characters cannot even hold the ten of the control number, and the line must still end
    // in the ordinary refusal.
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
        // Compared after each case, so that a partial write is blamed on the damage that caused
        // it.
        EXPECT_EQ(Arquivos(), antes);
    }
}

// A file cut anywhere in its header is refused with the format's own message, which names the header by
// what its line begins with ("TA" of "TALV2006"), and changes nothing; one that ends with its header
// brings nothing, and the other person's item stays.
TEST_F(ImportacaoVariacaoCambialTest, AFileCutInItsHeaderIsRefusedAndOneEndingWithItBringsNothing)
{
    ImportarCortesDoCabecalho(
        FormatoVariacaoCambial(), "12345678.me6", Linhas(Registros()), "TA", Cabecalho().size(), [&] {
            const auto reais
                = Relido().Cadastro<CadastroVariacaoCambial>().RecuperarVariacoesCambiaisReais(a);
            ASSERT_EQ(reais->Quantidade(), 1);
            EXPECT_EQ(reais->GetItem(0)->GetCPFContribuinte(), Outro);
        });
}

// The person's totals are one record among the others: a file of one item in reais and no totals
// brings that item.
TEST_F(ImportacaoVariacaoCambialTest, AFileWithoutThePersonsTotalsBringsTheRecordsItHolds)
{
    const std::vector<Escrito> registros = Registros();
    // Both records belong to the same item, number 5 of origin 1.
    Importar(Linhas({registros[0], registros[3]}));

    const auto reais = Relido().Cadastro<CadastroVariacaoCambial>().RecuperarVariacoesCambiaisReais(a);
    ASSERT_EQ(reais->Quantidade(), 2);
    EXPECT_EQ(reais->GetItem(1)->GetCPFContribuinte(), Cpf);
    EXPECT_EQ(reais->GetItem(1)->GetNumeroItem(), 8);
    EXPECT_TRUE(
        Relido().Cadastro<CadastroVariacaoCambial>().RecuperarItensTransporteVariacaoCambial(a).empty());
}

// A record of another person, whatever its code, refuses the whole file: importing it twice could
// not replace what the first import brought.
TEST_F(ImportacaoVariacaoCambialTest, ARecordOfAnotherPersonRefusesTheFile)
{
    teste::EscritorRegistros outro(teste::LayoutsVariacaoCambial(), Outro, Selar);
    for (const char *codigo : {"70", "71", "72", "73", "74", "75", "76", "77", "78"}) {
        SCOPED_TRACE(codigo);
        std::vector<std::string> linhas = Linhas(Registros());
        // The foreign line comes last, after twenty good records, so the refusal must also keep
        // those from being stored.
        linhas.push_back(outro.Registro(codigo, {{"NR_ITEM", "5"}, {"CD_ORIGEM", "1"}}).linha);
        // The second attempt must be refused just like the first, with the files still untouched.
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
    // Whole files are compared, not just counts, so the numbers must repeat too: the item in reais
    // has to be 8 again, not 9.
    EXPECT_EQ(Arquivos(), primeira);
}

TEST_F(ImportacaoVariacaoCambialTest, TheMasksAreTheFilesOfTheHolderAndOfEachDependant)
{
    IdDeclaracao id = a;
    id.SetCPF("11122233344");
    // Only the first eight of the eleven CPF digits go into the file name.
    EXPECT_EQ(FormatoVariacaoCambial().Mascaras(*fachada, id), std::vector<std::string> {"11122233.me6"});
}

// A disk that fills at any write of the import leaves the stored files as they were, and nothing else.
TEST_F(ImportacaoVariacaoCambialTest, ADiskThatFillsAtAnyWriteChangesNothing)
{
    const std::vector<std::string> linhas = Linhas(Registros());
    teste::FalhasDeDisco falhas(ambiente);
    // A count of zero would mean that no write was ever made to fail, and the test would prove
    // nothing.
    EXPECT_GT(falhas.FalharCadaEscrita(teste::FalhasDeDisco::Lancando([&] { Importar(linhas); })), 0);
    // The other person's item and the imported one: once the writes stop failing, the import goes
    // through, and the failed attempts have left no extra copies.
    EXPECT_EQ(Relido().Cadastro<CadastroVariacaoCambial>().RecuperarVariacoesCambiaisReais(a)->Quantidade(),
              2);
}

} // namespace
} // namespace zirk
