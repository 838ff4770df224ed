#include "operations/delivery/GeradorTXT.h"

#include "DeclaracaoParaEntrega.h"
#include "FalhasDeDisco.h"
#include "InstalacaoVelixa.h"
#include "base/files/GravacaoSegura.h"
#include "common/FalhaEsperada.h"
#include "common/PastaTemporaria.h"
#include "common/base/ApresentadorGravador.h"
#include "facade/TesteComFachada.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "operations/delivery/TransmissorTXT.h"
#include "textformat/ChaveDeTeste.h"
#include "textformat/declaration/RepositorioDeclaracaoCentralTXT.h"
#include "textformat/kit/ArquivosEntrega.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include <unistd.h>

namespace zirk {
namespace {

using teste::Aceito;
using teste::MensagemDaFalha;
namespace fs = std::filesystem;

const std::string Cpf = "12345678909";
const std::string NomeEntrega = Cpf + "-ZIRK-2007-2006-ORIGI.DEC";

class GeradorTXTTest : public teste::TesteComFachada
{
protected:
    GeradorTXTTest()
        : id(teste::GuardarParaEntrega(*fachada, Cpf))
        , gerador(fachada, ambiente.Configuracao(), mensagens)
        , pasta(ambiente.Pasta().Texto())
    {
    }

    std::vector<std::string> Arquivos(const std::string &subpasta = "") const
    {
        std::vector<std::string> nomes;
        for (const auto &entrada : fs::directory_iterator(pasta + subpasta))
            if (entrada.is_regular_file())
                nomes.push_back(entrada.path().filename().string());
        std::sort(nomes.begin(), nomes.end());
        return nomes;
    }

    teste::MensagensGravadas mensagens;
    IdDeclaracao id;
    GeradorTXT gerador;
    std::string pasta;
};

TEST_F(GeradorTXTTest, NomesPelaChaveComOuSemSeparadorNaPasta)
{
    const std::pair<int, std::string> casos[] = {{0, "ORIGI"}, {255, "ORIGI"}, {1, "RETIF"}};
    for (const auto &[retificadora, tipo] : casos) {
        IdDeclaracao chave = id;
        chave.SetRetificadora(retificadora);
        const std::string esperado = pasta + Cpf + "-ZIRK-2007-2006-" + tipo + ".DBK";
        EXPECT_EQ(GeradorTXT::MontarNomeArquivo(chave, ".DBK", pasta), esperado) << retificadora;
        EXPECT_EQ(GeradorTXT::MontarNomeArquivo(chave, ".DBK", pasta.substr(0, pasta.size() - 1)), esperado);
    }
    EXPECT_EQ(ArquivosEntrega::Recibo(pasta + NomeEntrega), pasta + Cpf + "-ZIRK-2007-2006-ORIGI.REC");
}

// The folder is checked before the CPF and before anything is written.
TEST_F(GeradorTXTTest, PastaQueNaoSeGravaNaoRecebeNada)
{
    IdDeclaracao semCPF = id;
    semCPF.SetCPF("12345678900");
    const std::string ausente = pasta + "ausente";
    struct Caso
    {
        IdDeclaracao chave;
        std::string pasta;
        std::string falha;
    };
    const Caso casos[] = {
        {id, ausente, "Pasta de gravação não encontrada: " + ausente + "/."},
        {semCPF, ausente, "Pasta de gravação não encontrada: " + ausente + "/."},
        {semCPF, pasta, "CPF da Identificacao da Declaracao inválido: 12345678900"},
        {id, pasta + NomeEntrega + ".txt",
         "Pasta de gravação não encontrada: " + pasta + NomeEntrega + ".txt/."},
    };
    ambiente.Pasta().Escrever(NomeEntrega + ".txt", "um arquivo, não uma pasta");
    for (const Caso &caso : casos)
        EXPECT_EQ(
            MensagemDaFalha<std::exception>([&] { gerador.GravarArquivoEntrega(caso.chave, caso.pasta); }),
            caso.falha);
    EXPECT_FALSE(fs::exists(pasta + NomeEntrega));
    EXPECT_FALSE(fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id)->GetGerada());
    // A folder the process may not write in, even as root.
    if (access("/sys", W_OK) != 0) {
        EXPECT_EQ(MensagemDaFalha<std::exception>([&] { gerador.GravarArquivoEntrega(id, "/sys"); }),
                  GeradorTXT::MeioProtegido);
    }
}

// The probe writes a file of a name of its own: a user's file called as a fixed probe would be is
// neither truncated nor deleted, and nothing of the probe remains.
TEST_F(GeradorTXTTest, SondaNaoTocaArquivoDoUsuarioNemFica)
{
    ambiente.Pasta().Escrever("TEste.tst", "do usuário");
    const std::vector<std::string> antes = Arquivos();
    const std::string arquivo = gerador.GravarArquivoEntrega(id, pasta);
    EXPECT_EQ(arquivo, pasta + NomeEntrega);
    EXPECT_EQ(ambiente.Pasta().Ler("TEste.tst"), "do usuário");
    std::vector<std::string> depois = antes;
    depois.push_back(NomeEntrega);
    std::sort(depois.begin(), depois.end());
    EXPECT_EQ(Arquivos(), depois);
    RepositorioDeclaracaoCentralTXT lido(DocumentoTXT::TipoDeclaracao, arquivo, {}, fachada);
    EXPECT_NO_THROW(lido.ValidarArquivo());
    EXPECT_TRUE(fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id)->GetGerada());
}

