#include "gui/sheets/incomes/TFMRendPJ.h"
#include "AmbienteFicha.h"
#include "gui/sheets/incomes/TFMRendPjDependentes.h"

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

constexpr const char *CnpjValido = "11222333000181";
constexpr const char *CpfDependente = "12345678909";

// The tree's nodes of these sheets; those of the incomes from individuals, further down, read the same.
constexpr const char *NoTitular = "pelo Titular";
constexpr const char *NoDependentes = "pelos Dependentes";

class TFMRendPJTest : public AmbienteFicha
{
protected:
    // One paying source typed whole on the sheet shown.
    static void DigitarFonte(TFMRendPJ *ficha, const QString &nome, const QString &ni,
                             const QString &rendimento, const QString &imposto)
    {
        Preencher(ficha->leNomeFonte, nome, ficha->eRendimentos);
        Preencher(ficha->leNIFonte, ni, ficha->eRendimentos);
        Preencher(ficha->eRendimentos, rendimento, ficha->eImpostoFonte);
        Preencher(ficha->eImpostoFonte, imposto, ficha->eDecimoTerceiro);
    }
};

// Two sources typed, the second through Tab out of the 13th salary; the totals and the main source
// follow the amounts, and the file holds both under the holder's list.
TEST_F(TFMRendPJTest, FontesDoTitularComTabDoTeclado)
{
    auto *ficha = AbrirFicha<TFMRendPJ>(NoTitular);
    ASSERT_NE(ficha, nullptr);
    EXPECT_EQ(ficha->Quantidade(), 1) << "an empty list opens on a new income";
    DigitarFonte(ficha, "EMPRESA UM", "12345678000195", "1000", "100");
    // Tab out of the 13th salary, where the last field left the focus.
    teclado::Tab();
    EXPECT_EQ(ficha->Quantidade(), 2);
    EXPECT_EQ(ficha->lDados()->text().toStdString().find("Dados da fonte pagadora de nº "), 0u);
    DigitarFonte(ficha, "EMPRESA DOIS", CnpjValido, "2500,5", "0");
    EXPECT_EQ(ficha->bvlTotalRendimentos->Texto().toStdString(), "3.500,50");
    EXPECT_EQ(ficha->bvlTotalFonte->Texto().toStdString(), "100,00");
    EXPECT_EQ(ficha->bvlPrincipalFonte->Texto().toStdString(), "11.222.333/0001-81");
    EXPECT_EQ(ficha->leNIFonte->text().toStdString(), "11.222.333/0001-81") << "shown with its separators";
    SairDaFicha();

    auto fontes = NoDisco("RendsPJ/Titular");
    ASSERT_EQ(fontes.size(), 2u);
    EXPECT_EQ(fontes[0].at("NomeFontePagadora"), "EMPRESA UM");
    EXPECT_EQ(fontes[1].at("CGCCPF"), CnpjValido);
    EXPECT_EQ(fontes[1].at("RedimentoPJ"), "2500,5");
    EXPECT_TRUE(NoDisco("RendsPJ/Dependente").empty());
}

// The tests of TFMRendPJTest whose keys are pressed on the X server.
class TFMRendPJTeclado : public TFMRendPJTest
{
};

// The holder's own CPF is refused as his paying source: the message shows and the field keeps the
// focus; an invalid number likewise.
TEST_F(TFMRendPJTeclado, FonteIgualAoDeclaranteRecusada)
{
    auto *ficha = AbrirFicha<TFMRendPJ>(NoTitular);
    ASSERT_NE(ficha, nullptr);
    const std::pair<std::string, const char *> casos[]
        = {{id.GetCPF(), "Número de inscrição no CPF não pode ser o mesmo do declarante."},
           {"12345678900", "CNPJ/CPF da fonte pagadora em branco ou inválido."}};
    for (const auto &[ni, mensagem] : casos) {
        mensagens->pedidos.clear();
        Preencher(ficha->leNIFonte, QString::fromStdString(ni), ficha->eRendimentos);
        EXPECT_TRUE(ficha->leNIFonte->hasFocus()) << ni;
        ASSERT_EQ(mensagens->pedidos.size(), 1u) << ni;
        EXPECT_EQ(mensagens->pedidos[0].texto, mensagem);
    }
}

