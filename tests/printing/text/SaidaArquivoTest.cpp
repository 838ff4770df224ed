/*
 * Writes through SaidaArquivo into a temporary folder, then checks the exact bytes left on disk
 * and the EInOutError raised by a closed output or an absent device.
 */
#include "printing/text/SaidaArquivo.h"

#include "common/PastaTemporaria.h"
#include "model/common/Excecoes.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zirk {
namespace {

TEST(SaidaArquivo, LinhasTerminamEmCrLf)
{
    teste::PastaTemporaria pasta;
    // Old content shows that ArquivoNovo replaces the file instead of appending to it.
    pasta.Escrever("saida.prn", "conteúdo antigo que some");
    SaidaArquivo saida((pasta / "saida.prn").string(), SaidaArquivo::Abertura::ArquivoNovo);
    saida.EscreverLinha("   linha");
    saida.EscreverLinha("\f");
    saida.Fechar();
    EXPECT_EQ(pasta.Ler("saida.prn"), "   linha\r\n\f\r\n");
    EXPECT_THROW(saida.EscreverLinha("depois de fechada"), EInOutError);
}

TEST(SaidaArquivo, DispositivoAusenteNaoViraArquivo)
{
    teste::PastaTemporaria pasta;
    EXPECT_THROW(SaidaArquivo((pasta / "lp0").string(), SaidaArquivo::Abertura::Dispositivo), EInOutError);
    // The failed opening must not leave an ordinary file behind under the device's name.
    EXPECT_FALSE(std::filesystem::exists(pasta / "lp0"));
}

} // namespace
} // namespace zirk
