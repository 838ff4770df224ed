#include "model/common/LeituraArquivo.h"

#include "common/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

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

TEST(LeituraArquivoTest, LinhasSemSeusFins)
{
    using Linhas = std::vector<std::string_view>;
    const struct
    {
        std::string_view texto;
        Linhas linhas;
    } casos[] {
        {"", {}},
        {"um\r\ndois\nTRES", {"um", "dois", "TRES"}},
        {"um\r\n", {"um"}},
        {"\n\r\n", {"", ""}},
        // A CR alone ends no line; one right before the end of the text is still dropped.
        {"um\rdois\r", {"um\rdois"}},
    };
    for (const auto &c : casos)
        EXPECT_EQ(LeituraArquivo::SepararLinhas(c.texto), c.linhas) << c.texto;
}

} // namespace
} // namespace zirk