// The dependants' sheet takes the dependant's CPF first and writes to the dependants' list; the
// declarant's CPF is a valid source there.
TEST_F(TFMRendPJTeclado, FontesDosDependentes)
{
    auto *ficha = AbrirFicha<TFMRendPjDependentes>(NoDependentes);
    ASSERT_NE(ficha, nullptr);
    mensagens->pedidos.clear();
    Preencher(ficha->leCpfDependente, CpfDependente, ficha->eRendimentos);
    DigitarFonte(ficha, "PAI", QString::fromStdString(id.GetCPF()), "800", "0");
    EXPECT_TRUE(mensagens->pedidos.empty());
    EXPECT_EQ(ficha->bvlTotalRendimentos->Texto().toStdString(), "800,00");
    EXPECT_EQ(ficha->leCpfDependente->text().toStdString(), "123.456.789-09") << "shown with its mask";
    SairDaFicha();

    auto fontes = NoDisco("RendsPJ/Dependente");
    ASSERT_EQ(fontes.size(), 1u);
    EXPECT_EQ(fontes[0].at("CpfBeneficiario"), CpfDependente);
    EXPECT_EQ(fontes[0].at("EhDependente"), "true");
    EXPECT_TRUE(NoDisco("RendsPJ/Titular").empty());
}

// The note on the income statements shows once per sheet object, however often the sheet is entered.
TEST_F(TFMRendPJTest, InformacaoUmaVezPorFicha)
{
    configuracao.SetMostraTelasMensagens(true);
    ASSERT_NE(AbrirFicha<TFMRendPJ>(NoTitular), nullptr);
    SairDaFicha();
    janela->Navegacao().IrParaFicha(NoTitular);
    std::size_t notas = 0;
    for (const auto &pedido : mensagens->pedidos)
        notas += pedido.texto.starts_with("Os dados dos comprovantes de rendimentos podem ser informados")
            ? 1
            : 0;
    EXPECT_EQ(notas, 1u);
}

// Tax withheld without income asks before the user moves on: No keeps him on the income with the focus
// in its amount; Yes lets him go and is not asked again, on either sheet, until the sheets are made
// again.
TEST_F(TFMRendPJTeclado, ImpostoSemRendimentoPerguntado)
{
    auto *ficha = AbrirFicha<TFMRendPJ>(NoTitular);
    ASSERT_NE(ficha, nullptr);
    DigitarFonte(ficha, "EMPRESA UM", "12345678000195", "", "100");
    mensagens->pedidos.clear();
    mensagens->respostas = {ResultadoModal::Nao};
    ficha->Navegar(TZirkNavigator::nbInsert);
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].texto, TFMRendPJ::PerguntaImpostoSemRendimento);
    EXPECT_EQ(ficha->Quantidade(), 1);
    EXPECT_EQ(janela->focusWidget(), ficha->eRendimentos);

    mensagens->respostas = {ResultadoModal::Sim};
    ficha->Navegar(TZirkNavigator::nbInsert);
    EXPECT_EQ(ficha->Quantidade(), 2);
    DigitarFonte(ficha, "EMPRESA DOIS", CnpjValido, "", "50");
    ficha->Navegar(TZirkNavigator::nbFirst);
    EXPECT_EQ(mensagens->pedidos.size(), 2u) << "confirmed once, not asked again";

    janela->Navegacao().IrParaFicha(NoDependentes);
    auto *dependentes = dynamic_cast<TFMRendPjDependentes *>(janela->Navegacao().FichaAtual());
    ASSERT_NE(dependentes, nullptr);
    Preencher(dependentes->leCpfDependente, CpfDependente, dependentes->eRendimentos);
    DigitarFonte(dependentes, "PAI", QString::fromStdString(id.GetCPF()), "", "10");
    dependentes->Navegar(TZirkNavigator::nbInsert);
    EXPECT_EQ(mensagens->pedidos.size(), 2u) << "the dependants' sheet shares the confirmation";
}

// The same question asked as the sheet is left for another: No holds the sheet on that income, the
// keyboard in its amount, where the value typed next lands; Yes lets the sheet go.
TEST_F(TFMRendPJTeclado, ImpostoSemRendimentoSeguraAFicha)
{
    auto *ficha = AbrirFicha<TFMRendPJ>(NoTitular);
    ASSERT_NE(ficha, nullptr);
    DigitarFonte(ficha, "EMPRESA UM", "12345678000195", "", "100");
    mensagens->pedidos.clear();
    mensagens->respostas = {ResultadoModal::Nao};
    SairDaFicha();
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].texto, TFMRendPJ::PerguntaImpostoSemRendimento);
    ASSERT_EQ(janela->Navegacao().FichaAtual(), ficha);
    EXPECT_EQ(janela->focusWidget(), ficha->eRendimentos);
    teclado::Digitar("1000");
    mensagens->respostas = {};
    SairDaFicha();
    EXPECT_NE(janela->Navegacao().FichaAtual(), ficha);
    EXPECT_EQ(mensagens->pedidos.size(), 1u);
    const auto fontes = NoDisco("RendsPJ/Titular");
    ASSERT_EQ(fontes.size(), 1u);
    EXPECT_EQ(fontes[0].at("NomeFontePagadora"), "EMPRESA UM");
    EXPECT_EQ(fontes[0].at("RedimentoPJ"), "1000");
}

} // namespace
} // namespace zirk::teste
