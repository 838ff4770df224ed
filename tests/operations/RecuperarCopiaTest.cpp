#include "operations/declarations/RecuperarCopia.h"

#include "DeclaracaoParaEntrega.h"
#include "InstalacaoVelixa.h"
#include "common/FalhaEsperada.h"
#include "common/model/ApresentadorGravador.h"
#include "facade/TesteComFachada.h"
#include "model/common/Validador.h"
#include "model/declaration/Bem.h"
#include "model/declaration/Contribuinte.h"
#include "operations/delivery/GeradorTXT.h"
#include "operations/delivery/TransmissorTXT.h"
#include "textformat/ChaveDeTeste.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace zirk {
namespace {

namespace fs = std::filesystem;
using Ambiente = teste::AmbienteDeclaracoes;

const std::string Cpf = "12345678909";

std::string LerArquivo(const std::string &caminho)
{
    std::ifstream entrada(caminho, std::ios::binary);
    std::ostringstream conteudo;
    conteudo << entrada.rdbuf();
    return conteudo.str();
}

class RecuperarCopiaTest : public teste::TesteComFachada
{
protected:
    RecuperarCopiaTest()
        : id(teste::GuardarParaEntrega(*fachada, Cpf))
    {
        for (const char *pasta : {GeradorTXT::PastaGravadas, GeradorTXT::PastaTransmitidas})
            fs::create_directory(chave.pasta / pasta);
        auto bem = std::make_unique<Bem>();
        bem->SetDiscriminacao("APARTAMENTO NA PRAIA");
        fachada->IncluirBem(id, std::move(bem));
        fachada->SalvarBens(id);
        fachada->LimparReferenciasRepositorio(id);
    }

    std::string Copia(const teste::PastaTemporaria &pasta)
    {
        GeradorTXT(fachada).GravarCopiaSeguranca(id, pasta.Texto());
        return GeradorTXT::MontarNomeArquivo(id, GeradorTXT::ExtensaoCopia, pasta.Texto());
    }
    std::vector<std::string> Guardados() const
    {
        return {ambiente.Ler(Ambiente::CaminhoDEC(Cpf)), ambiente.Ler(Ambiente::CaminhoGC(Cpf)),
                ambiente.Ler(Ambiente::CaminhoVC(Cpf))};
    }
    int Restaurar(const std::string &arquivo)
    {
        return RecuperarCopia::RestaurarCopiaSeguranca(fachada, {arquivo});
    }
    std::vector<std::string> Textos()
    {
        std::vector<std::string> textos;
        for (const PedidoMensagem &pedido : mensagens->pedidos)
            textos.push_back(pedido.texto);
        return textos;
    }

