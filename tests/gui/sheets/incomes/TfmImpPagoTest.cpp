#include "gui/sheets/incomes/TfmImpPago.h"
#include "AmbienteFicha.h"
#include "gui/sheets/incomes/TFmEditarEspecificacaoLucrosDividendos.h"
#include "gui/sheets/incomes/TfmAuxiliarLucrosDividendos.h"
#include "gui/sheets/incomes/TfmRendImpPago.h"
#include "gui/sheets/incomes/TfmRendImpPagoDependente.h"
#include "gui/sheets/incomes/TfrAvisoExterior.h"
#include "model/declaration/CadastroRendLucrosDividendos.h"
#include "model/declaration/CadastroRendPJ.h"
#include "model/declaration/CadastroRendimentosPFExterior.h"
#include "model/declaration/ColecaoRendimentosPF.h"
#include "model/declaration/FamiliaRendLucrosDividendos.h"
#include "model/declaration/RendPJ.h"
#include "model/declaration/RendimentoPFExterior.h"

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

class TfmImpPagoTest : public AmbienteFicha
{
protected:
    // A simplified declaration open on one of the other-income sheets.
    template<class Ficha> Ficha *AbrirSimplificada(const char *no)
    {
        AbrirGravada(false);
        janela->resize(1000, 700);
        MostrarAtiva(*janela);
        janela->Navegacao().IrParaFicha(no);
        return dynamic_cast<Ficha *>(janela->Navegacao().FichaAtual());
    }

    // The holder's tax withheld on an income from a legal entity.
    void RetidoNaFonte(double imposto, bool dependentes = false)
    {
        fachada->Lista<CadastroRendPJ>(id, dependentes).Recuperar();
        auto rendimento = std::make_unique<RendPJ>();
        rendimento->SetEhDependente(dependentes);
        rendimento->SetNomeFontePagadora("EMPRESA");
        rendimento->SetCGCCPF("11222333000181");
        rendimento->SetRendimentos(20000);
        rendimento->SetImpostoRetidoFonte(imposto);
        fachada->Lista<CadastroRendPJ>(id, dependentes).Incluir(std::move(rendimento));
        fachada->Lista<CadastroRendPJ>(id, dependentes).Salvar();
    }
};

// The tests of TfmImpPagoTest whose keys are pressed on the X server.
class TfmImpPagoTeclado : public TfmImpPagoTest
{
};

// The three values reach the declaration's file; entering line 03 tells what it is for, every time.
TEST_F(TfmImpPagoTeclado, ValoresGravadosEAvisoDaLinha03)
{
    auto *ficha = AbrirFicha<TfmImpPago>(TfmImpPago::Ficha);
    ASSERT_NE(ficha, nullptr);
    Preencher(ficha->ceImpComplemen, "321,09", ficha->ceImpRendaFonteLei);
    QApplication::processEvents();
    Preencher(ficha->ceImpRendaFonteLei, "12", ficha->ceImpComplemen);
    ficha->ceImpRendaFonteLei->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(mensagens->pedidos.size(), 2u);
    EXPECT_EQ(mensagens->pedidos[1].texto, TfmImpPago::AvisoLei11033);
    janela->Navegacao().IrParaFicha("Bens e Direitos");
    const auto gravado = RegistroNoDisco("DadosDeclaracao", "Completa");
    EXPECT_EQ(gravado.at("ImpostoComplementar"), "321,09");
    EXPECT_EQ(gravado.at("ImpostoRendaFontaLei"), "12");
}

// The tax paid abroad above the tax its income added is told with both taxes and their difference;
// the typed value stays.
TEST_F(TfmImpPagoTeclado, ImpostoPagoNoExteriorAcimaDoLimite)
{
    id = Guardar("11144477735", "ANA DE SOUZA", true);
    auto *meses = fachada->Lista<CadastroRendimentosPFExterior>(id, false).Recuperar();
    meses->BuscarPorMes(1)->SetRendExterior(60000);
    fachada->Lista<CadastroRendimentosPFExterior>(id, false).Salvar();
    auto *ficha = AbrirFicha<TfmImpPago>(TfmImpPago::Ficha);
    std::string diferenca;
    respostas.Quando<TfrAvisoExterior>([&](TfrAvisoExterior &aviso) {
        diferenca = aviso.bvlAvisoExteriorDiferenca->Texto().toStdString();
        aviso.accept();
    });
    Preencher(ficha->ceImpPagoExt, "99999", ficha->ceImpComplemen);
    EXPECT_EQ(respostas.Restantes(), 0u);
    EXPECT_FALSE(diferenca.empty());
    EXPECT_NE(diferenca, "0,00");
    EXPECT_DOUBLE_EQ(ficha->ceImpPagoExt->Value(), 99999);
}

