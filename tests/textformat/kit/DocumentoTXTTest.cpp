/*
 * Tests reading and writing a text document: lines come from a file in code page 1252, are held in
 * memory as UTF-8, and go back to disk with CRLF endings. The small subclass turns lines into
 * records and back, so filtering and record lookup can run without a real declaration. Each test
 * gets its own temporary folder and a simulated disk from the fixture. A document touches that
 * simulated disk when it is given `disco.Disco()`, and the installed callback then decides which
 * stage of a write fails. Failure tests compare the message first and the folder second, since a
 * failed write must leave the earlier file and its backup as they were.
 */
#include "textformat/kit/DocumentoTXT.h"

#include "../ChaveDeTeste.h"
#include "common/FalhaEsperada.h"
#include "common/PastaTemporaria.h"
#include "common/base/DiscoSimulado.h"
#include "model/common/Excecoes.h"
#include "textformat/declaration/TRegistroZirkTXT.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace zirk {
namespace {

using teste::MensagemDaFalha;
using Linhas = std::vector<std::string>;

// A document whose records are the bare frame of the declaration family.
class DocumentoDeTeste : public DocumentoTXT
{
public:
    using DocumentoTXT::DocumentoTXT;

    Linhas ConverterRegistrosEmLinhas(const ListaRegistros &registros) override
    {
        Linhas linhas;
        // Lines come out in the order of the list, so a document's order survives the trip through
        // records.
        for (const TRegistroTXT *registro : registros.Itens())
            linhas.push_back(registro->GerarLinha());
        return linhas;
    }

    // The code given by the caller goes to each record, whatever the line itself starts with. That
    // is how a line beginning with "94" can end up in a record whose code is "X9".
    std::unique_ptr<ListaRegistros> ConverterLinhasEmRegistros(const Linhas &linhas, int tipo,
                                                               const std::string &codigo) override
    {
        auto registros = std::make_unique<ListaRegistros>();
        // The list takes ownership of the new record, and `Adicionar` hands back access to it, so
        // the line is read into the record already in the list.
        for (const std::string &linha : linhas)
            registros->Adicionar(std::make_unique<TRegistroZirkTXT>(tipo, codigo))->LerLinha(linha);
        return registros;
    }
};

class DocumentoTXTTest : public ::testing::Test
{
protected:
    std::string Caminho(const std::string &nome) const { return (pasta / nome).string(); }

    // Reads the named file through the real disk, with backup still on. A test that must not leave
    // a ".BAK" has to call `DesligarBackup` on the result before writing.
    std::unique_ptr<DocumentoDeTeste> Lido(const std::string &nome)
    {
        auto documento = std::make_unique<DocumentoDeTeste>(DocumentoTXT::TipoDeclaracao, Caminho(nome));
        documento->Ler();
        return documento;
    }

