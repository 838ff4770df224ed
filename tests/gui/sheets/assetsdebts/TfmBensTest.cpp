#include "gui/sheets/assetsdebts/TfmBens.h"
#include "AmbienteFicha.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>

namespace zirk::teste {
namespace {

class TfmBensTest : public AmbienteFicha
{
protected:
    TfmBens *Abrir()
    {
        ficha = AbrirFicha<TfmBens>(Bem::Ficha);
        return ficha;
    }

    QAbstractButton *Local(int local) const { return ficha->grupoLocalizacao->button(local); }

    TfmBens *ficha = nullptr;
};

// The tests of TfmBensTest whose keys are pressed on the X server.
class TfmBensTeclado : public TfmBensTest
{
};

// Deposits in Brazil and abroad fix their location; abroad asks for the country, whose name shows
// beside its code; any other kind lets the user choose.
TEST_F(TfmBensTeclado, CodigosFixamALocalizacao)
{
    ASSERT_NE(Abrir(), nullptr);
    EXPECT_EQ(ficha->grupoLocalizacao->checkedId(), -1) << "a new asset shows no location";
    // A kind abroad takes the keyboard to the country, its list open.
    Preencher(ficha->gbTipobem, "62");
    EXPECT_TRUE(ficha->gbPaises->Aberto());
    EXPECT_FALSE(ficha->rbLocalizacao->isEnabled());
    EXPECT_TRUE(Local(Bem::Exterior)->isChecked());
    EXPECT_EQ(ficha->Atual()->GetLocalizacao(), Bem::Exterior);
    EXPECT_TRUE(ficha->gbPaises->isEnabled());
    Preencher(ficha->gbPaises, "249", ficha->ceValorAnoAnt);
    EXPECT_EQ(ficha->bvPais->Texto().toStdString(), "ESTADOS UNIDOS");
    EXPECT_EQ(ficha->Atual()->GetCodigoPais(), 249);

    Preencher(ficha->gbTipobem, "61", ficha->ceValorAnoAnt);
    EXPECT_TRUE(Local(Bem::Brasil)->isChecked());
    EXPECT_FALSE(ficha->rbLocalizacao->isEnabled());
    EXPECT_FALSE(ficha->gbPaises->isEnabled());
    EXPECT_EQ(ficha->bvPais->Texto().toStdString(), "");
    Preencher(ficha->gbTipobem, "11", ficha->ceValorAnoAnt);
    EXPECT_TRUE(ficha->rbLocalizacao->isEnabled());
    EXPECT_TRUE(mensagens->pedidos.empty());
}

// A country that is no number never stops the sheet: its message is shown, the country is kept as
// none and the field keeps the focus.
TEST_F(TfmBensTeclado, PaisQueNaoENumero)
{
    Abrir();
    Local(Bem::Exterior)->click();
    Preencher(ficha->gbPaises, "ab", ficha->ceValorAnoAnt);
    EXPECT_TRUE(ficha->gbPaises->hasFocus());
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].texto, std::string(Bem::CodigoInvalido) + ".");
    EXPECT_EQ(ficha->Atual()->GetCodigoPais(), 0);
    Preencher(ficha->gbPaises, "005", ficha->ceValorAnoAnt);
    EXPECT_EQ(ficha->bvPais->Texto().toStdString(), "AFEGANISTAO");
    EXPECT_TRUE(ficha->ceValorAnoAnt->hasFocus());
}

// No minus in the values; "Repetir" copies the 2005 value into 2006 and the totals follow.
TEST_F(TfmBensTeclado, RepetirCopiaOValorAnterior)
{
    Abrir();
    Preencher(ficha->ceValorAnoAnt, "-1500,5", ficha->ceValorAnoBase);
    EXPECT_DOUBLE_EQ(ficha->Atual()->GetValorAnoAnterior(), 1500.5);
    ficha->bRepetir->click();
    EXPECT_DOUBLE_EQ(ficha->Atual()->GetValorAnoAtual(), 1500.5);
    EXPECT_EQ(ficha->bvlTotalanobase->Texto().toStdString(), "1.500,50");
    EXPECT_TRUE(ficha->ceValorAnoBase->hasFocus());
}

// Three assets typed, left, and found in the file as typed; the sheet drawn with them is kept as a
// PNG beside the tests.
TEST_F(TfmBensTeclado, TresBensGravadosEDesenhados)
{
    Abrir();
    ficha->rbNroitem()->click();
    struct Digitado
    {
        const char *codigo, *discriminacao, *anterior, *atual;
        int local;
        const char *pais;
    };
    const std::vector<Digitado> bens
        = {{"11", "APARTAMENTO NA RUA DAS FLORES, 100, SAO PAULO", "150000", "150000", Bem::Brasil, ""},
           {"61", "CONTA CORRENTE BANCO X AG 0001 CC 12345-6", "2500,75", "3100,2", Bem::Brasil, ""},
           {"62", "CONTA NO EXTERIOR BANCO Y NOVA YORK", "0", "12000", Bem::Exterior, "249"}};
    for (const Digitado &bem : bens) {
        if (&bem != &bens.front())
            ficha->Navegar(TZirkNavigator::nbInsert);
        // A kind abroad takes the keyboard to the country itself.
        Preencher(ficha->gbTipobem, bem.codigo, *bem.pais ? nullptr : ficha->ceValorAnoAnt);
        if (bem.local == Bem::Brasil && std::string(bem.codigo) != "61")
            Local(Bem::Brasil)->click();
        if (*bem.pais)
            Preencher(ficha->gbPaises, bem.pais, ficha->ceValorAnoAnt);
        Preencher(ficha->meDiscriminacao, bem.discriminacao, ficha->ceValorAnoAnt);
        Preencher(ficha->ceValorAnoAnt, bem.anterior, ficha->ceValorAnoBase);
        Preencher(ficha->ceValorAnoBase, bem.atual, ficha->bRepetir);
    }
    EXPECT_EQ(ficha->bvlTotalanoant->Texto().toStdString(), "152.500,75");
    EXPECT_EQ(ficha->bvlTotalanobase->Texto().toStdString(), "165.100,20");
    // The one abroad shows every part of the sheet.
    ficha->Navegar(TZirkNavigator::nbLast);
    EXPECT_EQ(ficha->lNro()->text().toStdString(), "3");
    ficha->gbTipobem->setFocus();
    QApplication::processEvents();
    const QImage imagem = ficha->grab().toImage();
    EXPECT_TRUE(imagem.save(QString::fromStdString((std::filesystem::current_path() / "bens.png").string())));
    SairDaFicha();

    const auto gravados = NoDisco("Bens");
    ASSERT_EQ(gravados.size(), 3u);
    for (size_t i = 0; i < bens.size(); ++i) {
        SCOPED_TRACE(bens[i].codigo);
        EXPECT_EQ(gravados[i].at("Codigo"), bens[i].codigo);
        EXPECT_EQ(gravados[i].at("Discriminacao"), bens[i].discriminacao);
        EXPECT_EQ(gravados[i].at("Localizacao"), std::to_string(bens[i].local));
    }
    EXPECT_EQ(gravados[1].at("ValorAnoAnterior"), "2500,75");
    EXPECT_EQ(gravados[1].at("ValorAnoAtual"), "3100,2");
    EXPECT_EQ(gravados[2].at("CodigoPais"), "249");
    EXPECT_TRUE(mensagens->pedidos.empty());
}

} // namespace
} // namespace zirk::teste
