#include "operations/delivery/TransmissorTXT.h"

#include "DeclaracaoParaEntrega.h"
#include "InstalacaoVelixa.h"
#include "base/files/LeituraArquivo.h"
#include "base/messages/TMsgErro.h"
#include "common/FalhaEsperada.h"
#include "facade/TesteComFachada.h"
#include "model/common/Excecoes.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/Declaracao.h"
#include "operations/delivery/GeradorTXT.h"
#include "textformat/ChaveDeTeste.h"
#include "textformat/declaration/RepositorioDeclaracaoCentralTXT.h"
#include "textformat/kit/ArquivosEntrega.h"

#include <filesystem>

namespace zirk {
namespace {

using teste::MensagemDaFalha;
namespace fs = std::filesystem;

const std::string Cpf = "12345678909";

std::string Bytes(const std::string &caminho)
{
    std::string bytes;
    LeituraArquivo::LerTudo(caminho, bytes);
    return bytes;
}

class TransmissorTXTTest : public teste::TesteComFachada
{
protected:
    TransmissorTXTTest()
        : id(teste::GuardarParaEntrega(*fachada, Cpf))
        , arquivo(GeradorTXT(fachada, chave.configuracao, TMsgErro()).GravarArquivoEntrega(id, saida.Texto()))
        , transmissor(fachada, chave.configuracao)
    {
        fs::create_directory(chave.pasta / GeradorTXT::PastaTransmitidas);
    }

    std::string Transmitidas(const std::string &nome) const
    {
        return (chave.pasta / GeradorTXT::PastaTransmitidas / nome).string();
    }
    static std::string Cabecalho(const std::string &nome, const char *campo)
    {
        return RepositorioDeclaracaoCentralTXT(DocumentoTXT::TipoDeclaracao, nome)
                   .LerIdDeclaracao()
                   ->GetRecibo()
            + (std::string(campo) == "NR_HASH"
                   ? "|" + RepositorioDeclaracaoCentralTXT(DocumentoTXT::TipoDeclaracao, nome).ObterHash()
                   : "");
    }

    teste::ChaveDeTeste chave;
    teste::InstalacaoVelixa velixa {chave.configuracao};
    teste::PastaTemporaria saida;
    IdDeclaracao id;
    std::string arquivo;
    TransmissorTXT transmissor;
};

TEST_F(TransmissorTXTTest, ListaOsArquivosDeEntregaDaPasta)
{
    teste::PastaTemporaria vazia;
    vazia.Escrever("12345678909-ZIRK-2007-2006-ORIGI.DBK", "");
    EXPECT_EQ(MensagemDaFalha<Ezirk>([&] { transmissor.ListarDeclaracoesPasta(vazia.Texto()); }),
              TransmissorTXT::SemDeclaracao);
    EXPECT_EQ(MensagemDaFalha<Ezirk>([&] { transmissor.ListarDeclaracoesPasta(vazia.Texto() + "nao"); }),
              TransmissorTXT::ErroDrive);
    const auto chaves = transmissor.ListarDeclaracoesPasta(saida.Texto());
    ASSERT_EQ(chaves.size(), 1u);
    EXPECT_EQ(chaves[0]->GetCPF(), Cpf);
    EXPECT_EQ(transmissor.Arquivo(0), arquivo);
    EXPECT_EQ(MensagemDaFalha<Ezirk>([&] { transmissor.Arquivo(1); }), TransmissorTXT::Inexistente);
    EXPECT_NO_THROW(transmissor.VerificarTransmitida(0));
}

// The store's own key takes the receipt number and nothing else of the file's header; the file and
// its copy among the transmitted ones carry the number; a second attempt is refused.
TEST_F(TransmissorTXTTest, EntregaGuardaOReciboNaChaveDoArmazem)
{
    IdDeclaracao &guardada
        = fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id)->GetIdDeclaracao();
    guardada.SetNome("NOME MUDADO DEPOIS");
    fachada->Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(guardada);
    fachada->Cadastro<CadastroDeclaracoes>().LimparReferenciasRepositorio();
    const std::string hash
        = RepositorioDeclaracaoCentralTXT(DocumentoTXT::TipoDeclaracao, arquivo).ObterHash();