// A folder the user chose holds the user's files: writing the delivery file and the backup copy there
// removes only the program's own abandoned temporary file of the file it writes. Hidden files of any
// other name stay, old ones named like a temporary file included, and so do a temporary file still
// young (a write running elsewhere) and one of the other file.
TEST_F(GeradorTXTTest, SoOsTemporariosAbandonadosDoProprioArquivoSaem)
{
    const std::string copia = Cpf + "-ZIRK-2007-2006-ORIGI.DBK";
    const std::string abandonadoEntrega = "." + NomeEntrega + ".zirk-a1B2c3";
    const std::string abandonadoCopia = "." + copia + ".zirk-Q9w8E7";
    const std::string recente = "." + copia + ".zirk-d4E5f6";
    ASSERT_TRUE(GravacaoSegura::TemporarioDe(abandonadoEntrega, NomeEntrega));
    ASSERT_TRUE(GravacaoSegura::TemporarioDe(abandonadoCopia, copia));
    const std::vector<std::string> doUsuario
        = {".bashrc.backup",           ".config.old123",
           ".gitconfig.backup",        ".netrc.gpgenc",
           ".profile.before",          "." + NomeEntrega + ".backup",
           "." + copia + ".a1B2c3",    "." + NomeEntrega + ".zirk-a1B2c3.txt",
           "." + copia + ".zirk-a1B2", ".config"};
    const auto antigo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const std::string &nome : doUsuario) {
        ambiente.Pasta().Escrever(nome, "do usuário: " + nome);
        fs::last_write_time(pasta + nome, antigo);
    }
    for (const std::string &nome : {abandonadoEntrega, abandonadoCopia, recente})
        ambiente.Pasta().Escrever(nome, "meio arquivo");
    for (const std::string &nome : {abandonadoEntrega, abandonadoCopia})
        fs::last_write_time(pasta + nome, antigo);

    EXPECT_EQ(gerador.GravarArquivoEntrega(id, pasta), pasta + NomeEntrega);
    EXPECT_FALSE(fs::exists(pasta + abandonadoEntrega));
    EXPECT_TRUE(fs::exists(pasta + abandonadoCopia)) << "another file's temporary file stays";
    EXPECT_FALSE(gerador.GravarCopiaSeguranca(id, pasta));
    EXPECT_FALSE(fs::exists(pasta + abandonadoCopia));
    EXPECT_TRUE(fs::exists(pasta + recente)) << "a write may still be running";
    for (const std::string &nome : doUsuario)
        EXPECT_EQ(ambiente.Pasta().Ler(nome), "do usuário: " + nome);
    EXPECT_NO_THROW(RepositorioDeclaracaoCentralTXT(DocumentoTXT::TipoDeclaracao, pasta + copia, {}, fachada)
                        .ValidarArquivo());
}

