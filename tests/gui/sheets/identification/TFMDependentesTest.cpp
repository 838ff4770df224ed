#include "gui/sheets/identification/TFMDependentes.h"
#include "AmbienteFicha.h"
#include "common/SaidaDeTeste.h"
#include "gui/mainwindow/ArvoreFichas.h"
#include "model/common/TClasseStr.h"
#include "model/declaration/CadastroPagamentos.h"
#include "model/declaration/Pagamento.h"

#include <QImage>

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

class TFMDependentesTest : public AmbienteFicha
{
protected:
    TFMDependentes *Abrir()
    {
        ficha = AbrirFicha<TFMDependentes>(Dependente::Ficha);
        return ficha;
    }

    // A dependant typed whole, in the order of the fields, the date left for the code box.
    void Digitar(const QString &codigo, const QString &nome, const QString &cpf, const QString &data)
    {
        Preencher(ficha->gbTipoDep, codigo, ficha->edNome);
        Preencher(ficha->edNome, nome, ficha->meCPF);
        Preencher(ficha->meCPF, cpf, ficha->meData);
        Preencher(ficha->meData, data, ficha->gbTipoDep);
    }

    TFMDependentes *ficha = nullptr;
};

// The tests of TFMDependentesTest whose keys are pressed on the X server.
class TFMDependentesTeclado : public TFMDependentesTest
{
};

// Two dependants typed and left: the file holds them as typed, each with its own running key, and
// the deduction follows the count and is hidden in the simplified model; the sheet drawn with them is
// kept as a PNG beside the tests.
TEST_F(TFMDependentesTeclado, DigitadosGravadosComTotal)
{
    ASSERT_NE(Abrir(), nullptr);
    EXPECT_EQ(ficha->lNro()->text().toStdString(), "1");
    EXPECT_TRUE(ficha->gbTipoDep->hasFocus());
    Digitar("21", "JOAO DE SOUZA", "52998224725", "15/03/2000");
    EXPECT_EQ(ficha->lbTotal->Texto().toStdString(), "1.516,32");
    EXPECT_EQ(ficha->lCPF->text().toStdString(), "CPF  (se houver)");
    ficha->Navegar(TZirkNavigator::nbInsert);
    Digitar("11", "MARIA DE SOUZA", "39053344705", "10/10/1990");
    EXPECT_EQ(ficha->lCPF->text().toStdString(), "CPF");
    EXPECT_EQ(ficha->lbTotal->Texto().toStdString(), "3.032,64");
    EXPECT_FALSE(ficha->lbAviso->isVisibleTo(ficha));
    ficha->Navegar(TZirkNavigator::nbFirst);
    QApplication::processEvents();
    EXPECT_TRUE(
        ficha->grab().toImage().save(QString::fromStdString(ArquivoDeSaida("dependentes.png").string())));
    SairDaFicha();

    const auto dependentes = NoDisco("Dependentes");
    ASSERT_EQ(dependentes.size(), 2u);
    EXPECT_EQ(dependentes[0].at("Codigo"), "21");
    EXPECT_EQ(dependentes[0].at("Nome"), "JOAO DE SOUZA");
    EXPECT_EQ(dependentes[0].at("CPF"), "52998224725");
    EXPECT_EQ(dependentes[0].at("DataNascimento"), "15/03/2000");
    EXPECT_EQ(dependentes[1].at("Codigo"), "11");
    EXPECT_NE(dependentes[0].at("ChaveBeneficiario"), dependentes[1].at("ChaveBeneficiario"));
    EXPECT_EQ(Mensagens(), std::vector<std::string> {});

    IdDeclaracao simplificada = id;
    simplificada.SetCompleta(false);
    ficha->Carregar(simplificada);
    EXPECT_FALSE(ficha->lbTotal->isVisibleTo(ficha));
    EXPECT_TRUE(ficha->lbAviso->isVisibleTo(ficha));
    // The cap of the simplified discount of this year.
    EXPECT_NE(ficha->lbAviso->text().indexOf("R$11.167,20"), -1);
}