    teste::PastaTemporaria pasta;
    teste::DiscoSimulado disco;
};

TEST_F(DocumentoTXTTest, LinhasEmPagina1252ComCRLF)
{
    // Three ways for a line to end: CRLF, a lone LF, and the end of the file with no terminator.
    // C7, C3 and C9 are single bytes in 1252 and become two bytes each in UTF-8, which is what the
    // expected lines spell out.
    pasta.Escrever("A.DEC", "16A\xC7\xC3O\r\n17\nT9\xC9");
    int passos = 0;
    // The callback counts progress: one step for each line read, then one for each line written,
    // so the count goes from 0 to 3 and then to 6.
    DocumentoDeTeste documento(DocumentoTXT::TipoDeclaracao, Caminho("A.DEC"), [&] { ++passos; });
    EXPECT_TRUE(documento.GetAlterado());
    EXPECT_TRUE(documento.GetBackup());
    documento.Ler();
    EXPECT_EQ(documento.GetLinhas(), (Linhas {"16A\xC3\x87\xC3\x83O", "17", "T9\xC3\x89"}));
    EXPECT_EQ(passos, 3);

    documento.DesligarBackup();
    documento.Gravar();
    // Writing makes the endings uniform: the lone LF and the unterminated last line both come back
    // with CRLF, while the accented bytes return exactly as they were.
    EXPECT_EQ(pasta.Ler("A.DEC"), "16A\xC7\xC3O\r\n17\r\nT9\xC9\r\n");
    EXPECT_EQ(passos, 6);
    EXPECT_FALSE(std::filesystem::exists(pasta / "A.BAK"));

    // The lines already held are kept: 3 from the first reading plus 3 from this one make 6. A
    // caller that wants a fresh reading needs a new document.
    documento.Ler(); // reading again appends
    EXPECT_EQ(documento.GetLinhas().size(), 6u);
}

TEST_F(DocumentoTXTTest, ArquivoVazioEDocumentoSemLinhas)
{
    // No bytes means no lines, but a lone CRLF means one empty line. Mixing up the two would add
    // or lose a line each time such a file is read and written.
    pasta.Escrever("V.DEC", "");
    EXPECT_TRUE(Lido("V.DEC")->GetLinhas().empty());
    pasta.Escrever("B.DEC", "\r\n");
    EXPECT_EQ(Lido("B.DEC")->GetLinhas(), Linhas {""});

    DocumentoDeTeste vazio(DocumentoTXT::TipoDeclaracao, Caminho("N.DEC"));
    vazio.Gravar();
    EXPECT_EQ(pasta.Ler("N.DEC"), "");
}

TEST_F(DocumentoTXTTest, ArquivoIlegivel)
{
    const std::string ausente = Caminho("nao_existe.DEC");
    DocumentoDeTeste documento(DocumentoTXT::TipoDeclaracao, ausente);
    EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { documento.Ler(); }),
              "Arquivo de leitura inválido - " + ausente);
    // A path that exists but is a folder must be refused with the same exception type as a missing
    // file.
    DocumentoDeTeste pastaComoArquivo(DocumentoTXT::TipoDeclaracao, pasta.Caminho().string());
    EXPECT_THROW(pastaComoArquivo.Ler(), EInvalido);
}

TEST_F(DocumentoTXTTest, GravacaoGuardaOAnteriorComoBAK)
{
    struct Caso
    {
        std::string arquivo, copia;
    };
    // The backup's name depends on the extension: ".DEC" is replaced by ".BAK", while ".DBK" and a
    // name without extension get ".BAK" appended. Without that difference A.DEC and A.DBK, which
    // share a stem, would compete for the same A.BAK.
    for (const Caso &c : {Caso {"A.DEC", "A.BAK"}, Caso {"A.DBK", "A.DBK.BAK"}, Caso {"SEM", "SEM.BAK"}}) {
        pasta.Escrever(c.arquivo, "antigo\r\n");
        // An older backup is put there first, so the test also shows that it gets replaced by the
        // content being overwritten.
        pasta.Escrever(c.copia, "mais antigo\r\n");
        DocumentoDeTeste documento(DocumentoTXT::TipoDeclaracao, Caminho(c.arquivo));
        documento.AdicionarLinhas({"novo"});
        documento.Gravar();
        EXPECT_EQ(pasta.Ler(c.arquivo), "novo\r\n") << c.arquivo;
        EXPECT_EQ(pasta.Ler(c.copia), "antigo\r\n") << c.arquivo;
    }
    EXPECT_EQ(pasta.Ler("A.BAK"), "antigo\r\n") << "the backup copy never takes the delivery file's backup";
}

