#include "store/core/TravaDeclaracao.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/prctl.h>
#include <unistd.h>

namespace zirk {
namespace {

// Field 22 of this process's /proc stat line, read the plain way: right only while the command name
// holds no blank.
std::string InicioPeloNomeSimples()
{
    std::ifstream arquivo("/proc/self/stat");
    std::istringstream campos(std::string(std::istreambuf_iterator<char>(arquivo), {}));
    std::string campo;
    for (int numero = 1; numero <= 22 && campos >> campo; ++numero)
        if (numero == 22)
            return campo;
    return "";
}

// The process's name for the length of a test.
class NomeDoProcesso
{
public:
    explicit NomeDoProcesso(const char *nome)
    {
        ::prctl(PR_GET_NAME, m_anterior);
        ::prctl(PR_SET_NAME, nome);
    }
    ~NomeDoProcesso() { ::prctl(PR_SET_NAME, m_anterior); }

private:
    char m_anterior[17] = {};
};

TEST(InicioDoProcessoTest, CampoDoInicioMesmoComBrancosEParentesesNoNome)
{
    std::string inicio;
    {
        NomeDoProcesso simples("zirkteste");
        inicio = InicioPeloNomeSimples();
    }
    ASSERT_FALSE(inicio.empty());
    for (const char *nome : {"zirkteste", "a) 1 2 (b", "x ) y", "((", "linha\n) 1 2"}) {
        NomeDoProcesso trocado(nome);
        EXPECT_EQ(TravaDeclaracao::InicioDoProcesso(::getpid()), inicio) << nome;
    }
}

TEST(InicioDoProcessoTest, ProcessoInexistenteNaoTemInicio)
{
    EXPECT_EQ(TravaDeclaracao::InicioDoProcesso(-5), "");
}

} // namespace
} // namespace zirk
