/*
 * Exercises the text-file form of a tax declaration: writing it for delivery or as a backup copy,
 * checking its chained control numbers, reading it back, verifying the receipt and importing last
 * year's file. The base fixture stores one known declaration through `fachada`; the tests then
 * write files into the same temporary folder and look at them as raw lines or through records
 * parsed by `Ler`. Whatever must have reached the disk is checked through a second facade from
 * `Montar()`, so objects still held in memory cannot satisfy the expectation. A derived fixture
 * composes last year's file record by record and imports it into this year's declaration.
 */
#include "textformat/declaration/RepositorioDeclaracaoCentralTXT.h"

#include "base/messages/TMsgErro.h"
#include "common/FalhaEsperada.h"
#include "common/model/ContribuinteEmOrdem.h"
#include "facade/TesteComFachada.h"
#include "model/common/ClasseNumeroRecibo.h"
#include "model/common/Excecoes.h"
#include "model/declaration/Bem.h"
#include "model/declaration/CadastroBens.h"
#include "model/declaration/CadastroContribuintes.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/CadastroDependentes.h"
#include "model/declaration/CadastroDividas.h"
#include "model/declaration/CadastroInventariantes.h"
#include "model/declaration/CadastroRendPJ.h"
#include "model/declaration/Declaracao.h"
#include "model/declaration/Dependente.h"
#include "model/declaration/Divida.h"
#include "model/declaration/InformacoesBancarias.h"
#include "model/declaration/Inventariante.h"
#include "model/declaration/RendPJ.h"
#include "model/kit/Ordenacao.h"
#include "model/rural/BemAR.h"
#include "model/rural/CadastroBensAR.h"
#include "model/rural/CadastroDividasAR.h"
#include "model/rural/CadastroIdentificacaoAR.h"
#include "model/rural/CadastroRebanhoAR.h"
#include "model/rural/DividaAR.h"
#include "model/rural/IIteratorRebanhoAR.h"
#include "model/rural/IdentificacaoAR.h"
#include "operations/delivery/EntregaDeclaracao.h"
#include "textformat/checksum/HashAdaptor.h"
#include "textformat/declaration/DocumentoAjusteTXT.h"
#include "textformat/declaration/FabricaDeclaracaoCentralTXT.h"
#include "textformat/declaration/LayoutsZirk.h"

#include <plixor32.h>

#include <filesystem>
#include <map>
#include <tuple>

namespace zirk {
namespace {

using teste::Aceito;
using teste::MensagemDaFalha;
using Linhas = std::vector<std::string>;

const std::string Cpf = "12345678909";
// The delivery name begins with the declarant's CPF, and validation depends on that:
// `ValidacaoDoArquivoGravado` stores the same bytes under other names and expects a refusal. Tests
// add the extension themselves, such as `.DEC`, `.DBK` or `.REC`.
const std::string NomeBase = Cpf + "-ZIRK-2007-2006-ORIGI";
// Only the beginning of the message: a test appends the record's code and a full stop, so a
// damaged trailer is expected as this text followed by "T9.". The header has a complete message of
// its own, without a code.
const std::string Corrompido
    = "As informações da declaração foram corrompidas após sua gravação, no registro ";
const std::string HeaderCorrompido
    = "As informações do Header da declaração foram corrompidas após sua gravação.";

// A line's record code is its first two characters. The header has no separate code in front of
// the system name, so a line starting with "ZIRK" yields "ZI", which is also the code the factory
// takes for it.
std::string Codigo(const std::string &linha)
{
    return linha.substr(0, 2);
}

// A complete declaration of 60,000.00 from one source with 5,000.00 withheld, 5,506.27 to pay in 3
// quotas, stored through a program over a data folder of its own; the delivery files go beside that
// folder.
class RepositorioDeclaracaoCentralTXTTest : public teste::TesteComFachada
{
protected:
    // Runs before each test body, after the base class has provided `fachada` and `ambiente`.
    // Identification comes first because the declaration, the taxpayer and the income list are all
    // reached through `id`. The taxpayer and the income list are saved separately, and the
    // declaration last, once its quotas are set.
    RepositorioDeclaracaoCentralTXTTest()
    {
        id.SetCPF(Cpf);
        id.SetNome("Ana de Araújo");
        id.SetCompleta(true);
        Declaracao *declaracao = fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id);
        // The pointer leads to the object the facade holds, so the assignment below replaces its
        // contents in place and the following `Salvar` stores them. Pointing the variable at
        // another object would leave the registered taxpayer as it was.
        Contribuinte *contribuinte = fachada->Registro<CadastroContribuintes>(id).Recuperar();
        *contribuinte = std::move(*teste::ContribuinteEmOrdem());
        fachada->Registro<CadastroContribuintes>(id).Salvar();
        auto rendimento = RendPJ::CreateSemCPF();
        rendimento->SetCGCCPF("11222333000181");
        // These two amounts fix the figures the tests expect: 60,000.00 of income gives 10,506.27
        // of tax due, and taking off the 5,000.00 withheld leaves 5,506.27. Changing either one
        // means recalculating the receipt values in `ArquivoDeEntregaComResumoDoRecibo`.
        rendimento->SetRendimentos(60000);
        rendimento->SetImpostoRetidoFonte(5000);
        fachada->Lista<CadastroRendPJ>(id, false).Incluir(std::move(rendimento));
        fachada->Lista<CadastroRendPJ>(id, false).Salvar();
        declaracao->SetNumeroQuotas(3);
        fachada->Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(id);
    }

    // Plain concatenation with no separator added, so it relies on the folder's text already
    // ending in one.
    std::string Caminho(const std::string &nome) const { return ambiente.Pasta().Texto() + nome; }

    // Builds a new repository at each call, with nothing read yet. Calling it again for the same
    // name therefore makes the test work from the bytes on disk and not from what an earlier
    // repository kept. The empty `Progresso` means no progress is reported to the test.
    std::unique_ptr<RepositorioDeclaracaoCentralTXT> Repositorio(const std::string &nome,
                                                                 int tipo = DocumentoTXT::TipoDeclaracao)
    {
        return std::make_unique<RepositorioDeclaracaoCentralTXT>(
            tipo, Caminho(nome), DocumentoTXT::Progresso {}, fachada, ambiente.Disco());
    }

    // The file's lines; every one must end in CR LF.
    Linhas LinhasDoArquivo(const std::string &nome) const
    {
        // Works on the raw bytes so that the line endings themselves are tested. `inicio` moves
        // past each CR LF found; text after the last one is not returned as a line but makes the
        // size check fail. For "AB\r\nCD" the result is one line, with `inicio` at 4 against a
        // size of 6. An empty file gives no lines and passes, so callers check the number of lines
        // before indexing from the end.
        const std::string bytes = ambiente.Pasta().Ler(nome);
        Linhas linhas;
        size_t inicio = 0;
        for (size_t fim; (fim = bytes.find("\r\n", inicio)) != std::string::npos; inicio = fim + 2)
            linhas.push_back(bytes.substr(inicio, fim - inicio));
        EXPECT_EQ(inicio, bytes.size()) << "the last line ends in CR LF";
        return linhas;
    }

    // Delivers the fixture's own declaration, with whatever the test has changed in memory since
    // the constructor. Tests may call it again to write the same file a second time.
    void GravarEntrega()
    {
        EntregaDeclaracao::Gravar(fachada, id, Caminho(NomeBase + ".DEC"), ambiente.Disco());
    }

    // Parses one line with the layout the factory gives for this file type and code, so the tests
    // can name fields instead of counting columns. The type matters because last year's
    // declaration and the receipt have types of their own; the shorter overload below assumes this
    // year's declaration.
    static std::unique_ptr<TRegistroZirkTXT> Ler(int tipo, const std::string &codigo,
                                                 const std::string &linha)
    {
        auto registro = FabricaDeclaracaoCentralTXT::CriarRegistro(tipo, codigo);
        registro->LerLinha(linha);
        return registro;
    }
    static std::unique_ptr<TRegistroZirkTXT> Ler(const std::string &codigo, const std::string &linha)
    {
        return Ler(DocumentoTXT::TipoDeclaracao, codigo, linha);
    }

