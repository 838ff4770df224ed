/*
 * Checks how tables are loaded from and saved to text files, whose rows are cut into columns by
 * byte width and followed by a trailer with a checksum. Tests write a file in the fixture's
 * folder, ask a repository for the table and compare the rows it yields or the message it throws.
 * The repository keeps the outcome of a table's first load, failure included, so tests that need a
 * second reading build another repository. Saving writes the rows held in memory and needs an
 * earlier load. The occupation tests cover a table split over two files.
 */
#include "model/tables/RepositorioTabelasArquivo.h"

#include "PastaTabelas.h"
#include "common/FalhaEsperada.h"
#include "model/tables/ElementoTabelaComposite.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <typeinfo>

namespace zirk {
namespace {

using teste::ConteudoTabela;
using teste::ListaLinhas;

class RepositorioTabelasArquivoTest : public teste::PastaTabelasTest
{
protected:
    std::string Arquivo(const std::string &nome) const { return pasta.Texto() + nome + ".txt"; }
    std::string MensagemChecksum(const std::string &nome) const
    {
        return "Erro de checksum ao ler o arquivo " + Arquivo(nome) + ".";
    }
    std::string MensagemAusente(const std::string &nome) const
    {
        return "O arquivo " + Arquivo(nome) + " não foi encontrado ou está vazio.";
    }
};

TEST_F(RepositorioTabelasArquivoTest, SoOTrailerEhUmaTabelaVazia)
{
    // The literal is split because a hex escape takes every hex digit after it: written as one,
    // the zeros would become part of the 0C escape. The ten digits are the sum, zero for a table
    // with no rows.
    pasta.Escrever("UFs.txt",
                   "\x10\x0C"
                   "0000000000");
    EXPECT_EQ(repositorio->RecuperarUFs()->Quantidade(), 0);
}

TEST_F(RepositorioTabelasArquivoTest, LinhaConvertidaDoCodigo1252)
{
    Escrever("UFs", {"SPSão Paulo", "RJRio de Janeiro"});
    EXPECT_EQ(Linhas(*repositorio->RecuperarUFs()),
              (ListaLinhas {{"SP", "São Paulo"}, {"RJ", "Rio de Janeiro"}}));
}

// Files that hold the same two rows, with every line end and trailer form that is accepted.
TEST_F(RepositorioTabelasArquivoTest, FormasAceitas)
{
    const std::string bom = ConteudoTabela({"SPSão Paulo", "RJRio de Janeiro"});
    struct Caso
    {
        const char *nome;
        std::string conteudo;
    };
    std::string soLf = bom;
    // Drops the CR of one CRLF pair per round and ends when none is left. The trailer keeps the
    // digits computed for the CRLF text, so this case passes only if line ends stay out of the
    // sum.
    for (size_t pos; (pos = soLf.find("\r\n")) != std::string::npos;)
        soLf.erase(pos, 1);
    // The last case puts a line in front that is neither a row nor part of the sum, since the
    // digits of the real trailer are unchanged. Its literal is split because the c that follows
    // would be read as a hex digit.
    for (const Caso &caso : std::vector<Caso> {
             {"as written by the program", bom},
             {"line end after the trailer", bom + "\r\n"},
             {"LF line ends", soLf},
             {"a line opened by the trailer bytes is not data",
              "\x10\x0C"
              "comentario\r\n"
                  + bom},
         }) {
        SCOPED_TRACE(caso.nome);
        pasta.Escrever("UFs.txt", caso.conteudo);
        RepositorioTabelasArquivo novo(pastaTabelas);
        EXPECT_EQ(Linhas(*novo.RecuperarUFs()),
                  (ListaLinhas {{"SP", "São Paulo"}, {"RJ", "Rio de Janeiro"}}));
    }
}

TEST_F(RepositorioTabelasArquivoTest, ArquivosDanificados)
{
    const std::string bom = ConteudoTabela({"SPSão Paulo", "RJRio de Janeiro"});
    std::string byteTrocado = bom;
    // SP becomes SQ: the row keeps its length and shape, so only the sum can tell.
    byteTrocado[1] = 'Q';
    std::string brancosNoFim = bom;
    brancosNoFim.insert(bom.find("\r\n"), "   "); // blanks count in the sum
    // Rebuilds the trailer around the same number without its padding, so the sum is numerically
    // right and just the count of digits is wrong.
    std::string semZeros = bom.substr(0, bom.rfind('\x10')) + "\x10\x0C"
        + std::to_string(std::stoll(bom.substr(bom.rfind('\x0C') + 1)));
    struct Caso
    {
        const char *nome;
        std::string conteudo;
    };
    // A file with only a line end counts as damaged, whereas one of zero bytes is reported as
    // missing. Anything after the trailer beyond one line end is refused too, even a single blank.
    for (const Caso &caso : std::vector<Caso> {
             {"a changed byte", byteTrocado},
             {"blanks after a value", brancosNoFim},
             {"a blank after the trailer", bom + " "},
             {"an empty line after the trailer", bom + "\r\n\r\n"},
             {"a data line after the trailer", bom + "\r\nMGMinas Gerais"},
             {"the sum without its leading zeros", semZeros},
             {"no trailer", "SPSão Paulo\r\n"},
             {"only a line end", "\r\n"},
         }) {
        SCOPED_TRACE(caso.nome);
        pasta.Escrever("UFs.txt", caso.conteudo);
        RepositorioTabelasArquivo novo(pastaTabelas);
        // Every request blames the file, never an empty table; it is not read again in the run.
        for (int pedido = 0; pedido < 3; ++pedido) {
            EXPECT_EQ(teste::MensagemDaFalha<EInOutBasesError>([&] { novo.RecuperarUFs(); }),
                      MensagemChecksum("UFs"));
            // From the second request on the file is good, so a repository that read it again
            // would succeed and fail the test.
            if (pedido == 0)
                pasta.Escrever("UFs.txt", bom);
        }
    }
}

TEST_F(RepositorioTabelasArquivoTest, TabelaDanificadaNuncaPassaPorCodigoInexistente)
{
    Escrever("UFs", {"SPSão Paulo"}, false);
    CadastroTabelas &cadastro = Cadastro();
    // The first request and the later ones must fail alike through the registry, and so must the
    // repository under it. An empty table instead would make every code look unknown and hide the
    // damaged file.
    EXPECT_THROW(cadastro.ObterUFs(), EInOutBasesError);
    EXPECT_EQ(teste::MensagemDaFalha<EInOutBasesError>([&] { cadastro.ObterUFs(); }),
              MensagemChecksum("UFs"));
    EXPECT_EQ(teste::MensagemDaFalha<EInOutBasesError>([&] { repositorio->RecuperarUFs(); }),
              MensagemChecksum("UFs"));
}

TEST_F(RepositorioTabelasArquivoTest, TabelaAusenteOuVaziaFalhaComoAusenteEmTodoPedido)
{
    Escrever("UFs", {"SPSão Paulo"});
    pasta.Escrever("Paises.txt", "");
    CadastroTabelas &cadastro = Cadastro();
    EXPECT_EQ(cadastro.ObterUFs()->Quantidade(), 1);
    EXPECT_EQ(teste::MensagemDaFalha<EInOutBasesError>([&] { cadastro.ObterBancos(); }),
              MensagemAusente("Bancos"));
    EXPECT_EQ(teste::MensagemDaFalha<EInOutBasesError>([&] { cadastro.ObterPaises(); }),
              MensagemAusente("Paises"));
    // Written now, it is still not read (a table is loaded once per run), and it still fails.
    Escrever("Bancos", {"001Banco do Brasil S.A."});
    EXPECT_EQ(teste::MensagemDaFalha<EInOutBasesError>([&] { cadastro.ObterBancos(); }),
              MensagemAusente("Bancos"));
}

TEST_F(RepositorioTabelasArquivoTest, NomeDoArquivoDistingueCaixa)
{
    Escrever("ufs", {"SPSão Paulo"});
    EXPECT_THROW(repositorio->RecuperarUFs(), EInOutBasesError);
}

TEST_F(RepositorioTabelasArquivoTest, ToleranciaMantemAsLinhas)
{
    Escrever("UFs", {"SPSão Paulo", "RJRio de Janeiro"}, false);
    repositorio->SetIgnorarErroChecksum(true);
    EXPECT_TRUE(repositorio->GetIgnorarErroChecksum());
    EXPECT_EQ(repositorio->RecuperarUFs()->Quantidade(), 2);
    EXPECT_EQ(repositorio->RecuperarBancos()->Quantidade(), 0); // missing file: an empty table

    // The registry always turns the tolerance off.
    Cadastro();
    EXPECT_FALSE(repositorio->GetIgnorarErroChecksum());
}

TEST_F(RepositorioTabelasArquivoTest, LinhasCurtasVaziasEBrancosIniciais)
{
    // With a code of two bytes, the third row splits after the 2: leading blanks are kept as data
    // and trailing ones dropped. A row shorter than its columns gives empty values, and an empty
    // line stays a row of its own instead of being skipped.
    Escrever("NaturezaOcupacao", {"11", "", " 2  Com brancos à esquerda   ", "9"});
    EXPECT_EQ(Linhas(*repositorio->RecuperarNaturezaOcupacao()),
              (ListaLinhas {{"11", ""}, {"", ""}, {" 2", "  Com brancos à esquerda"}, {"9", ""}}));
}

TEST_F(RepositorioTabelasArquivoTest, TipoLogradouroUsaONomeComoCodigoEDescricao)
{
    // The first column is 15 bytes wide: the 7 of ALAMEDA plus 8 blanks put the X in the second
    // column, whose value appears nowhere in the result. RUA ends before that column and still
    // loads.
    Escrever("TipoLogradouros", {"ALAMEDA" + std::string(8, ' ') + "X", "RUA"});
    EXPECT_EQ(Linhas(*repositorio->RecuperarTipoLogradouros()),
              (ListaLinhas {{"ALAMEDA", "ALAMEDA"}, {"RUA", "RUA"}}));
}

TEST_F(RepositorioTabelasArquivoTest, ColunasDeRepresentacoesECeps)
{
    // Pads a value with blanks to its column. The value must fit the width, as the subtraction is
    // unsigned and would wrap.
    auto coluna = [](const std::string &valor, size_t largura) {
        return valor + std::string(largura - valor.size(), ' ');
    };
    Escrever("Representacoes", {"001" + coluna("Buenos Aires", 25) + coluna("Argentina", 25) + "Embaixada"});
    Escrever("Ceps", {"71070100000019999999"});
    // The iterator is a temporary that ends with this statement; the row pointer stays good
    // because the repository keeps the rows.
    Representacao *representacao = repositorio->RecuperarRepresentacoes()->Proximo();
    EXPECT_EQ(representacao->GetCodigo(), "001");
    EXPECT_EQ(representacao->GetCidade(), "Buenos Aires");
    EXPECT_EQ(representacao->GetPais(), "Argentina");
    EXPECT_EQ(representacao->GetRepresentacao(), "Embaixada");
    Cep *cep = repositorio->RecuperarCeps()->Proximo();
    EXPECT_EQ(cep->GetCodigoMunicipio(), "7107");
    EXPECT_EQ(cep->GetCEPInicial(), "01000000");
    EXPECT_EQ(cep->GetCEPFinal(), "19999999");
}

TEST_F(RepositorioTabelasArquivoTest, IteradoresIndependentesEFimDaLista)
{
    Escrever("UFs", {"ACAcre", "ALAlagoas"});
    IteratorTabela primeiro = repositorio->RecuperarUFs();
    IteratorTabela segundo = repositorio->RecuperarUFs();
    EXPECT_EQ(primeiro->Proximo()->GetCodigo(), "AC");
    EXPECT_EQ(primeiro->Proximo()->GetCodigo(), "AL");
    EXPECT_FALSE(primeiro->TemProximo());
    EXPECT_THROW(primeiro->Proximo(), EListError);
    EXPECT_EQ(segundo->Proximo()->GetCodigo(), "AC"); // untouched by the first
    // Both walk the same rows, kept by the repository.
    EXPECT_EQ(&primeiro->GetLista(), &segundo->GetLista());
}

TEST_F(RepositorioTabelasArquivoTest, SalvarSemCarregarEhChamadaInvalida)
{
    try {
        repositorio->SalvarUFs();
        FAIL() << "nothing was loaded";
    } catch (const Exception &erro) {
        // The handler also takes derived types, so the dynamic type is compared to prove that this
        // is the base Exception and not a file error.
        EXPECT_EQ(typeid(erro), typeid(Exception));
        EXPECT_EQ(erro.Mensagem(),
                  "Chamada de método ínvalido em repositório (salvarTabelas antes de recuperarTabelas).");
    }
    EXPECT_FALSE(std::filesystem::exists(Arquivo("UFs")));
}

TEST_F(RepositorioTabelasArquivoTest, SalvarGravaOQueFoiMudado)
{
    Escrever("UFs", {"SPSão Paulo", "RJRio de Janeiro"});
    IteratorTabela ufs = repositorio->RecuperarUFs();
    // The pointer leads to the repository's own row, so the change is what SalvarUFs writes; no
    // call hands the row back.
    ufs->Proximo()->SetDescricao("Estado de São Paulo e arredores");
    ufs->Proximo()->SetCodigo("RJX");
    repositorio->SalvarUFs();

    // Values cut to their widths in bytes ("RJX" to 2, the name to 20), one blank at the end of a line.
    EXPECT_EQ(pasta.Ler("UFs.txt"), ConteudoTabela({"SPEstado de São Paulo  ", "RJRio de Janeiro       "}));
    RepositorioTabelasArquivo relido(pastaTabelas);
    EXPECT_EQ(Linhas(*relido.RecuperarUFs()),
              (ListaLinhas {{"SP", "Estado de São Paulo"}, {"RJ", "Rio de Janeiro"}}));
}

TEST_F(RepositorioTabelasArquivoTest, SalvarCriaAPasta)
{
    // Points the tables at a folder two levels deep, which is removed whole after the load, so
    // saving has to create both levels.
    ApontarTabelas(pasta.Texto() + "nova/sub/");
    Escrever("nova/sub/TipoDivida", {"11Financiamento"});
    repositorio->RecuperarTipoDivida();
    std::filesystem::remove_all(pasta / "nova");
    repositorio->SalvarTipoDivida();
    RepositorioTabelasArquivo relido(pastaTabelas);
    EXPECT_EQ(Linhas(*relido.RecuperarTipoDivida()), (ListaLinhas {{"11", "Financiamento"}}));
}

TEST_F(RepositorioTabelasArquivoTest, FalhaDeEscritaMantemOArquivoAntigo)
{
    Escrever("Dependencias", {"11Filho"});
    const std::string antes = pasta.Ler("Dependencias.txt");
    repositorio->RecuperarDependencias()->Proximo()->SetDescricao("Outro");
    // Returning true makes the step fail, whatever the file and stage. It is set after the table
    // is written and loaded so that only the save is hit.
    disco.Simular([](const std::string &, GravacaoSegura::Etapa) { return true; });
    try {
        repositorio->SalvarDependencias();
        FAIL() << "the write should fail";
    } catch (const EInOutError &erro) {
        EXPECT_EQ(erro.Mensagem(), "Erro de escrita no arquivo " + Arquivo("Dependencias") + ".");
    }
    EXPECT_EQ(pasta.Ler("Dependencias.txt"), antes);
}

// The occupation groups with their children, an orphan second-level row and one more group.
class OcupacoesTest : public RepositorioTabelasArquivoTest
{
protected:
    OcupacoesTest()
    {
        Escrever("OcupPrincipal1", {"01Saúde", "02Ensino", "03Sem filhos"});
        // Two bytes for the group, three for the row's own code, then the name: 01011Médico is 011
        // under 01. The row 01012 stands apart from 01011, so children have to be matched by group
        // code and not by position. Group 99 does not exist.
        Escrever("OcupPrincipal2", {"01011Médico", "02021Professor", "99991Órfã", "01012Enfermeiro"});
    }

