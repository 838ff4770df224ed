// Journeys through the boxes and dialogs that a sheet opens on the way, typed with keys only as a
// person types them: the program's own box takes the focus, is answered by its key, and gives the
// focus back to where the typing goes on. The values typed after each box must reach the file.
#include "AmbienteFicha.h"
#include "CaixasDoPrograma.h"
#include "Jornada.h"
#include "gui/controls/TCurrencyEdit.h"
#include "gui/sheets/incomes/TfmAuxiliarLucrosDividendos.h"
#include "gui/sheets/incomes/TfmImpPago.h"
#include "gui/sheets/incomes/TfmRendimentoIsento.h"
#include "gui/sheets/incomes/TfrAvisoIsentosGanhos.h"
#include "gui/sheets/incomes/TfrWizardComprovante.h"
#include "gui/sheets/kit/TFrameGenerico.h"
#include "model/declaration/Pagamento.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zirk::teste {
namespace {

using jornada::Esperado;
using jornada::Passo;
using jornada::Resposta;

Passo Digitado(const char *texto, int tabs = 1)
{
    return {QString::fromUtf8(texto), tabs};
}

class JornadasComCaixas : public AmbienteFicha
{
protected:
    // The window the test makes shows its boxes as the program's.
    JornadasComCaixas() { mensagensDaJanela = caixas; }

    void Abrir(const char *titulo)
    {
        const OfertasDeImportacao::Suspensao semOferta(*ofertas);
        ASSERT_NE(AbrirFicha<TFrameGenerico>(titulo), nullptr);
        teclado::Esperar();
    }

    void SairPelaArvore() { janela->Navegacao().IrParaFicha("Bens e Direitos"); }

    // True when some box shown so far holds this text.
    bool Mostrada(const std::string &trecho) const
    {
        for (const std::string &texto : caixas.Textos())
            if (texto.find(trecho) != std::string::npos)
                return true;
        return false;
    }

