// Two programs over one data folder, each with its facade, as the windows and the operations use it:
// the first holds a declaration, its lock is lost (deleted, moved away or written over), and the second
// opens the declaration and saves an asset. Nothing the first saves afterwards, by the facade or by an
// operation, writes over the second's asset; the first is told, and what it typed stays in memory.
#include "DeclaracaoParaEntrega.h"
#include "base/messages/ArgumentoMensagem.h"
#include "common/FalhaEsperada.h"
#include "common/store/DonoDaTrava.h"
#include "common/store/OutroPrograma.h"
#include "facade/TesteComFachada.h"
#include "model/common/ERepositorio.h"
#include "model/declaration/Bem.h"
#include "model/declaration/CadastroBens.h"
#include "operations/delivery/GeradorTXT.h"
#include "store/core/ERepositorioXMLError.h"
#include "store/core/TravaDeclaracao.h"
#include "textformat/ChaveDeTeste.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace zirk {
namespace {

namespace fs = std::filesystem;

const std::string Cpf = "12345678909";

enum class Perda { Apagada, Movida, Sobrescrita };

void PrintTo(Perda perda, std::ostream *saida)
{
    *saida << (perda == Perda::Apagada ? "apagada" : perda == Perda::Movida ? "movida" : "sobrescrita");
}

class TravaPerdidaNasOperacoesTest : public teste::TesteComFachada,
                                     public ::testing::WithParamInterface<Perda>
{
protected:
    TravaPerdidaNasOperacoesTest()
        : id(teste::GuardarParaEntrega(*fachada, Cpf))
    {
    }

    std::string Trava() const { return ambiente.DirDados() + Cpf + "/" + TravaDeclaracao::NomeArquivo; }
    std::string Dec() const { return ambiente.Ler(Cpf + "/DEC" + Cpf + ".xml"); }
    void PerderTrava() const
    {
        switch (GetParam()) {
        case Perda::Apagada:
            fs::remove(Trava());
            break;
        case Perda::Movida:
            fs::rename(Trava(), ambiente.Pasta().Caminho() / "bloqueio-guardado");
            break;
        case Perda::Sobrescrita:
            std::ofstream(Trava(), std::ios::trunc) << "lixo";
            break;
        }
    }
    void IncluirBem(IFachadaZirk &programa, const std::string &discriminacao) const
    {
        auto bem = std::make_unique<Bem>();
        bem->SetCodigo("11");
        bem->SetDiscriminacao(discriminacao);
        bem->SetValorAnoAtual(100000);
        programa.Lista<CadastroBens>(id).Incluir(std::move(bem));
        programa.Lista<CadastroBens>(id).Salvar();
    }
    // The second program: a facade of its own, in a process of its own, that saves an asset in the
    // declaration and keeps it open until it is let end.
    teste::OutroPrograma::Programa OutroQueGravaUmBem() const
    {
        return [this](std::shared_ptr<void> &aberto) {
            std::shared_ptr<FachadaZirk> outra = Montar();
            aberto = outra;
            IncluirBem(*outra, "BEM DO OUTRO PROGRAMA");
            return std::string("gravado");
        };
    }

    IdDeclaracao id;
};

TEST_P(TravaPerdidaNasOperacoesTest, NadaDestePrejudicaOBemDoOutro)
{
    ASSERT_TRUE(fs::exists(Trava()));
    PerderTrava();
    teste::Partida partida;
    teste::OutroPrograma outro(partida.Leitura(), OutroQueGravaUmBem());
    partida.Dar();
    ASSERT_EQ(outro.Resposta(), "gravado");

    // An asset typed here while the other has the declaration open.
    EXPECT_EQ(teste::RecusaQueMantem([&] { IncluirBem(*fachada, "BEM DESTE PROGRAMA"); }),
              teste::GravacaoRecusada(teste::RecusaDaTrava(outro.Pid(), teste::EsteComputador())));
    EXPECT_EQ(fachada->Lista<CadastroBens>(id).Recuperar(OrdemEntrada)->Quantidade(), 1)
        << "what was typed here stays in memory";
    outro.Terminar();

    // Written for delivery once the other has closed it: its files changed since they were read here.
    teste::ChaveDeTeste chave;
    const std::string alterado = FormatadorMensagem::Formatar(
        mensagens::xml::DeclaracaoAlteradaPorOutro, {ambiente.DirDados() + Cpf + "/DEC" + Cpf + ".xml"});
    EXPECT_EQ(
        teste::RecusaQueMantem([&] {
            GeradorTXT(fachada, chave.configuracao, TMsgErro()).GravarArquivoEntrega(id, chave.pasta.Texto());
        }),
        teste::GravacaoRecusada(alterado));
    EXPECT_FALSE(fs::exists(chave.pasta.Caminho() / (Cpf + "-ZIRK-2007-2006-ORIGI.DEC")));

    EXPECT_NE(Dec().find("BEM DO OUTRO PROGRAMA"), std::string::npos);
    EXPECT_EQ(Dec().find("BEM DESTE PROGRAMA"), std::string::npos);
    EXPECT_FALSE(fs::exists(Trava())) << "nothing of this program's lock is left";
    EXPECT_EQ(Montar()->Lista<CadastroBens>(id).Recuperar(OrdemEntrada)->Quantidade(), 1);
}

INSTANTIATE_TEST_SUITE_P(TresManeiras, TravaPerdidaNasOperacoesTest,
                         ::testing::Values(Perda::Apagada, Perda::Movida, Perda::Sobrescrita));

} // namespace
} // namespace zirk