    // The trailer counts every line before it, and each code's lines in its own counter.
    static void ConferirTrailer(const Linhas &linhas, size_t trailer)
    {
        // `trailer` is a zero-based index, so it equals the number of lines before it, header
        // included: in ZI, 16, 19, 20, 21, T9 it is 5 and so must `QT_TOTAL` be. The assertion
        // leaves this helper only; the calling test goes on.
        ASSERT_LT(trailer, linhas.size());
        auto t9 = Ler("T9", linhas[trailer]);
        EXPECT_EQ(t9->ObterCampo("QT_TOTAL").GetConteudoInteiro(), static_cast<int>(trailer));
        std::map<std::string, int> porCodigo;
        // Starts at 1, so the header counts in the total but is not looked up in a counter of its
        // own. Only codes present in the file are compared; a counter for an absent code is not
        // examined here.
        for (size_t i = 1; i < trailer; ++i)
            ++porCodigo[Codigo(linhas[i])];
        for (const auto &[codigo, quantidade] : porCodigo)
            EXPECT_EQ(t9->ObterCampo("QT_R" + codigo).GetConteudoInteiro(), quantidade) << codigo;
    }

    // The key given here and the CPF set in the constructor are separate values: a later test
    // opens a declaration with the key "S" for the same CPF. It is not const because an import
    // changes it, clearing its receipt.
    IdDeclaracao id {Cpf};
};

// Follows the whole chain of a delivered file: the declaration's lines up to "T9", then the
// receipt summary in "HR", "DR" and "R9". The chain is recomputed here line by line, so a record
// added, moved or altered without its hash following would show.
TEST_F(RepositorioDeclaracaoCentralTXTTest, ArquivoDeEntregaComResumoDoRecibo)
{
    GravarEntrega();
    const Linhas linhas = LinhasDoArquivo(NomeBase + ".DEC");
    // Header, trailer and three summary lines are the least a delivery can have. The check has to
    // stop the test, because `size() - 4` is unsigned and would wrap round to a huge index for a
    // shorter file.
    ASSERT_GE(linhas.size(), 5u);
    const size_t trailer = linhas.size() - 4;
    // The literal is 39 characters long, matching the cut: 21 up to the CPF, 11 for the CPF and 7
    // after it. This pins the column positions at the start of the header, which a check by field
    // name would not notice moving.
    EXPECT_EQ(linhas[0].substr(0, 39), "ZIRK    2007200617000" + Cpf + "   1100");
    EXPECT_EQ(Codigo(linhas[trailer]), "T9");
    ConferirTrailer(linhas, trailer);
    EXPECT_EQ(Codigo(linhas[trailer + 1]), "HR");
    EXPECT_EQ(Codigo(linhas[trailer + 2]), "DR");
    EXPECT_EQ(Codigo(linhas[trailer + 3]), "R9");
    // Text goes to the file in capitals, so "Ana de Araújo" comes back as "ANA DE ARAUJO". The
    // search covers the unaccented letters a to z only.
    for (const std::string &linha : linhas)
        EXPECT_EQ(linha.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << linha;

    // The header holds the hash of the declaration's lines, the trailer the last of them.
    auto cabecalho = Ler("ZI", linhas[0]);
    uint32_t semente = 0;
    std::string hash;
    for (size_t i = 1; i <= trailer; ++i)
        hash = HashAdaptor::Encadear(linhas[i], semente);
    EXPECT_EQ(cabecalho->ObterCampo("NR_HASH").GetConteudoFormatado(), hash);
    EXPECT_EQ(cabecalho->ObterCampo("IN_GERADA").GetConteudo(), "S");
    EXPECT_EQ(cabecalho->ObterCampo("NR_RECIBO_DECLARACAO_TRANSMITIDA").GetConteudo(), "");

    // The receipt summary continues the chain from the hash; "R9" closes it.
    semente = HashAdaptor::Semente(hash);
    // The returned text is dropped on purpose: the call is there to advance the seed past "HR".
    // Without it the value computed for "DR" would not be the one "R9" holds.
    HashAdaptor::Encadear(linhas[trailer + 1], semente);
    const std::string fecho = HashAdaptor::Encadear(linhas[trailer + 2], semente);
    EXPECT_EQ(Ler("R9", linhas[trailer + 3])->ObterCampo("NR_HASH").GetConteudoFormatado(), fecho);
    auto dr = Ler("DR", linhas[trailer + 2]);
    EXPECT_EQ(dr->ObterCampo("NR_CPF").GetConteudo(), Cpf);
    EXPECT_EQ(dr->ObterCampo("NM_MUNICIP").GetConteudo(), "SAO PAULO");
    // Amounts are written in cents, without a decimal mark, padded with zeros to 13 digits:
    // 60,000.00 becomes 0000006000000. The tax due, 1050627, less 500000 withheld gives 550627 to
    // pay. One of three quotas is 5,506.27 / 3 = 1,835.4233, written as 183542; three of those add
    // up to 5,506.26, one cent less than the balance.
    const std::vector<std::pair<std::string, std::string>> valores = {
        {"VR_TOTTRIB", "0000006000000"},
        {"VR_IMPDEV", "0000001050627"},
        {"VR_IMPREST", "0000000000000"},
        {"VR_IMPPAGAR", "0000000550627"},
        {"NR_QUOTAS", "3"},
        {"VR_QUOTA", "0000000183542"},
    };
    for (const auto &[nome, valor] : valores)
        EXPECT_EQ(dr->ObterCampo(nome).GetConteudoFormatado(), valor) << nome;

    // The declaration is stored as delivered.
    EXPECT_TRUE(Montar()->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao(Cpf)->GetGerada());
    // The folder held no earlier `.DEC`, so there was nothing to set aside.
    // `ArquivoExistenteGuardadoComoBAK` covers the opposite case.
    EXPECT_FALSE(std::filesystem::exists(Caminho(NomeBase + ".BAK")));
}

// Keeps order and repetitions, so comparing the result with a list of codes checks which records
// were written, how many times and in what sequence.
std::vector<std::string> Codigos(const Linhas &linhas)
{
    std::vector<std::string> codigos;
    for (const std::string &linha : linhas)
        codigos.push_back(Codigo(linha));
    return codigos;
}

// Each model writes its own totals, in the file's order.
// A repository made without a facade refuses the operations that need it.
// The figures that several records write, computed once for the file, are the same in each of them:
// for a balance to pay, and for one to refund, whose chosen quotas every record drops.
TEST_F(RepositorioDeclaracaoCentralTXTTest, MesmasFigurasEmCadaRegistroDaEntrega)
{
    // `retido` is the only input; `resultado` and `quotas` are what the records must show. With
    // 10,506.27 due, 5,000 withheld leaves 5,506.27 to pay, giving result "1" and 3 quotas, while
    // 30,000 withheld leaves 19,493.73 to refund, giving result "2" and 0 quotas.
    struct Caso
    {
        const char *nome;
        double retido;
        const char *resultado;
        int quotas;
    };
    for (const Caso &caso : {Caso {"a pagar", 5000, "1", 3}, Caso {"a restituir", 30000, "2", 0}}) {
        SCOPED_TRACE(caso.nome);
        fachada->Lista<CadastroRendPJ>(id, false).Recuperar()->GetItem(0)->SetImpostoRetidoFonte(caso.retido);
        // Set to 3 again in both rounds, so the 0 expected for the refund must come from the
        // writing and not from a declaration without chosen quotas.
        fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id)->SetNumeroQuotas(3);
        GravarEntrega();
        const Linhas linhas = LinhasDoArquivo(NomeBase + ".DEC");
        // Keyed by code, with one record kept for each: the size check proves that the three are
        // present, which the lookups with `[]` below need, since a missing key would yield a null
        // pointer to dereference.
        std::map<std::string, std::unique_ptr<TRegistroZirkTXT>> registros;
        for (const std::string &linha : linhas)
            if (Codigo(linha) == "16" || Codigo(linha) == "20" || Codigo(linha) == "DR")
                registros[Codigo(linha)] = Ler(Codigo(linha), linha);
        ASSERT_EQ(registros.size(), 3u);
        const TRegistroTXT &totais = *registros["20"];
        const TRegistroTXT &recibo = *registros["DR"];
        auto cabecalho = Ler(std::string(LayoutsZirk::CodigoCabecalho), linhas.front());
        EXPECT_EQ(cabecalho->ObterCampo("IN_RESULTADO_IMPOSTO").GetConteudo(), caso.resultado);
        EXPECT_EQ(cabecalho->ObterCampo("VR_IMPDEVIDO").GetConteudoFormatado(),
                  recibo.ObterCampo("VR_IMPDEV").GetConteudoFormatado());
        // The casts give the braced list a single element type: the map holds `TRegistroZirkTXT`
        // pointers while the two references are to its base, `TRegistroTXT`.
        for (const TRegistroTXT *registro :
             {static_cast<const TRegistroTXT *>(registros["16"].get()), &totais, &recibo})
            EXPECT_EQ(registro->ObterCampo("NR_QUOTAS").GetConteudoInteiro(), caso.quotas)
                << registro->GetCodigo();
        for (const char *nome : {"VR_QUOTA", "VR_IMPPAGAR", "VR_IMPREST"})
            EXPECT_EQ(totais.ObterCampo(nome).GetConteudoFormatado(),
                      recibo.ObterCampo(nome).GetConteudoFormatado())
                << nome;
        // Compares two conditions, so it works both ways: a quota value must appear when there is
        // a balance to pay, and must be zero when there is a refund.
        EXPECT_EQ(totais.ObterCampo("VR_QUOTA").GetConteudoDecimal() > 0, caso.quotas > 0);
    }
}

// Eight quotas chosen while the balance was high; more tax withheld since leaves 300,00 to pay, which
// allows six. Read from its files by another run of the program, the declaration is written with six
// quotas of 50,00 in the declarant's record, in its model's totals ("20" complete, "18" simplified) and in
// the receipt's record.
TEST_F(RepositorioDeclaracaoCentralTXTTest, QuotasDeUmSaldoQueCaiuEmCadaRegistro)
{
    // The complete round reuses the declaration the fixture stored; the simplified one builds its
    // own under a second CPF, with the same taxpayer data and income. Both rounds then pass
    // through the same steps, differing in the record that carries the totals.
    for (const bool completa : {true, false}) {
        SCOPED_TRACE(completa ? "completa" : "simplificada");
        const std::string cpf = completa ? Cpf : "11144477735";
        IdDeclaracao chave(cpf);
        chave.SetCPF(cpf);
        chave.SetNome("Bia");
        chave.SetCompleta(completa);
        Declaracao &declaracao = *fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(chave);
        if (!completa) {
            *fachada->Registro<CadastroContribuintes>(chave).Recuperar()
                = std::move(*teste::ContribuinteEmOrdem());
            fachada->Registro<CadastroContribuintes>(chave).Salvar();
            auto rendimento = RendPJ::CreateSemCPF();
            rendimento->SetCGCCPF("11222333000181");
            rendimento->SetRendimentos(60000);
            rendimento->SetImpostoRetidoFonte(5000);
            fachada->Lista<CadastroRendPJ>(chave, false).Incluir(std::move(rendimento));
        }
        // A precondition of the scenario: if the starting balance did not allow eight quotas, the
        // later drop to six would prove nothing.
        ASSERT_EQ(declaracao.CalcularMaximoQuotas(), 8);
        declaracao.SetNumeroQuotas(8);
        auto retido = RendPJ::CreateSemCPF();
        retido->SetCGCCPF("33000167000101");
        // The second source adds withheld tax and no income, so the balance falls by exactly this
        // amount. For the complete declaration that is 5,506.27 - 300 = 5,206.27, leaving 300.00.
        // The balance must be read before the source joins the list, since joining changes it.
        retido->SetImpostoRetidoFonte(declaracao.CalcularSaldoImposto() - 300);
        fachada->Lista<CadastroRendPJ>(chave, false).Incluir(std::move(retido));
        fachada->Lista<CadastroRendPJ>(chave, false).Salvar();
        fachada->Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(chave);
        // Closed here: the other program is the one that writes it from now on.
        fachada->Cadastro<CadastroDeclaracoes>().LimparReferenciasRepositorio();

        const std::shared_ptr<FachadaZirk> outro = Montar();
        Declaracao &lida = *outro->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(chave);
        // Loading must not reduce the stored choice. With 8 confirmed here, the 6 found in the
        // file can only have been decided while writing: 300.00 in six parts gives the 50.00
        // checked below.
        ASSERT_EQ(lida.GetNumeroQuotas(), 8) << "the number chosen is what the files hold";
        ASSERT_DOUBLE_EQ(lida.CalcularSaldoImposto(), 300);
        const std::string nome = cpf + "-ZIRK-2007-2006-ORIGI.DEC";
        EntregaDeclaracao::Gravar(outro, chave, Caminho(nome), ambiente.Disco());
        const char *totais = completa ? "20" : "18";
        // Counts the records actually examined. The loop passes over other codes without
        // complaint, so without the final comparison with 3 a file lacking one of these records
        // would still pass.
        int conferidos = 0;
        for (const std::string &linha : LinhasDoArquivo(nome)) {
            const std::string codigo = Codigo(linha);
            if (codigo != "16" && codigo != totais && codigo != "DR")
                continue;
            ++conferidos;
            const auto registro = Ler(codigo, linha);
            EXPECT_EQ(registro->ObterCampo("NR_QUOTAS").GetConteudoInteiro(), 6) << codigo;
            // The quota's value is compared in the totals and in the receipt record; in "16" only
            // the number of quotas is checked.
            if (codigo != "16") {
                EXPECT_DOUBLE_EQ(registro->ObterCampo("VR_QUOTA").GetConteudoDecimal(), 50) << codigo;
            }
        }
        EXPECT_EQ(conferidos, 3);
    }
}

// The repository is built with just type and path, while the declaration passed to it comes from a
// working facade. The refusal must therefore concern the repository's own lack of a facade, and
// come before the file is created.
TEST_F(RepositorioDeclaracaoCentralTXTTest, SemFachadaRecusaSemRecorrerADoProcesso)
{
    RepositorioDeclaracaoCentralTXT semFachada(DocumentoTXT::TipoDeclaracao, Caminho(NomeBase + ".DEC"));
    EXPECT_EQ(MensagemDaFalha<Exception>([&] {
                  semFachada.GravarParaEntrega(
                      *fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id));
              }),
              RepositorioDeclaracaoCentralTXT::MensagemSemFachada);
    EXPECT_FALSE(std::filesystem::exists(Caminho(NomeBase + ".DEC")));
}

