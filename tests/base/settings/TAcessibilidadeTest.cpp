#include "base/settings/TAcessibilidade.h"
#include "base/settings/TIni.h"
#include "common/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zirk {
namespace {

constexpr const char *SemTexto = "Não existe informação de acessibilidade para esta ficha.";

class TAcessibilidadeTest : public ::testing::Test
{
protected:
    teste::PastaTemporaria pasta;
};

// The texts are read by sheet title in the section the caller names; a rural sheet has one per place;
// keys and sections are found whatever their case; a file written in code page 1252 reads as well.
TEST_F(TAcessibilidadeTest, TextosPorTituloDaFicha)
{
    pasta.Escrever("ZIRK2007.ACB",
                   "[Mensagens]\r\nBens e Direitos=Ficha dos bens\r\n"
                   "Bens da Atividade Rural - Brasil=Bens rurais no Brasil\r\n"
                   "Vazia=\r\n[Outra]\r\nDívidas e Ônus Reais=Não é desta seção\r\n");
    const TAcessibilidade textos(pasta.Caminho().string());
    EXPECT_EQ(textos.GetCaminho(), pasta.Texto() + "ZIRK2007.ACB");
    const struct
    {
        const char *ficha, *secao, *esperado;
    } casos[] = {{"Bens e Direitos", "Mensagens", "Ficha dos bens"},
                 {"BENS E DIREITOS", "mensagens", "Ficha dos bens"},
                 {"Bens da Atividade Rural - Brasil", "Mensagens", "Bens rurais no Brasil"},
                 {"Bens da Atividade Rural - Exterior", "Mensagens", SemTexto},
                 {"Vazia", "Mensagens", SemTexto},
                 {"Dívidas e Ônus Reais", "Mensagens", SemTexto},
                 {"Dívidas e Ônus Reais", "Outra", "Não é desta seção"}};
    for (const auto &caso : casos)
        EXPECT_EQ(textos.ObterTexto(caso.ficha, caso.secao), caso.esperado)
            << caso.ficha << " " << caso.secao;

    pasta.Escrever("ZIRK2007.ACB", "[Mensagens]\r\nPend\xEAncias=Lista de pend\xEAncias\r\n");
    EXPECT_EQ(textos.ObterTexto(TAcessibilidade::ChavePendencias, "Mensagens"), "Lista de pendências");
}

// No file, or a folder in its place, is only a sheet without a text.
TEST_F(TAcessibilidadeTest, SemArquivoNenhumTexto)
{
    const TAcessibilidade textos(pasta.Caminho().string());
    EXPECT_EQ(textos.ObterTexto("Bens e Direitos", "Mensagens"), SemTexto);
    std::filesystem::create_directory(pasta / "ZIRK2007.ACB");
    EXPECT_EQ(textos.ObterTexto("Bens e Direitos", "Mensagens"), SemTexto);
}

// The program's texts lie beside its settings file, whatever folders the settings name.
TEST_F(TAcessibilidadeTest, AoLadoDoArquivoDeConfiguracao)
{
    pasta.Escrever(TIni::NomeArquivo, "[DirAplicacao]\r\nDir=/outra/\r\n");
    pasta.Escrever("ZIRK2007.ACB", "[Mensagens]\r\nBens e Direitos=Ficha dos bens\r\n");
    const TAcessibilidade textos {TIni(pasta.Texto())};
    EXPECT_EQ(textos.GetCaminho(), pasta.Texto() + "ZIRK2007.ACB");
    EXPECT_EQ(textos.ObterTexto("Bens e Direitos", "Mensagens"), "Ficha dos bens");
}

} // namespace
} // namespace zirk