    transmissor.ListarDeclaracoesPasta(saida.Texto());
    const TransmissorTXT::Entrega entrega = transmissor.TransmitirDeclaracao(0, 0, nullptr);

    ASSERT_TRUE(entrega.Entregue()) << entrega.mensagem;
    EXPECT_TRUE(entrega.falhas.empty()) << entrega.falhas.front();
    EXPECT_EQ(entrega.recibo.size(), 17u);
    const IdDeclaracaoPtr depois = Montar()->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao(Cpf);
    EXPECT_EQ(depois->GetRecibo(), hash);
    EXPECT_EQ(depois->GetNome(), "NOME MUDADO DEPOIS");
    const std::string nome = fs::path(arquivo).filename().string();
    EXPECT_EQ(Cabecalho(arquivo, "NR_HASH"), hash + "|" + hash);
    EXPECT_EQ(Cabecalho(Transmitidas(nome), "NR_HASH"), hash + "|" + hash);
    EXPECT_TRUE(fs::exists(Transmitidas(ArquivosEntrega::Recibo(nome))));
    EXPECT_EQ(MensagemDaFalha<EAvisoZirk>([&] { transmissor.VerificarTransmitida(0); }),
              TransmissorTXT::JaTransmitida);
}

// A receipt of the file's CPF beside it that is not the file's own (not signed at all, or the receipt of
// the file as it was delivered before it was written again) is told as a receipt that does not belong
// to the file, never as its delivery nor in the words of the receipt's printing.
TEST_F(TransmissorTXTTest, ReciboQueNaoEhDoArquivoNaoDizTransmitida)
{
    transmissor.ListarDeclaracoesPasta(saida.Texto());
    const std::string recibo = ArquivosEntrega::Recibo(arquivo);
    const std::string naoPertence = "Recibo não pertence ao CPF " + Cpf + ".\rOperação cancelada.";
    teste::EscreverRecibo(recibo, Cpf);
    EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { transmissor.VerificarTransmitida(0); }), naoPertence)
        << "not signed";
    fs::remove(recibo);
    ASSERT_TRUE(transmissor.TransmitirDeclaracao(0, 0, nullptr).Entregue());
    teste::GuardarParaEntrega(*fachada, Cpf, 70000);
    GeradorTXT(fachada, chave.configuracao, TMsgErro()).GravarArquivoEntrega(id, saida.Texto());
    ASSERT_TRUE(fs::exists(recibo));
    EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { transmissor.VerificarTransmitida(0); }), naoPertence)
        << "the receipt of the file written before";
}

// A failure after the delivery (here the folder of transmitted declarations is missing) is told and
// does not stop the receipt from being stored.
TEST_F(TransmissorTXTTest, FalhaDepoisDaEntregaEhContada)
{
    fs::remove(chave.pasta / GeradorTXT::PastaTransmitidas);
    const TransmissorTXT::Entrega entrega
        = TransmissorTXT::Transmitir(*fachada, chave.configuracao, arquivo, 1, nullptr);
    ASSERT_TRUE(entrega.Entregue());
    EXPECT_EQ(entrega.falhas.size(), 1u);
    EXPECT_FALSE(Montar()->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao(Cpf)->GetRecibo().empty());
}