// Compares the full sequence of codes for the two models. The complete declaration has 19, 20 and
// 21 after the declarant's "16"; the simplified one has 17 and 18, and also "30", because an
// executor is named for it here.
TEST_F(RepositorioDeclaracaoCentralTXTTest, RegistrosDeCadaModeloNaOrdemDoArquivo)
{
    GravarEntrega();
    EXPECT_EQ(Codigos(LinhasDoArquivo(NomeBase + ".DEC")),
              (std::vector<std::string> {"ZI", "16", "19", "20", "21", "T9", "HR", "DR", "R9"}));

    const std::string cpf = "11144477735";
    IdDeclaracao simplificada(cpf);
    simplificada.SetCPF(cpf);
    simplificada.SetNome("Bia");
    simplificada.SetCompleta(false);
    fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(simplificada);
    *fachada->Registro<CadastroContribuintes>(simplificada).Recuperar()
        = std::move(*teste::ContribuinteEmOrdem());
    fachada->Registro<CadastroInventariantes>(simplificada).Recuperar()->SetNomeInventariante("Carlos Lima");
    const std::string nome = cpf + "-ZIRK-2007-2006-ORIGI.DEC";
    EntregaDeclaracao::Gravar(fachada, simplificada, Caminho(nome), ambiente.Disco());
    const Linhas linhas = LinhasDoArquivo(nome);
    EXPECT_EQ(Codigos(linhas),
              (std::vector<std::string> {"ZI", "16", "17", "18", "30", "T9", "HR", "DR", "R9"}));
    // Index 5 is "T9" in the sequence just checked, after ZI, 16, 17, 18 and 30. In the same
    // sequence index 7, used next, is "DR".
    ConferirTrailer(linhas, 5);
    EXPECT_EQ(Ler("DR", linhas[7])->ObterCampo("IN_COMPLETA").GetConteudo(), "N");
    EXPECT_NO_THROW(Repositorio(nome)->ValidarArquivo());
}

