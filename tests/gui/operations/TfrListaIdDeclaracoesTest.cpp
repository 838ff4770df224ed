/*
 * Checks the list widget that shows stored declarations: its columns and legend, the content of a
 * row, the picture for each state, sorting by header clicks, and reloading. A test usually stores
 * declarations, opens a list on the fixture's panel and reads the texts back from the tree widget.
 * The sort choice is kept in the settings object that the lists of a test share, so a click on one
 * list decides how the next one opens. Settings and records are therefore prepared before the list
 * is activated, or the list is reloaded afterwards.
 */
#include "gui/operations/TfrListaIdDeclaracoes.h"
#include "AmbienteOperacoes.h"
#include "base/settings/TIni.h"
#include "gui/operations/ImagensDeclaracao.h"

#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

class TfrListaIdDeclaracoesTest : public AmbienteOperacoes
{
protected:
    // The layout is handed to the panel through its constructor, so the panel owns and deletes it
    // and no pointer is kept.
    TfrListaIdDeclaracoesTest() { new QVBoxLayout(&painel); }

    // A list activated in its panel, as the dialogs do.
    std::unique_ptr<TfrListaIdDeclaracoes> Lista()
    {
        auto lista = std::make_unique<TfrListaIdDeclaracoes>(fachada, ambiente.Configuracao(), mensagens);
        lista->Ativar(&painel, IdDeclaracao());
        return lista;
    }

    // Reads the top-level items in their current order, so one comparison checks both the texts of
    // a column and the sorting.
    static std::vector<std::string> Coluna(const TfrListaIdDeclaracoes &lista, int coluna)
    {
        std::vector<std::string> textos;
        for (int i = 0; i < lista.ListView()->topLevelItemCount(); ++i)
            textos.push_back(lista.ListView()->topLevelItem(i)->text(coluna).toStdString());
        return textos;
    }

    static std::vector<std::string> Nomes(const TfrListaIdDeclaracoes &lista)
    {
        return Coluna(lista, TfrListaIdDeclaracoes::ColunaNome);
    }

    // Emits the header's own signal instead of sending a mouse event, so the panel need not be
    // shown and no click position has to be worked out.
    void Clicar(TfrListaIdDeclaracoes &lista, int coluna)
    {
        emit lista.ListView()->header()->sectionClicked(coluna);
    }

    // Three declarations whose order by CPF is not their order by name.
    void GuardarTres()
    {
        // By CPF the order is Carla, ana, BIA; by name it is ana, BIA, Carla. The lower-case "ana
        // souza" matters: a comparison that respects case would put it last, since capitals come
        // before small letters.
        Guardar("52998224725", "ana souza");
        Guardar("11144477735", "Carla Lima");
        Guardar("98765432100", "BIA COSTA");
    }

    // A fixture member, so it outlives the lists, which are locals or temporaries of the test
    // bodies.
    QWidget painel;
};

