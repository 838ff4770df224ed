#include "AmbienteJanela.h"
#include "Teclado.h"
#include "gui/sheets/incomes/TfmRendPFDependente.h"
#include "gui/sheets/rural/TfmResultadoAR.h"
#include "model/declaration/Contribuinte.h"
#include "model/declaration/RendimentoPFExterior.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMenu>
#include <QToolBar>

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

class NavegacaoTest : public JanelaAberta
{
protected:
    void SetUp() override { Abrir(true); }

    bool AnteriorHabilitado() const { return janela->Barras().tbAnterior->isEnabled(); }
    bool ProximoHabilitado() const { return janela->Barras().tbProximo->isEnabled(); }
    std::vector<std::string> MenuFichas() const { return Itens(janela->Barras().menuFichas); }
    bool MenuFichasVisivel() const { return janela->Barras().menuFichas->menuAction()->isVisible(); }
    void EscolherNoMenu(QMenu *menu, const std::string &texto)
    {
        for (QAction *acao : menu->actions()) {
            if (acao->text().toStdString() == texto) {
                acao->trigger();
                return;
            }
        }
        FAIL() << "sem o item " << texto;
    }
};

TEST_F(NavegacaoTest, UmGrupoMostraAFichaQueOSegue)
{
    janela->Navegacao().MostrarDesde(No("Rend. Trib. Receb. de PJ"));
    EXPECT_EQ(Selecionado(), "pelo Titular");
    EXPECT_EQ(janela->Navegacao().FichaAtual()->GetNomeFicha(),
              "Rendimentos Tributáveis Recebidos de PJ pelo Titular");
    // A group whose first child is a group goes down to the first sheet.
    janela->Navegacao().MostrarDesde(No("Moeda Estrangeira"));
    EXPECT_EQ(Selecionado(), "Rend. Auferidos em Reais");
}

TEST_F(NavegacaoTest, AnteriorEProximoNasPontas)
{
    EXPECT_FALSE(AnteriorHabilitado());
    EXPECT_TRUE(ProximoHabilitado());
    janela->Navegacao().Anterior();
    EXPECT_EQ(Selecionado(), "Identificação do Contribuinte");

    janela->Navegacao().MostrarDesde(No("Outras Informações"));
    EXPECT_TRUE(AnteriorHabilitado());
    EXPECT_FALSE(ProximoHabilitado());
    janela->Navegacao().Seguinte();
    EXPECT_EQ(Selecionado(), "Outras Informações");

    janela->Navegacao().MostrarDesde(No("Imposto Pago"));
    EXPECT_TRUE(AnteriorHabilitado());
    EXPECT_TRUE(ProximoHabilitado());
}

// The buttons skip group nodes in both directions, across the levels of the tree.
TEST_F(NavegacaoTest, AnteriorEProximoPulamOsGrupos)
{
    janela->Navegacao().Seguinte();
    EXPECT_EQ(Selecionado(), "pelo Titular");
    janela->Navegacao().Seguinte();
    janela->Navegacao().Seguinte();
    EXPECT_EQ(janela->Navegacao().FichaAtual()->GetNomeFicha(),
              "Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior");
    EXPECT_EQ(janela->Navegacao().Arvore()->currentItem(),
              NoDoGrupo("Rend. Trib. Receb. de PF/Exterior", "pelo Titular"));
    janela->Navegacao().Anterior();
    EXPECT_EQ(janela->Navegacao().Arvore()->currentItem(),
              NoDoGrupo("Rend. Trib. Receb. de PJ", "pelos Dependentes"));

    janela->Navegacao().MostrarDesde(No("Dados e Identificação do Imóvel Explorado - Brasil"));
    janela->Navegacao().Anterior();
    EXPECT_EQ(Selecionado(), "Doações a Part. Políticos, Comitês Financ. e Candidatos");
    janela->Navegacao().Seguinte();
    EXPECT_EQ(Selecionado(), "Dados e Identificação do Imóvel Explorado - Brasil");
}

