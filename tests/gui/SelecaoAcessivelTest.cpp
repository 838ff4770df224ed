#include "AmbienteFicha.h"
#include "gui/common/TfrSelecaoACB.h"
#include "gui/controls/TBevelLabel.h"
#include "gui/controls/TGridBox.h"
#include "gui/sheets/identification/TFMContribuinte.h"
#include "gui/sheets/identification/TfrOcupacaoPrincipal.h"
#include "model/declaration/Contribuinte.h"

#include <gtest/gtest.h>

#include <QListWidget>

#include <string>

namespace zirk::teste {
namespace {

// Alt+S, with the accessibility preference on, on the taxpayer's controls, reached and used with
// keys only.
class SelecaoAcessivelTest : public AmbienteFicha
{
protected:
    void SetUp() override
    {
        Iniciar(true, false);
        ficha = AbrirFicha<TFMContribuinte>(Contribuinte::Ficha);
        ASSERT_NE(ficha, nullptr);
        teclado::Esperar();
    }

    static std::string NomeDoFoco()
    {
        QWidget *foco = QApplication::focusWidget();
        return foco ? foco->objectName().toStdString() : std::string();
    }

    // Tab until the control of that name has the focus.
    static void TabAte(const char *nome)
    {
        for (int vez = 0; vez < 80 && NomeDoFoco() != nome; ++vez)
            teclado::Tab();
        ASSERT_EQ(NomeDoFoco(), nome);
    }

    // Alt+S; the list that opens is read and its line `linha` chosen by the arrows and Enter.
    QStringList EscolherComAltS(int linha)
    {
        QStringList linhas;
        respostas.Quando<TfrSelecaoACB>([&linhas, linha](TfrSelecaoACB &lista) {
            for (int i = 0; i < lista.lbSelecao->count(); ++i)
                linhas.append(lista.lbSelecao->item(i)->text());
            teclado::Seta(Qt::Key_Down, linha);
            teclado::Enter();
        });
        teclado::Pressionar(QKeySequence("Alt+S"));
        teclado::Esperar();
        EXPECT_EQ(respostas.Restantes(), 0u) << "the selection list opened";
        respostas.Esquecer();
        return linhas;
    }

    TFMContribuinte *ficha = nullptr;
};

// The municipalities are listed by name, and the one chosen is taken as a pick of the list is: it is
// shown and stored.
TEST_F(SelecaoAcessivelTest, MunicipioPeloNome)
{
    TabAte("GBuf");
    teclado::Digitar("SP");
    teclado::Tab();
    TabAte("gbMunicipio");
    const QStringList linhas = EscolherComAltS(1);
    EXPECT_EQ(linhas, (QStringList {"Campinas", QString::fromUtf8("São Paulo")}));
    EXPECT_EQ(ficha->gbMunicipio->text().toStdString(), "São Paulo");
    teclado::Tab();
    SairDaFicha();
    EXPECT_EQ(RegistroNoDisco("Contribuinte", "Endereco/Municipio").at("Codigo"), "7107");
}

// On the occupation field Alt+S opens the occupation chooser, as its button (out of the tab order)
// does.
TEST_F(SelecaoAcessivelTest, OcupacaoAbreOEscolhedor)
{
    TabAte("CBCodigoNaturezaOcupacao");
    teclado::Digitar("11");
    TabAte("LBLDescricaoOcupacaoPrincipal");
    teclado::ResponderComTeclas<TfrOcupacaoPrincipal>(respostas, {Qt::Key_Escape});
    teclado::Pressionar(QKeySequence("Alt+S"));
    teclado::Esperar();
    EXPECT_EQ(respostas.Restantes(), 0u) << "the occupation chooser opened";
}

} // namespace
} // namespace zirk::teste