// On a medium without hard links (a memory stick, a network share) the old file is still kept as
// ".BAK"; when even its copy fails, the failure is told in Portuguese and nothing changes.
TEST_F(DocumentoTXTTest, GravacaoSemLigacaoGuardaOAnteriorComoBAK)
{
    pasta.Escrever("A.DEC", "antigo\r\n");
    pasta.Escrever("A.BAK", "mais antigo\r\n");
    bool copiaFalha = false;
    // Returning true makes that stage fail. Linking fails throughout, which forces the fallback to
    // a copy; the write of A.BAK fails once `copiaFalha` is set. The flag is captured by
    // reference, so changing it later takes effect without installing the callback again.
    disco.Simular([&](const std::string &caminho, GravacaoSegura::Etapa etapa) {
        return etapa == GravacaoSegura::Etapa::Ligacao
            || (copiaFalha && etapa == GravacaoSegura::Etapa::Escrita
                && caminho.find("A.BAK") != std::string::npos);
    });
    DocumentoDeTeste documento(DocumentoTXT::TipoDeclaracao, Caminho("A.DEC"), {}, disco.Disco());
    documento.AdicionarLinhas({"novo"});
    documento.Gravar();
    EXPECT_EQ(pasta.Ler("A.DEC"), "novo\r\n");
    EXPECT_EQ(pasta.Ler("A.BAK"), "antigo\r\n");

    copiaFalha = true;
    // By now A.DEC holds "novo" and A.BAK holds "antigo". Both must still be so after this second
    // attempt fails at the copy.
    DocumentoDeTeste outro(DocumentoTXT::TipoDeclaracao, Caminho("A.DEC"), {}, disco.Disco());
    outro.AdicionarLinhas({"outro"});
    EXPECT_EQ(MensagemDaFalha<Exception>([&] { outro.Gravar(); }),
              "Erro na cópia do arquivo de gravacao. (" + Caminho("A.BAK") + ": disco cheio)");
    disco.Simular(nullptr);
    EXPECT_EQ(pasta.Ler("A.DEC"), "novo\r\n");
    EXPECT_EQ(pasta.Ler("A.BAK"), "antigo\r\n");
    // Counts the entries in the folder: A.DEC and A.BAK make 2, so a leftover work file would show
    // up as a third.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta.Caminho()),
                            std::filesystem::directory_iterator()),
              2)
        << "no temporary file left behind";
}

// A full disk, a folder in the file's place: the old file and its earlier backup stay as they were.
TEST_F(DocumentoTXTTest, GravacaoQueFalhaNaoPerdeOArquivoNemOBackup)
{
    pasta.Escrever("A.DEC", "antigo\r\n");
    pasta.Escrever("A.BAK", "mais antigo\r\n");
    // Every write fails here, whatever the path. A.BAK must still hold "mais antigo" afterwards,
    // so the old backup may not be given up before the new content has been written.
    disco.Simular([](const std::string &, GravacaoSegura::Etapa etapa) {
        return etapa == GravacaoSegura::Etapa::Escrita;
    });
    DocumentoDeTeste documento(DocumentoTXT::TipoDeclaracao, Caminho("A.DEC"), {}, disco.Disco());
    documento.AdicionarLinhas({"novo"});
    EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { documento.Gravar(); }),
              "Erro ao gravar arquivo - " + Caminho("A.DEC") + " (disco cheio)");
    disco.Simular(nullptr);
    EXPECT_EQ(pasta.Ler("A.DEC"), "antigo\r\n");
    EXPECT_EQ(pasta.Ler("A.BAK"), "mais antigo\r\n");

    // The folder standing in the file's place is not empty, so the test can also tell whether its
    // content survives the refused write.
    std::filesystem::create_directories(pasta / "P.DEC/dentro");
    DocumentoDeTeste pastaNoLugar(DocumentoTXT::TipoDeclaracao, Caminho("P.DEC"));
    pastaNoLugar.AdicionarLinhas({"novo"});
    EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { pastaNoLugar.Gravar(); }),
              "Erro ao gravar arquivo - " + Caminho("P.DEC") + " (há uma pasta com esse nome)");
    EXPECT_TRUE(std::filesystem::is_directory(pasta / "P.DEC/dentro"));
    EXPECT_FALSE(std::filesystem::exists(pasta / "P.BAK"));
    std::vector<std::string> entradas;
    for (const auto &entrada : std::filesystem::recursive_directory_iterator(pasta.Caminho()))
        entradas.push_back(std::filesystem::relative(entrada.path(), pasta.Caminho()).string());
    // Directory iteration has no guaranteed order, so the names are sorted before being compared
    // with the expected list.
    std::sort(entradas.begin(), entradas.end());
    EXPECT_EQ(entradas, (std::vector<std::string> {"A.BAK", "A.DEC", "P.DEC", "P.DEC/dentro"}))
        << "no temporary file left behind";
}

