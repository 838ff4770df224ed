/*
 * Checks how records become fixed-column lines, each ending in a ten-character control number, and
 * how those lines are verified when they come back. The fixture builds a whole delivery file in a
 * temporary folder, records first, then trailer, hash, receipt number and summary. The tests
 * reopen that file, rename it or spoil single characters, and look at which check refuses it and
 * with what message. Receipts are built apart by a small class that chains each control number to
 * the one before, and are verified from lines in memory.
 */
#include "textformat/declaration/DocumentoAjusteTXT.h"

#include "base/messages/TMsgErro.h"
#include "base/text/Texto.h"
#include "common/FalhaEsperada.h"
#include "common/PastaTemporaria.h"
#include "model/common/Excecoes.h"
#include "textformat/checksum/HashAdaptor.h"
#include "textformat/declaration/FabricaDeclaracaoCentralTXT.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zirk {
namespace {

using teste::Aceito;
using teste::MensagemDaFalha;
using Linhas = std::vector<std::string>;
using Fabrica = FabricaDeclaracaoCentralTXT;

const std::string Cpf = "12345678909";
const std::string OutroCpf = "98765432100";
const std::string NomeEntrega = Cpf + "-ZIRK-2007-2006-ORIGI.DEC";
const std::string CabecalhoCorrompido
    = "As informações do Header da declaração foram corrompidas após sua gravação.";
const std::string NaoEhZirk = "Arquivo não é declaração ZIRK.\rOperação cancelada.";

// The fold over the comma runs from left to right, so the records enter the list in argument
// order, which becomes the order of the lines. Each unique_ptr is taken by value and moved on,
// because an initializer list would only let it be copied.
template<class... R> std::unique_ptr<ListaRegistros> Lista(R... registros)
{
    auto lista = std::make_unique<ListaRegistros>();
    (lista->Adicionar(std::move(registros)), ...);
    return lista;
}

// Only the CPF is filled in. A mandatory record is written even so, while an optional one with no
// more than this frame yields no line; the flag lets a test choose between the two.
std::unique_ptr<TRegistroZirkTXT> Registro(const std::string &codigo, bool opcional = false)
{
    auto registro = Fabrica::CriarRegistroOpcional(DocumentoTXT::TipoDeclaracao, codigo, opcional);
    registro->ObterCampo("NR_CPF").SetConteudo(Cpf);
    return registro;
}

std::unique_ptr<TRegistroZirkTXT> Cabecalho(const std::string &cpf = Cpf, const std::string &sistema = "ZIRK")
{
    auto cabecalho = Fabrica::CriarRegistro(DocumentoTXT::TipoDeclaracao, "ZI");
    cabecalho->ObterCampo("SISTEMA").SetConteudo(sistema);
    cabecalho->ObterCampo("EXERCICIO").SetConteudo("2007");
    cabecalho->ObterCampo("NR_CPF").SetConteudo(cpf);
    cabecalho->ObterCampo("NM_NOME").SetConteudo("Ana de Araújo");
    return cabecalho;
}

std::unique_ptr<TRegistroZirkTXT> Bem(double valor)
{
    auto bem = Registro("27", true);
    bem->ObterCampo("VR_ATUAL").SetConteudoDecimal(valor);
    return bem;
}

IdDeclaracao Chave(const std::string &cpf = Cpf)
{
    IdDeclaracao id(cpf);
    id.SetCPF(cpf);
    return id;
}

std::string ControleDaLinha(const std::string &linha)
{
    return Texto::Copiar(linha, Texto::Comprimento(linha) - 10);
}

class DocumentoAjusteTXTTest : public ::testing::Test
{
protected:
    std::string Caminho(const std::string &nome) const { return (pasta / nome).string(); }

