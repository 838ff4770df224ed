#include "AmbienteFicha.h"
#include "Jornada.h"
#include "gui/sheets/assetsdebts/TfmDividas.h"

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

// The list-sheet pattern, driven on the debts sheet: what every list sheet does the same way.
class FichaListaTest : public AmbienteFicha
{
protected:
    TfmDividas *Abrir()
    {
        ficha = AbrirFicha<TfmDividas>(Divida::Ficha);
        return ficha;
    }

    // A debt typed whole: kind, description and both balances.
    void DigitarDivida(const QString &codigo, const QString &descricao, const QString &anterior,
                       const QString &atual)
    {
        Preencher(ficha->gbTipoDivida, codigo, ficha->meDiscriminacao);
        Preencher(ficha->meDiscriminacao, descricao, ficha->ceValorAnoAnt);
        Preencher(ficha->ceValorAnoAnt, anterior, ficha->ceValorAnoBase);
        Preencher(ficha->ceValorAnoBase, atual, ficha->gbTipoDivida);
    }

    std::vector<std::string> Discriminacoes()
    {
        std::vector<std::string> textos;
        for (auto &divida : NoDisco("Dividas"))
            textos.push_back(divida["Discriminacao"]);
        return textos;
    }

    TfmDividas *ficha = nullptr;
};

// An empty list opens on a new item, numbered 1; leaving it untouched removes it again, and the
// list is written without it.
TEST_F(FichaListaTest, NovoItemIntocadoNaoFica)
{
    ASSERT_NE(Abrir(), nullptr);
    EXPECT_EQ(ficha->Quantidade(), 1);
    EXPECT_TRUE(ficha->Inserindo());
    EXPECT_EQ(ficha->lNro()->text().toStdString(), "1");
    EXPECT_TRUE(ficha->gbTipoDivida->hasFocus());
    ficha->Navegar(TZirkNavigator::nbInsert);
    EXPECT_EQ(ficha->Quantidade(), 1) << "a second insert while the first is untouched";
    SairDaFicha();
    EXPECT_EQ(ficha->Quantidade(), 0);
    EXPECT_TRUE(NoDisco("Dividas").empty());
    EXPECT_TRUE(mensagens->pedidos.empty());
}

// The tests of FichaListaTest whose keys are pressed on the X server.
class FichaListaTeclado : public FichaListaTest
{
};

// Each edit reaches the item at once and marks the sheet; moving on writes the list; the totals
// follow the typing; the file holds exactly what was typed.
TEST_F(FichaListaTeclado, DigitadoGuardadoENavegacaoGrava)
{
    Abrir();
    Preencher(ficha->gbTipoDivida, "11", ficha->meDiscriminacao);
    EXPECT_EQ(ficha->bvlTipoDivida->Texto().toStdString(), "Estabelecimento bancário comercial");
    EXPECT_TRUE(ficha->GetModificado());
    Preencher(ficha->meDiscriminacao, "BANCO X CNPJ 00.000.000/0001-91 EMPRESTIMO", ficha->ceValorAnoAnt);
    Preencher(ficha->ceValorAnoAnt, "1234,56", ficha->ceValorAnoBase);
    Preencher(ficha->ceValorAnoBase, "100", ficha->gbTipoDivida);
    EXPECT_EQ(ficha->bvlTotalanoant->Texto().toStdString(), "1.234,56");
    EXPECT_EQ(ficha->bvlTotalanobase->Texto().toStdString(), "100,00");
    EXPECT_TRUE(NoDisco("Dividas").empty()) << "nothing written before moving on";

    ficha->Navegar(TZirkNavigator::nbInsert);
    EXPECT_FALSE(ficha->GetModificado());
    ASSERT_EQ(NoDisco("Dividas").size(), 1u);
    DigitarDivida("16", "SEGUNDA", "10", "20");
    EXPECT_EQ(ficha->bvlTotalanobase->Texto().toStdString(), "120,00");
    ficha->Navegar(TZirkNavigator::nbFirst);
    EXPECT_EQ(ficha->lNro()->text().toStdString(), "1");
    EXPECT_EQ(ficha->ceValorAnoAnt->text().toStdString(), "1.234,56");
    SairDaFicha();

    const auto dividas = NoDisco("Dividas");
    ASSERT_EQ(dividas.size(), 2u);
    EXPECT_EQ(dividas[0].at("Codigo"), "11");
    EXPECT_EQ(dividas[0].at("Discriminacao"), "BANCO X CNPJ 00.000.000/0001-91 EMPRESTIMO");
    EXPECT_EQ(dividas[0].at("ValorAnoAnterior"), "1234,56");
    EXPECT_EQ(dividas[0].at("ValorAnoAtual"), "100");
    EXPECT_EQ(dividas[1].at("Codigo"), "16");
    EXPECT_EQ(dividas[1].at("ValorAnoAtual"), "20");
    EXPECT_TRUE(mensagens->pedidos.empty());
}