TEST_F(NavegacaoTest, MenuFichasRefeitoPorGrupo)
{
    EXPECT_TRUE(MenuFichasVisivel());
    EXPECT_EQ(MenuFichas().front(), "Identificação do Contribuinte");
    EXPECT_EQ(MenuFichas().size(), 13u);

    janela->Navegacao().MostrarDesde(NoDoGrupo("Rend. Trib. Receb. de PF/Exterior", "pelo Titular"));
    EXPECT_EQ(MenuFichas(), (std::vector<std::string> {"pelo Titular", "pelos Dependentes"}));
    // Each item goes to the node of this group, not to the like-named node of the PJ group.
    EscolherNoMenu(janela->Barras().menuFichas, "pelos Dependentes");
    EXPECT_EQ(janela->Navegacao().Arvore()->currentItem(),
              NoDoGrupo("Rend. Trib. Receb. de PF/Exterior", "pelos Dependentes"));
    EXPECT_EQ(janela->ArvoreDeFichas().ClasseDoNo(janela->Navegacao().Arvore()->currentItem()),
              ClasseFicha::De<TfmRendPFDependente>());

    janela->Navegacao().MostrarDesde(No("Dívidas Vinculadas à Atividade Rural - Exterior"));
    EXPECT_EQ(MenuFichas().size(), 6u);
    EXPECT_EQ(MenuFichas().front(), "Dados e Identificação do Imóvel Explorado - Exterior");
}

// The pending list's jump from a sheet of each group to a sheet of another: the "Fichas" menu lists the
// group of the sheet shown, and the arrows stand as they stand for it (the first sheet has no previous).
TEST_F(NavegacaoTest, SaltoDaPendenciaDeCadaGrupoAcertaOMenuEAsSetas)
{
    struct Caso
    {
        const char *ficha;
        const char *campo;
        int item;
        const char *selecionado;
        std::vector<std::string> menu;
        bool anterior;
        bool proximo;
    };
    const std::vector<std::string> declaracao = MenuFichas();
    const std::vector<std::string> pessoasFisicas = {"pelo Titular", "pelos Dependentes"};
    const Caso casos[] = {
        // From "pelo Titular" of the incomes from legal entities to the birth date, the journey.
        {Contribuinte::Ficha, "Data de Nascimento", 0, "Identificação do Contribuinte", declaracao, false,
         true},
        {"Renda Variável",
         "Imposto pago",
         3,
         "Operações Comuns/Day-trade",
         {"Operações Comuns/Day-trade", "Operações Fundos Invest. Imob."},
         true,
         true},
        {RendimentoPFExterior::Ficha, "CarneLeao", 2, "pelo Titular", pessoasFisicas, true, true},
        {"Apuração do Resultado - Exterior",
         TfmResultadoAR::CampoPrejuizo,
         0,
         "Apuração do Resultado - Exterior",
         {},
         true,
         true},
        {Contribuinte::Ficha, "Data de Nascimento", 0, "Identificação do Contribuinte", declaracao, false,
         true},
    };
    janela->Navegacao().MostrarDesde(NoDoGrupo("Rend. Trib. Receb. de PJ", "pelo Titular"));
    EXPECT_EQ(MenuFichas(), pessoasFisicas);
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.ficha);
        janela->MostrarCampo(Declaracao(true), Pendencia(true, caso.ficha, caso.campo, "falta", caso.item));
        QApplication::processEvents();
        EXPECT_EQ(Selecionado(), caso.selecionado);
        // The group of the sheet shown: the menu of its node's parent, whatever group was shown before.
        QTreeWidgetItem *pai = janela->Navegacao().Arvore()->currentItem()->parent();
        ASSERT_NE(pai, nullptr);
        std::vector<std::string> irmaos;
        for (int i = 0; i < pai->childCount(); ++i)
            irmaos.push_back(pai->child(i)->text(0).toStdString());
        EXPECT_EQ(MenuFichas(), caso.menu.empty() ? irmaos : caso.menu);
        EXPECT_EQ(AnteriorHabilitado(), caso.anterior);
        EXPECT_EQ(ProximoHabilitado(), caso.proximo);
    }
}

// Node texts with '&' would otherwise become accelerators.
TEST_F(NavegacaoTest, MenuSemAceleradores)
{
    for (QAction *acao : janela->Barras().menuFichas->actions())
        EXPECT_EQ(acao->text().count('&') % 2, 0);
}

TEST_F(NavegacaoTest, VoltarParaOInicioSoComAcessibilidadeEEmGruposPequenos)
{
    EXPECT_EQ(MenuFichas().back(), "Doações a Part. Políticos, Comitês Financ. e Candidatos");
    Iniciar(true, false);
    janela->Navegacao().MostrarDesde(No("Cálculo do Imposto"));
    EXPECT_EQ(MenuFichas(),
              (std::vector<std::string> {"Rendimentos Tributáveis e Deduções", "Cálculo do Imposto",
                                         "Outras Informações", "Voltar para o início"}));
    EscolherNoMenu(janela->Barras().menuFichas, "Voltar para o início");
    EXPECT_EQ(Selecionado(), "Identificação do Contribuinte");
    // The declaration group has 13 children: no item to go back.
    EXPECT_EQ(MenuFichas().back(), "Doações a Part. Políticos, Comitês Financ. e Candidatos");
}

