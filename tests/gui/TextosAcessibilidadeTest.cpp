#include "AmbienteJanela.h"
#include "RespostasModais.h"
#include "base/settings/TAcessibilidade.h"
#include "common/model/TabelasRuraisDeTeste.h"
#include "gui/sheets/kit/TFrameGenerico.h"

#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zirk::teste {
namespace {

// The accessibility texts the program ships: every sheet of the tree of either model, under the
// title it gives itself once shown, and the pending-issue window have a text of their own.
class TextosAcessibilidadeTest : public JanelaAberta
{
protected:
    void SetUp() override { AcrescentarTabelasRurais(*tabelas); }

    // The titles of the sheets of one model's tree, each sheet shown in turn.
    std::set<std::string> TitulosDasFichas(bool completa)
    {
        AbrirGravada(completa);
        MostrarAtiva(*janela);
        std::set<std::string> titulos;
        for (QTreeWidgetItemIterator no(janela->Navegacao().Arvore()); *no; ++no) {
            if (!janela->ArvoreDeFichas().ClasseDoNo(*no))
                continue;
            // The rural sheets of an empty declaration offer their import: here it goes nowhere.
            DesviarImportacoes(*janela->ArvoreDeFichas().FichaDoNo(*no), [](const PassoImportacao &) {});
            janela->Navegacao().MostrarDesde(*no);
            if (TFrameGenerico *ficha = janela->Navegacao().FichaAtual())
                titulos.insert(ficha->GetNomeFicha());
        }
        return titulos;
    }
};

TEST_F(TextosAcessibilidadeTest, CadaFichaDaArvoreTemSeuTexto)
{
    std::set<std::string> titulos = TitulosDasFichas(true);
    titulos.merge(TitulosDasFichas(false));
    titulos.insert(TAcessibilidade::ChavePendencias);
    // Both models, the rural sheets of both places and the demonstratives.
    EXPECT_GE(titulos.size(), 40u);
    // The texts the program ships.
    const TAcessibilidade textos {ZIRK_SOURCE_DIR "/data"};
    for (const std::string &titulo : titulos) {
        const std::string texto = textos.ObterTexto(titulo, TAcessibilidade::SecaoMensagens);
        EXPECT_NE(texto, TAcessibilidade::SemInformacao) << titulo;
        EXPECT_GT(texto.size(), 40u) << titulo;
    }
}

} // namespace
} // namespace zirk::teste
