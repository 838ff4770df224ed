#include "base/runtime/BibliotecaDinamica.h"
#include "common/FalhaEsperada.h"
#include "common/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include <dlfcn.h>

namespace zirk {
namespace {

using Permanencia = BibliotecaDinamica::Permanencia;
using Dobro = int (*)(int);

const std::string Teste = ZIRK_BIBLIOTECA_DE_TESTE;

bool Carregada(const std::string &caminho)
{
    void *carregada = ::dlopen(caminho.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (carregada != nullptr)
        ::dlclose(carregada);
    return carregada != nullptr;
}

TEST(BibliotecaDinamicaTest, FuncaoDaBibliotecaAbertaPeloCaminho)
{
    const BibliotecaDinamica biblioteca = BibliotecaDinamica::Abrir(Teste, Permanencia::ComOObjeto);
    EXPECT_EQ(biblioteca.Exigir<Dobro>("ZirkDobro")(21), 42);
    EXPECT_EQ(biblioteca.Nome(), Teste);
}

// Each failure names the library and what is missing, in the words the program shows the person; the
// loader's own reason comes apart for the caller that says it its own way.
TEST(BibliotecaDinamicaTest, BibliotecaQueFaltaOuNaoAbreDizQualEPorque)
{
    const teste::PastaTemporaria pasta;
    pasta.Escrever("estragada.so", "não é uma biblioteca");
    const std::string ausente = (pasta / "ausente.so").string();
    const std::string estragada = (pasta / "estragada.so").string();
    const struct
    {
        std::string nome;
        std::function<void()> abrir;
        std::string motivo;
    } casos[] = {
        {ausente, [&] { BibliotecaDinamica::Abrir(ausente, Permanencia::ComOObjeto); }, "ausente.so"},
        {estragada, [&] { BibliotecaDinamica::Abrir(estragada, Permanencia::ComOObjeto); }, "estragada.so"},
        // A name without its folder would be looked for on the search path: refused.
        {"libzirk_biblioteca_de_teste.so",
         [] { BibliotecaDinamica::Abrir("libzirk_biblioteca_de_teste.so", Permanencia::ComOObjeto); },
         "o caminho não diz a pasta."},
        {"libzirk_inexistente.so",
         [] { BibliotecaDinamica::AbrirPeloNome("libzirk_inexistente.so", Permanencia::ComOObjeto); },
         "libzirk_inexistente.so"},
    };
    for (const auto &caso : casos) {
        try {
            caso.abrir();
            ADD_FAILURE() << caso.nome << " opened";
        } catch (const EBibliotecaDinamica &falha) {
            EXPECT_EQ(falha.Mensagem(),
                      "A biblioteca " + caso.nome + " não pôde ser carregada: " + falha.Motivo());
            EXPECT_NE(falha.Motivo().find(caso.motivo), std::string::npos) << falha.Motivo();
        }
    }
}

TEST(BibliotecaDinamicaTest, FuncaoQueFaltaExigidaOuProcurada)
{
    const BibliotecaDinamica biblioteca = BibliotecaDinamica::Abrir(Teste, Permanencia::ComOObjeto);
    EXPECT_EQ(teste::MensagemDaFalha<EBibliotecaDinamica>([&] { biblioteca.Exigir<Dobro>("Inexistente"); }),
              "A biblioteca " + Teste + " não tem a função Inexistente.");
    EXPECT_EQ(biblioteca.Procurar<Dobro>("Inexistente"), nullptr) << "only some versions offer it";
    EXPECT_NE(biblioteca.Procurar<Dobro>("ZirkDobro"), nullptr);
}

// A library held by the object goes with it, and with the one it was moved to; one opened to stay
// with the program stays loaded after the object that opened it.
TEST(BibliotecaDinamicaTest, FechadaComOObjetoOuMantidaComOPrograma)
{
    ASSERT_FALSE(Carregada(Teste));
    {
        BibliotecaDinamica aberta = BibliotecaDinamica::Abrir(Teste, Permanencia::ComOObjeto);
        const BibliotecaDinamica movida = std::move(aberta);
        EXPECT_TRUE(Carregada(Teste));
    }
    EXPECT_FALSE(Carregada(Teste));
    BibliotecaDinamica::Abrir(Teste, Permanencia::ComOPrograma);
    EXPECT_TRUE(Carregada(Teste));
}

} // namespace
} // namespace zirk
