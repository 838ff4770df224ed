#include "AmbienteJanela.h"
#include "FichaDeTeste.h"
#include "gui/controls/TCurrencyEdit.h"
#include "gui/mainwindow/CatalogoFichas.h"
#include "gui/sheets/assetsdebts/TfmBens.h"
#include "gui/sheets/deductions/TfmEleicoes.h"
#include "gui/sheets/incomes/TFMRendPJ.h"
#include "gui/sheets/variableincome/TFMRendaVariavel.h"
#include "gui/sheets/variableincome/TfmRendaVariavelPlanilha.h"
#include "model/common/Excecoes.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QPointer>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace zirk::teste {
namespace {

class TFrameGenericoTest : public AmbienteJanela
{
protected:
    TFrameGenericoTest()
    {
        new QVBoxLayout(&area);
        ficha.SetNomeFicha("Ficha de Teste");
    }

    QWidget area;
    // With the program's settings, as the main window makes its sheets: they turn the log on.
    FichaDeTeste ficha {ContextoFicha {nullptr, configuracao}};
    IdDeclaracao id {"12345678909"};
};

// Ativar shows the sheet before loading it; AtivarPendencia loads it first. Both clear the modified
// flag and place the sheet in the area.
TEST_F(TFrameGenericoTest, AtivarMostraAntesDeCarregarEAtivarPendenciaDepois)
{
    ficha.SetModificado(true);
    ficha.Ativar(&area, id);
    EXPECT_EQ(ficha.chamadas, (std::vector<std::string> {"Carregar visível"}));
    EXPECT_FALSE(ficha.GetModificado());
    EXPECT_EQ(ficha.parentWidget(), &area);
    EXPECT_EQ(ficha.declaracaoCarregada, "12345678909");

    ficha.Desativar();
    ficha.chamadas.clear();
    ficha.SetModificado(true);
    ficha.AtivarPendencia(&area, id, Pendencia(true, "Ficha de Teste", "Valor", "falta", 0));
    EXPECT_EQ(ficha.chamadas, (std::vector<std::string> {"Carregar oculta"}));
    EXPECT_FALSE(ficha.isHidden());
    EXPECT_FALSE(ficha.GetModificado());
    EXPECT_EQ(ficha.GetPrimeiroControle(), ficha.valor);
}

TEST_F(TFrameGenericoTest, DesativarSalvaSoAFichaModificada)
{
    ficha.Ativar(&area, id);
    ficha.Desativar();
    EXPECT_TRUE(ficha.salvos.empty());
    EXPECT_TRUE(ficha.isHidden());

    ficha.Ativar(&area, id);
    ficha.nome->setText("JOSÉ");
    emit ficha.nome->textEdited("JOSÉ");
    ficha.Desativar();
    EXPECT_EQ(ficha.salvos, (std::vector<std::string> {"JOSÉ"}));
    EXPECT_EQ(ficha.chamadas.back(), "AoDesativar");

    // Activated again, the sheet starts unmodified.
    ficha.Ativar(&area, id);
    ficha.Desativar();
    EXPECT_EQ(ficha.salvos.size(), 1u);
    const std::vector<std::string> log = LinhasDoLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Ativando Ficha de Teste"), 3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Desativando Ficha de Teste"), 3);
}

TEST_F(TFrameGenericoTest, CampoPendenteDesconhecidoLevantaComOTituloDaFicha)
{
    try {
        ficha.AtivarPendencia(&area, id, Pendencia(true, "Ficha de Teste", "Outro Campo", "falta", 0));
        FAIL() << "não levantou";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Mensagem(), "O campo pendente especificado não foi tratado pela ficha: Ficha de Teste");
    }
}

TEST_F(TFrameGenericoTest, OperacoesDeTeclasNaoFazemNadaNaBase)
{
    ficha.AoPressionarTab();
    ficha.ExcluirLinha();
    ficha.IrParaInicio();
    ficha.IrParaFim();
    ficha.IrParaPrimeiraLinha();
    ficha.IrParaUltimaLinha();
    ficha.Atualizar();
    EXPECT_TRUE(ficha.chamadas.empty());
}

