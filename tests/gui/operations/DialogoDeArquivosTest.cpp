#include "../RespostasModais.h"
#include "../Teclado.h"
#include "common/PastaTemporaria.h"
#include "gui/common/TOpenDialogZirk.h"
#include "operations/imports/RecuperarCopia.h"

#include <QAbstractItemView>
#include <QFileDialog>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>

namespace zirk::teste {
namespace {

// The restore's dialog of files walked by the arrows, typed in the box of the file's name where the
// dialog opens: Down down to the last of three copies and Up back to the second, and Enter takes it.
TEST(DialogoDeArquivosTeclado, SetasDoNomeEscolhemOArquivo)
{
    PastaTemporaria pasta;
    const char *copias[] = {"11144477735-ZIRK-2007-2006-ORIGI.DBK", "52998224725-ZIRK-2007-2006-ORIGI.DBK",
                            "52998224725-ZIRK-2007-2006-RETIF.DBK"};
    for (const char *copia : copias)
        std::ofstream(pasta / copia) << "copia";
    TOpenDialogZirk::Pedido pedido;
    pedido.titulo = RecuperarCopia::Titulo;
    pedido.filtro = RecuperarCopia::Filtro;
    pedido.mascaras = RecuperarCopia::Mascaras();
    pedido.textoOK = RecuperarCopia::TextoOK;
    pedido.pastaInicial = pasta.Texto();
    const auto dialogo = TOpenDialogZirk::Montar(nullptr, pedido);
    RespostasModais respostas;
    respostas.Quando<QFileDialog>([](QFileDialog &aberto) {
        // The files are listed by a thread of their own: a person reads them before choosing.
        auto *lista = aberto.findChild<QAbstractItemView *>("listView");
        ASSERT_NE(lista, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([lista] { return lista->model()->rowCount(lista->rootIndex()) == 3; }));
        teclado::Seta(Qt::Key_Down, 3);
        teclado::Seta(Qt::Key_Up);
        teclado::Enter();
    });
    ASSERT_EQ(dialogo->exec(), QDialog::Accepted);
    EXPECT_EQ(respostas.Restantes(), 0u);
    EXPECT_EQ(dialogo->selectedFiles(), QStringList {QString::fromStdString((pasta / copias[1]).string())});
}

} // namespace
} // namespace zirk::teste