// Delivered there only with the file's own receipt beside it, its signature made over the file's hash:
// a receipt of the CPF not signed for this file, or the receipt of the file as it was before it was
// written again, proves no delivery of the file the folder holds.
TEST_F(GeradorTXTTest, EntreguePelaPresencaDoArquivoEDoReciboProprio)
{
    teste::ChaveDeTeste chave;
    GeradorTXT gerador(fachada, chave.configuracao, mensagens);
    EXPECT_TRUE(gerador.AtualizarSituacaoRecibo(id, pasta)) << "no file";
    const std::string arquivo = gerador.GravarArquivoEntrega(id, pasta);
    EXPECT_TRUE(gerador.AtualizarSituacaoRecibo(id, pasta)) << "no receipt";
    teste::EscreverRecibo(ArquivosEntrega::Recibo(arquivo), "11144477735");
    EXPECT_TRUE(gerador.AtualizarSituacaoRecibo(id, pasta)) << "someone else's receipt";
    teste::EscreverRecibo(ArquivosEntrega::Recibo(arquivo), Cpf);
    EXPECT_TRUE(gerador.AtualizarSituacaoRecibo(id, pasta)) << "a receipt not signed for the file";
    {
        teste::InstalacaoVelixa velixa {chave.configuracao};
        ASSERT_TRUE(TransmissorTXT::Transmitir(*fachada, chave.configuracao, arquivo, 0, nullptr).Entregue());
    }
    EXPECT_FALSE(gerador.AtualizarSituacaoRecibo(id, pasta));
    const std::string entregue = ambiente.Pasta().Ler(NomeEntrega);
    std::string conteudo = entregue;
    conteudo[40] = conteudo[40] == 'X' ? 'Y' : 'X';
    ambiente.Pasta().Escrever(NomeEntrega, conteudo);
    EXPECT_TRUE(gerador.AtualizarSituacaoRecibo(id, pasta)) << "damaged file";
    ambiente.Pasta().Escrever(NomeEntrega, entregue);
    EXPECT_FALSE(gerador.AtualizarSituacaoRecibo(id, pasta));
    teste::GuardarParaEntrega(*fachada, Cpf, 70000);
    gerador.GravarArquivoEntrega(id, pasta);
    ASSERT_TRUE(fs::exists(ArquivosEntrega::Recibo(arquivo)));
    EXPECT_TRUE(gerador.AtualizarSituacaoRecibo(id, pasta)) << "the receipt of the file written before";
}

TEST_F(GeradorTXTTest, NumeroDoReciboGravadoSemCopiaBAK)
{
    gerador.GravarNumeroRecibo(id, pasta, "1234567890");
    EXPECT_FALSE(fs::exists(pasta + NomeEntrega)) << "no file, nothing done";
    const std::string arquivo = gerador.GravarArquivoEntrega(id, pasta);
    gerador.GravarNumeroRecibo(id, pasta, "1234567890");
    EXPECT_FALSE(fs::exists(pasta + Cpf + "-ZIRK-2007-2006-ORIGI.BAK"));
    RepositorioDeclaracaoCentralTXT lido(DocumentoTXT::TipoDeclaracao, arquivo, {}, fachada);
    EXPECT_NO_THROW(lido.ValidarArquivo());
    EXPECT_EQ(lido.ObterHash(), "1234567890");
}

