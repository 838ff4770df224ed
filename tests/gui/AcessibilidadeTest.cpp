#include "AmbienteFicha.h"
#include "base/text/DataHora.h"
#include "common/SaidaDeTeste.h"
#include "common/model/TabelasRuraisDeTeste.h"
#include "gui/common/TfrAcessibilidade.h"
#include "gui/common/TfrSelecaoACB.h"
#include "gui/pending/FmPendenciaU.h"
#include "gui/sheets/assetsdebts/TfmBens.h"
#include "gui/sheets/rural/TfmBensAR.h"
#include "model/declaration/CadastroContribuintes.h"
#include "model/declaration/Contribuinte.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace zirk::teste {
namespace {

constexpr const char *Bens = "Bens e Direitos";
constexpr const char *BensBrasil = "Bens da Atividade Rural - Brasil";
constexpr const char *BensExterior = "Bens da Atividade Rural - Exterior";
constexpr const char *Identificacao = "Identificação do Contribuinte";
constexpr const char *SemTexto = "Não existe informação de acessibilidade para esta ficha.";

// The accessibility keys of the main window and of the pending-issue window, pressed on the X server,
// over a stored declaration with nothing filled in, the accessibility preference on unless a test
// turns it off.
class AcessibilidadeTest : public AmbienteFicha
{
protected:
    void SetUp() override
    {
        AcrescentarTabelasRurais(*tabelas);
        Iniciar(true, false);
    }

    void EscreverTextos()
    {
        pasta.Escrever("ZIRK2007.ACB",
                       "[Mensagens]\r\nBens e Direitos=Ficha dos bens e direitos\r\n"
                       "Bens da Atividade Rural - Brasil=Bens rurais no Brasil\r\n"
                       "Pend\xEAncias=Lista das pend\xEAncias\r\n");
    }

    // The text the accessibility box showed after a key, checking the box on the way.
    template<class Acao> std::string TextoMostrado(Acao pressionar)
    {
        std::string texto;
        respostas.Quando<TfrAcessibilidade>([&](TfrAcessibilidade &caixa) {
            texto = caixa.mmAcessibilidade->toPlainText().toStdString();
            EXPECT_EQ(caixa.windowTitle().toStdString(), "Acessibilidade");
            EXPECT_EQ(caixa.size(), QSize(318, 217));
            EXPECT_TRUE(caixa.mmAcessibilidade->isReadOnly());
            EXPECT_EQ(caixa.focusWidget(), caixa.mmAcessibilidade);
            caixa.btOk->click();
        });
        pressionar();
        Esperar();
        EXPECT_EQ(respostas.Restantes(), 0u) << "no box was shown";
        return texto;
    }

    // Lets the boxes that a key opens once it has been handled open and be answered. A box that
    // opens without an answer waiting fails the test.
    static void Esperar()
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }

    // Chooses the line of the selection list with OK, after `antes` has run with the list open.
    void Escolher(int linha, const std::function<void(TfrSelecaoACB &)> &antes = {})
    {
        respostas.Quando<TfrSelecaoACB>([=](TfrSelecaoACB &lista) {
            if (antes)
                antes(lista);
            lista.lbSelecao->setCurrentRow(linha);
            lista.btOk->click();
        });
    }

    static QStringList Linhas(const QListWidget *lista)
    {
        QStringList linhas;
        for (int i = 0; i < lista->count(); ++i)
            linhas.append(lista->item(i)->text());
        return linhas;
    }

    TfmPendencia *AbrirPendencias()
    {
        AbrirFicha<TfmBens>(Bens);
        janela->AcompanhamentoDePendencias().Verificar();
        TfmPendencia *pendencias = janela->Pendencias().JanelaAtual();
        EXPECT_TRUE(pendencias && pendencias->isVisible());
        return pendencias;
    }

    static QPushButton *Ok(TfmPendencia *pendencias)
    {
        return pendencias->findChild<QPushButton *>("BitBtnOK");
    }
};

