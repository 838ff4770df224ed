#include "gui/sheets/incomes/TfmRendimentoIsento.h"
#include "AmbienteFicha.h"
#include "gui/sheets/incomes/TfrAvisoIsentosGanhos.h"
#include "model/capitalgains/CadastroGanhosCapital.h"
#include "model/capitalgains/TransportesGanhoCapital.h"

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

class TfmRendimentoIsentoTest : public AmbienteFicha
{
protected:
    TfmRendimentoIsento *Abrir()
    {
        ficha = AbrirFicha<TfmRendimentoIsento>("Rend. Isentos e Não-tributáveis");
        return ficha;
    }

    TfmRendimentoIsento *ficha = nullptr;
};

// The tests of TfmRendimentoIsentoTest whose keys are pressed on the X server.
class TfmRendimentoIsentoTeclado : public TfmRendimentoIsentoTest
{
};

// The typed lines reach the file when the sheet is left and the total follows every one of them.
TEST_F(TfmRendimentoIsentoTeclado, LinhasDigitadasTotalizadasEGravadas)
{
    ASSERT_NE(Abrir(), nullptr);
    Preencher(ficha->ceIsentoBolsa, "100", ficha->ceIsentoPeculio);
    Preencher(ficha->ceIsentoPeculio, "200,5", ficha->ceIsentoIndenizacao);
    Preencher(ficha->eIsentoDescricao, "PREMIO", ficha->ceIsentoOutros);
    Preencher(ficha->ceIsentoOutros, "50", ficha->ceIsentosLucrosDependentes);
    Preencher(ficha->ceIsentosLucrosDependentes, "1000", ficha->ceIsentoBolsa);
    EXPECT_EQ(ficha->blIsentoTotal->Texto().toStdString(), "1.350,50");
    SairDaFicha();
    EXPECT_TRUE(mensagens->pedidos.empty());

    const auto gravado = RegistroNoDisco("RendimentosIsento");
    EXPECT_EQ(gravado.at("IsentoBolsa"), "100");
    EXPECT_EQ(gravado.at("IsentoPeculio"), "200,5");
    EXPECT_EQ(gravado.at("IsentoDescricao"), "PREMIO");
    EXPECT_EQ(gravado.at("IsentoOutros"), "50");

    janela->MostrarCampo(id,
                         Pendencia(true, RendIsentosNaoTributaveis::Ficha,
                                   TfmRendimentoIsento::CampoDependentes, "negativo", 0));
    EXPECT_TRUE(ficha->ceIsentosLucrosDependentes->hasFocus());
}

// Line 06 up to its limit is taken silently; a cent more is told on leaving, stays stored and gets
// the focus back.
TEST_F(TfmRendimentoIsentoTeclado, LimiteDaLinha06)
{
    Abrir();
    Preencher(ficha->ceIsentoAposentadoria, "16249,44", ficha->ceIsentoPensao);
    EXPECT_TRUE(mensagens->pedidos.empty());
    Preencher(ficha->ceIsentoAposentadoria, "16249,45", ficha->ceIsentoPensao);
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].texto, "O valor da linha 6 não pode ser superior a R$16.249,44.");
    EXPECT_EQ(mensagens->pedidos[0].tipo, TipoMensagem::Erro);
    EXPECT_EQ(mensagens->pedidos[0].contextoAjuda, 5506);
    EXPECT_DOUBLE_EQ(ficha->Registro()->GetIsentoAposentadoria(), 16249.45);
    EXPECT_TRUE(ficha->ceIsentoAposentadoria->hasFocus());
}

// A capital-gains reduction and a foreign-currency exemption carried from the demonstratives: the
// dialog of line 04 shows their sum in row C, line 04 the informed total plus all carried values, and
// the sheet was saved before the dialog opened.
TEST_F(TfmRendimentoIsentoTeclado, Linha04SegueOsGanhosDeCapital)
{
    id = Guardar("11144477735", "ANA DE SOUZA", true);
    fachada->Cadastro<CadastroGanhosCapital>().RecuperarItensTransporte(id);
    TransportesGanhoCapital transporte;
    transporte.SetCPFContribuinte(id.GetCPF());
    transporte.SetTotalReducao(300);
    transporte.SetTotalPequenoValor(40);
    fachada->Cadastro<CadastroGanhosCapital>().IncluirTransporte(id, transporte);
    fachada->Cadastro<CadastroGanhosCapital>().SalvarTransportes(id);
    Abrir();
    Preencher(ficha->ceIsentoBolsa, "10", ficha->ceIsentoPeculio);

    std::string linhaC;
    respostas.Quando<TfrAvisoIsentosGanhos>([&](TfrAvisoIsentosGanhos &dialogo) {
        linhaC = dialogo.blAvisoOutrosTransportado->Texto().toStdString();
        Preencher(dialogo.ceAvisoUnico, "5", dialogo.ceAvisoOutros);
        dialogo.accept();
    });
    ficha->ceIsentoGanhos->setFocus();
    for (int i = 0; i < 5 && respostas.Restantes(); ++i)
        QApplication::processEvents();
    QApplication::processEvents();

    EXPECT_EQ(respostas.Restantes(), 0u);
    EXPECT_EQ(linhaC, "300,00");
    EXPECT_DOUBLE_EQ(ficha->ceIsentoGanhos->Value(), 345);
    EXPECT_EQ(ficha->blIsentoTotal->Texto().toStdString(), "355,00");
    EXPECT_EQ(RegistroNoDisco("RendimentosIsento").at("IsentoBolsa"), "10") << "saved before the dialog";
    SairDaFicha();
    EXPECT_EQ(RegistroNoDisco("RendimentosIsento").at("AvisoUnico"), "5");
}

} // namespace
} // namespace zirk::teste