// Reported delivered, but the receipt beside the file is missing or damaged: the person is told that
// the authority received the declaration and that the receipt, not a second delivery, is what is
// missing, with the text-format error; no receipt is stored, the file keeps every byte and is not
// filed among the transmitted ones.
TEST_F(TransmissorTXTTest, EntregaSemReciboLegivelNaoRegistraNada)
{
    const std::string antes = Bytes(arquivo);
    const std::string recibo = ArquivosEntrega::Recibo(arquivo);
    const std::string nome = fs::path(arquivo).filename().string();
    const std::pair<const char *, std::string> casos[] = {
        {"ausente", "Arquivo de leitura inválido - " + recibo},
        {"danificado", "Tamanho da linha (40) diferente do tamanho do registro RC"},
    };
    for (const auto &[estado, falha] : casos) {
        SCOPED_TRACE(estado);
        velixa.Recibo(estado);
        const TransmissorTXT::Entrega entrega
            = TransmissorTXT::Transmitir(*fachada, chave.configuracao, arquivo, 0, nullptr);
        EXPECT_TRUE(entrega.Entregue());
        ASSERT_EQ(entrega.falhas.size(), 1u);
        EXPECT_EQ(entrega.falhas[0].rfind("A declaração foi recebida pela Dravona, mas o recibo de entrega "
                                              + recibo + " não pôde ser lido (" + falha,
                                          0),
                  0u)
            << entrega.falhas[0];
        EXPECT_NE(entrega.falhas[0].find("Não transmita a declaração novamente"), std::string::npos);
        EXPECT_TRUE(entrega.recibo.empty());
        EXPECT_TRUE(
            Montar()->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao(Cpf)->GetRecibo().empty());
        EXPECT_EQ(Bytes(arquivo), antes);
        EXPECT_FALSE(fs::exists(Transmitidas(nome)));
        EXPECT_FALSE(fs::exists(Transmitidas(ArquivosEntrega::Recibo(nome))));
        fs::remove(recibo);
    }
}

// Reported delivered, with a receipt beside the file that the receipt check refuses: signed by another
// key than the program's. The person is told that the receipt does not match the file and why; no
// receipt is stored, the file keeps every byte and is not filed among the transmitted ones, and the file
// is not told as transmitted.
TEST_F(TransmissorTXTTest, ReciboDeOutraChaveNaoERegistrado)
{
    teste::InstalacaoVelixa outraChave(chave.configuracao, "outra chave");
    const std::string antes = Bytes(arquivo);
    const std::string recibo = ArquivosEntrega::Recibo(arquivo);
    const std::string nome = fs::path(arquivo).filename().string();
    const TransmissorTXT::Entrega entrega
        = TransmissorTXT::Transmitir(*fachada, chave.configuracao, arquivo, 0, nullptr);
    EXPECT_TRUE(entrega.Entregue());
    ASSERT_TRUE(fs::exists(recibo));
    ASSERT_EQ(entrega.falhas.size(), 1u);
    EXPECT_EQ(entrega.falhas[0],
              TMsgErro::FmtMsgErr(TransmissorTXT::ReciboNaoConfere,
                                  {recibo,
                                   "As informações do recibo de entrega/darf de multa não correspondem "
                                   "à declaração selecionada."}));
    EXPECT_TRUE(entrega.recibo.empty());
    EXPECT_TRUE(Montar()->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao(Cpf)->GetRecibo().empty());
    EXPECT_EQ(Bytes(arquivo), antes);
    EXPECT_FALSE(fs::exists(Transmitidas(nome)));
    EXPECT_FALSE(fs::exists(Transmitidas(ArquivosEntrega::Recibo(nome))));
    transmissor.ListarDeclaracoesPasta(saida.Texto());
    EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { transmissor.VerificarTransmitida(0); }),
              "Recibo não pertence ao CPF " + Cpf + ".\rOperação cancelada.");
}

// A file of a CPF without a declaration in the store is delivered and filed all the same.
TEST_F(TransmissorTXTTest, ArquivoSemDeclaracaoNoArmazemEhEntregue)
{
    fachada->Cadastro<CadastroDeclaracoes>().ExcluirDeclaracao(id);
    const TransmissorTXT::Entrega entrega
        = TransmissorTXT::Transmitir(*fachada, chave.configuracao, arquivo, 0, nullptr);
    ASSERT_TRUE(entrega.Entregue());
    EXPECT_TRUE(entrega.falhas.empty());
    EXPECT_TRUE(fs::exists(Transmitidas(fs::path(arquivo).filename().string())));
}

} // namespace
} // namespace zirk
