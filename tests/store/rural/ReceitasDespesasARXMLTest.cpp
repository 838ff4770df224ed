/*
 * Checks the twelve monthly rows of income and expenses, edited in place through a register that
 * shares its repository. A load gives months 1 to 12 in order, whatever the file holds, and only
 * an explicit save writes the edits.
 */
#include "store/rural/ReceitasDespesasARXML.h"
#include "common/FalhaEsperada.h"
#include "common/store/TesteComStore.h"
#include "model/rural/CadastroReceitasDespesasAR.h"
#include "store/declaration/RepositorioZirkXML.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

using teste::AmbienteDeclaracoes;
using teste::MensagemDaFalha;

class ReceitasDespesasARXMLTest : public teste::TesteComStore
{
protected:
    std::string DEC() const { return ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("A")); }

    std::shared_ptr<RepositorioReceitasDespesasARXML> repositorio
        = std::make_shared<RepositorioReceitasDespesasARXML>(store);
    // Must stay below repositorio: members are initialised in the order they are declared, and
    // this one takes the repository.
    CadastroReceitasDespesasAR cadastro {repositorio};
};

TEST_F(ReceitasDespesasARXMLTest, IdaEVoltaDosDozeMeses)
{
    cadastro.BuscarPorChave(a, 3)->SetReceitaBrutaMensal(1000.5);
    cadastro.BuscarPorChave(a, 12)->SetDespesaCusteioInvestimento(0.07);
    cadastro.Salvar(a);
    EXPECT_NE(DEC().find("<RDAR Mes=\"3\" ReceitaBrutaMensal=\"1000,5\" DespesaCusteioInvestimento=\"0\"/>"),
              std::string::npos);

    auto relido = std::make_shared<RepositorioReceitasDespesasARXML>(
        std::make_shared<RepositorioZirkXML>(ambiente.DirDados()));
    CadastroReceitasDespesasAR meses(relido);
    EXPECT_EQ(meses.Recuperar(a)->Quantidade(), 12);
    // The other eleven months are 0, so the total equals the single month edited.
    EXPECT_EQ(meses.CalcularTotalReceitas(a), 1000.5);
    EXPECT_EQ(meses.CalcularTotalDespesas(a), 0.07);
}

TEST_F(ReceitasDespesasARXMLTest, LeituraSempreDaOsDozeMesesEmOrdem)
{
    // The first row for month 2 wins, so 5 stays and 9 is dropped. Month 13 does not exist and
    // goes too, and the x of month 1 reads as 0, which leaves a total of 5. Month 2 precedes month
    // 1 here to show that the result is sorted.
    ambiente.EscreverDeclaracao(
        "A", "Ana",
        "<ATIVIDADERURAL_BRASIL><RDsAR><RDAR Mes=\"2\" ReceitaBrutaMensal=\"5\"/>"
        "<RDAR Mes=\"2\" ReceitaBrutaMensal=\"9\"/><RDAR Mes=\"13\" ReceitaBrutaMensal=\"1\"/>"
        "<RDAR Mes=\"1\" ReceitaBrutaMensal=\"x\"/></RDsAR></ATIVIDADERURAL_BRASIL>");
    auto meses = cadastro.Recuperar(a);
    ASSERT_EQ(meses->Quantidade(), 12);
    for (int mes = 1; mes <= 12; ++mes)
        EXPECT_EQ(meses->GetItem(mes - 1)->GetMes(), mes);
    EXPECT_EQ(cadastro.CalcularTotalReceitas(a), 5);
}

TEST_F(ReceitasDespesasARXMLTest, TextosENadaSalvoNaDestruicao)
{
    EXPECT_EQ(
        MensagemDaFalha<ERepositorioXMLError>([&] { cadastro.Salvar(a); }),
        "Repositório XML - Salvar Receitas e Despesas Rurais Brasil antes de Recuperar Receitas e Despesas "
        "Rurais Brasil");
    {
        // The block ends this repository before the store writes, so a destructor that saved would
        // leave the 1 in the file.
        RepositorioReceitasDespesasARXML outro(store);
        outro.Recuperar(a, OrdemEntrada)->ObterPorIndice(5)->SetReceitaBrutaMensal(1);
    }
    store->SalvarArquivoDeclaracao();
    EXPECT_EQ(DEC().find("ReceitaBrutaMensal=\"1\""), std::string::npos);
}

} // namespace
} // namespace zirk