    // The delivery file as the repository writes it: records, trailer, hash, receipt and summary.
    void GravarEntrega(const std::string &nome, std::unique_ptr<TRegistroZirkTXT> cabecalho = Cabecalho())
    {
        DocumentoAjusteTXT documento(DocumentoTXT::TipoDeclaracao, Caminho(nome));
        documento.AdicionarRegistros(*Lista(std::move(cabecalho), Registro("16")));
        documento.AdicionarRegistros(*Lista(Bem(10), Bem(20)));
        // The trailer has to follow the last record, since it writes the counts gathered so far,
        // and to come before the hash, which covers it.
        documento.AdicionarTrailer(Cpf);
        documento.Normalizar();
        std::string hash;
        documento.CalcularHash(hash);
        // A blank stands where no receipt has been issued yet. It goes in before GravarHash
        // because the header gets its control number together with the hash, and a later change to
        // the header would leave that number wrong.
        documento.GravarNumeroRecibo(" ");
        documento.GravarHash(hash);
        auto dados = Registro("DR");
        dados->ObterCampo("NM_NOME ").SetConteudo("Ana de Araújo");
        documento.AdicionarResumoRecibo(*Lista(Registro("HR"), std::move(dados), Registro("R9")), hash);
        documento.Gravar();
    }

    // Only reads the lines. Which checks to run, and in what order, is left to the test.
    std::unique_ptr<DocumentoAjusteTXT> Lido(const std::string &nome, int tipo = DocumentoTXT::TipoDeclaracao)
    {
        auto documento = std::make_unique<DocumentoAjusteTXT>(tipo, Caminho(nome));
        documento->Ler();
        return documento;
    }

