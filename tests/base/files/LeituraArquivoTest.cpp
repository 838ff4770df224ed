#include "base/files/LeituraArquivo.h"

#include "common/ArquivosNaoComuns.h"
#include "common/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <iostream>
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

// Only a regular file is read, however it is reached: a FIFO is never waited on, a device never read,
// a socket never taken for a file; each is refused at once, errno telling why, and stays as it was.
TEST(LeituraArquivoTest, SoArquivoComumELido)
{
    using teste::NaoComum;
    using Ligacao = LeituraArquivo::Ligacao;
    teste::PastaTemporaria pasta;
    const std::string especial = (pasta / "especial").string();
    const std::string ligacao = (pasta / "ligacao").string();
    std::filesystem::create_symlink(especial, ligacao);
    for (const NaoComum tipo : teste::NaoComuns) {
        SCOPED_TRACE(teste::Nome(tipo));
        std::filesystem::remove(especial);
        if (!teste::Plantar(especial, tipo)) {
            std::cout << "Sem permissão para criar um " << teste::Nome(tipo) << "; caso não verificado.\n";
            continue;
        }
        const struct
        {
            std::string caminho;
            Ligacao ligacao;
            int erro;
        } casos[] = {
            {especial, Ligacao::Seguir, LeituraArquivo::NaoEArquivoComum},
            {especial, Ligacao::Recusar, LeituraArquivo::NaoEArquivoComum},
            {ligacao, Ligacao::Seguir, LeituraArquivo::NaoEArquivoComum},
            {ligacao, Ligacao::Recusar, ELOOP},
        };
        for (const auto &caso : casos) {
            SCOPED_TRACE(caso.caminho);
            const teste::Resposta resposta = teste::EmOutroProcesso([&] {
                std::string bytes;
                return LeituraArquivo::LerTudo(caso.caminho, bytes, caso.ligacao) ? std::string("lido")
                                                                                  : std::to_string(errno);
            });
            ASSERT_TRUE(resposta.respondeu) << "the read hung";
            EXPECT_LT(resposta.tempo, std::chrono::seconds(1));
            EXPECT_EQ(resposta.texto, std::to_string(caso.erro));
        }
        EXPECT_TRUE(teste::Continua(especial, tipo));
    }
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