// The earlier file is kept byte for byte, and its content need not be a declaration: a single line
// of plain text is enough for it to be set aside before the new file takes the name.
TEST_F(RepositorioDeclaracaoCentralTXTTest, ArquivoExistenteGuardadoComoBAK)
{
    ambiente.Pasta().Escrever(NomeBase + ".DEC", "antigo\r\n");
    GravarEntrega();
    EXPECT_EQ(ambiente.Pasta().Ler(NomeBase + ".BAK"), "antigo\r\n");
    EXPECT_EQ(Codigo(LinhasDoArquivo(NomeBase + ".DEC")[0]), "ZI");
}

// A backup copy ends at the trailer: it has no "HR", "DR" or "R9", its hash field is ten zeros and
// it does not mark the stored declaration as delivered. It must still pass `ValidarArquivo`, so
// validation has to accept a file without hash or summary.
TEST_F(RepositorioDeclaracaoCentralTXTTest, CopiaDeSegurancaSemHashNemResumo)
{
    Repositorio(NomeBase + ".DBK")
        ->GravarComoCopia(*fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id));
    const Linhas linhas = LinhasDoArquivo(NomeBase + ".DBK");
    ASSERT_GE(linhas.size(), 2u);
    EXPECT_EQ(Codigo(linhas.back()), "T9");
    // Here the trailer is the last line, so its index is the size less one; in a delivery three
    // summary lines follow it and the index is the size less four.
    ConferirTrailer(linhas, linhas.size() - 1);
    auto cabecalho = Ler("ZI", linhas[0]);
    EXPECT_EQ(cabecalho->ObterCampo("NR_HASH").GetConteudoFormatado(), "0000000000");
    EXPECT_EQ(cabecalho->ObterCampo("IN_GERADA").GetConteudo(), "N"); // a copy is no delivery
    EXPECT_FALSE(Montar()->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao(Cpf)->GetGerada());
    EXPECT_NO_THROW(Repositorio(NomeBase + ".DBK")->ValidarArquivo());

    // Made after the delivery, the copy holds the same records and only its header differs.
    GravarEntrega();
    Repositorio(NomeBase + ".DBK")
        ->GravarComoCopia(*fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id));
    const Linhas copia = LinhasDoArquivo(NomeBase + ".DBK");
    const Linhas entrega = LinhasDoArquivo(NomeBase + ".DEC");
    ASSERT_EQ(entrega.size(), copia.size() + 3);
    // The first line is left out on both sides, since the headers differ, and so are the
    // delivery's last three lines. What remains, from the first record to "T9" inclusive, must be
    // identical.
    EXPECT_EQ(Linhas(copia.begin() + 1, copia.end()), Linhas(entrega.begin() + 1, entrega.end() - 3));
    EXPECT_NE(copia[0], entrega[0]);
    EXPECT_EQ(Ler("ZI", copia[0])->ObterCampo("NR_HASH").GetConteudoFormatado(), "0000000000");
}

// The trailer's counters belong to one writing: writing again through the same repository counts
// the lines once.
TEST_F(RepositorioDeclaracaoCentralTXTTest, SegundaGravacaoNaoSomaAPrimeira)
{
    // The one repository object is kept for both writings; calling the helper twice would give new
    // counters and hide an accumulation. Comparing whole files covers the trailer too, where
    // doubled counts would appear.
    auto repositorio = Repositorio(NomeBase + ".DBK");
    Declaracao &declaracao = *fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id);
    repositorio->GravarComoCopia(declaracao);
    const Linhas primeira = LinhasDoArquivo(NomeBase + ".DBK");
    repositorio->GravarComoCopia(declaracao);
    EXPECT_EQ(LinhasDoArquivo(NomeBase + ".DBK"), primeira);
}

// Damages one line at a time and expects the message for that record, then leaves the content
// intact and changes only the file's name. The two kinds of failure have to stay distinguishable:
// corruption names the record, while a file of someone else names the file and both CPFs.
TEST_F(RepositorioDeclaracaoCentralTXTTest, ValidacaoDoArquivoGravado)
{
    GravarEntrega();
    EXPECT_NO_THROW(Repositorio(NomeBase + ".DEC")->ValidarArquivo());

    const Linhas originais = LinhasDoArquivo(NomeBase + ".DEC");
    struct Caso
    {
        size_t linha;
        std::string falha;
    };
    const size_t trailer = originais.size() - 4;
    // The index selects the line to damage and so the message expected: 0 is the header, `trailer`
    // is "T9" and `trailer + 2` is "DR", with "HR" in between.
    for (const Caso &caso : {Caso {0, HeaderCorrompido}, Caso {trailer, Corrompido + "T9."},
                             Caso {trailer + 2, Corrompido + "DR."}}) {
        // Starts from the untouched lines each time, so the damage of one case does not carry over
        // into the next and cause the wrong failure.
        Linhas alteradas = originais;
        std::string &linha = alteradas[caso.linha];
        // Replaces the 41st character with one certain to differ: X, or Y where an X already
        // stands. The line keeps its length and no control number is recomputed, so the failure
        // comes from the content alone.
        linha[40] = linha[40] == 'X' ? 'Y' : 'X';
        std::string conteudo;
        for (const std::string &l : alteradas)
            conteudo += l + "\r\n";
        ambiente.Pasta().Escrever(NomeBase + ".DEC", conteudo);
        EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { Repositorio(NomeBase + ".DEC")->ValidarArquivo(); }),
                  caso.falha)
            << caso.linha;
    }

    // The header's control number covers the file's name.
    std::string original;
    for (const std::string &l : originais)
        original += l + "\r\n";
    // The bytes are those that passed at the start of the test. The name begins with eight digits,
    // not a CPF of eleven, so the result is the corrupted header message and not the one about
    // another person's file.
    ambiente.Pasta().Escrever("98765432-ZIRK.DEC", original);
    EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { Repositorio("98765432-ZIRK.DEC")->ValidarArquivo(); }),
              HeaderCorrompido);
    // Given the name of another CPF's file, it is told for another person's file.
    const std::string outro = "11144477735-ZIRK-2007-2006-ORIGI.DEC";
    ambiente.Pasta().Escrever(outro, original);
    EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { Repositorio(outro)->ValidarArquivo(); }),
              TMsgErro::FmtMsgErr(DocumentoAjusteTXT::ArquivoDeOutraPessoa, {outro, Cpf, "11144477735"}));
}

// Reads a delivered file through a new repository. Values come back as the file holds them: the
// name has lost its case and its accent, and the delivered mark is set.
TEST_F(RepositorioDeclaracaoCentralTXTTest, DeclaracaoLidaDeVolta)
{
    GravarEntrega();
    auto repositorio = Repositorio(NomeBase + ".DEC");
    IdDeclaracaoPtr chave = repositorio->LerIdDeclaracao();
    EXPECT_EQ(chave->GetIDDeclaracao(), Cpf);
    EXPECT_EQ(chave->GetNome(), "ANA DE ARAUJO");
    EXPECT_TRUE(chave->GetCompleta());
    EXPECT_TRUE(chave->GetGerada());
    EXPECT_EQ(repositorio->ObterRegistros("T9")->Quantidade(), 1u);
    EXPECT_EQ(repositorio->ObterRegistros("H", "HR")->Quantidade(), 1u);

    EXPECT_EQ(repositorio->ObterRegistros("16")->Quantidade(), 1u);
}