    teste::PastaTemporaria pasta;
};

TEST_F(DocumentoAjusteTXTTest, RegistrosViramLinhasComNumeroDeControle)
{
    DocumentoAjusteTXT documento(DocumentoTXT::TipoDeclaracao, Caminho(NomeEntrega));
    // An optional record with nothing but its frame leaves no line; "16" always writes its own.
    documento.AdicionarRegistros(*Lista(Cabecalho(), Registro("16"), Registro("27", true), Bem(5)));
    const Linhas &linhas = documento.GetLinhas();
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_EQ(ControleDaLinha(linhas[0]), "0000000000"); // sealed later with the hash
    // The header is passed over because its number is still zeros. For the others the number is
    // computed again over the line without its last ten characters.
    for (size_t i = 1; i < linhas.size(); ++i) {
        const size_t corpo = Texto::Comprimento(linhas[i]) - 10;
        EXPECT_EQ(ControleDaLinha(linhas[i]),
                  HashAdaptor::NumeroControle(Texto::Copiar(linhas[i], 0, corpo)));
    }
    // The counts follow the lines written and not the records handed over: the dropped 27 enters
    // neither QT_R27 nor the total, which is the header, the 16 and the 27 worth 5.
    EXPECT_EQ(documento.GetTrailer().ObterCampo("QT_R27").GetConteudoInteiro(), 1);
    EXPECT_EQ(documento.GetTrailer().ObterCampo("QT_TOTAL").GetConteudoInteiro(), 3);

    auto lidos = documento.ObterRegistros("27");
    ASSERT_EQ(lidos->Quantidade(), 1u);
    EXPECT_DOUBLE_EQ(lidos->Itens()[0]->ObterCampo("VR_ATUAL").GetConteudoDecimal(), 5);
}

TEST_F(DocumentoAjusteTXTTest, TrailerContaCadaCodigoPorSequencias)
{
    DocumentoAjusteTXT documento(DocumentoTXT::TipoDeclaracao, Caminho(NomeEntrega));
    auto registros = Lista(Cabecalho());
    // i % 7 is 6 for i = 6 and i = 13, which gives two 27 and eighteen 22. These 27 are not
    // optional, so they count with only a CPF in them.
    for (int i = 0; i < 20; ++i) // runs of "22" broken by a "27" now and then
        registros->Adicionar(Registro(i % 7 == 6 ? "27" : "22"));
    documento.AdicionarRegistros(*registros);
    // The first batch ends in a 22, as 19 % 7 is 5, so this one carries the same run on over a
    // second call. The count must go from 18 to 21 instead of starting again.
    documento.AdicionarRegistros(*Lista(Registro("22"), Registro("22"), Registro("22")));
    const TRegistroZirkTXT &trailer = documento.GetTrailer();
    EXPECT_EQ(trailer.ObterCampo("QT_R22").GetConteudoInteiro(), 18 + 3);
    EXPECT_EQ(trailer.ObterCampo("QT_R27").GetConteudoInteiro(), 2);
    EXPECT_EQ(trailer.ObterCampo("QT_R16").GetConteudoInteiro(), 0);
    EXPECT_EQ(trailer.ObterCampo("QT_TOTAL").GetConteudoInteiro(), 1 + 20 + 3);

    documento.AdicionarTrailer(Cpf);
    // Two characters of code, eleven of CPF and six digits of total make 19; the five zeros after
    // them bring it to 24.
    EXPECT_EQ(documento.GetLinhas().back().substr(0, 24), "T9" + Cpf + "000024" + "00000");
    EXPECT_EQ(trailer.ObterCampo("QT_TOTAL").GetConteudoInteiro(), 24); // the trailer counts no line
}

TEST_F(DocumentoAjusteTXTTest, ArquivoDeEntregaGravadoVerificaEEncadeiaOHash)
{
    GravarEntrega(NomeEntrega);
    auto documento = Lido(NomeEntrega);
    const Linhas &linhas = documento->GetLinhas();
    ASSERT_EQ(linhas.size(), 8u);
    EXPECT_EQ((Linhas {linhas[1].substr(0, 2), linhas[4].substr(0, 2), linhas[5].substr(0, 2),
                       linhas[6].substr(0, 2), linhas[7].substr(0, 2)}),
              (Linhas {"16", "T9", "HR", "DR", "R9"}));
    documento->VerificarLinhas();
    documento->VerificarHeader(Chave());

    // The hash chains every line after the header up to the trailer; the summary goes on from it.
    uint32_t semente = 0;
    std::string hash;
    // Encadear updates the seed it is given and returns the hash so far, so only the value of the
    // last turn, after the trailer at index 4, is the hash of the declaration. The header at index
    // 0 must stay out, as it is where the hash itself is stored.
    for (size_t i = 1; i <= 4; ++i)
        hash = HashAdaptor::Encadear(linhas[i], semente);
    auto cabecalho = documento->ObterRegistros("ZI");
    EXPECT_EQ(cabecalho->Itens()[0]->ObterCampo("NR_HASH").GetConteudoFormatado(), hash);
    EXPECT_EQ(linhas[6].substr(17, 13), "ANA DE ARAUJO");
    std::string resumo;
    // The seed is not reset: HR and DR go on from where the trailer left it. R9 carries the result
    // in columns 17 to 26 and stays out of the chain.
    for (size_t i = 5; i <= 6; ++i)
        resumo = HashAdaptor::Encadear(linhas[i], semente);
    EXPECT_EQ(linhas[7].substr(16, 10), resumo);
}

TEST_F(DocumentoAjusteTXTTest, UmCaractereTrocadoEmQualquerLinhaEhApontado)
{
    GravarEntrega(NomeEntrega);
    const Linhas original = Lido(NomeEntrega)->GetLinhas();
    for (size_t i = 0; i < original.size(); ++i) {
        // One position in the body and the last digit of the control number, since a mismatch must
        // show from either side. In the header, index 15 comes before the CPF, which starts at
        // index 21, so the CPF still matches and the control number is what fails.
        for (size_t coluna : {size_t(15), Texto::Comprimento(original[i]) - 1}) {
            Linhas linhas = original;
            // Writing 7 everywhere would leave a character that is already 7 unchanged, hence the
            // 8.
            linhas[i][coluna] = linhas[i][coluna] == '7' ? '8' : '7';
            DocumentoAjusteTXT documento(DocumentoTXT::TipoDeclaracao, Caminho(NomeEntrega));
            documento.AdicionarLinhas(linhas);
            SCOPED_TRACE("linha " + std::to_string(i) + ", coluna " + std::to_string(coluna));
            if (i == 0) {
                EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { documento.VerificarHeader(Chave()); }),
                          CabecalhoCorrompido);
            } else {
                EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { documento.VerificarLinhas(); }),
                          "As informações da declaração foram corrompidas após sua gravação, no registro "
                              + original[i].substr(0, 2) + ".");
            }
        }
    }
}