TEST_F(TfrListaIdDeclaracoesTest, ColunasTituloELegenda)
{
    auto lista = Lista();
    EXPECT_EQ(lista->GetNomeFicha(), "Lista de declarações");
    const QTreeWidgetItem *cabecalho = lista->ListView()->headerItem();
    // The twenty leading spaces belong to the caption, so they also count in the width measured
    // for this column below.
    EXPECT_EQ(cabecalho->text(0).toStdString(), std::string(20, ' ') + "Nº do Recibo");
    EXPECT_EQ(cabecalho->text(1).toStdString(), "  CPF");
    EXPECT_EQ(cabecalho->text(2).toStdString(), "  Nome");
    // The widths of a narrow font, grown where this font needs more to show a CPF or the caption.
    const QFontMetrics &medida = lista->ListView()->fontMetrics();
    EXPECT_GE(lista->ListView()->columnWidth(0), 150);
    EXPECT_GT(lista->ListView()->columnWidth(0), medida.horizontalAdvance(cabecalho->text(0)));
    EXPECT_GE(lista->ListView()->columnWidth(1), 100);
    EXPECT_GT(lista->ListView()->columnWidth(1), medida.horizontalAdvance("123.456.789-09"));
    EXPECT_EQ(lista->ListView()->columnWidth(2), 350);
    EXPECT_EQ(lista->ListView()->header()->sectionResizeMode(1), QHeaderView::Fixed);
    EXPECT_EQ(lista->ListView()->header()->sectionResizeMode(2), QHeaderView::Fixed);
    EXPECT_EQ(lista->ListView()->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(lista->PanLegenda()->toolTip().toStdString(), "legenda");

    std::vector<std::string> rotulos;
    // The search also returns labels without text; these are skipped so that only the captions are
    // compared, in child order.
    for (const QLabel *rotulo : lista->PanLegenda()->findChildren<QLabel *>())
        if (!rotulo->text().isEmpty())
            rotulos.push_back(rotulo->text().toStdString());
    EXPECT_EQ(rotulos, (std::vector<std::string> {"Completa", "Simplificada", "Gravada", "Transmitida"}));
    // The panel is never shown here, so isVisible() would be false in both cases; isHidden() tells
    // whether the legend itself was hidden.
    EXPECT_FALSE(lista->PanLegenda()->isHidden());
    lista->SetMostrarImagens(false);
    EXPECT_TRUE(lista->PanLegenda()->isHidden());

    lista->SetMultiSelecao(true);
    EXPECT_EQ(lista->ListView()->selectionMode(), QAbstractItemView::ExtendedSelection);
}

// An empty store gives an empty list, still sorted by the column the settings remember.
TEST_F(TfrListaIdDeclaracoesTest, ListaVaziaOrdenadaPelaColunaLembrada)
{
    // Set before the list is created, because the list takes its sort column from the settings
    // when it opens.
    ambiente.Configuracao().SetOrdPorCPF(true);
    auto lista = Lista();
    EXPECT_EQ(lista->ListView()->topLevelItemCount(), 0);
    EXPECT_EQ(lista->ColunaOrdenacao(), TfrListaIdDeclaracoes::ColunaCPF);
    EXPECT_EQ(lista->ListView()->sortColumn(), TfrListaIdDeclaracoes::ColunaCPF);

    ambiente.Configuracao().SetOrdPorCPF(false);
    EXPECT_EQ(Lista()->ColunaOrdenacao(), TfrListaIdDeclaracoes::ColunaNome);
}

TEST_F(TfrListaIdDeclaracoesTest, LinhaDeCadaDeclaracao)
{
    Guardar("12345678909", "JOSE DA SILVA", false, true, "1234567890");
    auto lista = Lista();
    ASSERT_EQ(lista->ListView()->topLevelItemCount(), 1);
    const QTreeWidgetItem *linha = lista->ListView()->topLevelItem(0);
    // The ten digits given when storing appear with a hyphen and two further digits.
    EXPECT_EQ(linha->text(0).toStdString(), "1234567890-91");
    EXPECT_EQ(linha->text(1).toStdString(), "123.456.789-09");
    EXPECT_EQ(linha->text(2).toStdString(), "JOSE DA SILVA");
    // The item leads back to the bare eleven digits, although its CPF column shows them with
    // punctuation.
    EXPECT_EQ(TfrListaIdDeclaracoes::ChaveDoItem(linha).GetIDDeclaracao(), "12345678909");
    EXPECT_FALSE(linha->icon(0).isNull());
    // The same item pointer is read again after this call, so the switch has to change the
    // existing rows; rebuilding them would leave the pointer dangling.
    lista->SetMostrarImagens(false);
    EXPECT_TRUE(linha->icon(0).isNull());
    EXPECT_TRUE(mensagens->pedidos.empty());
}

// One line of the table below: the state put into an identifier and the picture index expected for
// it.
struct CasoImagem
{
    bool completa;
    bool gerada;
    const char *recibo;
    int imagem;
};

// A receipt means transmitted, whatever the written flag says.
TEST_F(TfrListaIdDeclaracoesTest, ImagemDoEstado)
{
    // In the first four cases the index starts at 2, with 2 added when not complete and 1 when
    // generated: {false, true} gives 2 + 2 + 1 = 5. In the last four only the complete flag
    // counts, giving 7 or 8.
    const CasoImagem casos[] = {
        {true, false, "", 2},
        {true, true, "", 3},
        {false, false, "", 4},
        {false, true, "", 5},
        {true, false, "1234567890", 7},
        {true, true, "1234567890", 7},
        {false, false, "1234567890", 8},
        {false, true, "1234567890", 8},
    };
    for (const CasoImagem &caso : casos) {
        // A new identifier for each case, so that no flag or receipt carries over from the
        // previous one.
        IdDeclaracao id("12345678909");
        id.SetCompleta(caso.completa);
        id.SetGerada(caso.gerada);
        id.SetRecibo(caso.recibo);
        EXPECT_EQ(TfrListaIdDeclaracoes::IndiceImagem(id), caso.imagem)
            << caso.completa << caso.gerada << caso.recibo;
    }
    // Every picture is painted, and the states differ from each other.
    for (int i = 1; i < ImagensDeclaracao::Quantidade; ++i)
        EXPECT_NE(ImagensDeclaracao::Imagem(i).toImage(), ImagensDeclaracao::Imagem(i - 1).toImage()) << i;
}

// A stored receipt that is not a receipt number is told, and its column stays empty.
TEST_F(TfrListaIdDeclaracoesTest, ReciboInvalidoMostraErroEDeixaColunaVazia)
{
    // The letter makes the receipt invalid, yet the declaration is stored and keeps its row; the
    // complaint comes as a message.
    Guardar("12345678909", "JOSE DA SILVA", true, false, "12A");
    auto lista = Lista();
    ASSERT_EQ(lista->ListView()->topLevelItemCount(), 1);
    EXPECT_EQ(lista->ListView()->topLevelItem(0)->text(0).toStdString(), "");
    // Asserted, not just expected, because the next lines index the first message.
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].texto, "Declaração de 123.456.789-09: Número de Recibo Inválido.");
    EXPECT_EQ(mensagens->pedidos[0].tipo, TipoMensagem::Erro);
}

