/*
 * Puts one mixed-currency item and one cash item in a saved declaration, then selects each one's
 * node in the tree and presses Enter there. Both sheets are read through their shared viewer type,
 * whose page index tells whether the key stayed with the tree or opened an item.
 */
#include "../Teclado.h"
#include "AmbienteFicha.h"
#include "gui/sheets/foreigncurrency/TfmVarCambialAlienacaoEspecie.h"
#include "gui/sheets/foreigncurrency/TfmVarCambialAmbasMoedas.h"
#include "model/foreigncurrency/IdentificacaoVC.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

// Enter on a viewer's node in the focused tree leaves the sheet on its list: the key meant for the tree
// opens no item.
class EnterNoNoDosVisoresTest : public AmbienteFicha
{
};

TEST_F(EnterNoNoDosVisoresTest, EnterSoCarregaAFicha)
{
    AbrirGravada();
    VariacaoCambialMista mista;
    mista.SetNumeroItem(1);
    mista.SetCPFContribuinte("11144477735");
    mista.SetIdentificacaoVC(std::make_unique<IdentificacaoVC>());
    fachada->Cadastro<CadastroVariacaoCambial>().IncluirVariacaoCambialMista(id, mista);
    Especie especie;
    especie.SetNumeroItem(1);
    especie.SetNomeMoeda("EURO");
    fachada->Cadastro<CadastroVariacaoCambial>().IncluirVariacaoCambialEspecie(id, especie);
    // Both viewers need an item to open, or Enter could leave them on the list merely because it
    // is empty.
    fachada->Cadastro<CadastroVariacaoCambial>().SalvarVariacaoCambial(id);
    janela->resize(1000, 700);
    MostrarAtiva(*janela);
    for (const char *no : {"Rend. Auferidos em Reais e em Moeda Estrangeira", "Espécie"}) {
        SCOPED_TRACE(no);
        janela->Navegacao().Arvore()->setFocus();
        teclado::Esperar();
        janela->Navegacao().Arvore()->setCurrentItem(janela->ArvoreDeFichas().LocalizarNo(no));
        teclado::Esperar();
        // Selecting the node shows its sheet, which may take the focus, so the tree gets it back
        // before Enter is sent.
        janela->Navegacao().Arvore()->setFocus();
        teclado::Esperar();
        ASSERT_EQ(QApplication::focusWidget(), janela->Navegacao().Arvore());
        teclado::Enter();
        teclado::Esperar();
        auto *ficha = dynamic_cast<VisorItensImportados *>(janela->Navegacao().FichaAtual());
        ASSERT_NE(ficha, nullptr);
        EXPECT_EQ(ficha->paginas->currentIndex(), 0) << "the list, no item opened";
        // An enabled open button shows that an item could have been opened, so page 0 is a real
        // result.
        ASSERT_TRUE(ficha->btnAbrir->isEnabled());
    }
}

} // namespace
} // namespace zirk::teste