TEST_F(DocumentoAjusteTXTTest, ControleDoCabecalhoCobreONomeDoArquivo)
{
    GravarEntrega(NomeEntrega);
    GravarEntrega("12345678909-zirk-2007-2006-origi.dec");
    struct Caso
    {
        std::string origem, destino, falha;
    };
    // The first two names each change one digit of the CPF. 12345678999 differs at the tenth
    // character and passes; 12345679909 differs at the eighth and is refused with both CPFs in the
    // message. The third changes only the extension, which is enough to break the control number.
    const std::vector<Caso> casos = {
        {NomeEntrega, "12345678999-ZIRK-2007-2006-ORIGI.DEC", Aceito}, // after the 8th character
        // Named after another CPF: told as another person's file.
        {NomeEntrega, "12345679909-ZIRK-2007-2006-ORIGI.DEC",
         TMsgErro::FmtMsgErr(DocumentoAjusteTXT::ArquivoDeOutraPessoa,
                             {"12345679909-ZIRK-2007-2006-ORIGI.DEC", Cpf, "12345679909"})},
        {NomeEntrega, Cpf + "-ZIRK-2007-2006-ORIGI.DBK", CabecalhoCorrompido},
        // Written under small letters, verified as the capitals the check compares.
        {"12345678909-zirk-2007-2006-origi.dec", "12345678909-zirk-2007-2006-origi.dec", CabecalhoCorrompido},
    };
    for (const Caso &caso : casos) {
        // copy_file reports an error when both paths are the same file, so the case read under its
        // own name is not copied. The copies keep the bytes, which leaves the name as the only
        // difference.
        if (caso.origem != caso.destino)
            std::filesystem::copy_file(pasta / caso.origem, pasta / caso.destino,
                                       std::filesystem::copy_options::overwrite_existing);
        auto documento = Lido(caso.destino);
        EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { documento->VerificarHeader(Chave()); }), caso.falha)
            << caso.destino;
        documento->VerificarLinhas(); // the other lines do not depend on the name
    }
}

TEST_F(DocumentoAjusteTXTTest, CabecalhoDeOutroCpfOuDeOutroSistema)
{
    GravarEntrega(NomeEntrega);
    // Renaming takes the original away, so the delivery file is written anew for the next case.
    std::filesystem::rename(pasta / NomeEntrega, pasta / "OUTRO.DEC");
    // The CPF is looked at before the control number, which the new name breaks.
    EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { Lido("OUTRO.DEC")->VerificarHeader(Chave(OutroCpf)); }),
              "Declaração não pertence ao CPF " + OutroCpf + ".\rOperação cancelada.");

    GravarEntrega(NomeEntrega, Cabecalho(Cpf, "ZIPPO"));
    EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { Lido(NomeEntrega)->VerificarHeader(Chave()); }), NaoEhZirk);

    pasta.Escrever("VAZIO.DEC", "");
    EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { Lido("VAZIO.DEC")->VerificarHeader(Chave()); }),
              "Arquivo de leitura inválido - " + Caminho("VAZIO.DEC"));
}

TEST_F(DocumentoAjusteTXTTest, ReciboGravadoDepoisDaTransmissaoMantemOHash)
{
    GravarEntrega(NomeEntrega);
    auto documento = Lido(NomeEntrega);
    // The hash is read from the header and not computed again: it covers the lines after the
    // header, and a receipt number changes the header alone.
    const std::string hash
        = documento->ObterRegistros("ZI")->Itens()[0]->ObterCampo("NR_HASH").GetConteudoFormatado();
    documento->GravarNumeroRecibo("1234567890");
    // Storing the same hash once more also renews the header's control number, which the new
    // receipt number has made out of date.
    documento->GravarHash(hash);
    documento->DesligarBackup();
    documento->Gravar();

    auto relido = Lido(NomeEntrega);
    relido->VerificarHeader(Chave());
    relido->VerificarLinhas();
    auto cabecalho = relido->ObterRegistros("ZI");
    EXPECT_EQ(cabecalho->Itens()[0]->ObterCampo("NR_RECIBO_DECLARACAO_TRANSMITIDA").GetConteudo(),
              "1234567890");
    EXPECT_EQ(cabecalho->Itens()[0]->ObterCampo("NR_HASH").GetConteudoFormatado(), hash);
}

TEST_F(DocumentoAjusteTXTTest, HashSoDoCabecalhoDeixaOValor)
{
    DocumentoAjusteTXT documento(DocumentoTXT::TipoDeclaracao, Caminho(NomeEntrega));
    documento.AdicionarRegistros(*Lista(Cabecalho()));
    // With no line after the header there is nothing to chain, and the argument keeps what it
    // held. A caller that may have only a header must give it a starting value.
    std::string hash = "intocado";
    documento.CalcularHash(hash);
    EXPECT_EQ(hash, "intocado");
}

