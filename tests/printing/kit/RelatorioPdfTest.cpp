/*
 * Prints whole reports to PDF and reads the files back, checking the order of the texts, page
 * breaks, page sizes and what a failed print leaves on disk. Small builders make sections and
 * lists over sources of named fields; most tests add them to the fixture's report and call
 * Imprimir, which writes the file, stores the page count and returns the text. Counts and values
 * are fetched while printing, so a test can change a variable or hide a part and print the same
 * report again. The page count and the file mean something only after a print. The last test skips
 * the file and paints into memory at several resolutions.
 */
#include "common/FalhaEsperada.h"
#include "common/PastaTemporaria.h"
#include "common/printing/AplicacaoQt.h"
#include "common/printing/LeitorPdf.h"
#include "model/common/Formatador.h"
#include "printing/common/ArquivoPdf.h"
#include "printing/kit/CamposPorNome.h"
#include "printing/kit/PintorRelatorio.h"
#include "printing/kit/Relatorio.h"

#include <QBuffer>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace zirk::relatorio {
namespace {

using teste::LeitorPdf;

// A list of rows "Item 001".."Item n" with a value column, as a report's data would come.
std::shared_ptr<CamposPorNome> ListaDeItens(const int &quantidade)
{
    // The source holds a reference to the caller's count, so that variable must outlive every
    // print; changing it between prints changes the number of rows.
    auto fonte = std::make_shared<CamposPorNome>([&quantidade] { return quantidade; });
    fonte->Campo("Descricao", [](int registro) {
        std::string numero = std::to_string(registro + 1);
        // Pads to three digits: record 0 gives "Item 001", record 149 gives "Item 150". Numbers
        // must stay below 1000, because with four digits the unsigned subtraction would wrap to a
        // huge length and the string would throw.
        return "Item " + std::string(3 - numero.size(), '0') + numero;
    });
    fonte->Campo("Valor", [](int registro) { return std::to_string(registro + 1) + ",00"; });
    return fonte;
}

// The fields are named here in another case than in ListaDeItens, so these tests also depend on
// lookup ignoring case. The footer's total is a fixed text, not a sum, which makes it easy to find
// on a page.
Lista ListaComColunas(const std::string &nome, std::shared_ptr<const FonteDados> fonte)
{
    Lista lista(nome, std::move(fonte));
    lista
        .Cabecalho({Linha::Titulo("LISTA " + nome, "(Valores em Reais)"),
                    Linha {Celula::Rotulo("DESCRIÇÃO").Negrito().Largura(70),
                           Celula::Rotulo("VALOR").Negrito().AteOFim().Direita()}})
        .Detalhe({Linha {Celula::Campo("descricao").Largura(70), Celula::Campo("VALOR").AteOFim().Direita()}})
        .Rodape({Linha {Celula::Rotulo("TOTAL DA LISTA").Largura(70),
                        Celula::Valor([] { return "999,99"; }).AteOFim().Direita()}
                     .ReguaAcima()});
    return lista;
}

Secao SecaoFixa(const std::string &nome, const std::string &titulo, const std::string &texto)
{
    Secao secao(nome);
    secao.Linhas({Linha::Titulo(titulo), Linha {Celula::Rotulo("Texto: "), Celula::Rotulo(texto)}});
    return secao;
}

Secao SemInformacoes(const std::string &nome, const std::string &titulo)
{
    Secao secao(nome);
    secao.Linhas({Linha::Titulo(titulo), Linha {Celula::Rotulo("Sem informações")}});
    return secao;
}

class RelatorioPdfTest : public ::testing::Test
{
protected:
    // Qt needs an application object before fonts can be used, so it is secured before the first
    // fixture is built.
    static void SetUpTestSuite() { teste::AplicacaoQt::Garantir(); }