// What the file holds replaces what the declaration holds, and is stored.
TEST_F(RepositorioDeclaracaoCentralTXTTest, DeclaracaoRestauradaDoArquivo)
{
    // The pointers to the declaration and the executor are kept through the whole test, first to
    // fill in the data, later to change it after the delivery.
    Declaracao *declaracao = fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id);
    declaracao->GetInformacoesBancarias().SetCodigoBanco("001");
    declaracao->GetInformacoesBancarias().SetCodigoAgencia("1234");
    Inventariante *inventariante = fachada->Registro<CadastroInventariantes>(id).Recuperar();
    inventariante->SetNomeInventariante("Carlos Lima");
    inventariante->SetEndInventariante("Rua B, 10");
    GravarEntrega();

    // From here on, memory differs from the file: house number 999 against 100, one quota against
    // three, bank 237 against 001, and another executor. Each restored value below can thus have
    // come from the file only.
    fachada->Registro<CadastroContribuintes>(id).Recuperar()->GetEndereco().SetNumero("999");
    declaracao->SetNumeroQuotas(1);
    declaracao->GetInformacoesBancarias().SetCodigoBanco("237");
    inventariante->SetNomeInventariante("Outro");
    auto repositorio = Repositorio(NomeBase + ".DEC");
    repositorio->LerIdDeclaracao();
    // The same address must come back: reading refills the declaration the facade already holds,
    // so pointers obtained earlier stay usable.
    EXPECT_EQ(repositorio->LerDeclaracao(id), declaracao);

    auto outroPrograma = Montar();
    Declaracao *restaurada = outroPrograma->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id);
    EXPECT_EQ(restaurada->GetNumeroQuotas(), 3);
    EXPECT_EQ(restaurada->GetInformacoesBancarias().GetCodigoBanco(), "001");
    EXPECT_EQ(restaurada->GetInformacoesBancarias().GetCodigoAgencia(), "1234");
    EXPECT_EQ(outroPrograma->Registro<CadastroContribuintes>(id).Recuperar()->GetEndereco().GetNumero(),
              "100");
    EXPECT_EQ(outroPrograma->Registro<CadastroContribuintes>(id).Recuperar()->GetEndereco().GetLogradouro(),
              "DAS FLORES");
    EXPECT_EQ(outroPrograma->Registro<CadastroInventariantes>(id).Recuperar()->GetNomeInventariante(),
              "CARLOS LIMA");
}

// The CPF in the file is compared with the destination's before anything is made for the
// destination; the last check shows that nothing under the other CPF was left in the data folder.
TEST_F(RepositorioDeclaracaoCentralTXTTest, ArquivoDeOutroCpfRecusadoAntesDaDeclaracao)
{
    GravarEntrega();
    const std::string outroCpf = "11144477735";
    IdDeclaracao outro(outroCpf);
    outro.SetCPF(outroCpf);
    auto repositorio = Repositorio(NomeBase + ".DEC");
    repositorio->LerIdDeclaracao();
    EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { repositorio->LerDeclaracao(outro); }),
              "Declaração não pertence ao CPF " + outroCpf + ".\rOperação cancelada.");
    EXPECT_FALSE(ambiente.Existe(outroCpf));
}

// Stores a receipt number in the header of a file already delivered. The hash must stay the same,
// as the chain begins after the header, while the header's own control number must fit its new
// content or the second validation would fail. The number used here is the hash itself, a
// convenient value of ten digits.
TEST_F(RepositorioDeclaracaoCentralTXTTest, HashRegravadoComONumeroDoRecibo)
{
    GravarEntrega();
    auto repositorio = Repositorio(NomeBase + ".DEC");
    repositorio->ValidarArquivo();
    const std::string hash = repositorio->ObterHash();
    EXPECT_EQ(hash.size(), 10u);
    EXPECT_EQ(hash,
              Ler("ZI", LinhasDoArquivo(NomeBase + ".DEC")[0])->ObterCampo("NR_HASH").GetConteudoFormatado());

    repositorio->RegravarHash(hash);
    // Rewriting the header is not a new delivery, so the file is changed without setting the
    // former one aside as `.BAK`.
    EXPECT_FALSE(std::filesystem::exists(Caminho(NomeBase + ".BAK")));
    auto relido = Repositorio(NomeBase + ".DEC");
    EXPECT_NO_THROW(relido->ValidarArquivo());
    EXPECT_EQ(relido->ObterHash(), hash);
    EXPECT_EQ(relido->LerIdDeclaracao()->GetRecibo(), hash);
}

// Composes by hand a receipt that fits the delivery just written, then verifies it. The hash has
// to be read first because the signature is made over it.
TEST_F(RepositorioDeclaracaoCentralTXTTest, ReciboDaEntregaConferido)
{
    GravarEntrega();
    const std::string hash = Repositorio(NomeBase + ".DEC")->ObterHash();

    // The receipt the transmission leaves: chained from "0", the "RC" signed for the CPF and hash.
    ambiente.Pasta().Escrever("PLIXOR32.INI", "[Assinatura]\r\nChave=chave de teste\r\n");
    // The folder is set after the INI is written and before signing, so the library finds the
    // test's key there. `VerificarRecibo` is later given the same folder, and signing and checking
    // must use the same key to agree.
    PlixorDefinirPasta(ambiente.Pasta().Texto().c_str());
    // Room for a signature of ten characters and the terminating null.
    char assinatura[11];
    // The CPF is extended with zeros to 14 digits, and the moment is 30/4/2007 23:59:58. The same
    // six numbers go into the "RC" fields below; if the two sets differed, the signature would not
    // match the record.
    ASSERT_EQ(PlixorAssinar(assinatura, ("000" + Cpf).c_str(), hash.c_str(), 30, 4, 2007, 23, 59, 58), 1);
    std::string conteudo;
    // Carries the control number from one record to the next, starting from "0". The order HC, RC,
    // TC is therefore part of the content: swapping two records would change the numbers from
    // there on.
    std::string anterior = "0";
    for (const char *codigo : {"HC", "RC", "TC"}) {
        auto registro = FabricaDeclaracaoCentralTXT::CriarRegistro(DocumentoTXT::TipoRecibo, codigo);
        registro->ObterCampo("NR_REG").SetConteudo(codigo);
        registro->ObterCampo("NR_CPF").SetConteudo(Cpf);
        if (std::string(codigo) == "RC") {
            registro->ObterCampo("ASSINATURA").SetConteudo(assinatura);
            // Runs parallel to `momento`: position i in one array belongs to position i in the
            // other, so both must be changed together.
            const char *campos[] = {"DIAREC", "MESREC", "ANOREC", "HORAREC", "MINREC", "SEGREC"};
            const int momento[] = {30, 4, 2007, 23, 59, 58};
            for (int i = 0; i < 6; ++i)
                registro->ObterCampo(campos[i]).SetConteudoInteiro(momento[i]);
        }
        const std::string linha = registro->GerarLinha();
        // The last ten characters of a generated line are the place of its control number. They
        // are cut off and replaced by the chained number, computed over the rest of the line and
        // the previous record's number, so the line keeps its length.
        const std::string corpo = linha.substr(0, linha.size() - 10);
        anterior = HashAdaptor::NumeroControleEncadeado(corpo, anterior);
        conteudo += corpo + anterior + "\r\n";
    }
    ambiente.Pasta().Escrever(NomeBase + ".REC", conteudo);

    auto recibo = Repositorio(NomeBase + ".REC", DocumentoTXT::TipoRecibo);
    EXPECT_NO_THROW(recibo->VerificarRecibo(id, ""));
    EXPECT_NO_THROW(recibo->RegistroRecibo().VerificarRecibo(hash, ambiente.Pasta().Texto()));
    EXPECT_EQ(recibo->RegistroRecibo().ObterCampo("ASSINATURA").GetConteudo(), assinatura);
    // Same receipt, another CPF: the refusal must name the CPF asked for, not the one in the file.
    IdDeclaracao outro("11144477735");
    outro.SetCPF("11144477735");
    EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { recibo->VerificarReciboExercicioAnterior(outro, ""); }),
              "Recibo não pertence ao CPF 11144477735.\rOperação cancelada.");
    // A repository opened as a declaration has no receipt record to offer, and says so with an
    // exception instead of an empty record.
    EXPECT_THROW(Repositorio(NomeBase + ".DEC")->RegistroRecibo(), EInvalido);
}