TEST_F(DocumentoAjusteTXTTest, LinhaLidaDeDeclaracaoConfereSeuControleSoNoArquivoAtual)
{
    auto bem = Bem(7);
    bem->DefinirNumeroControle();
    std::string linha = bem->GerarLinha();
    linha.replace(linha.size() - 10, 10, "0000000001");
    struct Caso
    {
        int tipo;
        std::string falha;
    };
    for (const Caso &caso :
         {Caso {DocumentoTXT::TipoDeclaracao, "Número de controle inválido no registro 27"},
          Caso {DocumentoTXT::TipoDeclaracaoAnterior, Aceito}}) {
        DocumentoAjusteTXT documento(caso.tipo, Caminho("A.DEC"));
        // Adding the line raises nothing, whatever its control number. The comparison is made when
        // ObterRegistros parses it, and the document's type decides whether it is made at all.
        documento.AdicionarLinhas({linha});
        EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { documento.ObterRegistros("27"); }), caso.falha);
    }
}

// A receipt file as the transmission program leaves it: chained control numbers from "0".
class ReciboDeTeste
{
public:
    void Adicionar(const std::string &codigo, const std::string &cpf = Cpf)
    {
        auto registro = Fabrica::CriarRegistro(DocumentoTXT::TipoRecibo, codigo);
        registro->ObterCampo("NR_REG").SetConteudo(codigo);
        registro->ObterCampo("NR_CPF").SetConteudo(cpf);
        Encadear(*registro);
    }

    // A fine notice in the layout given, a line beginning with "NC" whatever the layout.
    void AdicionarMulta(const std::string &layout, const std::string &distribuicao)
    {
        // The layout decides the columns and NR_REG the text at the start, so notices in NC, NA
        // and NP cannot be told apart by their first two characters.
        auto multa = Fabrica::CriarRegistro(DocumentoTXT::TipoRecibo, layout);
        multa->ObterCampo("NR_REG").SetConteudo("NC");
        if (layout != "NA") // last year's form has no such field
            multa->ObterCampo("IN_ACAOFISCAL").SetConteudoInteiro(0);
        if (layout == "NP") {
            multa->ObterCampo("RESTO").SetConteudo("Fulano de Tal");
        } else {
            multa->ObterCampo("NM_DELEGADO").SetConteudo("Fulano de Tal");
            multa->ObterCampo("NR_CARGO").SetConteudoInteiro(1);
            multa->ObterCampo("DT_VENCIMENTO").SetConteudoInteiro(30042007);
            multa->ObterCampo("QT_MESES").SetConteudoInteiro(2);
            multa->ObterCampo("VR_MULTA").SetConteudoDecimal(165.74);
            multa->ObterCampo("NR_DISTRIBUICAO").SetConteudo(distribuicao);
        }
        Encadear(*multa);
    }

    // A line of the receipt as its writer made it, before its control number.
    void AdicionarCorpo(const std::string &corpo)
    {
        // The number depends on this body and on the number of the line before, so lines must be
        // added in file order. The old number is replaced before the line is stored, ready for the
        // next one.
        anterior = HashAdaptor::NumeroControleEncadeado(corpo, anterior);
        linhas.push_back(corpo + anterior);
    }

    Linhas linhas;

private:
    void Encadear(const TRegistroZirkTXT &registro)
    {
        // The ten characters that GerarLinha keeps for the control number are cut off, as the
        // chained number is appended in their place.
        const std::string linha = registro.GerarLinha();
        AdicionarCorpo(linha.substr(0, linha.size() - 10));
    }

    std::string anterior = "0";
};

