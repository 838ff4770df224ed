#include "gui/sheets/deductions/TfmEleicoes.h"
#include "AmbienteFicha.h"

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

class TfmEleicoesTest : public AmbienteFicha
{
protected:
    TfmEleicoes *Abrir()
    {
        ficha = AbrirFicha<TfmEleicoes>("Doações a Part. Políticos, Comitês Financ. e Candidatos");
        return ficha;
    }

    TfmEleicoes *ficha = nullptr;
};

// The tests of TfmEleicoesTest whose keys are pressed on the X server.
class TfmEleicoesTeclado : public TfmEleicoesTest
{
};

// The CNPJ is kept as its digits, edited bare and shown with its separators; a CNPJ refused by its
// check is kept as typed and told.
TEST_F(TfmEleicoesTeclado, CNPJGuardadoSemMascara)
{
    ASSERT_NE(Abrir(), nullptr);
    EXPECT_TRUE(ficha->ceCNPJ->hasFocus());
    Preencher(ficha->ceCNPJ, "11.222.333/0001-81", ficha->ceValorDoacao);
    EXPECT_EQ(ficha->Atual()->GetNI(), "11222333000181");
    EXPECT_EQ(ficha->ceCNPJ->text().toStdString(), "11.222.333/0001-81");
    ficha->ceCNPJ->setFocus();
    EXPECT_EQ(ficha->ceCNPJ->text().toStdString(), "11222333000181");
    // Refused, the CNPJ typed stays in the field to be corrected, and the donation keeps the one it held.
    Preencher(ficha->ceCNPJ, "11222333000100", ficha->ceValorDoacao);
    EXPECT_EQ(ficha->Atual()->GetNI(), "11222333000181");
    EXPECT_EQ(ficha->ceCNPJ->text().toStdString(), "11222333000100");
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].texto, "CNPJ em branco ou inválido.");
    EXPECT_TRUE(ficha->ceCNPJ->hasFocus());
}

// A donation typed and left reaches the file as typed; deleting the only one asks and starts a
// new one, which is not kept.
TEST_F(TfmEleicoesTeclado, DoacaoGravadaEExcluida)
{
    Abrir();
    Preencher(ficha->ceCNPJ, "11222333000181", ficha->meDescricao);
    Preencher(ficha->meDescricao, "PARTIDO DO TESTE", ficha->ceValorDoacao);
    Preencher(ficha->ceValorDoacao, "500,5", ficha->ceCNPJ);
    EXPECT_FALSE(ficha->GetModificado()) << "leaving the amount writes the list";
    auto doacoes = NoDisco("Eleicoes");
    ASSERT_EQ(doacoes.size(), 1u);
    EXPECT_EQ(doacoes[0].at("NI"), "11222333000181");
    EXPECT_EQ(doacoes[0].at("Descricao"), "PARTIDO DO TESTE");
    EXPECT_EQ(doacoes[0].at("ValorDoacao"), "500,5");

    mensagens->respostas = {ResultadoModal::Sim};
    ficha->Navegar(TZirkNavigator::nbDelete);
    EXPECT_EQ(mensagens->pedidos.back().texto, "Deseja excluir esta doação?");
    EXPECT_TRUE(ficha->Inserindo());
    SairDaFicha();
    EXPECT_TRUE(NoDisco("Eleicoes").empty());
}

} // namespace
} // namespace zirk::teste