// The copy must be equal byte for byte, whether the repository has read the file, has not read it
// yet, or has just written it. The destination folder is created here beforehand.
TEST_F(RepositorioDeclaracaoCentralTXTTest, CopiaTransmitidaNaPastaDasTransmitidas)
{
    GravarEntrega();
    std::filesystem::create_directory(ambiente.Pasta() / "TRANSMITIDAS");
    const std::string copia = "TRANSMITIDAS/" + NomeBase + ".DEC";
    // Read for the copy when nobody read it before.
    auto repositorio = Repositorio(NomeBase + ".DEC");
    repositorio->GravarCopiaTransmitida(ambiente.Pasta().Texto() + "TRANSMITIDAS/");
    EXPECT_EQ(ambiente.Pasta().Ler(copia), ambiente.Pasta().Ler(NomeBase + ".DEC"));
    // Copying must not leave the repository pointing at the copy, or later operations through it
    // would act on the wrong file.
    EXPECT_EQ(repositorio->GetNomeArquivo(), Caminho(NomeBase + ".DEC"));

    // The repository that wrote the file copies what it wrote, not that and the file again.
    auto gravador = Repositorio(NomeBase + ".DEC");
    gravador->GravarParaEntrega(*fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id));
    gravador->GravarCopiaTransmitida(ambiente.Pasta().Texto() + "TRANSMITIDAS/");
    // If the lines in memory were joined by those read again from the file, the copy would be
    // about twice as long and this comparison would fail.
    EXPECT_EQ(ambiente.Pasta().Ler(copia), ambiente.Pasta().Ler(NomeBase + ".DEC"));
    EXPECT_EQ(gravador->ObterHash(), Repositorio(NomeBase + ".DEC")->ObterHash());
}

// Last year's header: a file named ".F2B" in any letter case is taken without its control number (each
// file named, as last year's files are, after the CPF its header gives).
TEST_F(RepositorioDeclaracaoCentralTXTTest, ArquivoDoAnoAnteriorSemControleSoComF2B)
{
    // A header alone makes up the whole file. Its control number is not set before the line is
    // generated, which is what separates the cases below: one name requires the number and the
    // other two do not.
    auto cabecalho = FabricaDeclaracaoCentralTXT::CriarRegistro(DocumentoTXT::TipoDeclaracaoAnterior, "ZI");
    cabecalho->ObterCampo("SISTEMA").SetConteudo("ZIRK");
    cabecalho->ObterCampo("NR_CPF").SetConteudo(Cpf);
    cabecalho->ObterCampo("NM_NOME").SetConteudo("Ana");
    cabecalho->ObterCampo("IN_COMPLETA").SetConteudoBooleano(false);
    // The second value is the expected outcome: `Aceito` when nothing is thrown, or the corrupted
    // header message. The same condition gives the answer expected from `VerificarControleHeader`,
    // true just for the `.DEC` name.
    for (const auto &[nome, falha] :
         std::vector<std::pair<std::string, std::string>> {{Cpf + "-ANTERIOR.F2B", Aceito},
                                                           {Cpf + "-anterior.f2b", Aceito},
                                                           {Cpf + "-ANTERIOR.DEC", HeaderCorrompido}}) {
        ambiente.Pasta().Escrever(nome, cabecalho->GerarLinha() + "\r\n");
        auto repositorio = Repositorio(nome, DocumentoTXT::TipoDeclaracaoAnterior);
        EXPECT_EQ(repositorio->VerificarControleHeader(), falha != Aceito) << nome;
        EXPECT_EQ(MensagemDaFalha<EInvalido>([&] {
                      IdDeclaracaoPtr chave = repositorio->LerIdDeclaracaoExercicioAnterior();
                      EXPECT_FALSE(chave->GetCompleta());
                      repositorio->ValidarArquivoExercicioAnterior();
                  }),
                  falha)
            << nome;
    }
}

// Last year's file of the declarant: a header sealed with the hash 1234567890, the declarant at
// another address, the spouse and the executor.
class ImportacaoExercicioAnteriorTest : public RepositorioDeclaracaoCentralTXTTest
{
protected:
    // The base constructor has already stored this year's declaration when this body runs. Last
    // year's file is assembled in memory, header first, and reaches the disk with `Gravar` at the
    // end.
    ImportacaoExercicioAnteriorTest()
    {
        constexpr int Tipo = DocumentoTXT::TipoDeclaracaoAnterior;
        DocumentoAjusteTXT documento(Tipo, Caminho(NomeAnterior));
        auto cabecalho = FabricaDeclaracaoCentralTXT::CriarRegistro(Tipo, "ZI");
        cabecalho->ObterCampo("SISTEMA").SetConteudo("ZIRK");
        cabecalho->ObterCampo("NR_CPF").SetConteudo(Cpf);
        cabecalho->ObterCampo("NM_NOME").SetConteudo("Ana de Araújo");
        cabecalho->ObterCampo("IN_COMPLETA").SetConteudoBooleano(true);
        documento.AdicionarLinhas({cabecalho->GerarLinha()});
        auto declarante = Registro("16");
        for (const auto &[campo, valor] :
             std::vector<std::pair<std::string, std::string>> {{"NM_NOME", "Ana de Araújo"},
                                                               {"TIP_LOGRA", "AV"},
                                                               {"NM_LOGRA", "Paulista"},
                                                               {"NR_NUMERO", "55"},
                                                               {"CD_MUNICIP", "7107"},
                                                               {"NM_MUNICIP", "São Paulo"},
                                                               {"SG_UF", "SP"},
                                                               {"NR_CEP", "01311000"},
                                                               {"DT_NASCIM", "15081970"}})
            declarante->ObterCampo(campo).SetConteudo(valor);
        Adicionar(documento, *declarante);
        auto conjuge = Registro("29");
        conjuge->ObterCampo("NR_CONJ").SetConteudo("11144477735");
        // A value that must not be carried over: the import keeps the spouse's CPF, and a test
        // expects a base of zero in the new declaration.
        conjuge->ObterCampo("VR_BASE").SetConteudoDecimal(1000);
        Adicionar(documento, *conjuge);
        auto inventariante = Registro("30");
        inventariante->ObterCampo("NM_INVENT").SetConteudo("Carlos Lima");
        Adicionar(documento, *inventariante);
        // Dependants keyed 3 and 5; an asset sold during the year, one still held abroad in a
        // country kept for assets without one, one in Brazil; a debt paid off and one still owed.
        for (const auto &[chave, nome] : {std::pair {"3", "Davi"}, std::pair {"5", "Eva"}}) {
            // The keys 3 and 5 leave gaps on purpose. The import is expected to number these two 1
            // and 2, which keys already in sequence could not show.
            auto dependente = Registro("25");
            dependente->ObterCampo("NR_CHAVE").SetConteudo(chave);
            dependente->ObterCampo("CD_DEPEND").SetConteudo("21");
            dependente->ObterCampo("NM_DEPEND").SetConteudo(nome);
            Adicionar(documento, *dependente);
        }
        for (const auto &[codigo, exterior, pais, atual] :
             std::vector<std::tuple<std::string, std::string, std::string, std::string>> {
                 {"11", "0", "0", "0"}, {"61", "1", "237", "1500,00"}, {"21", "0", "105", "80000,00"}}) {
            auto bem = Registro("27");
            bem->ObterCampo("CD_BEM").SetConteudo(codigo);
            bem->ObterCampo("IN_EXTERIOR").SetConteudo(exterior);
            bem->ObterCampo("CD_PAIS").SetConteudo(pais);
            bem->ObterCampo("TX_BEM").SetConteudo("Bem " + codigo);
            // The same 999,00 goes into the earlier balance of all three assets, so copying the
            // wrong column would be noticed: the new declaration must open with the `VR_ATUAL`
            // amounts, 1,500.00 and 80,000.00. The asset whose `VR_ATUAL` is 0 is the one sold.
            bem->ObterCampo("VR_ANTER").SetConteudo("999,00");
            bem->ObterCampo("VR_ATUAL").SetConteudo(atual);
            Adicionar(documento, *bem);
        }
        for (const auto &[codigo, atual] : {std::pair {"11", "0"}, std::pair {"12", "2500,50"}}) {
            auto divida = Registro("28");
            divida->ObterCampo("CD_DIV").SetConteudo(codigo);
            // `codigo` is a C string here, so one operand has to be made a `std::string` before
            // the two can be joined.
            divida->ObterCampo("TX_DIV").SetConteudo(std::string("Divida ") + codigo);
            divida->ObterCampo("VR_ANTER").SetConteudo("10000,00");
            divida->ObterCampo("VR_ATUAL").SetConteudo(atual);
            Adicionar(documento, *divida);
        }
        AdicionarAtividadeRural(documento);
        // The hash goes in after the last record and before `Gravar`, which writes the document
        // out. It is a fixed number, not computed from the lines, so that a test can foretell the
        // receipt number derived from it.
        documento.GravarHash("1234567890");
        documento.Gravar();
    }

