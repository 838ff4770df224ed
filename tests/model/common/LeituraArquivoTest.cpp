#include "model/common/LeituraArquivo.h"

#include "common/PastaTemporaria.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

TEST(LeituraArquivoTest, ArquivoInteiroOuFalha)
{
    teste::PastaTemporaria pasta;
    pasta.Escrever("a.txt", std::string("um\r\n\0dois", 9));
    std::string bytes = "resto";
    EXPECT_TRUE(LeituraArquivo::LerTudo((pasta / "a.txt").string(), bytes));
    EXPECT_EQ(bytes, std::string("um\r\n\0dois", 9));
    EXPECT_FALSE(LeituraArquivo::LerTudo((pasta / "nada.txt").string(), bytes));
    // A folder is not a file, whatever the stream says of it.
    EXPECT_FALSE(LeituraArquivo::LerTudo(pasta.Caminho().string(), bytes));
    EXPECT_TRUE(bytes.empty());
}

} // namespace
} // namespace zirk