    static ListaLinhas Filhos(ElementoTabela *grupo)
    {
        auto *composto = dynamic_cast<ElementoTabelaComposite *>(grupo);
        EXPECT_NE(composto, nullptr);
        return composto ? Linhas(*composto->GetFilhos()) : ListaLinhas {};
    }
};

TEST_F(OcupacoesTest, GruposEFilhosNaOrdemDosArquivos)
{
    IteratorTabela grupos = repositorio->RecuperarOcupacaoPrincipal();
    ASSERT_EQ(grupos->Quantidade(), 3);
    ElementoTabela *saude = grupos->Proximo();
    EXPECT_EQ(saude->GetDescricao(), "Saúde");
    EXPECT_EQ(Filhos(saude), (ListaLinhas {{"011", "Médico"}, {"012", "Enfermeiro"}}));
    EXPECT_EQ(Filhos(grupos->Proximo()), (ListaLinhas {{"021", "Professor"}}));
    EXPECT_EQ(Filhos(grupos->Proximo()), ListaLinhas {});
}

// Either file of the table damaged: every request blames it, never an empty table after the first.
TEST_F(OcupacoesTest, ArquivoDanificadoFalhaEmTodoPedido)
{
    for (const char *danificado : {"OcupPrincipal1", "OcupPrincipal2"}) {
        SCOPED_TRACE(danificado);
        Escrever(danificado, {"01Saúde"}, false);
        RepositorioTabelasArquivo novo(pastaTabelas);
        for (int pedido = 0; pedido < 3; ++pedido)
            EXPECT_EQ(teste::MensagemDaFalha<EInOutBasesError>([&] { novo.RecuperarOcupacaoPrincipal(); }),
                      MensagemChecksum(danificado));
        // Puts a good file back, in the shape that file needs, so the next round has one damaged
        // file and the message can name just that one.
        Escrever(danificado, {std::string(danificado) == "OcupPrincipal1" ? "01Saúde" : "01011Médico"});
    }
}

TEST_F(OcupacoesTest, CadaPedidoVoltaOsFilhosAoInicio)
{
    IteratorTabela grupos = repositorio->RecuperarOcupacaoPrincipal();
    auto *saude = static_cast<ElementoTabelaComposite *>(grupos->Proximo());
    // Borrowed from the row, which holds the one iterator over its children that all callers
    // share.
    IIteratorTabela *filhos = saude->GetFilhos().get();
    filhos->Proximo();
    filhos->Proximo();
    EXPECT_FALSE(filhos->TemProximo());

    // A new request rewinds the shared children iterators, also for someone still walking the
    // children from an earlier request.
    IteratorTabela denovo = repositorio->RecuperarOcupacaoPrincipal();
    EXPECT_EQ(denovo->Proximo(), saude); // the same rows, with the same children iterator
    EXPECT_EQ(saude->GetFilhos().get(), filhos);
    EXPECT_TRUE(filhos->TemProximo());
    EXPECT_EQ(filhos->Proximo()->GetCodigo(), "011");
}

TEST_F(OcupacoesTest, VerificarElementoCompostoSoAceitaFilhosDeUmGrupo)
{
    CadastroTabelas &cadastro = Cadastro();
    for (const char *codigo : {"011", "012", "021"})
        EXPECT_NO_THROW(cadastro.VerificarElementoComposto(ElementoTabela(codigo, ""))) << codigo;
    // 991 is the orphan's code, 01 is a group and 11 a part of 011: a code counts only when it
    // matches a whole child code under an existing group.
    for (const char *codigo : {"991", "01", "11", ""})
        EXPECT_THROW(cadastro.VerificarElementoComposto(ElementoTabela(codigo, "")),
                     ElementoTabelaInvalidoException)
            << codigo;
    // A check never leaves the children half walked for the next one.
    EXPECT_NO_THROW(cadastro.VerificarElementoComposto(ElementoTabela("011", "")));
}

TEST_F(OcupacoesTest, SalvarGravaOsDoisArquivos)
{
    const std::string nivel1 = pasta.Ler("OcupPrincipal1.txt");
    const std::string nivel2 = pasta.Ler("OcupPrincipal2.txt");
    EXPECT_THROW(repositorio->SalvarOcupacaoPrincipal(), Exception);
    repositorio->RecuperarOcupacaoPrincipal();
    std::filesystem::remove(pasta / "OcupPrincipal1.txt");
    std::filesystem::remove(pasta / "OcupPrincipal2.txt");
    repositorio->SalvarOcupacaoPrincipal();
    RepositorioTabelasArquivo relido(pastaTabelas);
    IteratorTabela grupos = relido.RecuperarOcupacaoPrincipal();
    EXPECT_EQ(grupos->Quantidade(), 3);
    EXPECT_EQ(Filhos(grupos->Proximo()), (ListaLinhas {{"011", "Médico"}, {"012", "Enfermeiro"}}));
    // The orphan row is written back too.
    EXPECT_NE(pasta.Ler("OcupPrincipal2.txt").find("99991"), std::string::npos);
}

// Loading a shipped table and saving it again gives the same bytes.
TEST_F(RepositorioTabelasArquivoTest, SalvarReproduzAsTabelasDistribuidas)
{
    using Operacao = void (RepositorioTabelasArquivo::*)();
    struct Caso
    {
        std::vector<std::string> arquivos;
        // Loading goes through a lambda because the request methods return different iterator
        // types; the save methods share one signature and fit a member pointer.
        std::function<void(RepositorioTabelasArquivo &)> recuperar;
        Operacao salvar;
    };
    const std::vector<Caso> casos {
        {{"UFs"}, [](auto &r) { r.RecuperarUFs(); }, &RepositorioTabelasArquivo::SalvarUFs},
        {{"NaturezaOcupacao"},
         [](auto &r) { r.RecuperarNaturezaOcupacao(); },
         &RepositorioTabelasArquivo::SalvarNaturezaOcupacao},
        {{"Representacoes"},
         [](auto &r) { r.RecuperarRepresentacoes(); },
         &RepositorioTabelasArquivo::SalvarRepresentacoes},
        {{"OcupPrincipal1", "OcupPrincipal2"},
         [](auto &r) { r.RecuperarOcupacaoPrincipal(); },
         &RepositorioTabelasArquivo::SalvarOcupacaoPrincipal},
        {{"Dependencias"},
         [](auto &r) { r.RecuperarDependencias(); },
         &RepositorioTabelasArquivo::SalvarDependencias},
        {{"TipoBens"}, [](auto &r) { r.RecuperarTipoBens(); }, &RepositorioTabelasArquivo::SalvarTipoBens},
        {{"TipoDivida"},
         [](auto &r) { r.RecuperarTipoDivida(); },
         &RepositorioTabelasArquivo::SalvarTipoDivida},
    };
    const std::filesystem::path distribuidas = ZIRK_SOURCE_DIR "/data/tables";
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.arquivos.front());
        // copy_file refuses an existing target, and each saved file stays in the folder, so a
        // table may appear in one case only.
        for (const std::string &nome : caso.arquivos)
            std::filesystem::copy_file(distribuidas / (nome + ".txt"), pasta / (nome + ".txt"));
        RepositorioTabelasArquivo tabelas(pastaTabelas);
        caso.recuperar(tabelas);
        // Removed after loading, so the bytes compared below were written by the save.
        for (const std::string &nome : caso.arquivos)
            std::filesystem::remove(pasta / (nome + ".txt"));
        (tabelas.*caso.salvar)();
        for (const std::string &nome : caso.arquivos) {
            std::ifstream original(distribuidas / (nome + ".txt"), std::ios::binary);
            std::string esperado((std::istreambuf_iterator<char>(original)),
                                 std::istreambuf_iterator<char>());
            EXPECT_EQ(pasta.Ler(nome + ".txt"), esperado) << nome;
        }
    }
}

} // namespace
} // namespace zirk
