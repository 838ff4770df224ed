/*
 * Prints lines through SaidaImpressoraTexto into a PDF and reads the pages back as text, to check
 * page breaks, columns, accents and failures. Each test hands its lines to the fixture, which
 * prints and closes the job; only then can the PDF be read. The text read back is split into lines
 * without trailing blanks, and a left margin shared by the whole page is absent from the expected
 * text. Tests that compare columns depend on that.
 */
#include "printing/text/SaidaImpressoraTexto.h"

#include "common/PastaTemporaria.h"
#include "common/printing/AplicacaoQt.h"
#include "common/printing/LeitorPdf.h"
#include "model/common/Excecoes.h"

#include <QPageLayout>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <sstream>

namespace zirk {
namespace {

using teste::LeitorPdf;

const std::string Salto = "\f";

// The job printed into a PDF file of A4 pages, standing for the printer.
class SaidaImpressoraTextoTeste : public ::testing::Test
{
protected:
    // Qt's fonts and painting need an application object, so it is ensured once, before the first
    // test of the suite.
    static void SetUpTestSuite() { teste::AplicacaoQt::Garantir(); }

    static std::unique_ptr<QPdfWriter> NovoPdf(const std::filesystem::path &caminho)
    {
        auto pdf = std::make_unique<QPdfWriter>(QString::fromStdString(caminho.string()));
        pdf->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                       QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        return pdf;
    }

    void Imprimir(const std::vector<std::string> &linhas,
                  TabelaAcentos::Modo acentuacao = TabelaAcentos::Modo::SemAcento)
    {
        // The output takes ownership of the PDF writer, so each call prints one separate job.
        SaidaImpressoraTexto saida(NovoPdf(Arquivo()), acentuacao);
        for (const std::string &linha : linhas)
            saida.EscreverLinha(linha);
        saida.Fechar();
    }

    std::string Arquivo() const { return (pasta / "impressora.pdf").string(); }
    std::string Pagina(int numero) const { return LeitorPdf::TextoDaPagina(Arquivo(), numero); }

