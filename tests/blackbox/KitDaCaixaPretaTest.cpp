// The black-box kit judges the journeys as well as the program: a journey cannot pass on what it did not
// see happen.
#include "CaixaPreta.h"
#include "common/x11/TeclasX.h"

#include <gtest/gtest-spi.h>

#include <chrono>
#include <csignal>
#include <stdexcept>

namespace zirk::caixapreta {
namespace {

class KitDaCaixaPreta : public CaixaPreta
{
protected:
    // The failures that the kit's end of a journey reports, caught here instead of failing this test.
    std::vector<std::string> FalhasAoTerminar()
    {
        ::testing::TestPartResultArray falhas;
        {
            const ::testing::ScopedFakeTestPartResultReporter captura(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &falhas);
            TearDown();
        }
        std::vector<std::string> mensagens;
        for (int i = 0; i < falhas.size(); ++i)
            mensagens.push_back(falhas.GetTestPartResult(i).message());
        return mensagens;
    }
};

// A program that dies while the journey types (three help boxes answered, then killed) fails the
// journey, though every box it showed was the one expected.
TEST_F(KitDaCaixaPreta, ProgramaQueMorreFalhaAJornada)
{
    NovaCompleta();
    Ficha(Bens, "ajuda");
    for (int i = 0; i < 3; ++i) {
        Teclas("F1");
        Caixa("(tópico 7501)");
    }
    ConferirCaixas();
    Programa().Matar();
    const std::vector<std::string> falhas = FalhasAoTerminar();
    ASSERT_EQ(falhas.size(), 1u) << ::testing::PrintToString(falhas);
    EXPECT_NE(falhas[0].find("the program ended before the journey did"), std::string::npos) << falhas[0];
}

// A program that crashes under the journey (the signal a failed assertion brings: the sanitizers' build
// catches the signal of a fault of memory and turns it into an exit code) fails the next check at once,
// naming how it ended, rather than after every wait of the check has run out.
TEST_F(KitDaCaixaPreta, ProgramaQueMorreFalhaNaHoraDizendoComo)
{
    NovaCompleta();
    Ficha(Bens, "bens");
    ConferirCaixas();
    kill(Programa().Processo(), SIGABRT);
    Etapa("depois da queda");
    Digitar("11");
    const auto inicio = std::chrono::steady_clock::now();
    std::string falha;
    try {
        ConferirNoDisco({{"Bens/Bem[1]", "Codigo", "11"}});
    } catch (const std::runtime_error &erro) {
        falha = erro.what();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(5));
    EXPECT_NE(
        falha.find("step 'depois da queda': the program ended before the journey did (killed by signal 6"),
        std::string::npos)
        << falha;
    const std::vector<std::string> falhas = FalhasAoTerminar();
    ASSERT_EQ(falhas.size(), 1u) << ::testing::PrintToString(falhas);
}

// A key typed for a box that never comes fails the journey when a window takes it, though no box did: a
// letter typed as if a box were to come reaches the description of a debt.
TEST_F(KitDaCaixaPreta, TeclaSemCaixaTomadaPelaJanelaFalhaAJornada)
{
    NovaCompleta();
    Ficha(Dividas, "dividas");
    Campo("11");
    SemCaixa([this] { Digitar("x"); });
    const std::vector<std::string> falhas = FalhasAoTerminar();
    ASSERT_EQ(falhas.size(), 1u) << ::testing::PrintToString(falhas);
    EXPECT_NE(falhas[0].find("a key typed for a box that never came, x, reached a window that is no box"),
              std::string::npos)
        << falhas[0];
}

// A key the X server gave no window of the program fails the journey, which names the window that had the
// keyboard, though the program told of no box or key amiss: another program took the keyboard for a letter.
TEST_F(KitDaCaixaPreta, TeclaQueOServidorNaoDeuAoProgramaFalhaAJornada)
{
    NovaCompleta();
    Ficha(Dividas, "dividas");
    ConferirCaixas();
    teste::TeclasX outroPrograma;
    outroPrograma.SemFoco();
    Digitar("x");
    const std::vector<std::string> falhas = FalhasAoTerminar();
    ASSERT_EQ(falhas.size(), 1u) << ::testing::PrintToString(falhas);
    EXPECT_NE(falhas[0].find("the key x, key "), std::string::npos) << falhas[0];
    EXPECT_NE(
        falhas[0].find(" of the journey, never reached the program's windows: the X server sent it to 0x"),
        std::string::npos)
        << falhas[0];
    EXPECT_NE(falhas[0].find("which names no program"), std::string::npos) << falhas[0];
}

} // namespace
} // namespace zirk::caixapreta