// The CPF that the relation and the age ask for, on leaving the empty CPF field: a student of code
// 22 always; a spouse born in 1985 or before, or without a date, but not one born in 1986.
TEST_F(TFMDependentesTeclado, CPFPedidoPelaRelacaoEIdade)
{
    struct Caso
    {
        const char *codigo;
        const char *data;
        bool pede;
    };
    Abrir();
    for (const Caso &caso : {Caso {"22", "01/01/1984", true}, Caso {"11", "01/01/1985", true},
                             Caso {"11", "", true}, Caso {"11", "01/01/1986", false}}) {
        SCOPED_TRACE(std::string(caso.codigo) + " " + caso.data);
        mensagens->pedidos.clear();
        Preencher(ficha->gbTipoDep, caso.codigo, ficha->meData);
        Preencher(ficha->meData, caso.data, ficha->meCPF);
        mensagens->pedidos.clear();
        Preencher(ficha->meCPF, "", ficha->meData);
        EXPECT_EQ(Mensagens(),
                  caso.pede ? std::vector<std::string> {"CPF do dependente em branco ou inválido."}
                            : std::vector<std::string> {});
    }
}

// The declarant's own CPF is refused and taken out of the field and of the dependant; another
// invalid CPF is refused and kept in the field, to be corrected, while the dependant keeps what it held.
TEST_F(TFMDependentesTeclado, CPFRecusado)
{
    Abrir();
    Preencher(ficha->gbTipoDep, "21", ficha->meCPF);
    Preencher(ficha->meCPF, "11144477735", ficha->meData);
    EXPECT_EQ(ficha->Atual()->GetCPF(), "");
    EXPECT_EQ(TClasseStr::RetirarMascara(ficha->meCPF->text().toStdString()), "");
    Preencher(ficha->meCPF, "12345678901", ficha->meData);
    EXPECT_EQ(ficha->Atual()->GetCPF(), "");
    EXPECT_EQ(TClasseStr::RetirarMascara(ficha->meCPF->text().toStdString()), "12345678901");
    ASSERT_EQ(mensagens->pedidos.size(), 2u);
    EXPECT_EQ(mensagens->pedidos[0].texto,
              "Numero de inscrição no CPF do dependente não pode ser o mesmo do declarante.");
}

// A birth date that the relation does not allow is shown with its message and the focus stays as the
// date is left forward, but the date is kept as typed and reaches the file; a date that does not exist
// is refused.
TEST_F(TFMDependentesTeclado, DataIncompativelFicaComMensagem)
{
    Abrir();
    Preencher(ficha->gbTipoDep, "21", ficha->edNome);
    Preencher(ficha->edNome, "JOAO DE SOUZA", ficha->meData);
    Preencher(ficha->meData, "01/01/1970", ficha->Navegador());
    EXPECT_TRUE(ficha->meData->hasFocus());
    EXPECT_EQ(Mensagens(), std::vector<std::string> {"Data de nascimento incompatível."});
    Preencher(ficha->meData, "31/02/2000", ficha->Navegador());
    EXPECT_TRUE(ficha->meData->hasFocus());
    EXPECT_EQ(mensagens->pedidos.size(), 2u);
    // Left for another sheet, the refusal keeps this one, the keyboard in the date; no date refused was
    // ever stored.
    SairDaFicha();
    EXPECT_EQ(janela->Navegacao().FichaAtual(), ficha);
    EXPECT_TRUE(ficha->meData->hasFocus());
    EXPECT_EQ(mensagens->pedidos.size(), 2u) << "told once";
    const auto dependente = NoDisco("Dependentes").at(0);
    EXPECT_EQ(dependente.at("Nome"), "JOAO DE SOUZA");
    EXPECT_FALSE(dependente.contains("DataNascimento") && !dependente.at("DataNascimento").empty())
        << dependente.at("DataNascimento");
}

// A stored dependant's date refused as Tab leaves it, left again by Enter, then the sheet left for another
// twice (the declaration's group shown by its command) and chosen again: the sheet holds on the dependant
// typed, and no item is made that the person did not begin, neither counted nor stored.
TEST_F(TFMDependentesTeclado, DataRecusadaNaoFazDependenteEmBranco)
{
    Abrir();
    Digitar("21", "ANA DA SILVA", "98765432100", "10/05/2000");
    SairDaFicha();
    Abrir();
    mensagens->pedidos.clear();
    Preencher(ficha->meData, "01/01/1960");
    teclado::Tab();
    teclado::Esperar();
    EXPECT_TRUE(ficha->meData->hasFocus());
    EXPECT_EQ(Mensagens(), std::vector<std::string> {"Data de nascimento incompatível."});
    // Enter leaves the date again, as Tab does, with nothing typed since.
    teclado::Enter();
    teclado::Esperar();
    EXPECT_TRUE(ficha->meData->hasFocus());
    EXPECT_EQ(ficha->Quantidade(), 1) << "no item the person did not begin";
    for (int vez = 0; vez < 2; ++vez)
        janela->Navegacao().IrParaFicha(ArvoreFichas::Identificacao);
    janela->Navegacao().IrParaFicha(Dependente::Ficha);
    EXPECT_EQ(janela->Navegacao().FichaAtual(), ficha);
    EXPECT_EQ(ficha->Quantidade(), 1);
    EXPECT_EQ(ficha->lNro()->text().toStdString(), "1");
    EXPECT_EQ(ficha->lbTotal->Texto().toStdString(), "1.516,32");
    EXPECT_EQ(Mensagens().size(), 1u) << "told once";
    const auto dependentes = NoDisco("Dependentes");
    ASSERT_EQ(dependentes.size(), 1u);
    EXPECT_EQ(dependentes[0].at("DataNascimento"), "10/05/2000");
}