TEST_F(TfrListaIdDeclaracoesTest, CliquesNasColunasOrdenamELembram)
{
    GuardarTres();
    auto lista = Lista();
    // By name at first (the default), without regard to case.
    EXPECT_EQ(Nomes(*lista), (std::vector<std::string> {"ana souza", "BIA COSTA", "Carla Lima"}));

    // The first click on another column sorts it in ascending order; a second click on the same
    // column reverses it.
    Clicar(*lista, TfrListaIdDeclaracoes::ColunaCPF);
    EXPECT_EQ(Coluna(*lista, 1),
              (std::vector<std::string> {"111.444.777-35", "529.982.247-25", "987.654.321-00"}));
    EXPECT_TRUE(ambiente.Configuracao().GetOrdPorCPF());
    EXPECT_FALSE(ambiente.Configuracao().GetOrdDescendente());

    Clicar(*lista, TfrListaIdDeclaracoes::ColunaCPF);
    EXPECT_EQ(Coluna(*lista, 1),
              (std::vector<std::string> {"987.654.321-00", "529.982.247-25", "111.444.777-35"}));
    EXPECT_TRUE(ambiente.Configuracao().GetOrdDescendente());

    // Every list opens in the order last chosen.
    EXPECT_EQ(Coluna(*Lista(), 1), Coluna(*lista, 1));

    // Changing column goes back to ascending, so the descending order left by the CPF column is
    // not carried over to the names.
    Clicar(*lista, TfrListaIdDeclaracoes::ColunaNome);
    EXPECT_EQ(Nomes(*lista), (std::vector<std::string> {"ana souza", "BIA COSTA", "Carla Lima"}));
    EXPECT_FALSE(ambiente.Configuracao().GetOrdPorCPF());
    EXPECT_FALSE(ambiente.Configuracao().GetOrdDescendente());
}

TEST_F(TfrListaIdDeclaracoesTest, CliqueNoReciboOrdenaPeloNome)
{
    GuardarTres();
    ambiente.Configuracao().SetOrdPorCPF(true);
    auto lista = Lista();
    // Starting from CPF order, which differs from name order, makes the effect of the receipt
    // click visible.
    EXPECT_EQ(Nomes(*lista), (std::vector<std::string> {"Carla Lima", "ana souza", "BIA COSTA"}));

    Clicar(*lista, TfrListaIdDeclaracoes::ColunaRecibo);
    EXPECT_EQ(Nomes(*lista), (std::vector<std::string> {"ana souza", "BIA COSTA", "Carla Lima"}));
    EXPECT_FALSE(ambiente.Configuracao().GetOrdPorCPF());
    // The receipt column is now the sort column: a second click reverses the names.
    Clicar(*lista, TfrListaIdDeclaracoes::ColunaRecibo);
    EXPECT_EQ(Nomes(*lista), (std::vector<std::string> {"Carla Lima", "BIA COSTA", "ana souza"}));
}

TEST_F(TfrListaIdDeclaracoesTest, AtualizarLeDeNovo)
{
    auto lista = Lista();
    EXPECT_EQ(lista->ListView()->topLevelItemCount(), 0);
    GuardarTres();
    // The list was activated on an empty store, so the three new declarations come in through this
    // reload.
    lista->Atualizar();
    EXPECT_EQ(lista->ListView()->topLevelItemCount(), 3);
    // A second activation on the same panel must refill the list, not append to it, which would
    // give six rows.
    lista->Ativar(&painel, IdDeclaracao());
    EXPECT_EQ(lista->ListView()->topLevelItemCount(), 3) << "activated again, each declaration once";
}

} // namespace
} // namespace zirk::teste