    // A property of each set; herds of Brasil that ended with 120 heads and with none, and one abroad
    // with 7; an asset of each set; in Brasil a debt paid off and one still owed, abroad one that was
    // never drawn.
    static void AdicionarAtividadeRural(DocumentoAjusteTXT &documento)
    {
        using Campos = std::vector<std::pair<std::string, std::string>>;
        // Each row is a record code with the fields to fill; fields not named stay as the new
        // record has them. `IN_EXTERIOR` decides the set, 0 for Brasil and 1 for abroad. For the
        // "55" debts what counts is `VR_DIVATU` less `VR_DIVPAG`: 1,000 - 1,000 leaves nothing,
        // 2,000 - 500 leaves 1,500, so just the second is expected after the import.
        const std::vector<std::pair<std::string, Campos>> registros {
            {"50",
             {{"IN_EXTERIOR", "0"},
              {"CD_ATIV", "01"},
              {"NM_IMOVEL", "Fazenda Boa Vista"},
              {"QT_AREA", "100,5"},
              {"PC_PARTIC", "50,00"},
              {"CD_EXPLOR", "1"}}},
            {"50", {{"IN_EXTERIOR", "1"}, {"CD_ATIV", "02"}, {"NM_IMOVEL", "Estancia"}}},
            {"53",
             {{"IN_EXTERIOR", "0"}, {"CD_ESPEC", "1"}, {"QT_INIC", "50,00"}, {"QT_ESTFINAL", "120,00"}}},
            {"53", {{"IN_EXTERIOR", "0"}, {"CD_ESPEC", "2"}, {"QT_INIC", "9,00"}, {"QT_ESTFINAL", "0"}}},
            {"53", {{"IN_EXTERIOR", "1"}, {"CD_ESPEC", "3"}, {"QT_ESTFINAL", "7,00"}}},
            {"54",
             {{"IN_EXTERIOR", "0"},
              {"CD_BEMAR", "05"},
              {"CD_PAIS", "105"},
              {"TX_BEM", "Trator"},
              {"VR_BEM", "5000,00"}}},
            {"54", {{"IN_EXTERIOR", "1"}, {"CD_BEMAR", "01"}, {"CD_PAIS", "249"}, {"TX_BEM", "Silo"}}},
            {"55",
             {{"IN_EXTERIOR", "0"},
              {"TX_DIVIDA", "Quitada"},
              {"VR_DIVATU", "1000,00"},
              {"VR_DIVPAG", "1000,00"}}},
            {"55",
             {{"IN_EXTERIOR", "0"},
              {"TX_DIVIDA", "Em aberto"},
              {"VR_DIVATU", "2000,00"},
              {"VR_DIVPAG", "500,00"}}},
            {"55", {{"IN_EXTERIOR", "1"}, {"TX_DIVIDA", "Sem saldo"}}},
        };
        for (const auto &[codigo, campos] : registros) {
            auto registro = Registro(codigo);
            for (const auto &[campo, valor] : campos)
                registro->ObterCampo(campo).SetConteudo(valor);
            Adicionar(documento, *registro);
        }
    }

    // Starts a record of last year's layout with the declarant's CPF filled in. The control number
    // is not set yet, since the caller still has fields to fill.
    static std::unique_ptr<TRegistroZirkTXT> Registro(const std::string &codigo)
    {
        auto registro
            = FabricaDeclaracaoCentralTXT::CriarRegistro(DocumentoTXT::TipoDeclaracaoAnterior, codigo);
        registro->ObterCampo("NR_CPF").SetConteudo(Cpf);
        return registro;
    }
    static void Adicionar(DocumentoAjusteTXT &documento, TRegistroZirkTXT &registro)
    {
        // Has to come after the last field is filled and before the line is generated, because the
        // number covers the content and is part of the line.
        registro.DefinirNumeroControle();
        documento.AdicionarLinhas({registro.GerarLinha()});
    }

    // Reads the identification first and then imports, on the same repository. `destino` is not
    // const: the import may change it, as the test of the "-" mark shows.
    void Importar(IdDeclaracao &destino)
    {
        auto repositorio = Repositorio(NomeAnterior, DocumentoTXT::TipoDeclaracaoAnterior);
        repositorio->LerIdDeclaracaoExercicioAnterior();
        repositorio->ImportarExercicioAnterior(destino);
    }

    // Initialised before the constructor's body, which already uses it to name the file. It starts
    // with the CPF found in the header, as validation expects.
    const std::string NomeAnterior = Cpf + "-ZIRK-2006-2005-ORIGI.DEC";
};

TEST_F(ImportacaoExercicioAnteriorTest, DadosDoAnoAnteriorNaNovaDeclaracao)
{
    // Gives the new declaration an answer and an executor before the import, so that the test
    // shows both being replaced: the answer returns to `SemResposta` and the executor becomes the
    // one in the file.
    fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id)->SetRetificadora(1);
    fachada->Registro<CadastroInventariantes>(id).Recuperar()->SetNomeInventariante("Outro");
    Importar(id);

    auto outroPrograma = Montar();
    Declaracao *importada = outroPrograma->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id);
    EXPECT_EQ(importada->GetNumeroReciboUltimaDeclaracao(), ClasseNumeroRecibo::GerarNumero("1234567890"));
    EXPECT_EQ(outroPrograma->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao(Cpf)->GetRetificadora(),
              Declaracao::SemResposta);
    const Contribuinte &contribuinte = *outroPrograma->Registro<CadastroContribuintes>(id).Recuperar();
    EXPECT_EQ(contribuinte.GetEndereco().GetLogradouro(), "PAULISTA");
    EXPECT_EQ(contribuinte.GetEndereco().GetNumero(), "55");
    EXPECT_EQ(contribuinte.GetConjuge().GetCPF(), "11144477735");
    EXPECT_EQ(contribuinte.GetConjuge().GetBaseCalculo(), 0); // last year's amounts stay behind
    EXPECT_EQ(outroPrograma->Registro<CadastroInventariantes>(id).Recuperar()->GetNomeInventariante(),
              "CARLOS LIMA");
}