    CaixasDoPrograma caixas;
};

// A private pension above its limit: the code's information and the limit are each answered by Enter,
// and the walk goes on to the next payment, which is typed from its code.
TEST_F(JornadasComCaixas, PagamentoAcimaDoLimiteSegueParaOProximo)
{
    Abrir(Pagamento::Ficha);
    jornada::PercorrerAdiante({Digitado("13"), Resposta(), Digitado("PREVIDENCIA PRIVADA SA"),
                               Digitado("11222333000181"), Digitado("90000"), Resposta(), Digitado("09"),
                               Digitado("HOSPITAL SANTA CRUZ"), Digitado("60701190000104"), Digitado("800")});
    SairPelaArvore();
    EXPECT_THAT(jornada::Divergencias(DeclaracaoNoDisco(),
                                      {{"Pagamentos/Pagamento[1]", "Codigo", "13"},
                                       {"Pagamentos/Pagamento[1]", "ValorPago", "90000"},
                                       {"Pagamentos/Pagamento[2]", "Codigo", "09"},
                                       {"Pagamentos/Pagamento[2]", "Nome", "HOSPITAL SANTA CRUZ"},
                                       {"Pagamentos/Pagamento[2]", "ValorPago", "800"}}),
                ::testing::IsEmpty());
}

// Line 06 above its limit: the box is answered by Enter, the field keeps the focus and shows what is
// stored (as typed while it has the focus, formatted once left), and Tab goes on to the next line without
// telling the limit again.
TEST_F(JornadasComCaixas, IsentoDaLinha06AcimaDoLimite)
{
    Abrir("Rend. Isentos e Não-tributáveis");
    // Tab into line 04 opens the capital-gains notice, closed by its "&OK", and into line 05 the profits,
    // left by Escape.
    respostas.Quando<TfrAvisoIsentosGanhos>(
        [](TfrAvisoIsentosGanhos &) { teclado::Pressionar(QKeySequence("Alt+O")); });
    teclado::ResponderComTeclas<TfmAuxiliarLucrosDividendos>(respostas, {Qt::Key_Escape});
    jornada::Percorrer({Digitado("", 5)});
    EXPECT_EQ(respostas.Restantes(), 0u);
    jornada::PercorrerAdiante({Digitado("16249,45"), Resposta(), Digitado("", 0)});
    auto *ficha = dynamic_cast<TfmRendimentoIsento *>(janela->Navegacao().FichaAtual());
    ASSERT_NE(ficha, nullptr);
    EXPECT_TRUE(Mostrada("O valor da linha 6 não pode ser superior a R$16.249,44."));
    EXPECT_EQ(teclado::Foco(), ficha->ceIsentoAposentadoria);
    EXPECT_EQ(ficha->ceIsentoAposentadoria->text().toStdString(), "16249,45")
        << "the field shows what is stored";
    jornada::PercorrerAdiante({Digitado(""), Digitado("600")});
    EXPECT_EQ(ficha->ceIsentoAposentadoria->text().toStdString(), "16.249,45");
    SairPelaArvore();
    EXPECT_THAT(jornada::Divergencias(DeclaracaoNoDisco(),
                                      {{"RendimentosIsento", "IsentoAposentadoria", "16249,45"},
                                       {"RendimentosIsento", "IsentoPensao", "600"}}),
                ::testing::IsEmpty());
}

// The same limit on the fourth page of the income-statement wizard: told once, as on the exempt sheet, the
// keyboard back in the field before the box shows, so that the Enter that answers it and the Tab after it
// are the field's; left again with the same value, the field lets the person go on, and the amount typed
// next reaches the next field.
TEST_F(JornadasComCaixas, LimiteDaAposentadoriaNoAssistenteAvisadoUmaVez)
{
    Abrir("Bens e Direitos");
    const std::string limite = std::string(TfrWizardComprovante::LimiteAposentadoria) + "16.249,44";
    std::string aposentadoria, diarias;
    respostas.Quando<TfrWizardComprovante>([&](TfrWizardComprovante &assistente) {
        teclado::Pressionar(QKeySequence("Alt+N"));
        teclado::Digitar("EMPRESA X LTDA");
        teclado::Tab();
        teclado::Digitar("11222333000181");
        teclado::Pressionar(QKeySequence("Alt+N"));
        teclado::Digitar("40000");
        teclado::Pressionar(QKeySequence("Alt+N"));
        EXPECT_EQ(teclado::Foco(), assistente.tabIsentos->eParcelaIsentaAposentadoria);
        jornada::PercorrerAdiante({Digitado("17000"), Resposta(), Digitado(""), Digitado("50", 0)});
        aposentadoria = assistente.tabIsentos->eParcelaIsentaAposentadoria->text().toStdString();
        diarias = assistente.tabIsentos->eDiariasAjudaCusto->text().toStdString();
        assistente.reject();
    });
    janela->findChild<QAction *>("miComprovante")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(respostas.Restantes(), 0u);
    int vezes = 0;
    for (const std::string &texto : caixas.Textos())
        vezes += texto.find(limite) != std::string::npos ? 1 : 0;
    EXPECT_EQ(vezes, 1) << "the limit told once";
    EXPECT_EQ(aposentadoria, "17.000,00");
    EXPECT_EQ(diarias, "50");
}

// The tax paid abroad beyond its limit shows its notice on leaving line 02; entering line 03 then
// tells what the line is for, as every entry into it does.
TEST_F(JornadasComCaixas, ImpostoPagoAvisaNaLinha03DepoisDoExterior)
{
    Abrir("Imposto Pago");
    jornada::PercorrerAdiante(
        {Digitado("150,25"), Digitado("5000", 1), Resposta(), Resposta(), Digitado("80")});
    EXPECT_TRUE(Mostrada(TfmImpPago::AvisoLei11033));
    SairPelaArvore();
    EXPECT_THAT(jornada::Divergencias(DeclaracaoNoDisco(),
                                      {{"DadosDeclaracao/Completa", "ImpostoComplementar", "150,25"},
                                       {"DadosDeclaracao/Completa", "ImpostoPagoExterior", "5000"},
                                       {"DadosDeclaracao/Completa", "ImpostoRendaFontaLei", "80"}}),
                ::testing::IsEmpty());
}

// Two donations: the second is reached through the navigator, a tab stop before the CNPJ (Left and
// Right move between its buttons, Space presses "new").
TEST_F(JornadasComCaixas, DuasDoacoesPeloNavegador)
{
    Abrir("Doações a Part. Políticos, Comitês Financ. e Candidatos");
    const QKeySequence direita(Qt::Key_Right);
    jornada::PercorrerAdiante(
        {Digitado("11222333000181"),
         Digitado("PARTIDO DO TESTE"),
         Digitado("500,5", 0),
         {QString(), 0, std::vector<QKeySequence>(3, QKeySequence("Shift+Tab"))},
         {QString(), 1, {direita, direita, direita, direita, QKeySequence(Qt::Key_Space)}},
         Digitado("12345678000195"),
         Digitado("COMITE FINANCEIRO"),
         Digitado("250")});
    SairPelaArvore();
    EXPECT_THAT(jornada::Divergencias(DeclaracaoNoDisco(),
                                      {{"Eleicoes/Eleicao[1]", "NI", "11222333000181"},
                                       {"Eleicoes/Eleicao[1]", "ValorDoacao", "500,5"},
                                       {"Eleicoes/Eleicao[2]", "NI", "12345678000195"},
                                       {"Eleicoes/Eleicao[2]", "Descricao", "COMITE FINANCEIRO"},
                                       {"Eleicoes/Eleicao[2]", "ValorDoacao", "250"}}),
                ::testing::IsEmpty());
}

} // namespace
} // namespace zirk::teste