    teste::PastaTemporaria pasta;
};

// The lines of a page's text without the blanks that end them.
std::vector<std::string> Linhas(const std::string &texto)
{
    std::vector<std::string> linhas;
    std::istringstream leitura(texto);
    for (std::string linha; std::getline(leitura, linha);) {
        // On a line of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
        // whole line is erased and then skipped below.
        linha.erase(linha.find_last_not_of(" \f") + 1);
        if (!linha.empty())
            linhas.push_back(linha);
    }
    return linhas;
}

TEST_F(SaidaImpressoraTextoTeste, CadaSaltoEncerraAFolhaSemNuncaImprimirFolhaEmBranco)
{
    // Five lines of jumps and text give three pages: the second jump in a row finds an empty page
    // and adds none, and the last one opens no fourth page.
    Imprimir({"   primeira folha", Salto, "   segunda folha", Salto, Salto, "   terceira folha", Salto});
    ASSERT_EQ(LeitorPdf::Paginas(Arquivo()), 3);
    EXPECT_EQ(Linhas(Pagina(1)), std::vector<std::string> {"primeira folha"});
    EXPECT_EQ(Linhas(Pagina(2)), std::vector<std::string> {"segunda folha"});
    EXPECT_EQ(Linhas(Pagina(3)), std::vector<std::string> {"terceira folha"});
}

// "EXERCÍCIO" starts at column 0, so the page has no shared margin and the other lines keep their
// blanks in the text read back. The byte strings are split after \x93 and \xCD because the "a" or
// "C" that follows would be read as another hex digit.
TEST_F(SaidaImpressoraTextoTeste, ColunasDeLetraIgualComMargemEBytesDaPaginaDeCodigo)
{
    // Code page 1252: "AÇÃO “aspas”" and "EXERCÍCIO"; the rule is 74 characters after the three-blank margin.
    Imprimir({"   " + std::string(74, '_'),
              "   A\xC7\xC3O \x93"
              "aspas\x94",
              "EXERC\xCD"
              "CIO",
              "      fim", Salto});
    const std::vector<std::string> linhas = Linhas(Pagina(1));
    ASSERT_EQ(linhas.size(), 4u) << Pagina(1);
    EXPECT_EQ(linhas[1], "   AÇÃO “aspas”");
    EXPECT_EQ(linhas[2], "EXERCÍCIO");
    EXPECT_EQ(linhas[3], "      fim");
    EXPECT_EQ(std::count(linhas[0].begin(), linhas[0].end(), '_'), 74);
}

TEST_F(SaidaImpressoraTextoTeste, ComAcentoLeOsBytesNaPaginaDeCodigoDaImpressoraDeLinha)
{
    const std::string linha
        = TabelaAcentos::Converter("ESPÉCIE Ç çá 1ª 2º às ñÄ", TabelaAcentos::Modo::ComAcento);
    // Pins the bytes first, so that a failure below points to the printing and not to the
    // conversion. In this mode 0x80 stands for Ç, while code page 1252 would make it the euro
    // sign.
    ASSERT_EQ(linha,
              "ESP\x90"
              "CIE \x80 \x87\xA0 1\xA6 2\xA7 \x85s \xA4\x8E");
    Imprimir({"   " + linha, Salto}, TabelaAcentos::Modo::ComAcento);
    EXPECT_EQ(Linhas(Pagina(1)), std::vector<std::string> {"ESPÉCIE Ç çá 1ª 2º às ñÄ"});
}

TEST_F(SaidaImpressoraTextoTeste, RetrocessoSobrepoeSemDeslocarAsColunasSeguintes)
{
    Imprimir({"   EXERCI\b'CIO fim", "   EXERCICIO fim", Salto});
    std::vector<std::size_t> colunasDoFim;
    std::size_t colunaDoAcento = std::string::npos;
    for (const std::string &linha : Linhas(Pagina(1))) {
        if (linha.find("fim") != std::string::npos)
            colunasDoFim.push_back(linha.find("fim"));
        if (linha.find('\'') != std::string::npos)
            colunaDoAcento = linha.find('\'');
    }
    ASSERT_EQ(colunasDoFim.size(), 2u) << Pagina(1);
    EXPECT_EQ(colunasDoFim[0], colunasDoFim[1]) << Pagina(1);
    // The mark strikes over the I of EXERCI.
    EXPECT_EQ(colunaDoAcento, std::string("EXERCI").size() - 1) << Pagina(1);
}

TEST_F(SaidaImpressoraTextoTeste, FolhaOuLinhaSemEspacoContinuaNaSeguinte)
{
    std::vector<std::string> linhas;
    for (int i = 1; i <= 100; ++i)
        linhas.push_back("   linha " + std::to_string(i));
    // Longer than a line, so it must continue on the next ones. The letter d does not occur in
    // "linha", which lets the pieces be picked out by it.
    linhas.push_back("   " + std::string(200, 'd'));
    linhas.push_back(Salto);
    Imprimir(linhas);

    ASSERT_EQ(LeitorPdf::Paginas(Arquivo()), 2);
    const std::vector<std::string> primeira = Linhas(Pagina(1));
    const std::vector<std::string> segunda = Linhas(Pagina(2));
    // A line printer's page holds 66 lines.
    ASSERT_GE(primeira.size(), static_cast<std::size_t>(SaidaImpressoraTexto::LinhasPorPagina));
    EXPECT_EQ(primeira.front(), "linha 1");
    // The second page must go on where the first stopped: after 66 lines on the first, it starts
    // with "linha 67". Its margin is kept here because the continuation of the long line starts
    // further left.
    EXPECT_EQ(segunda.front(), "   linha " + std::to_string(primeira.size() + 1));
    std::vector<long> letrasPorLinha;
    for (const std::string &linha : segunda)
        if (linha.find('d') != std::string::npos)
            letrasPorLinha.push_back(std::count(linha.begin(), linha.end(), 'd'));
    ASSERT_GE(letrasPorLinha.size(), 2u) << Pagina(2);
    // The margin takes three columns of the first piece; the sum below shows that no letter is
    // lost or printed twice at the break.
    EXPECT_GE(letrasPorLinha[0], SaidaImpressoraTexto::ColunasPorLinha - 3);
    EXPECT_EQ(std::accumulate(letrasPorLinha.begin(), letrasPorLinha.end(), 0L), 200);
}

TEST_F(SaidaImpressoraTextoTeste, TrabalhoSemTextoNaoImprimeFolha)
{
    Imprimir({Salto});
    // The file not existing shows that the job was never started on the writer.
    EXPECT_FALSE(std::filesystem::exists(Arquivo()));
}

TEST_F(SaidaImpressoraTextoTeste, ImpressoraQueRecusaOTrabalho)
{
    // The folder does not exist, so the writer cannot create its file. Construction and
    // EscreverLinha stand outside the try: the refusal is expected from Fechar alone.
    SaidaImpressoraTexto saida(NovoPdf(pasta / "não existe" / "impressora.pdf"),
                               TabelaAcentos::Modo::SemAcento);
    saida.EscreverLinha("   texto");
    try {
        saida.Fechar();
        FAIL() << "a impressora aceitou";
    } catch (const EInOutError &e) {
        EXPECT_STREQ(e.what(), "A impressora não aceitou a impressão.");
    }
}

} // namespace
} // namespace zirk