TEST_F(NavegacaoTest, FichaDoTopoEscondeOMenu)
{
    Abrir(false);
    janela->Navegacao().MostrarDesde(No("Resumo da Declaração"));
    EXPECT_FALSE(MenuFichasVisivel());
    EXPECT_FALSE(ProximoHabilitado());
    janela->Navegacao().VoltarTopo();
    EXPECT_TRUE(MenuFichasVisivel());
}

// The drop-down lists: siblings nearest first, then those of each level above; a group item goes to
// its first sheet. A press on the upper left part of the button lists nothing.
TEST_F(NavegacaoTest, ListasDosBotoes)
{
    janela->Navegacao().MostrarDesde(NoDoGrupo("Rend. Trib. Receb. de PF/Exterior", "pelos Dependentes"));
    EXPECT_FALSE(janela->Navegacao().ListarSeNaSeta(14, 25, true));
    EXPECT_FALSE(janela->Navegacao().ListarSeNaSeta(20, 17, true));
    ASSERT_TRUE(janela->Navegacao().ListarSeNaSeta(20, 20, true));
    QMenu *lista = janela->Barras().menuNavegacao;
    EXPECT_EQ(Itens(lista),
              (std::vector<std::string> {"pelo Titular", "Rend. Trib. Receb. de PJ",
                                         "Identificação do Contribuinte"}));
    ASSERT_TRUE(janela->Navegacao().ListarSeNaSeta(20, 20, false));
    std::vector<std::string> seguintes = Itens(lista);
    ASSERT_EQ(seguintes.size(), 10u + 5u);
    EXPECT_EQ(seguintes[0], "Rend. Isentos e Não-tributáveis");
    EXPECT_EQ(std::vector<std::string>(seguintes.end() - 5, seguintes.end()),
              (std::vector<std::string> {"Atividade Rural", "Ganhos de Capital", "Moeda Estrangeira",
                                         "Renda Variável", "Resumo da Declaração"}));
    EscolherNoMenu(lista, "Ganhos de Capital");
    EXPECT_EQ(Selecionado(), "Ganhos de Capital - Bens Imóveis");
}

TEST_F(NavegacaoTest, IrParaFichaELocalizar)
{
    janela->Navegacao().IrParaFicha("Atividade Rural");
    EXPECT_EQ(Selecionado(), "Dados e Identificação do Imóvel Explorado - Brasil");
    janela->Navegacao().IrParaFicha("não existe");
    EXPECT_EQ(Selecionado(), "Dados e Identificação do Imóvel Explorado - Brasil");
    janela->Navegacao().VoltarTopo();
    EXPECT_EQ(Selecionado(), "Identificação do Contribuinte");

    EXPECT_EQ(janela->ArvoreDeFichas().LocalizarFicha(
                  "Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior"),
              NoDoGrupo("Rend. Trib. Receb. de PF/Exterior", "pelo Titular"));
    EXPECT_EQ(janela->ArvoreDeFichas().LocalizarFicha("Bens da Atividade Rural - Exterior"),
              No("Bens da Atividade Rural - Exterior"));
    EXPECT_EQ(janela->ArvoreDeFichas().LocalizarFicha(
                  "Moeda Estrangeira - Bens, Direitos e Aplicações Financeiras"),
              No("Rend. Auferidos em Reais"));
    EXPECT_EQ(janela->ArvoreDeFichas().LocalizarFicha("Renda Variável"), No("Operações Comuns/Day-trade"));
    EXPECT_EQ(janela->ArvoreDeFichas().LocalizarFicha("Ficha Nenhuma"), nullptr);
}

// Moving between the two nodes of one rural sheet leaves the sheet as leaving it does, what it holds for
// Brasil stored, and loads it again for the other place, whose title it takes.
TEST_F(NavegacaoTest, FichaRuralServeOsDoisLugares)
{
    janela->Navegacao().MostrarDesde(No("Bens da Atividade Rural - Brasil"));
    TFrameGenerico *ficha = janela->Navegacao().FichaAtual();
    ficha->SetModificado(true);
    janela->Navegacao().MostrarDesde(No("Bens da Atividade Rural - Exterior"));
    EXPECT_EQ(janela->Navegacao().FichaAtual(), ficha);
    EXPECT_EQ(ficha->GetNomeFicha(), "Bens da Atividade Rural - Exterior");
    EXPECT_EQ(janela->Regioes().TituloMostrado().toStdString(), "Bens da Atividade Rural - Exterior");
    EXPECT_FALSE(ficha->GetModificado());
    const std::vector<std::string> log = LinhasDoLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Desativando Bens da Atividade Rural - Brasil"), 1);
    // The sheet logs the title it had when it was activated, before loading took the other place's.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Ativando Bens da Atividade Rural - Brasil"), 2);
}