TEST_F(GeradorTXTTest, CopiaDeSegurancaPerguntaAntesDeSubstituir)
{
    EXPECT_FALSE(gerador.GravarCopiaSeguranca(id, pasta));
    EXPECT_TRUE(mensagens->pedidos.empty());
    const std::string copia = Cpf + "-ZIRK-2007-2006-ORIGI.DBK";
    ambiente.Pasta().Escrever(copia, "anterior");
    mensagens->respostas = {ResultadoModal::Nao};
    const std::string semSeparador = pasta.substr(0, pasta.size() - 1);
    EXPECT_TRUE(gerador.GravarCopiaSeguranca(id, semSeparador));
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_NE(mensagens->pedidos[0].texto.find(
                  "contribuinte 123.456.789-09 na seguinte pasta: " + semSeparador + " O"),
              std::string::npos)
        << mensagens->pedidos[0].texto;
    EXPECT_EQ(ambiente.Pasta().Ler(copia), "anterior");
    mensagens->respostas = {ResultadoModal::Sim};
    EXPECT_FALSE(gerador.GravarCopiaSeguranca(id, pasta));
    EXPECT_NE(ambiente.Pasta().Ler(copia), "anterior");
}

// A link in the copy's place that names a file of another folder, which no copy is written through:
// refused with the reason before the question whether to replace it, and the file it names stays.
TEST_F(GeradorTXTTest, CopiaSobreLigacaoParaOutraPastaRecusadaAntesDaPergunta)
{
    teste::PastaTemporaria outra;
    outra.Escrever("meu.txt", "meu arquivo");
    const std::string copia = pasta + Cpf + "-ZIRK-2007-2006-ORIGI.DBK";
    fs::create_symlink(outra.Caminho() / "meu.txt", copia);
    mensagens->respostas = {ResultadoModal::Sim};
    EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { gerador.GravarCopiaSeguranca(id, pasta); }),
              "Erro ao gravar arquivo - " + copia + GravacaoSegura::Causa("", ELOOP));
    EXPECT_TRUE(mensagens->pedidos.empty()) << "nothing asked";
    EXPECT_EQ(outra.Ler("meu.txt"), "meu arquivo");
    EXPECT_TRUE(fs::is_symlink(copia));
}

TEST_F(GeradorTXTTest, CopiasDoParEntregueEmTransmitidas)
{
    const std::string arquivo = gerador.GravarArquivoEntrega(id, pasta);
    EXPECT_ANY_THROW(gerador.GravarCopiaTransmitida(id, pasta)) << "no receipt yet";
    teste::EscreverRecibo(ArquivosEntrega::Recibo(arquivo), Cpf);
    fs::create_directory(pasta + "TRANSMITIDAS");
    EXPECT_EQ(GeradorTXT::PastaDasTransmitidas(ambiente.Configuracao()), pasta + "TRANSMITIDAS/");
    gerador.GravarCopiaTransmitida(id, pasta);
    EXPECT_EQ(
        Arquivos("TRANSMITIDAS"),
        (std::vector<std::string> {Cpf + "-ZIRK-2007-2006-ORIGI.DEC", Cpf + "-ZIRK-2007-2006-ORIGI.REC"}));
    EXPECT_EQ(ambiente.Pasta().Ler("TRANSMITIDAS/" + NomeEntrega), ambiente.Pasta().Ler(NomeEntrega));
}

// A disk that fills at any write of the delivery file leaves no file and the stored declaration as it
// was, undelivered.
TEST_F(GeradorTXTTest, DiscoCheioEmQualquerEscritaNaoMudaNada)
{
    fachada->Cadastro<CadastroDeclaracoes>().LimparReferenciasRepositorio();
    teste::PastaTemporaria saida;
    teste::FalhasDeDisco falhas(ambiente, saida.Texto());
    EXPECT_GT(falhas.FalharCadaEscrita(
                  teste::FalhasDeDisco::Lancando([&] { gerador.GravarArquivoEntrega(id, saida.Texto()); })),
              1);
    EXPECT_TRUE(Montar()->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao(Cpf)->GetGerada());
}

} // namespace
} // namespace zirk