    RelatorioPdfTest()
    {
        relatorio.DefinirNomeDocumento("Relatório de teste");
        relatorio.DefinirCabecalhoPagina(
            {Linha {Celula::Rotulo("CABEÇALHO DA PÁGINA").Negrito()},
             Linha {Celula::Rotulo("NOME:"), Celula::Valor([] { return "FULANO"; })}});
    }

    // Each call writes to the same path, so the file and the page count are those of the latest
    // print.
    std::string Imprimir()
    {
        paginas = ArquivoPdf::Gravar(relatorio, Arquivo(), GravacaoSegura {});
        return LeitorPdf::Texto(Arquivo());
    }

    std::string Arquivo() const { return (pasta / "relatorio.pdf").string(); }

    // GoogleTest builds a new fixture for each test, so no test sees another's files or sections.
    teste::PastaTemporaria pasta;
    Relatorio relatorio;
    // Zero until the first call to Imprimir.
    int paginas = 0;
};

// Where each text stands in the printed text; npos when absent.
std::vector<std::size_t> Posicoes(const std::string &texto, const std::vector<std::string> &procurados)
{
    std::vector<std::size_t> posicoes;
    for (const std::string &procurado : procurados) {
        // npos is the largest size_t, so a missing text compares as after any found one. In a
        // strictly rising sequence only the last position can still be npos, which is why the
        // tests check that one apart.
        posicoes.push_back(texto.find(procurado));
    }
    return posicoes;
}

int Ocorrencias(const std::string &texto, const std::string &procurado)
{
    int vezes = 0;
    // Moving on by one character, not by the length of the match, also counts matches that
    // overlap.
    for (auto pos = texto.find(procurado); pos != std::string::npos; pos = texto.find(procurado, pos + 1)) {
        ++vezes;
    }
    return vezes;
}

TEST_F(RelatorioPdfTest, BandasESecoesSaemNaOrdemDescrita)
{
    int tres = 3;
    relatorio.Adicionar(SecaoFixa("primeira", "PRIMEIRA SEÇÃO", "um"));
    relatorio.Adicionar(Secao("lista").ComLista(ListaComColunas("A", ListaDeItens(tres))));
    relatorio.Adicionar(SecaoFixa("ultima", "ÚLTIMA SEÇÃO", "três"));

    const std::string texto = Imprimir();

    EXPECT_EQ(paginas, 1);
    // The expected order is page header, first section, list title, column heads, rows, list
    // footer, last section and page number.
    const auto posicoes
        = Posicoes(texto,
                   {"CABEÇALHO DA PÁGINA", "NOME:", "FULANO", "PRIMEIRA SEÇÃO", "Texto:", "LISTA A",
                    "(Valores em Reais)", "DESCRIÇÃO", "Item 001", "Item 002", "Item 003", "TOTAL DA LISTA",
                    "999,99", "ÚLTIMA SEÇÃO", "três", "Página 1 de 1"});
    for (std::size_t i = 0; i < posicoes.size(); ++i) {
        // Stops at the first missing text, since comparing positions with npos would give
        // misleading order failures.
        ASSERT_NE(posicoes[i], std::string::npos) << "falta o texto " << i << " em:\n" << texto;
        if (i > 0) {
            EXPECT_LT(posicoes[i - 1], posicoes[i]) << "fora de ordem: texto " << i << " em:\n" << texto;
        }
    }
    // The padding puts "Item 0" at the start of each row, so three matches mean three rows and no
    // repeats.
    EXPECT_EQ(Ocorrencias(texto, "Item 0"), 3);
}

TEST_F(RelatorioPdfTest, SecaoEscondidaNaoSaiEAsSeguintesSobem)
{
    relatorio.Adicionar(SecaoFixa("primeira", "PRIMEIRA SEÇÃO", "um"));
    relatorio.Adicionar(SecaoFixa("escondida", "SEÇÃO ESCONDIDA", "dois"));
    relatorio.Adicionar(SecaoFixa("ultima", "ÚLTIMA SEÇÃO", "três"));
    // Hiding works on a section already in the report, found by its name.
    relatorio.Procurar("escondida").Mostrar(false);

    const std::string texto = Imprimir();

    EXPECT_EQ(texto.find("SEÇÃO ESCONDIDA"), std::string::npos);
    EXPECT_EQ(texto.find("dois"), std::string::npos);
    const auto posicoes = Posicoes(texto, {"PRIMEIRA SEÇÃO", "ÚLTIMA SEÇÃO"});
    ASSERT_NE(posicoes[1], std::string::npos);
    EXPECT_LT(posicoes[0], posicoes[1]);
    // Nothing but blank lines would stand where the hidden section was.
    const std::string entre = texto.substr(posicoes[0], posicoes[1] - posicoes[0]);
    // The first title and its text line end two lines of their own, which leaves room for about
    // two blank ones.
    EXPECT_LE(Ocorrencias(entre, "\n"), 4) << texto;
}

TEST_F(RelatorioPdfTest, ListaEscondidaDentroDaSecaoNaoSaiEAsLinhasFixasFicam)
{
    int quantidade = 2;
    // The fixed lines and the list print in the order of these calls, so the list must come out
    // between the two groups of lines.
    relatorio.Adicionar(
        Secao("isentos")
            .Linhas({Linha::Titulo("RENDIMENTOS ISENTOS"), Linha {Celula::Rotulo("Lucros e dividendos")}})
            .ComLista(ListaComColunas("LUCROS", ListaDeItens(quantidade)))
            .Linhas({Linha {Celula::Rotulo("Poupança")}}));

    std::string texto = Imprimir();
    EXPECT_LT(texto.find("Lucros e dividendos"), texto.find("Item 002"));
    EXPECT_LT(texto.find("Item 002"), texto.find("Poupança"));

    // Hiding the list takes its header, rows and footer away together, while the section around it
    // stays.
    relatorio.Procurar("isentos").ProcurarLista("LUCROS")->Mostrar(false);
    texto = Imprimir();
    EXPECT_EQ(texto.find("LISTA LUCROS"), std::string::npos);
    EXPECT_EQ(texto.find("Item 00"), std::string::npos);
    EXPECT_EQ(texto.find("TOTAL DA LISTA"), std::string::npos);
    EXPECT_LT(texto.find("Lucros e dividendos"), texto.find("Poupança"));
    // The order check above would also pass with this text missing, because npos is greater than
    // any position.
    EXPECT_NE(texto.find("Poupança"), std::string::npos);
    EXPECT_THROW(relatorio.Procurar("não existe"), std::out_of_range);
}

TEST_F(RelatorioPdfTest, ListaVaziaDaLugarASubstitutaENaoAoCabecalho)
{
    int quantidade = 0;
    // With no rows the substitute prints in the section's place, before the section that follows,
    // and neither the header nor the footer of the list appears.
    relatorio.Adicionar(Secao("bens")
                            .ComLista(ListaComColunas("BENS", ListaDeItens(quantidade)))
                            .Substituta(SemInformacoes("bensSem", "DECLARAÇÃO DE BENS E DIREITOS")));
    relatorio.Adicionar(SecaoFixa("depois", "DEPOIS DOS BENS", "fim"));

    std::string texto = Imprimir();
    auto posicoes = Posicoes(texto, {"DECLARAÇÃO DE BENS E DIREITOS", "Sem informações", "DEPOIS DOS BENS"});
    EXPECT_NE(posicoes[0], std::string::npos) << texto;
    EXPECT_LT(posicoes[0], posicoes[1]);
    EXPECT_LT(posicoes[1], posicoes[2]);
    EXPECT_EQ(texto.find("LISTA BENS"), std::string::npos);
    EXPECT_EQ(texto.find("TOTAL DA LISTA"), std::string::npos);

    // The same report with data prints the list and no substitute: the count is read at print time.
    quantidade = 2;
    texto = Imprimir();
    EXPECT_NE(texto.find("LISTA BENS"), std::string::npos);
    EXPECT_NE(texto.find("Item 002"), std::string::npos);
    EXPECT_EQ(texto.find("Sem informações"), std::string::npos);
}

TEST_F(RelatorioPdfTest, ListaLongaQuebraPaginasRepetindoOCabecalhoSemPartirLinhas)
{
    const int quantidade = 150;
    auto fonte = ListaDeItens(quantidade);
    // Each row has two lines; a row cut by a page break would leave its second line on the next page.
    fonte->Campo("Continuacao",
                 [](int registro) { return "continuação de " + std::to_string(registro + 1); });
    Lista lista = ListaComColunas("LONGA", fonte);
    // This detail has to take the place of the one set by ListaComColunas. If it were added to it,
    // each item would print twice and the numbering check below would fail.
    lista.Detalhe({Linha {Celula::Campo("descricao").Largura(70), Celula::Campo("VALOR").AteOFim().Direita()},
                   Linha {Celula::Campo("continuacao").Em(5)}});
    relatorio.Adicionar(SecaoFixa("antes", "ANTES DA LISTA", "um"));
    relatorio.Adicionar(Secao("longa").ComLista(std::move(lista)));
    relatorio.Adicionar(SecaoFixa("depois", "DEPOIS DA LISTA", "dois"));

    Imprimir();

    // 150 rows of two lines make 300 lines before any header, enough for several page breaks.
    ASSERT_GE(paginas, 3);
    // Holds the number of the last row seen and is kept from page to page, so a row lost or
    // repeated at a page break shows as a jump in the sequence.
    int linhasVistas = 0;
    for (int pagina = 1; pagina <= paginas; ++pagina) {
        const std::string texto = LeitorPdf::TextoDaPagina(Arquivo(), pagina);
        SCOPED_TRACE("página " + std::to_string(pagina));
        EXPECT_NE(texto.find("CABEÇALHO DA PÁGINA"), std::string::npos);
        EXPECT_NE(texto.find("Página " + std::to_string(pagina) + " de " + std::to_string(paginas)),
                  std::string::npos);
        const std::regex item("Item (\\d{3})");
        int primeira = 0;
        for (auto it = std::sregex_iterator(texto.begin(), texto.end(), item); it != std::sregex_iterator();
             ++it) {
            const int numero = std::stoi((*it)[1]);
            EXPECT_EQ(numero, linhasVistas + 1) << "linhas fora de ordem ou repetidas";
            // The search is in this page's text only, so a second line pushed to the next page is
            // not found. The line end keeps "continuação de 1" from matching "continuação de 15".
            EXPECT_NE(texto.find("continuação de " + std::to_string(numero) + "\n"), std::string::npos)
                << "a linha " << numero << " foi partida";
            primeira = primeira ? primeira : numero;
            linhasVistas = numero;
        }
        // A page may hold no rows, for instance only the end of the report, and then the list
        // header is not required there.
        if (primeira) {
            const auto cabecalho = texto.find("DESCRIÇÃO");
            ASSERT_NE(cabecalho, std::string::npos) << "cabeçalho da lista não repetido";
            EXPECT_LT(cabecalho, texto.find("Item "));
            // Once per page: the header is repeated after a break but not before each row.
            EXPECT_EQ(Ocorrencias(texto, "LISTA LONGA"), 1);
        }
        // The list footer belongs after the last row alone. This expects the footer and the
        // closing section to fall on the last page together.
        EXPECT_EQ(Ocorrencias(texto, "TOTAL DA LISTA"), pagina == paginas ? 1 : 0);
    }
    EXPECT_EQ(linhasVistas, quantidade);
    const std::string ultima = LeitorPdf::TextoDaPagina(Arquivo(), paginas);
    EXPECT_LT(ultima.find("TOTAL DA LISTA"), ultima.find("DEPOIS DA LISTA"));
}

TEST_F(RelatorioPdfTest, CabecalhoDaListaNaoFicaSozinhoNoFimDaPagina)
{
    // Lines before the list push its header, step by step, past the end of the first page: wherever
    // it falls, the header goes with its first row.
    int quantidade = 3;
    // The reference is used again after the next Adicionar, so this test relies on the report
    // keeping its sections in place while others are added.
    Secao &enchimento = relatorio.Adicionar(Secao("enchimento").SemMoldura());
    relatorio.Adicionar(Secao("lista").ComLista(ListaComColunas("CURTA", ListaDeItens(quantidade))));
    // The lines pile up in one section, one more at each turn. Printing starts with 57 of them and
    // ends with 68, which moves the list header down by one line each time.
    for (int linhas = 0; linhas < 68; ++linhas) {
        enchimento.Linhas({Linha {Celula::Rotulo("enchimento " + std::to_string(linhas))}});
        if (linhas < 56) {
            continue;
        }
        Imprimir();
        SCOPED_TRACE(std::to_string(linhas) + " linhas antes da lista");
        int paginaDoCabecalho = 0;
        for (int pagina = 1; pagina <= paginas && !paginaDoCabecalho; ++pagina) {
            const std::string texto = LeitorPdf::TextoDaPagina(Arquivo(), pagina);
            if (texto.find("LISTA CURTA") != std::string::npos) {
                paginaDoCabecalho = pagina;
                EXPECT_LT(texto.find("LISTA CURTA"), texto.find("Item 001"));
                // Needed beside the order check, which would pass if the first row were on the
                // next page and so not found here.
                EXPECT_NE(texto.find("Item 001"), std::string::npos);
            }
        }
        // Still zero if the header was on none of the pages.
        EXPECT_NE(paginaDoCabecalho, 0);
    }
}

TEST_F(RelatorioPdfTest, SecaoMantidaJuntaComecaNaPaginaSeguinteQuandoNaoCabe)
{
    Secao enchimento("enchimento");
    Banda linhas;
    // These lines fill most of the first page, leaving too little room for the title and thirty
    // lines of the summary.
    for (int i = 0; i < 60; ++i) {
        linhas.push_back(Linha {Celula::Rotulo("enchimento " + std::to_string(i))});
    }
    enchimento.Linhas(std::move(linhas));
    relatorio.Adicionar(std::move(enchimento));
    Secao resumo("resumo");
    // The request to keep together covers the lines added afterwards too, not only the title.
    resumo.MantidaJunta().Linhas({Linha::Titulo("RESUMO")});
    for (int i = 0; i < 30; ++i) {
        resumo.Linhas({Linha {Celula::Rotulo("linha do resumo " + std::to_string(i))}});
    }
    relatorio.Adicionar(std::move(resumo));

    Imprimir();

    // Exactly two pages: the summary moves as a whole and fits on the second. Finding its title,
    // first and last lines there shows that no part stayed behind.
    ASSERT_EQ(paginas, 2);
    const std::string segunda = LeitorPdf::TextoDaPagina(Arquivo(), 2);
    EXPECT_NE(segunda.find("RESUMO"), std::string::npos);
    EXPECT_NE(segunda.find("linha do resumo 0\n"), std::string::npos);
    EXPECT_NE(segunda.find("linha do resumo 29"), std::string::npos);
}

TEST_F(RelatorioPdfTest, BandaMaiorQueUmaPaginaSeguePelasPaginasSemPerderLinha)
{
    Banda linhas;
    for (int i = 1; i <= 150; ++i) {
        // The full stop closes the number, so "linha fixa 1." is not also found in "linha fixa
        // 15." and each line can be counted exactly once.
        linhas.push_back(Linha {Celula::Rotulo("linha fixa " + std::to_string(i) + ".")});
    }
    relatorio.Adicionar(SecaoFixa("antes", "ANTES", "um"));
    // A section longer than a page cannot be kept together, so it has to flow over the pages in
    // spite of the request.
    relatorio.Adicionar(Secao("grande").MantidaJunta().Linhas(std::move(linhas)));
    relatorio.Adicionar(SecaoFixa("depois", "DEPOIS", "dois"));

    const std::string texto = Imprimir();

    EXPECT_GE(paginas, 3);
    std::size_t anterior = texto.find("ANTES");
    for (int i = 1; i <= 150; ++i) {
        const std::string linha = "linha fixa " + std::to_string(i) + ".";
        EXPECT_EQ(Ocorrencias(texto, linha), 1) << linha;
        // Each line must come after the one before it, starting from the section above, so lines
        // swapped across a page break would fail.
        EXPECT_LT(anterior, texto.find(linha)) << linha;
        anterior = texto.find(linha);
    }
    EXPECT_LT(anterior, texto.find("DEPOIS"));
    EXPECT_NE(texto.find("DEPOIS"), std::string::npos);
}

TEST_F(RelatorioPdfTest, CamposPorNomeLinhasCondicionaisETextoQueQuebra)
{
    int quantidade = 2;
    auto fonte = std::make_shared<CamposPorNome>([&quantidade] { return quantidade; });
    fonte->Campo("NomeFonte", [](int registro) { return registro == 0 ? "EMPRESA UM" : "EMPRESA DOIS"; });
    fonte->Campo("CPFDep", [](int) { return "123.456.789-09"; });
    Lista lista("rendimentos", fonte);
    // The condition receives the record index, so the line with the CPF prints for the second
    // record only, above its company name. The unknown field leaves its cell empty and the cell
    // after it still prints.
    lista.Detalhe(
        {Linha {Celula::Rotulo("CPF do dependente: "), Celula::Campo("cpfdep")}.VisivelSe(
             [](int r) { return r == 1; }),
         Linha {Celula::Campo("NOMEFONTE").Largura(40), Celula::Campo("campo que não existe").Largura(20),
                Celula::Rotulo("fim da linha")}});
    const std::string descricao
        = "uma descrição longa que não cabe na largura estreita da sua célula e por isso "
          "se estende por várias linhas sem invadir a seção de baixo";
    relatorio.Adicionar(Secao("rendimentos").ComLista(std::move(lista)));
    relatorio.Adicionar(Secao("descricao")
                            .Linhas({Linha {Celula::Rotulo("Discriminação").Largura(20),
                                            Celula::Rotulo(descricao).Quebrando().Largura(25)},
                                     Linha {Celula::Rotulo("LINHA DE BAIXO")}}));

    const std::string texto = Imprimir();

    EXPECT_EQ(Ocorrencias(texto, "CPF do dependente: 123.456.789-09"), 1) << texto;
    // The conditional line stands between the two companies because it belongs to the second
    // record's band.
    EXPECT_LT(texto.find("EMPRESA UM"), texto.find("CPF do dependente"));
    EXPECT_LT(texto.find("CPF do dependente"), texto.find("EMPRESA DOIS"));
    EXPECT_EQ(Ocorrencias(texto, "fim da linha"), 2) << texto;
    // Every word of the wrapped text is there, on several lines, all above the next line.
    const auto baixo = texto.find("LINHA DE BAIXO");
    ASSERT_NE(baixo, std::string::npos);
    for (const char *palavra : {"uma", "estreita", "várias", "invadir", "baixo\n"}) {
        const auto pos = texto.find(palavra);
        EXPECT_LT(pos, baixo) << palavra << "\n" << texto;
    }
    const auto primeiraLinha = texto.find("uma descrição");
    // A line end before "invadir" shows that the text did wrap inside its cell.
    EXPECT_LT(texto.find('\n', primeiraLinha), texto.find("invadir"));
}

TEST_F(RelatorioPdfTest, PapelPorNome)
{
    relatorio.Adicionar(SecaoFixa("unica", "ÚNICA", "um"));
    relatorio.DefinirPapel(Papel::PorNome("Carta"));
    Imprimir();
    // At 72 points to the inch, 8.5 x 11 inches is 612 x 792.
    EXPECT_EQ(LeitorPdf::TamanhoEmPontos(Arquivo()), "612 x 792");
    relatorio.DefinirPapel(Papel::PorNome("A4"));
    Imprimir();
    // 8.2708 x 11.6875 inches is about 595.5 x 841.5 points, read back as whole numbers. The paper
    // can be changed between prints of the same report.
    EXPECT_EQ(LeitorPdf::TamanhoEmPontos(Arquivo()), "595 x 842");
}

TEST_F(RelatorioPdfTest, ValoresEmReaisNaFormaDoFormatadorDoChamadorAteOCentavo)
{
    // The kit prints texts; the caller gives money in the program's own form.
    const std::vector<double> valores {1234.56, 0.1 + 0.2, -1234.5, 1000000, 99999999999.99};
    auto fonte = std::make_shared<CamposPorNome>([&valores] { return static_cast<int>(valores.size()); });
    fonte->Campo("Valor", [&valores](int registro) { return Formatador::FormatarValor(valores[registro]); });
    Lista lista("valores", fonte);
    lista.Detalhe({Linha {Celula::Rotulo("valor").Largura(50), Celula::Campo("Valor").AteOFim().Direita()}})
        .Rodape({Linha {Celula::Rotulo("TOTAL").Largura(50),
                        Celula::Valor([&valores] {
                            // Summed while the footer prints, from the same values as the rows:
                            // 1234.56 + 0.30 - 1234.50 + 1000000 + 99999999999.99 =
                            // 100001000000.35.
                            double total = 0;
                            for (double valor : valores) {
                                total += valor;
                            }
                            return Formatador::FormatarValor(total);
                        })
                            .AteOFim()
                            .Direita()}});
    relatorio.Adicionar(Secao("valores").ComLista(std::move(lista)));

    const std::string texto = Imprimir();

    // The second value, 0.1 + 0.2, is not exactly 0.3 in binary and must still come out as "0,30".
    const auto posicoes = Posicoes(texto,
                                   {"1.234,56", "0,30", "-1.234,50", "1.000.000,00", "99.999.999.999,99",
                                    "TOTAL", "100.001.000.000,35"});
    for (std::size_t i = 1; i < posicoes.size(); ++i) {
        EXPECT_LT(posicoes[i - 1], posicoes[i]) << i << "\n" << texto;
    }
    EXPECT_NE(posicoes.back(), std::string::npos) << texto;
}

TEST_F(RelatorioPdfTest, PaisagemViraOPapel)
{
    relatorio.Adicionar(SecaoFixa("grade", "GRADE LARGA", "doze colunas"));
    relatorio.DefinirPapel(Papel::Carta());
    // Orientation is set apart from the paper and swaps the sides of the page, from 612 x 792 to
    // 792 x 612.
    relatorio.DefinirPaisagem(true);

    const std::string texto = Imprimir();

    EXPECT_EQ(LeitorPdf::TamanhoEmPontos(Arquivo()), "792 x 612");
    EXPECT_NE(texto.find("GRADE LARGA"), std::string::npos);
}

TEST_F(RelatorioPdfTest, SemSecaoVisivelSaiUmaPaginaSoComCabecalhoERodape)
{
    relatorio.Adicionar(SecaoFixa("escondida", "ESCONDIDA", "um")).Mostrar(false);

    const std::string texto = Imprimir();

    // A report with nothing to show still gives one page, never an empty document.
    EXPECT_EQ(paginas, 1);
    EXPECT_NE(texto.find("CABEÇALHO DA PÁGINA"), std::string::npos);
    EXPECT_NE(texto.find("Página 1 de 1"), std::string::npos);
    EXPECT_EQ(texto.find("ESCONDIDA"), std::string::npos);
}

TEST_F(RelatorioPdfTest, FalhaAoGravarNaoTocaNoArquivoExistente)
{
    relatorio.Adicionar(SecaoFixa("unica", "ÚNICA", "um"));
    // The folder in this path does not exist, so the file cannot be created.
    const std::string semPasta = (pasta / "nao-existe" / "relatorio.pdf").string();
    EXPECT_THROW(ArquivoPdf::Gravar(relatorio, semPasta, GravacaoSegura {}), std::runtime_error);

    pasta.Escrever("antigo.pdf", "conteúdo antigo");
    // This value throws only when it is printed, after the section before it. The old file must
    // keep its content even so, which means that the target cannot be overwritten before the whole
    // report is painted.
    relatorio.Adicionar(Secao("falha").Linhas(
        {Linha {Celula::Valor([]() -> std::string { throw std::runtime_error("valor ilegível"); })}}));
    EXPECT_THROW(ArquivoPdf::Gravar(relatorio, (pasta / "antigo.pdf").string(), GravacaoSegura {}),
                 std::runtime_error);
    EXPECT_EQ(pasta.Ler("antigo.pdf"), "conteúdo antigo");
}

// A link in the PDF's place that names a file out of the folder chosen is left alone, and so is
// the file it names.
TEST_F(RelatorioPdfTest, LigacaoParaForaDaPastaNaoEhSeguida)
{
    relatorio.Adicionar(SecaoFixa("unica", "ÚNICA", "um"));
    teste::PastaTemporaria fora;
    fora.Escrever("meu.txt", "meu arquivo");
    // The first argument is the target and the second the link, so the link stands exactly where
    // the report would be written.
    std::filesystem::create_symlink(fora / "meu.txt", pasta / "relatorio.pdf");
    EXPECT_EQ(teste::MensagemDaFalha<std::runtime_error>(
                  [&] { ArquivoPdf::Gravar(relatorio, Arquivo(), GravacaoSegura {}); }),
              "Não foi possível criar o arquivo " + Arquivo()
                  + " (é uma ligação simbólica, que não foi seguida nem alterada).");
    // The refusal has to leave both ends untouched: the target keeps its text and the link is
    // still a link, not replaced by a PDF.
    EXPECT_EQ(fora.Ler("meu.txt"), "meu arquivo");
    EXPECT_TRUE(std::filesystem::is_symlink(pasta / "relatorio.pdf"));
}

// The pages are laid out the same whatever the resolution of the device: the preview, a printer and
// a PDF file count the same pages and break them at the same rows.
TEST(RelatorioResolucaoTest, MesmasPaginasEmQualquerResolucao)
{
    teste::AplicacaoQt::Garantir();
    // Different row counts end the list at different heights on its last page, so a rounding
    // difference between resolutions has more chances to push something over a page break.
    for (const int quantidade : {150, 157, 163, 170, 320, 333}) {
        Relatorio relatorio;
        relatorio.DefinirPapel(Papel::A4());
        auto fonte = ListaDeItens(quantidade);
        relatorio.Adicionar(Secao("lista").ComLista(ListaComColunas("A", fonte)));
        relatorio.Adicionar(SecaoFixa("fixa", "FIXA", std::string(400, 'x')));
        std::vector<int> paginas;
        for (const int resolucao : {72, 96, 150, 300, 600, 1200}) {
            // Declared before the writer, which keeps a pointer to it, so it is destroyed after
            // the writer.
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            QPdfWriter pdf(&buffer);
            // The resolution is set before painting starts, so the whole document is measured in
            // it.
            pdf.setResolution(resolucao);
            pdf.setPageLayout(relatorio.LayoutDaPagina(relatorio.GetPapel().Tamanho()));
            paginas.push_back(PintorRelatorio::Pintar(relatorio, pdf));
        }
        // Compares each count with the first, the one at 72 dots per inch.
        EXPECT_EQ(paginas, std::vector<int>(paginas.size(), paginas.front())) << quantidade;
    }
}

} // namespace
} // namespace zirk::relatorio