// Delete asks first; a No keeps the item; deleting the last one starts a new item.
TEST_F(FichaListaTeclado, ExcluirPerguntaEUltimoComecaOutro)
{
    Abrir();
    DigitarDivida("11", "PRIMEIRA", "1", "2");
    ficha->Navegar(TZirkNavigator::nbInsert);
    DigitarDivida("16", "SEGUNDA", "3", "4");
    mensagens->respostas = {ResultadoModal::Nao, ResultadoModal::Sim, ResultadoModal::Sim};
    ficha->Navegar(TZirkNavigator::nbDelete);
    EXPECT_EQ(ficha->Quantidade(), 2);
    ficha->Navegar(TZirkNavigator::nbDelete);
    EXPECT_EQ(ficha->Quantidade(), 1);
    EXPECT_EQ(ficha->meDiscriminacao->toPlainText().toStdString(), "PRIMEIRA") << "the one before the last";
    EXPECT_EQ(ficha->bvlTotalanobase->Texto().toStdString(), "2,00");
    ficha->Navegar(TZirkNavigator::nbDelete);
    EXPECT_EQ(ficha->Quantidade(), 1);
    EXPECT_TRUE(ficha->Inserindo());
    EXPECT_EQ(ficha->bvlTotalanobase->Texto().toStdString(), "0,00");
    ASSERT_EQ(mensagens->pedidos.size(), 3u);
    EXPECT_EQ(mensagens->pedidos[0].texto, "Deseja excluir esta dívida?");
    SairDaFicha();
    EXPECT_TRUE(NoDisco("Dividas").empty());
}

// A search moves the item shown; the new item left untouched is the one dropped afterwards, not
// the item the search went to.
TEST_F(FichaListaTeclado, PesquisaNaoLevaOItemErrado)
{
    Abrir();
    ficha->rbNroitem()->click();
    DigitarDivida("16", "PRIMEIRA", "1", "1");
    ficha->Navegar(TZirkNavigator::nbInsert);
    DigitarDivida("11", "SEGUNDA", "2", "2");
    ficha->Navegar(TZirkNavigator::nbInsert);
    ASSERT_TRUE(ficha->Inserindo());
    Preencher(ficha->ePesquisar(), "2");
    EXPECT_EQ(ficha->meDiscriminacao->toPlainText().toStdString(), "SEGUNDA");
    ficha->Navegar(TZirkNavigator::nbPrior);
    EXPECT_EQ(ficha->Quantidade(), 2);
    EXPECT_EQ(ficha->meDiscriminacao->toPlainText().toStdString(), "PRIMEIRA");
    EXPECT_FALSE(ficha->Inserindo());

    ficha->Navegar(TZirkNavigator::nbInsert);
    Preencher(ficha->ePesquisar(), "9");
    EXPECT_EQ(ficha->lNro()->text().toStdString(), "3") << "a number beyond the list does nothing";
    emit ficha->gbPesquisa()->ItemClicado(ficha->gbPesquisa()->IndexOfCell(0, "11"));
    EXPECT_EQ(ficha->meDiscriminacao->toPlainText().toStdString(), "SEGUNDA");
    Preencher(ficha->meDiscriminacao, "SEGUNDA ALTERADA", ficha->ceValorAnoAnt);
    SairDaFicha();
    EXPECT_EQ(Discriminacoes(), (std::vector<std::string> {"PRIMEIRA", "SEGUNDA ALTERADA"}));
}

