// A value a field refuses holds its sheet whichever way the sheet is left for another: the sheet stays,
// its node highlighted, the keyboard back in the field with its text selected, and the file keeps the
// value stored before. Leaving for good (the closing) lets the sheet go, the value still unstored.
#include "JornadaDasRegras.h"
#include "gui/sheets/kit/TFrameGenerico.h"
#include "model/common/Pendencia.h"
#include "model/declaration/Dependente.h"
#include "model/declaration/Pagamento.h"

#include <QLineEdit>
#include <QTreeWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace zirk::teste {
namespace {

using jornada::Passo;

constexpr const char *DataGuardada = "10/05/2000";

class RecusaSeguraAFichaTeclado : public JornadaDasRegras
{
protected:
    // A child (21) stored with its birth date, the declaration's sheet of dependants shown again on it.
    void DependenteGuardado()
    {
        Abrir(Dependente::Ficha);
        jornada::PercorrerAdiante(
            {Digitado("21"), Digitado("ANA DE SOUZA"), Digitado("52998224725"), Digitado("10052000")});
        SairPelaArvore();
        Ir(Dependente::Ficha);
        ficha = janela->Navegacao().FichaAtual();
        no = janela->Navegacao().Arvore()->currentItem();
    }

    // The date typed over the stored one, refused as the field is left by `sair`: told once.
    void DataRecusada(const std::function<void()> &sair)
    {
        jornada::PercorrerAdiante({Teclas({}, 3), Sobrescrito("01011960", 0)});
        teclado::ResponderComTeclas<QMessageBox>(respostas, {Qt::Key_Return});
        sair();
        teclado::Esperar();
        respostas.Esquecer();
        EXPECT_EQ(caixas.Textos(), std::vector<std::string> {"Data de nascimento incompatível."});
    }

    // The sheet, its node and the keyboard where the refusal left them, the text typed selected: what
    // is typed at once replaces it.
    void FicaNaData()
    {
        EXPECT_EQ(janela->Navegacao().FichaAtual(), ficha);
        EXPECT_TRUE(ficha->isVisible());
        EXPECT_EQ(janela->Navegacao().Arvore()->currentItem(), no);
        EXPECT_EQ(NomeDoFoco(), "meData");
        const auto *data = ficha->findChild<QLineEdit *>("meData");
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->selectedText().toStdString(), "01/01/1960");
    }

    void DataNoDisco(const char *data)
    {
        EXPECT_THAT(jornada::Divergencias(DeclaracaoNoDisco(),
                                          {{"Dependentes/Dependente[1]", "DataNascimento", data},
                                           {"Dependentes/Dependente[1]", "Nome", "ANA DE SOUZA"},
                                           {"Dependentes/Dependente[2]", "", ""}}),
                    ::testing::IsEmpty());
    }

    TFrameGenerico *ficha = nullptr;
    QTreeWidgetItem *no = nullptr;
};

struct Saida
{
    const char *nome;
    std::function<void(TFMPrincipal &)> sair;
};

void PrintTo(const Saida &saida, std::ostream *saidaDoTeste)
{
    *saidaDoTeste << saida.nome;
}

class RecusaPorSaidaTeclado : public RecusaSeguraAFichaTeclado, public ::testing::WithParamInterface<Saida>
{
};

// Every way to another sheet: the tree or the "Fichas" menu (a node chosen), the arrows, the pending
// jump, the top of the tree (the clicks and keys of a person on each are the black-box journeys'). A
// correction typed at once is the date stored as the sheet is left next.
TEST_P(RecusaPorSaidaTeclado, FichaFicaEDataGuardadaNaoMuda)
{
    DependenteGuardado();
    DataRecusada([this] { GetParam().sair(*janela); });
    FicaNaData();
    DataNoDisco(DataGuardada);
    teclado::Digitar("02022002");
    SairPelaArvore();
    EXPECT_NE(janela->Navegacao().FichaAtual(), ficha);
    DataNoDisco("02/02/2002");
    EXPECT_EQ(caixas.Textos().size(), 1u) << "the correction is told nothing";
}

void JanelaDaPendencia(TFMPrincipal &janela)
{
    janela.MostrarCampo(
        *janela.DeclaracaoAtual(),
        Pendencia(true, Pagamento::Ficha, Pagamento::CampoCodigo, "Código do pagamento em branco", 1));
}

const Saida Saidas[] = {
    {"Ficha",
     [](TFMPrincipal &janela) {
         janela.Navegacao().IrParaFicha("Bens e Direitos");
     }},
    {"Seguinte",
     [](TFMPrincipal &janela) {
         janela.Navegacao().Seguinte();
     }},
    {"Anterior",
     [](TFMPrincipal &janela) {
         janela.Navegacao().Anterior();
     }},
    {"Topo",
     [](TFMPrincipal &janela) {
         janela.Navegacao().VoltarTopo();
     }},
    {"Pendencia", JanelaDaPendencia},
};

INSTANTIATE_TEST_SUITE_P(Saidas, RecusaPorSaidaTeclado, ::testing::ValuesIn(Saidas),
                         [](const auto &info) { return std::string(info.param.nome); });

// Leaving for good: the declaration closes, the refused date never stored.
TEST_F(RecusaSeguraAFichaTeclado, FechamentoDeixaAFichaSemGuardarORecusado)
{
    DependenteGuardado();
    DataRecusada([this] { janela->AtivarDeclaracao(std::nullopt); });
    EXPECT_FALSE(janela->Sessao().Aberta());
    DataNoDisco(DataGuardada);
}

} // namespace
} // namespace zirk::teste