// F11 shows the text of the current sheet's title: a sheet of the declaration, a rural sheet by the
// title it takes at its place; a place without a text of its own and a missing file say that the
// sheet has none.
TEST_F(AcessibilidadeTest, F11MostraOTextoDaFicha)
{
    EscreverTextos();
    ASSERT_NE(AbrirFicha<TfmBens>(Bens), nullptr);
    const struct
    {
        const char *ficha, *texto;
    } casos[] = {
        {Bens, "Ficha dos bens e direitos"}, {BensBrasil, "Bens rurais no Brasil"}, {BensExterior, SemTexto}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.ficha);
        janela->Navegacao().IrParaFicha(caso.ficha);
        ASSERT_EQ(janela->Navegacao().FichaAtual()->GetNomeFicha(), caso.ficha);
        EXPECT_EQ(TextoMostrado([] { teclado::Pressionar(Qt::Key_F11); }), caso.texto);
    }
    std::filesystem::remove(pasta / "ZIRK2007.ACB");
    janela->Navegacao().IrParaFicha(Bens);
    EXPECT_EQ(TextoMostrado([] { teclado::Pressionar(Qt::Key_F11); }), SemTexto);
    EXPECT_TRUE(mensagens->pedidos.empty());
}

// With the preference off neither key shows anything, in the main window or in the pending-issue
// window, and the code box keeps its value.
TEST_F(AcessibilidadeTest, PreferenciaDesligadaNadaMostra)
{
    EscreverTextos();
    TfmPendencia *pendencias = AbrirPendencias();
    ASSERT_NE(pendencias, nullptr);
    Iniciar(false, false);
    auto *bens = dynamic_cast<TfmBens *>(janela->Navegacao().FichaAtual());
    ASSERT_NE(bens, nullptr);
    // The person types in the pending-issue window, then in the main window.
    MostrarAtiva(*pendencias);
    Ok(pendencias)->setFocus();
    teclado::Pressionar(Qt::Key_F11);
    teclado::Pressionar(Qt::Key_S, Qt::AltModifier);
    MostrarAtiva(*janela);
    bens->gbTipobem->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), bens->gbTipobem);
    teclado::Pressionar(Qt::Key_F11);
    teclado::Pressionar(Qt::Key_S, Qt::AltModifier);
    Esperar();
    EXPECT_EQ(bens->gbTipobem->ItemIndex(), -1);
    EXPECT_TRUE(pendencias->isVisible());
    EXPECT_TRUE(mensagens->pedidos.empty());
}