// Without a stored preference the list is ordered by code. Each ordering writes its preference at
// once; ordering by code re-sorts the list and searches by code instead of by number.
TEST_F(FichaListaTeclado, OrdenacaoEPreferencia)
{
    Abrir();
    EXPECT_TRUE(ficha->rbCodigo()->isChecked());
    ficha->rbNroitem()->click();
    EXPECT_TRUE(configuracao.GetOrdDividaItem());
    EXPECT_NE(pasta.Ler(TIni::NomeArquivo).find("OrdDividaItem=1"), std::string::npos);
    EXPECT_TRUE(ficha->ePesquisar()->isVisible());
    DigitarDivida("16", "PRIMEIRA", "1", "1");
    ficha->Navegar(TZirkNavigator::nbInsert);
    DigitarDivida("11", "SEGUNDA", "2", "2");
    ficha->rbCodigo()->click();
    EXPECT_FALSE(configuracao.GetOrdDividaItem());
    EXPECT_TRUE(ficha->gbPesquisa()->isVisible());
    EXPECT_FALSE(ficha->ePesquisar()->isVisible());
    EXPECT_FALSE(ficha->lNro()->isVisible());
    EXPECT_EQ(ficha->lPesquisar()->text().toStdString(), "código da dívida:");
    ficha->Navegar(TZirkNavigator::nbFirst);
    EXPECT_EQ(ficha->meDiscriminacao->toPlainText().toStdString(), "SEGUNDA");
    ficha->Navegar(TZirkNavigator::nbNext);
    EXPECT_EQ(ficha->meDiscriminacao->toPlainText().toStdString(), "PRIMEIRA");
}

// A kind typed whole is checked at once; leaving it refused shows the message again and keeps the
// focus; nothing stops the sheet.
TEST_F(FichaListaTeclado, CodigoInvalidoAvisaEDevolveOFoco)
{
    Abrir();
    Preencher(ficha->gbTipoDivida, "99");
    EXPECT_EQ(ficha->bvlTipoDivida->Texto().toStdString(), Divida::CodigoInvalido);
    ficha->meDiscriminacao->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(ficha->gbTipoDivida->hasFocus());
    ASSERT_EQ(mensagens->pedidos.size(), 2u);
    EXPECT_EQ(mensagens->pedidos[1].texto, std::string(Divida::CodigoInvalido) + ".");
    EXPECT_EQ(ficha->Atual()->GetCodigo(), "");
    ficha->meDiscriminacao->setFocus();
    ficha->ceValorAnoAnt->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(ficha->gbTipoDivida->hasFocus()) << "the kind is still refused";
    Preencher(ficha->gbTipoDivida, "11", ficha->meDiscriminacao);
    Preencher(ficha->meDiscriminacao, "", ficha->ceValorAnoAnt);
    EXPECT_TRUE(ficha->meDiscriminacao->hasFocus());
    EXPECT_EQ(mensagens->pedidos.back().texto,
              "Preencha o campo de descrição com nome do credor, seu CNPJ ou CPF e a natureza da dívida.");
}

// A pending issue opens its item, the n-th in the present order, with its field focused.
TEST_F(FichaListaTeclado, PendenciaAbreOItemNoCampo)
{
    Abrir();
    DigitarDivida("11", "PRIMEIRA", "1", "1");
    ficha->Navegar(TZirkNavigator::nbInsert);
    DigitarDivida("16", "SEGUNDA", "2", "2");
    SairDaFicha();
    janela->MostrarCampo(id, Pendencia(true, Divida::Ficha, Divida::CampoValorAtual, "falta", 2));
    EXPECT_EQ(janela->Navegacao().FichaAtual(), ficha);
    EXPECT_EQ(ficha->meDiscriminacao->toPlainText().toStdString(), "SEGUNDA");
    EXPECT_TRUE(ficha->ceValorAnoBase->hasFocus());
}