// The carnê-leão equal to the tax withheld asks; "Não" keeps what was stored, "Sim" stores it; a
// cent away does not ask. Each value is in the file as soon as its field is left.
TEST_F(TfmImpPagoTeclado, CarneLeaoIgualAoRetidoPergunta)
{
    auto *ficha = AbrirSimplificada<TfmRendImpPago>("do Titular");
    ASSERT_NE(ficha, nullptr);
    RetidoNaFonte(1000);
    Preencher(ficha->ceTotRendTribPFImpPago, "5000", ficha->ceIsento);
    EXPECT_EQ(RegistroNoDisco("RendImpostoPago").at("RendTribPFImpPago"), "5000");

    mensagens->respostas = {ResultadoModal::Nao};
    Preencher(ficha->ceCarneLeaoPFImpPago, "1000", ficha->ceIsento);
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].texto,
              "Carnê-leão informado é igual ao valor do imposto retido na fonte.\rVocê confirma?");
    EXPECT_DOUBLE_EQ(ficha->Registro()->GetImpComplementarPFImpPago(), 0);

    mensagens->pedidos.clear();
    Preencher(ficha->ceCarneLeaoPFImpPago, "1000,01", ficha->ceIsento);
    EXPECT_TRUE(mensagens->pedidos.empty());
    EXPECT_EQ(RegistroNoDisco("RendImpostoPago").at("ImpComplementarPFImpPago"), "1000,01");
}

// The dependants' sheet edits the dependants' values of the same record.
TEST_F(TfmImpPagoTeclado, DependentesNosSeusValores)
{
    auto *ficha = AbrirSimplificada<TfmRendImpPagoDependente>("dos Dependentes");
    ASSERT_NE(ficha, nullptr);
    Preencher(ficha->ce13, "800", ficha->ceTotRendTribPFImpPago);
    Preencher(ficha->ceIsento, "70", ficha->ceTotRendTribPFImpPago);
    EXPECT_DOUBLE_EQ(ficha->Registro()->GetRendTribExcl13Dependentes(), 800);
    EXPECT_DOUBLE_EQ(ficha->Registro()->GetRendTribExcl13Titular(), 0);
    const auto gravado = RegistroNoDisco("RendImpostoPago");
    EXPECT_EQ(gravado.at("RendTribIsenNTribDependentes"), "70");
}

// The holder's profits dialog shows and totals only the holder's lines; a new line is refused until
// its CNPJ checks, then stored as the holder's; the dependants' line stays in the stored list.
TEST_F(TfmImpPagoTest, LucrosDoTitularSoComAsLinhasDoTitular)
{
    auto *ficha = AbrirSimplificada<TfmRendImpPago>("do Titular");
    ASSERT_NE(ficha, nullptr);
    auto lista
        = fachada->Lista<CadastroRendLucrosDividendos>(id, FamiliaRendLucrosDividendos::Lista).Recuperar();
    for (const char *tipo : {RendLucrosDividendos::Titular, RendLucrosDividendos::Dependente}) {
        auto linha = std::make_unique<RendLucrosDividendos>();
        linha->SetChave(lista->IncrementarUltimoNroOrdem());
        linha->SetTipo(tipo);
        linha->SetCNPJ("11222333000181");
        linha->SetNome("EMPRESA");
        linha->SetValor(std::string(tipo) == RendLucrosDividendos::Titular ? 100 : 900);
        fachada->Lista<CadastroRendLucrosDividendos>(id, FamiliaRendLucrosDividendos::Lista)
            .Incluir(std::move(linha));
    }
    fachada->Lista<CadastroRendLucrosDividendos>(id, FamiliaRendLucrosDividendos::Lista).Salvar();

    int linhasMostradas = 0;
    respostas.Quando<TfmAuxiliarLucrosDividendos>([&](TfmAuxiliarLucrosDividendos &quadro) {
        linhasMostradas = quadro.gridEspecificacao->rowCount();
        quadro.btAdicionar->click();
    });
    respostas.Quando<TFmEditarEspecificacaoLucrosDividendos>([](TFmEditarEspecificacaoLucrosDividendos &e) {
        EXPECT_TRUE(e.cbTipo->isHidden());
        e.eCNPJ->setText("11222333000100");
        e.ceValorPago->setText("50");
        e.findChild<QPushButton *>("bOk")->click();
        EXPECT_TRUE(e.isVisible()) << "an invalid CNPJ keeps the editor open";
        e.eCNPJ->setText("11222333000181");
        e.findChild<QPushButton *>("bOk")->click();
    });
    respostas.Quando<TfmAuxiliarLucrosDividendos>([](TfmAuxiliarLucrosDividendos &quadro) {
        EXPECT_EQ(quadro.PanTotal->text().toStdString(), "150,00 ");
        quadro.bOk->click();
    });
    ficha->btLucros->click();
    QApplication::processEvents();
    EXPECT_EQ(respostas.Restantes(), 0u);
    EXPECT_EQ(linhasMostradas, 1);
    ASSERT_FALSE(mensagens->pedidos.empty());
    EXPECT_EQ(mensagens->pedidos[0].texto, "CNPJ da fonte pagadora em branco ou inválido.");
    EXPECT_DOUBLE_EQ(ficha->Registro()->GetLucrosDividendos(), 150);
    const auto gravadas = NoDisco("RendLucrosDividendos");
    ASSERT_EQ(gravadas.size(), 3u);
    EXPECT_EQ(RegistroNoDisco("RendImpostoPago").at("LucrosDividendos"), "150");
}

} // namespace
} // namespace zirk::teste