    teste::ChaveDeTeste chave;
    teste::MensagensGravadas mensagens;
    teste::PastaTemporaria saida;
    IdDeclaracao id;
};

// The copy read back gives the same copy again: every field of every record came back.
TEST_F(RecuperarCopiaTest, CopiaRestauradaIgualCampoACampo)
{
    const std::string copia = Copia(saida);
    const std::string antes = LerArquivo(copia);
    fachada->ExcluirDeclaracao(id);

    EXPECT_EQ(Restaurar(copia), 1);
    EXPECT_EQ(Textos(), std::vector<std::string> {RecuperarCopia::Sucesso});
    teste::PastaTemporaria outra;
    EXPECT_EQ(LerArquivo(Copia(outra)), antes);
    EXPECT_TRUE(fs::is_empty(chave.pasta / GeradorTXT::PastaGravadas));
}

// The copy holds the occupation's codes only: the restored declaration has the descriptions the
// tables give them again, in memory and in the store.
TEST_F(RecuperarCopiaTest, OcupacaoRestauradaComAsDescricoesDasTabelas)
{
    Contribuinte &contribuinte = *fachada->RecuperarContribuinte(id);
    contribuinte.SetNaturezaOcupacao(ElementoTabela("11", "Empregado de empresa do setor privado"));
    contribuinte.SetOcupacaoPrincipal(ElementoTabela("102", "Gerente"));
    fachada->SalvarContribuinte(id);
    const std::string copia = Copia(saida);
    fachada->ExcluirDeclaracao(id);

    ASSERT_EQ(Restaurar(copia), 1);
    for (const bool relida : {false, true}) {
        SCOPED_TRACE(relida ? "relida do armazenamento" : "em memória");
        if (relida)
            fachada->LimparReferenciasRepositorio(id);
        const Contribuinte &restaurado = *fachada->RecuperarContribuinte(id);
        EXPECT_EQ(restaurado.GetNaturezaOcupacao().GetCodigo(), "11");
        EXPECT_EQ(restaurado.GetNaturezaOcupacao().GetDescricao(), "Empregado de empresa do setor privado");
        EXPECT_EQ(restaurado.GetOcupacaoPrincipal().GetCodigo(), "102");
        EXPECT_EQ(restaurado.GetOcupacaoPrincipal().GetDescricao(), "Gerente");
    }
}

// Whatever is wrong with the file, the declaration already stored keeps every byte, even after the
// user agreed to replace it.
TEST_F(RecuperarCopiaTest, ArquivoRuimNaoTocaNaDeclaracaoGuardada)
{
    const std::string copia = Copia(saida);
    const std::string original = LerArquivo(copia);
    const std::string cpfInvalido = TMsgErro::FmtMsgErr(
        "%s", {teste::MensagemDaFalha<std::exception>([] { Validador::ValidarCPF("12345678900"); })});
    struct Caso
    {
        const char *nome;
        std::function<void()> danificar;
        std::string falha;
    };
    const Caso casos[] = {
        {"linha alterada",
         [&] {
             std::string texto = original;
             texto[texto.find("\r\n") + 30] ^= 1;
             std::ofstream(copia, std::ios::binary) << texto;
         },
         ""},
        {"CPF inválido no cabeçalho",
         [&] {
             std::string texto = original;
             texto.replace(texto.find(Cpf), Cpf.size(), "12345678900");
             std::ofstream(copia, std::ios::binary) << texto;
         },
         cpfInvalido},
        {"recibo de outro CPF",
         [&] {
             std::ofstream(copia, std::ios::binary) << original;
             teste::EscreverRecibo(GeradorTXT::NomeRecibo(copia), "11144477735");
         },
         RecuperarCopia::ReciboCorrompido},
    };
    const std::vector<std::string> guardados = Guardados();
    for (const Caso &caso : casos) {
        caso.danificar();
        mensagens->pedidos.clear();
        mensagens->respostas = {ResultadoModal::Sim};
        EXPECT_EQ(Restaurar(copia), 0) << caso.nome;
        ASSERT_EQ(mensagens->pedidos.size(), 1u) << caso.nome;
        EXPECT_EQ(mensagens->pedidos[0].tipo, TipoMensagem::Erro) << caso.nome;
        if (!caso.falha.empty()) {
            EXPECT_EQ(mensagens->pedidos[0].texto, caso.falha) << caso.nome;
        }
        EXPECT_EQ(Guardados(), guardados) << caso.nome;
        fs::remove(GeradorTXT::NomeRecibo(copia));
    }
}

TEST_F(RecuperarCopiaTest, DeclaracaoExistenteSoComConfirmacao)
{
    const std::string copia = Copia(saida);
    IdDeclaracao &guardada = fachada->RecuperarDeclaracao(id)->GetIdDeclaracao();
    guardada.SetNome("NOME DIGITADO DEPOIS");
    fachada->SalvarDeclaracao(guardada);
    fachada->PodeAbrirDeclaracao(id); // the store writes what it holds open
    const std::vector<std::string> guardados = Guardados();

    mensagens->respostas = {ResultadoModal::Nao};
    EXPECT_EQ(Restaurar(copia), 0);
    EXPECT_EQ(Guardados(), guardados);
    EXPECT_EQ(Textos().size(), 1u);

    mensagens->respostas = {ResultadoModal::Sim};
    EXPECT_EQ(Restaurar(copia), 1);
    EXPECT_EQ(Montar()->RecuperarIdDeclaracao(Cpf)->GetNome(), "ANA DE ARAUJO"); // as the file writes it
}

// A delivered file with its receipt: the pair is filed in both folders and the declaration comes
// back written, with the receipt number of the file's header.
TEST_F(RecuperarCopiaTest, EntregaComReciboVoltaComOReciboEArquivada)
{
    teste::InstalacaoVelixa velixa;
    const std::string entrega = GeradorTXT(fachada).GravarArquivoEntrega(id, saida.Texto());
    const TransmissorTXT::Entrega transmitida = TransmissorTXT::Transmitir(*fachada, entrega, 0, nullptr);
    ASSERT_TRUE(transmitida.Entregue()) << transmitida.mensagem;
    const std::string recibo = Montar()->RecuperarIdDeclaracao(Cpf)->GetRecibo();
    fachada->ExcluirDeclaracao(id);

    EXPECT_EQ(Restaurar(entrega), 1);
    const IdDeclaracaoPtr restaurada = Montar()->RecuperarIdDeclaracao(Cpf);
    EXPECT_TRUE(restaurada->GetGerada());
    EXPECT_EQ(restaurada->GetRecibo(), recibo);
    const std::string nome = fs::path(entrega).filename().string();
    for (const char *pasta : {GeradorTXT::PastaGravadas, GeradorTXT::PastaTransmitidas})
        for (const std::string &arquivo : {nome, fs::path(GeradorTXT::NomeRecibo(nome)).string()})
            EXPECT_TRUE(fs::exists(chave.pasta / pasta / arquivo)) << pasta << "/" << arquivo;
}

} // namespace
} // namespace zirk