TEST_F(NavegacaoTest, EsconderEMostrarARelacaoDeFichas)
{
    const BarrasPrincipal &barras = janela->Barras();
    // Cancel keeps the tree.
    mensagens->respostas = {ResultadoModal::Cancelar};
    barras.tbTreeView->trigger();
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].tipo, TipoMensagem::Informacao);
    EXPECT_EQ(mensagens->pedidos[0].botoes, BotaoOk | BotaoCancelar);
    EXPECT_NE(mensagens->pedidos[0].texto.find("feita\rpor meio dos 4º e 5º ícones"), std::string::npos);
    EXPECT_TRUE(janela->Regioes().PainelVisivel(RegioesPrincipal::Painel::Arvore));
    EXPECT_TRUE(barras.tbTreeView->isChecked());
    EXPECT_TRUE(barras.miMostrarTreeView->isChecked());
    // OK hides it; the menu item shows it again without asking.
    barras.miMostrarTreeView->trigger();
    EXPECT_FALSE(janela->Regioes().PainelVisivel(RegioesPrincipal::Painel::Arvore));
    EXPECT_FALSE(barras.tbTreeView->isChecked());
    EXPECT_FALSE(barras.miMostrarTreeView->isChecked());
    barras.miMostrarTreeView->trigger();
    EXPECT_TRUE(janela->Regioes().PainelVisivel(RegioesPrincipal::Painel::Arvore));
    EXPECT_TRUE(barras.tbTreeView->isChecked());
    EXPECT_EQ(mensagens->pedidos.size(), 2u);
}

// The focus coming into the tree, whichever way it comes, logs the node selected.
TEST_F(NavegacaoTest, EntrarNaArvoreRegistraONoSelecionado)
{
    janela->Navegacao().RegistrarEntradaNaArvore();
    EXPECT_EQ(LinhasDoLog().back(), "OnEnter do tree-view - Item selecionado: Identificação do Contribuinte");
    janela->Navegacao().MostrarDesde(No("Dependentes"));
    QFocusEvent foco(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(janela->Navegacao().Arvore(), &foco);
    EXPECT_EQ(LinhasDoLog().back(), "OnEnter do tree-view - Item selecionado: Dependentes");
}

// The buttons pressed with the mouse on the X server.
class NavegacaoTeclado : public NavegacaoTest
{
};

// A press of the mouse on the arrow of "previous" or "next" drops their list down; a press on the rest of
// the button lists nothing.
TEST_F(NavegacaoTeclado, PressaoNaSetaMostraALista)
{
    MostrarAtiva(*janela);
    janela->Navegacao().MostrarDesde(NoDoGrupo("Rend. Trib. Receb. de PF/Exterior", "pelos Dependentes"));
    QMenu *lista = janela->Barras().menuNavegacao;
    for (QAction *botao : {janela->Barras().tbAnterior, janela->Barras().tbProximo}) {
        QWidget *controle = janela->Barras().tbNavegacao->widgetForAction(botao);
        teclado::Clicar(controle, QPoint(14, 25));
        EXPECT_FALSE(lista->isVisible()) << botao->objectName().toStdString();
        teclado::Clicar(controle, QPoint(20, 20));
        EXPECT_TRUE(lista->isVisible()) << botao->objectName().toStdString();
        lista->close();
    }
}

// The "&Preenchimento" items go to the first sheet of their part of the tree.
TEST_F(NavegacaoTest, MenuPreenchimentoLevaAsPartesDaArvore)
{
    const std::pair<const char *, const char *> idas[] = {
        {"miResumo", "Rendimentos Tributáveis e Deduções"},
        {"miRuralBrasil", "Dados e Identificação do Imóvel Explorado - Brasil"},
        {"miRuralExterior", "Dados e Identificação do Imóvel Explorado - Exterior"},
        {"miGC", "Ganhos de Capital - Bens Imóveis"},
        {"miTALV", "Rend. Auferidos em Reais"},
        {"MiRendaVar", "Operações Comuns/Day-trade"},
        {"miCompleta", "Identificação do Contribuinte"},
    };
    for (const auto &[item, no] : idas) {
        janela->findChild<QAction *>(item)->trigger();
        EXPECT_EQ(Selecionado(), no) << item;
    }
    Abrir(false);
    janela->findChild<QAction *>("miResumo")->trigger();
    EXPECT_EQ(Selecionado(), "Resumo da Declaração");
    janela->findChild<QAction *>("miSimplificada")->trigger();
    EXPECT_EQ(Selecionado(), "Identificação do Contribuinte");
}

} // namespace
} // namespace zirk::teste