// A class with a live instance gives that instance again; it is freed with its last holder. The
// ordinary classes give a new sheet at every request.
TEST_F(TFrameGenericoTest, UmaInstanciaPorClasse)
{
    auto primeira = catalogo->Criar(ClasseFicha::De<TfmBens>(), "Bens e Direitos", {});
    auto segunda = catalogo->Criar(ClasseFicha::De<TfmBens>(), "outro título", {});
    EXPECT_EQ(primeira, segunda);
    EXPECT_EQ(segunda->GetNomeFicha(), "Bens e Direitos");
    QPointer<TFrameGenerico> viva = primeira.get();
    primeira.reset();
    EXPECT_FALSE(viva.isNull());
    segunda.reset();
    EXPECT_TRUE(viva.isNull());
    EXPECT_EQ(catalogo->Criar(ClasseFicha::De<TfmBens>(), "Bens e Direitos", {})->GetNomeFicha(),
              "Bens e Direitos");

    auto titular = catalogo->Criar(ClasseFicha::De<TFMRendPJ>(), "pelo Titular", {});
    EXPECT_NE(titular, catalogo->Criar(ClasseFicha::De<TFMRendPJ>(), "pelo Titular", {}));
    EXPECT_FALSE(catalogo->InstanciaUnica(ClasseFicha::De<TfmRendaVariavelPlanilha>()));
    EXPECT_TRUE(catalogo->InstanciaUnica(ClasseFicha::De<TFMRendaVariavel>()));
}

// A test's sheet takes a class's place while it is registered; the program's sheet comes back after it.
TEST_F(TFrameGenericoTest, FichaRegistradaTomaOLugarDaClasse)
{
    {
        FichaRegistrada registrada(*catalogo, ClasseFicha::De<TfmEleicoes>());
        auto substituta = catalogo->Criar(ClasseFicha::De<TfmEleicoes>(), "Ficha de teste", {});
        EXPECT_NE(dynamic_cast<FichaDeTeste *>(substituta.get()), nullptr);
        EXPECT_EQ(substituta->GetNomeFicha(), "Ficha de teste");
    }
    auto propria = catalogo->Criar(ClasseFicha::De<TfmEleicoes>(), "Doações", {});
    EXPECT_NE(dynamic_cast<TfmEleicoes *>(propria.get()), nullptr);
}

// The sheets of the window's tree are made with the window's context: each money field of every sheet,
// shown or not, tells a refused value through the window's boxes.
class FichasDaJanelaTest : public JanelaAberta
{
protected:
    // Every money field of the sheet refuses a value out of its range as it is left; the boxes of
    // those refusals counted.
    size_t RecusasDosCamposDeMoeda(TFrameGenerico &ficha)
    {
        const size_t antes = mensagens->pedidos.size();
        for (TCurrencyEdit *campo : ficha.findChildren<TCurrencyEdit *>()) {
            campo->SetFaixa(0, 1);
            campo->SetCheckOnExit(true);
            campo->setText("5");
            QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
            QCoreApplication::sendEvent(campo, &saida);
        }
        // Told once the leaving's event is over.
        QCoreApplication::processEvents();
        const auto &pedidos = mensagens->pedidos;
        return std::count_if(pedidos.begin() + antes, pedidos.end(), [](const PedidoMensagem &pedido) {
            return pedido.texto.starts_with(TCurrencyEdit::MensagemFaixa);
        });
    }
};

TEST_F(FichasDaJanelaTest, CadaFichaDaArvoreNasceComOContextoDaJanela)
{
    for (const bool completa : {true, false}) {
        SCOPED_TRACE(completa ? "completa" : "simplificada");
        id = Guardar(completa ? "11144477735" : "12345678909", "ANA DE SOUZA", completa);
        janela = std::make_unique<TFMPrincipal>(Servicos());
        janela->AtivarDeclaracao(id);
        std::set<TFrameGenerico *> vistas;
        size_t campos = 0;
        for (QTreeWidgetItemIterator no(janela->Navegacao().Arvore()); *no; ++no) {
            TFrameGenerico *ficha = janela->ArvoreDeFichas().FichaDoNo(*no);
            if (!ficha || !vistas.insert(ficha).second)
                continue;
            const size_t deMoeda = ficha->findChildren<TCurrencyEdit *>().size();
            EXPECT_EQ(RecusasDosCamposDeMoeda(*ficha), deMoeda) << ficha->GetNomeFicha();
            campos += deMoeda;
        }
        // The trees hold sheets with money fields, most of them never shown yet.
        EXPECT_GT(campos, 40u);
        janela.reset();
    }
}

} // namespace
} // namespace zirk::teste
