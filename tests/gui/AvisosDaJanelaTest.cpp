#include "AmbienteJanela.h"
#include "base/files/GravacaoSegura.h"
#include "base/messages/ArgumentoMensagem.h"
#include "store/core/TravaDeclaracao.h"
#include "store/declaration/RepositorioZirkXML.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zirk::teste {
namespace {

class AvisosDaJanelaTest : public JanelaAberta
{
};

// A declaration opened where its lock cannot be written (a full disk): the window tells it as the
// declaration opens, with the lock's file and the cause, since nothing typed will be saved meanwhile.
// With the lock written, nothing is told.
TEST_F(AvisosDaJanelaTest, DeclaracaoAbertaSemBloqueio)
{
    id = Guardar("11144477735", "ANA DE SOUZA");
    const std::string trava = ambiente.DirDados() + "11144477735/" + TravaDeclaracao::NomeArquivo;
    ambiente.SimularFalha([trava](const std::string &caminho, GravacaoSegura::Etapa etapa) {
        return caminho == trava && etapa == GravacaoSegura::Etapa::Escrita;
    });
    janela = std::make_unique<TFMPrincipal>(Servicos());
    mensagens->pedidos.clear();
    janela->AtivarDeclaracao(id);
    EXPECT_EQ(Mensagens(),
              (std::vector<std::string> {FormatadorMensagem::Formatar(RepositorioZirkXML::AvisoSemBloqueio,
                                                                      {trava, " (disco cheio)"})}));
    janela->AtivarDeclaracao(std::nullopt);
    ambiente.SimularFalha(nullptr);

    mensagens->pedidos.clear();
    janela->AtivarDeclaracao(id);
    EXPECT_TRUE(Mensagens().empty());
}

// A settings file too large to be one (a sparse file): the window starts on the defaults and tells why,
// once.
TEST_F(AvisosDaJanelaTest, ArquivoDeConfiguracaoRecusado)
{
    const std::string caminho = (pasta / TIni::NomeArquivo).string();
    std::filesystem::resize_file(caminho, 64ull << 30);
    mensagens->pedidos.clear();
    janela = std::make_unique<TFMPrincipal>(ServicosDoPrograma(TIni(pasta.Texto(), ambiente.Disco())));
    janela->FormActivate();
    EXPECT_EQ(Mensagens(),
              (std::vector<std::string> {FormatadorMensagem::Formatar(
                  TIni::AvisoRecusado, {caminho, " (é grande demais para um arquivo desse tipo)"})}));
    janela->FormActivate();
    EXPECT_EQ(Mensagens().size(), 1u) << "told once";
}

} // namespace
} // namespace zirk::teste