// Tab on the last control walks to the next item, and past the last to a new one.
TEST_F(FichaListaTeclado, TabNoUltimoControleAnda)
{
    Abrir();
    ficha->rbNroitem()->click();
    DigitarDivida("11", "PRIMEIRA", "1", "1");
    ficha->ePesquisar()->setFocus();
    ASSERT_TRUE(ficha->ePesquisar()->hasFocus());
    ficha->AoPressionarTab();
    EXPECT_EQ(ficha->Quantidade(), 2);
    EXPECT_TRUE(ficha->gbTipoDivida->hasFocus());
    ficha->Navegar(TZirkNavigator::nbFirst);
    ficha->ePesquisar()->setFocus();
    ficha->AoPressionarTab();
    EXPECT_EQ(ficha->lNro()->text().toStdString(), "2");
}

// The same walk with keys pressed on whatever has the focus: Tab out of the item's last field walks on
// to a new item, on its first field.
TEST_F(FichaListaTest, TabDoTecladoNoUltimoCampoAnda)
{
    Abrir();
    ASSERT_TRUE(ficha->gbTipoDivida->hasFocus());
    jornada::Percorrer({{"11"}, {"PRIMEIRA"}, {"1"}, {"1"}});
    EXPECT_EQ(ficha->Quantidade(), 2);
    EXPECT_TRUE(ficha->gbTipoDivida->hasFocus());
    jornada::Percorrer({{"16"}, {"SEGUNDA"}, {"2"}, {"2"}});
    SairDaFicha();
    EXPECT_EQ(Discriminacoes(), (std::vector<std::string> {"PRIMEIRA", "SEGUNDA"}));
}

// Tab out of an item before the last, by keys, walks to the item after it: the list keeps its two items.
TEST_F(FichaListaTest, TabDoTecladoNoMeioDaListaAndaParaOProximo)
{
    Iniciar(true, false);
    Abrir();
    jornada::Percorrer({{"11"}, {"PRIMEIRA"}, {"1"}, {"1"}, {"16"}, {"SEGUNDA"}, {"2"}, {"2", 0}});
    teclado::ShiftTab();
    teclado::Pressionar(QKeySequence("Alt+Q"));
    ASSERT_EQ(ficha->lNro()->text().toStdString(), "1");
    for (int vez = 0; vez < 6 && ficha->lNro()->text() == "1"; ++vez)
        teclado::Tab();
    EXPECT_EQ(ficha->lNro()->text().toStdString(), "2");
    EXPECT_EQ(ficha->Quantidade(), 2);
    EXPECT_TRUE(ficha->gbTipoDivida->hasFocus());
    SairDaFicha();
    EXPECT_EQ(Discriminacoes(), (std::vector<std::string> {"PRIMEIRA", "SEGUNDA"}));
}

// With the accessibility preference on, Alt+Q, Alt+W and Alt+E on the fields press prior, next and
// delete; with it off they do nothing.
TEST_F(FichaListaTest, AtalhosDeAcessibilidade)
{
    Iniciar(true, false);
    Abrir();
    ficha->rbNroitem()->click();
    DigitarDivida("11", "PRIMEIRA", "1", "1");
    ficha->Navegar(TZirkNavigator::nbInsert);
    DigitarDivida("16", "SEGUNDA", "2", "2");
    ficha->meDiscriminacao->setFocus();
    teclado::Pressionar(QKeySequence("Alt+Q"));
    EXPECT_EQ(ficha->lNro()->text().toStdString(), "1");
    ficha->ceValorAnoAnt->setFocus();
    teclado::Pressionar(QKeySequence("Alt+W"));
    EXPECT_EQ(ficha->lNro()->text().toStdString(), "2");
    mensagens->respostas = {ResultadoModal::Sim};
    ficha->gbTipoDivida->setFocus();
    teclado::Pressionar(QKeySequence("Alt+E"));
    EXPECT_EQ(ficha->Quantidade(), 1);
    Iniciar(false, false);
    ficha->gbTipoDivida->setFocus();
    teclado::Pressionar(QKeySequence("Alt+E"));
    EXPECT_EQ(ficha->Quantidade(), 1);
    EXPECT_EQ(mensagens->pedidos.size(), 1u);
}

} // namespace
} // namespace zirk::teste