TEST_F(ImportacaoExercicioAnteriorTest, SemReciboDoAnoAnteriorOuDeOutroCpf)
{
    // The declaration is opened with the caller's mark, as a new declaration made for the import is.
    id.SetRecibo("-");
    // The constructor had already opened this declaration with the earlier `id`. A new facade
    // makes the import open it again, this time with the mark.
    fachada = Montar();
    Importar(id);
    EXPECT_EQ(id.GetRecibo(), "");
    EXPECT_EQ(
        Montar()->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id)->GetNumeroReciboUltimaDeclaracao(),
        "");
    EXPECT_EQ(Montar()->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao(Cpf)->GetRecibo(), "")
        << "the list shows no transmitted receipt";

    const std::string outroCpf = "11144477735";
    IdDeclaracao outro(outroCpf);
    outro.SetCPF(outroCpf);
    // Goes through the same helper with a destination of another CPF: the import must refuse and
    // leave nothing stored under it.
    EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { Importar(outro); }),
              "Declaração não pertence ao CPF " + outroCpf + ".\rOperação cancelada.");
    EXPECT_FALSE(ambiente.Existe(outroCpf));
}

} // namespace
} // namespace zirk

namespace zirk {
namespace {

// Last year's closing balances open this year; what was sold or paid off stays behind, and the
// dependants are numbered anew, the relation code kept only for the simplified model.
TEST_F(ImportacaoExercicioAnteriorTest, BensDividasEDependentesDoAnoAnterior)
{
    // A second declaration with a key of its own but the same CPF, because the import refuses a
    // file whose CPF is not the destination's. It lets one file be imported into both models.
    IdDeclaracao simplificada("S");
    simplificada.SetCPF(Cpf);
    simplificada.SetNome("Ana de Araújo");
    simplificada.SetCompleta(false);
    fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(simplificada);
    // Holds pointers so that the imports act on these two objects themselves and not on copies of
    // them.
    for (IdDeclaracao *destino : {&id, &simplificada}) {
        SCOPED_TRACE(destino->GetCompleta() ? "completa" : "simplificada");
        Importar(*destino);
        auto outroPrograma = Montar();
        auto bens = outroPrograma->Lista<CadastroBens>(*destino).Recuperar(OrdemEntrada);
        // Three assets were in the file; the one closing at 0 is dropped. The order of entry is
        // asked for so that the positions below follow the file: 61 first, then 21.
        ASSERT_EQ(bens->Quantidade(), 2);
        EXPECT_EQ(bens->GetItem(0)->GetCodigo(), "61");
        EXPECT_EQ(bens->GetItem(0)->GetLocalizacao(), 1);
        // The asset abroad loses its country, 237 in the file, and keeps its location, whereas 105
        // is preserved for the one in Brazil.
        EXPECT_EQ(bens->GetItem(0)->GetCodigoPais(), 0);
        EXPECT_DOUBLE_EQ(bens->GetItem(0)->GetValorAnoAnterior(), 1500);
        EXPECT_DOUBLE_EQ(bens->GetItem(0)->GetValorAnoAtual(), 0);
        EXPECT_EQ(bens->GetItem(1)->GetCodigoPais(), 105);
        EXPECT_DOUBLE_EQ(bens->GetItem(1)->GetValorAnoAnterior(), 80000);
        auto dividas = outroPrograma->Lista<CadastroDividas>(*destino).Recuperar(OrdemEntrada);
        ASSERT_EQ(dividas->Quantidade(), 1);
        EXPECT_EQ(dividas->GetItem(0)->GetCodigo(), "12");
        EXPECT_DOUBLE_EQ(dividas->GetItem(0)->GetValorAnoAnterior(), 2500.5);
        auto dependentes = outroPrograma->Lista<CadastroDependentes>(*destino).Recuperar(OrdemEntrada);
        ASSERT_EQ(dependentes->Quantidade(), 2);
        EXPECT_EQ(dependentes->GetItem(0)->GetChaveBeneficiario(), 1);
        EXPECT_EQ(dependentes->GetItem(1)->GetChaveBeneficiario(), 2);
        EXPECT_EQ(dependentes->GetItem(1)->GetNome(), "EVA");
        EXPECT_EQ(dependentes->GetItem(0)->GetCodigo(), destino->GetCompleta() ? "" : "21");
        // The next number follows the two just given, not the 5 that was the highest key in the
        // file.
        EXPECT_EQ(dependentes->IncrementarUltimoNroOrdem(), 3);
    }
}

// What each set of the rural activity takes over from last year, set by set.
TEST_F(ImportacaoExercicioAnteriorTest, AtividadeRuralDoAnoAnterior)
{
    Importar(id);
    auto outroPrograma = Montar();
    struct Caso
    {
        // `exterior` selects the set and the rest is what that set must contain.
        // `estoquesIniciais` pairs a species with its opening stock.
        bool exterior;
        std::string imovel;
        std::vector<std::pair<int, double>> estoquesIniciais;
        std::string bem;
        int paisDoBem;
        std::vector<std::string> dividas;
    };
    // Species are also looked up in the set that had no record for them: 3 in Brasil and 1 abroad
    // must both open at 0. If the 120 or the 7 heads went to the wrong set, these zeros would
    // fail.
    for (const Caso &caso :
         {Caso {false, "FAZENDA BOA VISTA", {{1, 120}, {2, 0}, {3, 0}}, "TRATOR", 105, {"EM ABERTO"}},
          Caso {true, "ESTANCIA", {{1, 0}, {3, 7}}, "SILO", 249, {}}}) {
        SCOPED_TRACE(caso.exterior ? "Exterior" : "Brasil");
        const std::string lado = caso.exterior ? "Exterior" : "Brasil";
        auto imoveis
            = outroPrograma->Lista<CadastroIdentificacaoAR>(id, caso.exterior).Recuperar(OrdemEntrada);
        ASSERT_EQ(imoveis->Quantidade(), 1);
        EXPECT_EQ(imoveis->GetItem(0)->GetNomeImovel(), caso.imovel);
        EXPECT_EQ(imoveis->GetItem(0)->GetPais(), lado);
        auto rebanhos = outroPrograma->Lista<CadastroRebanhoAR>(id, caso.exterior).Recuperar();
        for (const auto &[especie, inicial] : caso.estoquesIniciais) {
            EXPECT_DOUBLE_EQ(rebanhos->BuscarPorCodigo(especie)->GetEstoqueInicial(), inicial) << especie;
            EXPECT_DOUBLE_EQ(rebanhos->BuscarPorCodigo(especie)->GetAquisicoes(), 0) << especie;
        }
        auto bens = outroPrograma->Lista<CadastroBensAR>(id, caso.exterior).Recuperar(OrdemEntrada);
        ASSERT_EQ(bens->Quantidade(), 1);
        EXPECT_EQ(bens->GetItem(0)->GetDiscriminacao(), caso.bem);
        EXPECT_EQ(bens->GetItem(0)->GetPaisBem(), caso.paisDoBem);
        EXPECT_EQ(bens->GetItem(0)->GetPais(), lado);
        EXPECT_DOUBLE_EQ(bens->GetItem(0)->GetValorAnoAtual(), 0);
        auto dividas = outroPrograma->Lista<CadastroDividasAR>(id, caso.exterior).Recuperar(OrdemEntrada);
        // The descriptions are collected and compared as a list, so one check covers their number,
        // order and text, including the empty list expected abroad.
        std::vector<std::string> descricoes;
        for (int i = 0; i < dividas->Quantidade(); ++i) {
            descricoes.push_back(dividas->GetItem(i)->GetDiscriminacao());
            EXPECT_DOUBLE_EQ(dividas->GetItem(i)->GetContraidaAnoAtual(), 0);
        }
        EXPECT_EQ(descricoes, caso.dividas);
    }
}

} // namespace
} // namespace zirk