// Alt+S on a code box lists the descriptions of its rows, with the focus on the list; Enter takes
// the line chosen into the box, and the asset reaches the declaration's file when the sheet is
// left.
TEST_F(AcessibilidadeTest, AltSNoCodigoChegaAoDisco)
{
    auto *bens = AbrirFicha<TfmBens>(Bens);
    ASSERT_NE(bens, nullptr);
    TGridBox *caixa = bens->gbTipobem;
    ASSERT_GT(caixa->Count(), 2);
    const int linha = caixa->Count() - 2;
    const std::string codigo = caixa->GetCell(linha, 0);
    caixa->setFocus();
    respostas.Quando<TfrSelecaoACB>([&](TfrSelecaoACB &lista) {
        EXPECT_EQ(lista.windowTitle().toStdString(), "Selecione");
        EXPECT_EQ(lista.size(), QSize(384, 179));
        EXPECT_EQ(lista.focusWidget(), lista.lbSelecao);
        ASSERT_EQ(lista.lbSelecao->count(), caixa->Count());
        for (int i = 0; i < caixa->Count(); ++i)
            EXPECT_EQ(lista.lbSelecao->item(i)->text().toStdString(), caixa->GetCell(i, 1));
        lista.lbSelecao->setCurrentRow(linha);
        // Letters search nothing.
        teclado::Digitar("a");
        EXPECT_EQ(lista.lbSelecao->currentRow(), linha);
        teclado::Enter();
    });
    teclado::Pressionar(Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(respostas.Restantes(), 0u);
    EXPECT_EQ(caixa->text().toStdString(), codigo) << "the key is taken: no letter is typed";
    EXPECT_EQ(caixa->ItemIndex(), linha);
    // The box left, as a person would after the list closed.
    MostrarAtiva(*janela);
    caixa->setFocus();
    bens->ceValorAnoAnt->setFocus();
    QApplication::processEvents();
    SairDaFicha();
    const auto gravados = NoDisco("Bens");
    ASSERT_EQ(gravados.size(), 1u);
    EXPECT_EQ(gravados[0].at("Codigo"), codigo);
    EXPECT_TRUE(mensagens->pedidos.empty());
}

// The box's rows refilled while the list is open: the same rows take the choice, other rows do not
// (the line chosen would name another code); Cancel takes nothing.
TEST_F(AcessibilidadeTest, CaixaMudadaComAListaAbertaNaoRecebeAEscolha)
{
    auto *bens = AbrirFicha<TfmBens>(Bens);
    ASSERT_NE(bens, nullptr);
    TGridBox *caixa = bens->gbTipobem;
    // The last row: without the first row there is none at its place.
    const int linha = caixa->Count() - 1;
    const std::string codigo = caixa->GetCell(linha, 0);
    const struct
    {
        const char *caso;
        bool semPrimeira, cancelar;
        std::string esperado;
    } casos[] = {{"mesmas linhas", false, false, codigo},
                 {"sem a primeira", true, false, ""},
                 {"cancelada", false, true, ""}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        caixa->SetItemIndex(-1);
        caixa->setFocus();
        respostas.Quando<TfrSelecaoACB>([&](TfrSelecaoACB &lista) {
            std::vector<std::string> linhas;
            for (int i = caso.semPrimeira ? 1 : 0; i < caixa->Count(); ++i)
                linhas.push_back(caixa->GetCell(i, -1));
            caixa->Limpar();
            for (const std::string &texto : linhas)
                caixa->Adicionar(texto);
            lista.lbSelecao->setCurrentRow(linha);
            (caso.cancelar ? lista.btCancel : lista.btOk)->click();
        });
        teclado::Pressionar(Qt::Key_S, Qt::AltModifier);
        EXPECT_EQ(respostas.Restantes(), 0u);
        EXPECT_EQ(caixa->text().toStdString(), caso.esperado);
        // The last kind is an asset abroad: taken, it opens the list of countries, which the person
        // closes before going on.
        if (QApplication::activePopupWidget())
            teclado::Esc();
    }
}

// In the pending-issue window F11 shows the window's own text, and Alt+S lists the issues, each
// with its sheet: the issue chosen with Enter on OK is followed to its sheet and field, as a click
// on it would, and the window closes.
TEST_F(AcessibilidadeTest, AltSNaListaDePendencias)
{
    EscreverTextos();
    TfmPendencia *pendencias = AbrirPendencias();
    ASSERT_NE(pendencias, nullptr);
    Ok(pendencias)->setFocus();
    EXPECT_EQ(TextoMostrado([] { teclado::Pressionar(Qt::Key_F11); }), "Lista das pendências");

    const Pendencia *cep = nullptr;
    for (const TLabelLink *linha : pendencias->Lista()->Linhas())
        if (linha->GetPendencia() && linha->GetPendencia()->Campo == "CEP")
            cep = &*linha->GetPendencia();
    ASSERT_NE(cep, nullptr);
    const QString linhaCep = QString::fromStdString(std::string(Identificacao) + ":  " + cep->Mensagem);
    respostas.Quando<TfrSelecaoACB>([&](TfrSelecaoACB &lista) {
        const QStringList linhas = Linhas(lista.lbSelecao);
        EXPECT_EQ(linhas.size(), pendencias->Lista()->NumeroErros() + pendencias->Lista()->NumeroAvisos());
        EXPECT_EQ(linhas.value(0).toStdString(),
                  std::string(Identificacao) + ":  Data de nascimento em branco");
        EXPECT_EQ(lista.focusWidget(), lista.lbSelecao);
        lista.lbSelecao->setCurrentRow(static_cast<int>(linhas.indexOf(linhaCep)));
        lista.btOk->setFocus();
        teclado::Enter();
    });
    teclado::Pressionar(Qt::Key_S, Qt::AltModifier);
    Esperar();
    EXPECT_EQ(respostas.Restantes(), 0u);
    EXPECT_EQ(Selecionado(), Identificacao);
    EXPECT_EQ(janela->Navegacao().FichaAtual()->GetNomeFicha(), Identificacao);
    EXPECT_FALSE(pendencias->isVisible());
    EXPECT_TRUE(mensagens->pedidos.empty());
}

// The issues checked again while the list is open: a window replaced by a new check, or a list
// that changed, takes no choice; the same issues found again take it.
TEST_F(AcessibilidadeTest, PendenciasMudadasComAListaAbertaNaoRecebemAEscolha)
{
    ASSERT_NE(AbrirFicha<TfmBens>(Bens), nullptr);
    enum class Mudanca { Nenhuma, NovaJanela, NovaVerificacao };
    // The changed list last: the birth date filled in takes its issue, the first, away for good.
    for (Mudanca mudanca : {Mudanca::Nenhuma, Mudanca::NovaJanela, Mudanca::NovaVerificacao}) {
        SCOPED_TRACE(static_cast<int>(mudanca));
        janela->Navegacao().IrParaFicha(Bens);
        janela->AcompanhamentoDePendencias().Verificar();
        QPointer<TfmPendencia> pendencias = janela->Pendencias().JanelaAtual();
        ASSERT_TRUE(pendencias && pendencias->isVisible());
        Escolher(0, [&](TfrSelecaoACB &) {
            if (mudanca == Mudanca::NovaJanela) {
                janela->Pendencias().VerificarPendencias(id);
            } else if (mudanca == Mudanca::NovaVerificacao) {
                fachada->Registro<CadastroContribuintes>(id).Recuperar()->SetDataNascimento(
                    DataHora::Codificar(1970, 5, 1));
                pendencias->Verificar();
            }
        });
        Ok(pendencias)->setFocus();
        teclado::Pressionar(Qt::Key_S, Qt::AltModifier);
        Esperar();
        EXPECT_EQ(respostas.Restantes(), 0u);
        EXPECT_EQ(Selecionado(), mudanca == Mudanca::Nenhuma ? Identificacao : Bens);
        EXPECT_EQ(pendencias && pendencias->isVisible(), mudanca == Mudanca::NovaVerificacao)
            << "closed after a choice, or replaced";
        EXPECT_TRUE(mensagens->pedidos.empty());
    }
}

// The selection list of a declaration without issues says so in its one line, which follows
// nothing.
TEST_F(AcessibilidadeTest, ListaSemPendencias)
{
    TfrSelecaoACB lista;
    lista.PreencherPendencias({});
    EXPECT_EQ(Linhas(lista.lbSelecao),
              QStringList {"Não há erro nem aviso para esta declaração, de acordo com as informações "
                           "fornecidas até o momento."});
    lista.lbSelecao->setCurrentRow(0);
    EXPECT_EQ(lista.Escolha(TfrSelecaoACB::LinhasDe(ListaPendencias {})), 0);
    EXPECT_EQ(lista.Escolha(TfrSelecaoACB::LinhasDe({Pendencia(true, Bens, "Valor", "falta", 1)})),
              std::nullopt);
}

// "Voltar para o início" ends the "&Fichas" menu of a small group as soon as the preference is on,
// and goes as soon as it is off.
TEST_F(AcessibilidadeTest, VoltarParaOInicioSegueAPreferencia)
{
    Iniciar(false, false);
    AbrirGravada();
    janela->Navegacao().MostrarDesde(No("Cálculo do Imposto"));
    const QMenu *fichas = janela->Barras().menuFichas;
    EXPECT_EQ(Itens(fichas).back(), "Outras Informações");
    Acao("miMostrarInformaesdeAcessibilidade")->trigger();
    EXPECT_EQ(Itens(fichas).back(), "Voltar para o início");
    Acao("miMostrarInformaesdeAcessibilidade")->trigger();
    EXPECT_EQ(Itens(fichas).back(), "Outras Informações");
}

// Both boxes as a person sees them, kept as PNGs beside the tests.
TEST_F(AcessibilidadeTest, CaixasDesenhadas)
{
    EscreverTextos();
    TfmPendencia *pendencias = AbrirPendencias();
    ASSERT_NE(pendencias, nullptr);
    respostas.Quando<TfrAcessibilidade>([&](TfrAcessibilidade &caixa) {
        caixa.MostrarTexto("Ficha dos bens e direitos: informe cada bem em uma linha, com o código, a "
                           "localização, a discriminação e os valores em 31/12/2005 e 31/12/2006.");
        QApplication::processEvents();
        EXPECT_TRUE(caixa.grab().toImage().save(
            QString::fromStdString(ArquivoDeSaida("acessibilidade.png").string())));
        caixa.btOk->click();
    });
    Ok(pendencias)->setFocus();
    teclado::Pressionar(Qt::Key_F11);
    Esperar();
    respostas.Quando<TfrSelecaoACB>([&](TfrSelecaoACB &lista) {
        lista.lbSelecao->setCurrentRow(2);
        QApplication::processEvents();
        EXPECT_TRUE(
            lista.grab().toImage().save(QString::fromStdString(ArquivoDeSaida("selecao_acb.png").string())));
        lista.btCancel->click();
    });
    teclado::Pressionar(Qt::Key_S, Qt::AltModifier);
    Esperar();
    EXPECT_EQ(respostas.Restantes(), 0u);
}

} // namespace
} // namespace zirk::teste