TEST_F(DocumentoTXTTest, GravacaoSemBackupOuSemMudanca)
{
    pasta.Escrever("A.DEC", "antigo\r\n");
    auto documento = Lido("A.DEC");
    documento->DesligarBackup();
    // Added lines go after those read from the file, so the old line comes first in the result.
    documento->AdicionarLinhas({"novo"});
    documento->Gravar();
    EXPECT_EQ(pasta.Ler("A.DEC"), "antigo\r\nnovo\r\n");
    EXPECT_FALSE(std::filesystem::exists(pasta / "A.BAK"));

    // A file already named .BAK is overwritten in place, never lost to a backup of itself.
    pasta.Escrever("C.BAK", "antigo\r\n");
    DocumentoDeTeste copia(DocumentoTXT::TipoDeclaracao, Caminho("C.BAK"));
    copia.AdicionarLinhas({"novo"});
    copia.Gravar();
    EXPECT_EQ(pasta.Ler("C.BAK"), "novo\r\n");
}

TEST_F(DocumentoTXTTest, FalhaDeGravacao)
{
    // The old file cannot be moved onto a folder that holds something.
    pasta.Escrever("A.DEC", "antigo\r\n");
    // Puts a folder named A.BAK, with a file inside, where the backup should go. The backup step
    // fails, and A.DEC must keep its old content because nothing may replace it without a backup.
    pasta.Escrever("A.BAK/ocupado", "");
    DocumentoDeTeste semCopia(DocumentoTXT::TipoDeclaracao, Caminho("A.DEC"));
    semCopia.AdicionarLinhas({"novo"});
    EXPECT_EQ(MensagemDaFalha<Exception>([&] { semCopia.Gravar(); }),
              "Erro na cópia do arquivo de gravacao. (" + Caminho("A.BAK") + ": há uma pasta com esse nome)");
    EXPECT_EQ(pasta.Ler("A.DEC"), "antigo\r\n");

    // The missing folders are not created on the way: writing reports them as an error.
    const std::string semPasta = Caminho("nao/existe/A.DEC");
    DocumentoDeTeste documento(DocumentoTXT::TipoDeclaracao, semPasta);
    documento.AdicionarLinhas({"16"});
    EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { documento.Gravar(); }),
              "Erro ao gravar arquivo - " + semPasta + " (a pasta não existe)");
}