TEST(DocumentoAjusteTXTReciboTest, CadeiaCpfEAvisoDeMulta)
{
    const std::string outro = "Recibo não pertence ao CPF " + Cpf + ".\rOperação cancelada.";
    const std::string curto = "Arquivo de leitura inválido - R.REC";
    // A notice read in the other year's columns finds a blank or a letter where a number belongs.
    const std::string letraEmNumero = "<recusado>";
    struct Caso
    {
        std::string nome, multa, distribuicao;
        std::string falhaAtual = Aceito, falhaAnterior = Aceito;
        std::string cpfDoTC = Cpf;
        bool comTC = true;
    };
    // An NC notice passes the current check and fails the previous year's, NA does the reverse,
    // and NP passes both. In the row with another CPF, the TC line is chained with that CPF
    // already in it, so the chain holds and only the owner is wrong; the message still names the
    // CPF of the key.
    const std::vector<Caso> casos = {
        {"sem multa", "", ""},
        {"multa do ano", "NC", "12345", Aceito, letraEmNumero},
        {"multa do ano anterior", "NA", "12345", letraEmNumero, Aceito},
        {"multa sem distribuição", "NP", ""},
        {"recibo de outro CPF", "", "", outro, outro, OutroCpf},
        {"recibo sem a última linha", "NP", "", curto, curto, Cpf, false},
    };
    for (const Caso &caso : casos) {
        ReciboDeTeste recibo;
        recibo.Adicionar("HC");
        recibo.Adicionar("RC");
        if (!caso.multa.empty())
            recibo.AdicionarMulta(caso.multa, caso.distribuicao);
        if (caso.comTC)
            recibo.Adicionar("TC", caso.cpfDoTC);
        // Nothing is read from this path. The name only appears in the message for a receipt
        // without its TC.
        DocumentoAjusteTXT documento(DocumentoTXT::TipoRecibo, "R.REC");
        documento.AdicionarLinhas(recibo.linhas);
        const auto conferir = [&](const std::string &falha, const std::string &esperada) {
            if (esperada == letraEmNumero)
                EXPECT_NE(falha.find("ampo "), std::string::npos)
                    << caso.nome << ": " << falha; // "Campo", "campo"
            else
                EXPECT_EQ(falha, esperada) << caso.nome;
        };
        conferir(MensagemDaFalha<EInvalido>([&] { documento.VerificarRecibo(Chave()); }), caso.falhaAtual);
        conferir(MensagemDaFalha<EInvalido>([&] { documento.VerificarReciboExercicioAnterior(Chave()); }),
                 caso.falhaAnterior);
    }
}

// The transmission program lays its fields out as it lays them out: a place of reception set off by
// blanks in front, a fine notice's officer likewise. The receipt is checked on its lines as they stand.
TEST(DocumentoAjusteTXTReciboTest, CamposComBrancosNaFrenteComoOTransmissorOsEscreve)
{
    const auto semControle = [](const std::string &linha) {
        return linha.substr(0, linha.size() - 10);
    };
    auto rc = Fabrica::CriarRegistro(DocumentoTXT::TipoRecibo, "RC");
    rc->ObterCampo("NR_REG").SetConteudo("RC");
    rc->ObterCampo("NR_CPF").SetConteudo(Cpf);
    std::string recepcao = semControle(rc->GerarLinha());
    // Three blanks, BRASILIA and 14 more blanks make exactly 25 characters, so the columns after
    // the field do not move.
    recepcao.replace(30, 25, "   BRASILIA" + std::string(14, ' ')); // LOCALREC, columns 31-55
    // A receipt used only to lay out one notice. Its control number, chained from "0", is cut off
    // below, because in the full receipt the notice follows RC and needs another.
    ReciboDeTeste avulso;
    avulso.AdicionarMulta("NC", "12345");
    std::string multa = semControle(avulso.linhas.front());
    multa.replace(3, 60, "  FULANO DE TAL" + std::string(45, ' ')); // NM_DELEGADO, columns 4-63

    ReciboDeTeste recibo;
    recibo.Adicionar("HC");
    recibo.AdicionarCorpo(recepcao);
    recibo.AdicionarCorpo(multa);
    recibo.Adicionar("TC");
    DocumentoAjusteTXT documento(DocumentoTXT::TipoRecibo, "R.REC");
    documento.AdicionarLinhas(recibo.linhas);
    EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { documento.VerificarRecibo(Chave()); }), Aceito);
}

TEST(DocumentoAjusteTXTReciboTest, LinhaAlteradaQuebraACadeia)
{
    ReciboDeTeste recibo;
    for (const char *codigo : {"HC", "RC", "TC"})
        recibo.Adicionar(codigo);
    for (size_t i = 0; i < recibo.linhas.size(); ++i) {
        Linhas linhas = recibo.linhas;
        // The altered line no longer fits its own number, while the lines before it still do, so
        // the message must name this record and no earlier one.
        linhas[i][14] = 'X';
        DocumentoAjusteTXT documento(DocumentoTXT::TipoRecibo, "R.REC");
        documento.AdicionarLinhas(linhas);
        EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { documento.VerificarRecibo(Chave()); }),
                  "Número de controle inválido no registro " + recibo.linhas[i].substr(0, 2));
    }
}

} // namespace
} // namespace zirk