// The relation may be what must change: going back to it from a date it does not allow is told and
// never held, nor is an emptied date checked against it.
TEST_F(TFMDependentesTeclado, DataIncompativelDeixaVoltarAoCodigo)
{
    Abrir();
    Preencher(ficha->gbTipoDep, "22", ficha->edNome);
    Preencher(ficha->edNome, "ANA DE SOUZA", ficha->meData);
    Preencher(ficha->meData, "03/03/2003", ficha->gbTipoDep);
    EXPECT_FALSE(ficha->meData->hasFocus());
    EXPECT_EQ(Mensagens(), std::vector<std::string> {"Data de nascimento incompatível."});
    Preencher(ficha->meData, "", ficha->Navegador());
    EXPECT_FALSE(ficha->meData->hasFocus()) << "an emptied date is no date the relation refuses";
    EXPECT_EQ(mensagens->pedidos.size(), 1u);
}

// Deleting asks first and goes through the facade: the education payment made for the dependant
// loses its link, in the file too; the sheet is left on a new dependant.
TEST_F(TFMDependentesTeclado, ExcluirDesvinculaPagamentos)
{
    Abrir();
    Digitar("21", "JOAO DE SOUZA", "52998224725", "15/03/2000");
    const int chave = ficha->Atual()->GetChaveBeneficiario();
    auto pagamento = std::make_unique<Pagamento>(id.GetCPF());
    pagamento->SetCodigo("03");
    pagamento->SetChaveDependente(chave);
    pagamento->SetValorPago(100);
    fachada->Lista<CadastroPagamentos>(id).Incluir(std::move(pagamento));
    fachada->Lista<CadastroPagamentos>(id).Salvar();
    ficha->Navegar(TZirkNavigator::nbInsert);
    ASSERT_EQ(NoDisco("Pagamentos").at(0).at("ChaveDependente"), std::to_string(chave));

    ficha->Navegar(TZirkNavigator::nbFirst);
    mensagens->respostas = {ResultadoModal::Nao, ResultadoModal::Sim};
    ficha->Navegar(TZirkNavigator::nbDelete);
    EXPECT_EQ(ficha->Quantidade(), 1);
    ficha->Navegar(TZirkNavigator::nbDelete);
    EXPECT_TRUE(ficha->Inserindo());
    EXPECT_EQ(
        Mensagens(),
        (std::vector<std::string> {"Deseja excluir este dependente?", "Deseja excluir este dependente?"}));
    SairDaFicha();
    EXPECT_TRUE(NoDisco("Dependentes").empty());
    EXPECT_EQ(NoDisco("Pagamentos").at(0).at("ChaveDependente"), "0");
}

// A pending issue opens the sheet on its dependant with its field focused.
TEST_F(TFMDependentesTeclado, PendenciaFocaOCampo)
{
    Abrir();
    Digitar("21", "JOAO DE SOUZA", "52998224725", "15/03/2000");
    ficha->Navegar(TZirkNavigator::nbInsert);
    Digitar("24", "ANA", "", "01/01/2001");
    SairDaFicha();
    mensagens->pedidos.clear();
    for (const char *campo :
         {Dependente::CampoCodigo, Dependente::CampoNome, Dependente::CampoCPF, Dependente::CampoData}) {
        SCOPED_TRACE(campo);
        const Pendencia pendencia(true, Dependente::Ficha, campo, "", 2);
        ficha->CarregarPendencia(id, pendencia);
        EXPECT_EQ(ficha->lNro()->text().toStdString(), "2");
        EXPECT_EQ(ficha->GetPrimeiroControle(), ficha->ControleDe(campo));
    }
}

} // namespace
} // namespace zirk::teste