TEST_F(DocumentoTXTTest, FiltrarEObterRegistros)
{
    DocumentoDeTeste documento(DocumentoTXT::TipoDeclaracao, Caminho("A.DEC"));
    const std::string cpf = "12345678909";
    // Codes without a layout of their own, read as the frame alone.
    documento.AdicionarLinhas({"11" + cpf + "0000000001", "12" + cpf + "0000000002",
                               "94" + cpf + "0000000003", "13" + cpf + "0000000004", "1a"});
    // The filter compares the start of each line: "1" matches the lines starting with 11, 12, 13
    // and 1a, which makes 4, and an empty prefix matches all 5.
    EXPECT_EQ(documento.Filtrar("1").size(), 4u);
    EXPECT_EQ(documento.Filtrar("1A").size(), 0u); // letter case counts
    EXPECT_EQ(documento.Filtrar("").size(), 5u);
    EXPECT_EQ(documento.Filtrar("12"), Linhas {"12" + cpf + "0000000002"});

    auto registros = documento.ObterRegistros("13");
    ASSERT_EQ(registros->Quantidade(), 1u);
    // The frame is 2 characters of code, 11 of CPF and 10 of control number, so "0000000004" at
    // the end of the line reads as 4.
    EXPECT_EQ((*registros)[0]->ObterCampo("NR_CONTROLE").GetConteudoInteiro(), 4);
    // The first argument picks the lines by prefix and the second, when given, names the code of
    // the records built from them.
    auto porPrefixo = documento.ObterRegistros("94", "X9");
    ASSERT_EQ(porPrefixo->Quantidade(), 1u);
    EXPECT_EQ((*porPrefixo)[0]->GetCodigo(), "X9");
    EXPECT_EQ(documento.ConverterRegistrosEmLinhas(*registros), Linhas {"13" + cpf + "0000000004"});
}

TEST_F(DocumentoTXTTest, Normalizacoes)
{
    DocumentoDeTeste documento(DocumentoTXT::TipoDeclaracao, Caminho("A.DEC"));
    documento.AdicionarLinhas({"16 João=\"x\""});
    // The equals sign and both quotes each become one space, so the line keeps its length in
    // characters: two spaces before the x and one after it. Letter case and accents stay.
    documento.NormalizarMantendoAcentos();
    EXPECT_EQ(documento.GetLinhas()[0], "16 João  x ");
    // Runs on the result of the previous step and also drops the accents and raises the letters to
    // capitals.
    documento.Normalizar();
    EXPECT_EQ(documento.GetLinhas()[0], "16 JOAO  X ");
}

TEST_F(DocumentoTXTTest, CopiaTransmitidaMantemONomeEOBackup)
{
    teste::ChaveDeTeste aplicacao;
    std::filesystem::create_directory(aplicacao.pasta / "TRANSMITIDAS");
    pasta.Escrever("12345678909.DEC", "antigo\r\n");
    auto documento = Lido("12345678909.DEC");
    // The folder is passed with its trailing slash, and the copy takes the document's own file
    // name inside it.
    documento->GravarCopiaTransmitida(aplicacao.pasta.Texto() + "TRANSMITIDAS/");
    EXPECT_EQ(aplicacao.pasta.Ler("TRANSMITIDAS/12345678909.DEC"), "antigo\r\n");
    // Although the copy was written elsewhere, the document must still point to its own file with
    // backup on; otherwise a later `Gravar` would go to the wrong place or skip the backup.
    EXPECT_EQ(documento->GetNomeArquivo(), Caminho("12345678909.DEC"));
    EXPECT_TRUE(documento->GetBackup());
    documento->GravarCopiaTransmitida(aplicacao.pasta.Texto()
                                      + "TRANSMITIDAS/"); // over an earlier copy, without a backup
    EXPECT_FALSE(std::filesystem::exists(aplicacao.pasta / "TRANSMITIDAS/12345678909.BAK"));

    // With the target folder gone the copy throws. The name and the backup setting are checked
    // again because they must hold on the failure path too.
    std::filesystem::remove_all(aplicacao.pasta / "TRANSMITIDAS");
    EXPECT_EQ(MensagemDaFalha<EInvalido>(
                  [&] { documento->GravarCopiaTransmitida(aplicacao.pasta.Texto() + "TRANSMITIDAS/"); }),
              "Erro ao gravar arquivo - " + aplicacao.pasta.Texto() + "TRANSMITIDAS/12345678909.DEC"
                  + " (a pasta não existe)");
    EXPECT_EQ(documento->GetNomeArquivo(), Caminho("12345678909.DEC"));
    EXPECT_TRUE(documento->GetBackup());
}

} // namespace
} // namespace zirk
