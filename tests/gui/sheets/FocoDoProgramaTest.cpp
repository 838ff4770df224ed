// Where the keys go when the program, not the user, has put the focus somewhere: a sheet's first
// control, a pending field, the field a box gives the focus back to, the control after a box that a
// leaving opened. Keys only, on the window system's own platform, with the program's own message boxes
// answered by keys typed to whatever has the focus.
#include "AmbienteFicha.h"
#include "Teclado.h"
#include "base/messages/TMsgErro.h"
#include "base/settings/TIni.h"
#include "common/model/TabelasRuraisDeTeste.h"
#include "gui/common/ApresentadorMensagensQt.h"
#include "gui/controls/TBevelLabel.h"
#include "gui/controls/TCurrencyEdit.h"
#include "gui/sheets/deductions/TFrPagamentosQuadro17_8_1.h"
#include "gui/sheets/deductions/TfrLimiteDeducao.h"
#include "gui/sheets/incomes/TfmRendPF.h"
#include "gui/sheets/incomes/TfrAvisoExterior.h"
#include "gui/sheets/kit/FichaListaBase.h"
#include "gui/sheets/variableincome/TfrAvisoRendaVariavel.h"
#include "model/declaration/Conjuge.h"
#include "model/declaration/Contribuinte.h"
#include "model/declaration/Eleicao.h"
#include "model/declaration/Inventariante.h"
#include "model/declaration/Pagamento.h"
#include "model/declaration/RendIsentosNaoTributaveis.h"

#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace zirk::teste {

class FocoDoPrograma : public AmbienteFicha
{
protected:
    FocoDoPrograma() { mensagensDaJanela = TMsgErro(std::make_shared<ApresentadorMensagensQt>()); }

    static std::string NomeDoFoco()
    {
        QWidget *foco = teclado::Foco();
        return foco ? foco->objectName().toStdString() : std::string();
    }

    // Lets the events that the last key or call queued run.
    static void Aguardar() { teclado::Esperar(); }
    // Waits for the condition, letting the window system's events run; false when it never held.
    static bool AguardarAte(const std::function<bool()> &condicao) { return QTest::qWaitFor(condicao, 5000); }

    // A box answered by Enter once it has the keyboard; a message box's text is kept in `texto`.
    template<class Caixa> void ResponderComEnter(std::string *texto = nullptr)
    {
        respostas.Quando<Caixa>([texto](Caixa &caixa) {
            if constexpr (std::is_base_of_v<QMessageBox, Caixa>)
                if (texto)
                    *texto = caixa.text().toStdString();
            teclado::Enter();
        });
    }

    template<class T = QWidget> T *Controle(const char *nome) const
    {
        return janela->Navegacao().FichaAtual() ? janela->Navegacao().FichaAtual()->findChild<T *>(nome)
                                                : nullptr;
    }

    // The digits a line shows, without the mask's separators and blanks.
    std::string Digitos(const char *nome) const
    {
        const auto *linha = Controle<QLineEdit>(nome);
        return linha ? linha->text().remove(QRegularExpression("\\D")).toStdString() : std::string("?");
    }

    void AbrirPelaArvore(const char *titulo)
    {
        ASSERT_NE(AbrirFicha<TFrameGenerico>(titulo), nullptr);
        Aguardar();
    }
};

namespace {

// A mask edit focused by the program takes the keys as one reached by Tab does: from its first free
// position.
struct MascaraFocada
{
    const char *nome;
    const char *ficha;
    // The pending field the program jumps to; empty: the sheet's first control.
    const char *campoPendente;
    const char *controle;
    const char *digitado;
};

void PrintTo(const MascaraFocada &caso, std::ostream *saida)
{
    *saida << caso.nome;
}

const MascaraFocada Mascaras[] = {
    {"CpfDoConjuge", Conjuge::Ficha, "", "MEcpfConjuge", "52998224725"},
    {"CpfDoInventariante", Inventariante::Ficha, "", "meCPFInventariante", "52998224725"},
    {"DataDeNascimentoPendente", Contribuinte::Ficha, "Data de Nascimento", "LBLEDTDataNascimento",
     "15031970"},
};

class MascaraFocadaPeloPrograma : public FocoDoPrograma, public ::testing::WithParamInterface<MascaraFocada>
{
};

TEST_P(MascaraFocadaPeloPrograma, RecebeAsTeclas)
{
    const MascaraFocada &caso = GetParam();
    AbrirPelaArvore(Contribuinte::Ficha);
    if (*caso.campoPendente)
        janela->MostrarCampo(id, Pendencia(true, caso.ficha, caso.campoPendente, "pendente", 0));
    else
        janela->Navegacao().IrParaFicha(caso.ficha);
    Aguardar();
    ASSERT_EQ(NomeDoFoco(), caso.controle);
    teclado::Digitar(QString::fromUtf8(caso.digitado));
    EXPECT_EQ(Digitos(caso.controle), caso.digitado);
}

INSTANTIATE_TEST_SUITE_P(Fichas, MascaraFocadaPeloPrograma, ::testing::ValuesIn(Mascaras),
                         [](const auto &info) { return std::string(info.param.nome); });

// Donations have no other way to a new item than the navigator: Shift+Tab from the CNPJ reaches it,
// Right walks to its insert button and Space presses it; Tab goes on to the new donation's CNPJ.
TEST_F(FocoDoPrograma, SegundaDoacaoPeloNavegador)
{
    AbrirPelaArvore("Doações a Part. Políticos, Comitês Financ. e Candidatos");
    ASSERT_EQ(NomeDoFoco(), "ceCNPJ");
    teclado::DigitarAdiante("11222333000181\tPARTIDO UM\t100");
    teclado::ShiftTab(3);
    ASSERT_EQ(NomeDoFoco(), "ZirkNavigator1");
    teclado::Seta(Qt::Key_Right, 4);
    teclado::Espaco();
    teclado::Tab();
    ASSERT_EQ(NomeDoFoco(), "ceCNPJ");
    teclado::DigitarAdiante("11444777000161\tPARTIDO DOIS\t200");
    teclado::ShiftTab();
    SairDaFicha();
    std::vector<std::string> gravadas;
    for (const auto &doacao : NoDisco("Eleicoes"))
        gravadas.push_back(doacao.at("NI") + " " + doacao.at("Descricao"));
    EXPECT_EQ(gravadas,
              (std::vector<std::string> {"11222333000181 PARTIDO UM", "11444777000161 PARTIDO DOIS"}));
}

// The navigator has its place in each list sheet's tab order: what Tab visits from it.
struct NavegadorNaOrdem
{
    const char *nome;
    const char *ficha;
    // Shift+Tab from the first control to the navigator.
    int voltas;
    std::vector<std::string> depois;
};

void PrintTo(const NavegadorNaOrdem &caso, std::ostream *saida)
{
    *saida << caso.nome;
}

const NavegadorNaOrdem Navegadores[] = {
    {"Bens", "Bens e Direitos", 2, {"rbCodigo", "gbTipobem"}},
    {"Dividas", "Dívidas e Ônus Reais", 1, {"gbTipoDivida"}},
    {"Pagamentos", Pagamento::Ficha, 2, {"rbCodigo", "gbTipopagto"}},
    {"ImoveisRurais", "Dados e Identificação do Imóvel Explorado - Brasil", 1, {"gbCodImovel"}},
};

class NavegadorEhParadaDeTab : public FocoDoPrograma, public ::testing::WithParamInterface<NavegadorNaOrdem>
{
};

TEST_P(NavegadorEhParadaDeTab, SegueAFicha)
{
    const NavegadorNaOrdem &caso = GetParam();
    AbrirPelaArvore(caso.ficha);
    teclado::ShiftTab(caso.voltas);
    ASSERT_EQ(NomeDoFoco(), "ZirkNavigator1");
    EXPECT_EQ(teclado::OrdemDeFoco(static_cast<int>(caso.depois.size())), caso.depois);
}

INSTANTIATE_TEST_SUITE_P(Fichas, NavegadorEhParadaDeTab, ::testing::ValuesIn(Navegadores),
                         [](const auto &info) { return std::string(info.param.nome); });

// A private pension above the limit: the limit box, answered, and the Tab walk goes on to a new
// payment with the focus in its code; the next payment typed is whole in the file.
TEST_F(FocoDoPrograma, PagamentoSegueDepoisDoLimite)
{
    AbrirPelaArvore(Pagamento::Ficha);
    ASSERT_EQ(NomeDoFoco(), "gbTipopagto");
    teclado::ResponderComTeclas<TFrPagamentosQuadro17_8_1>(respostas, {Qt::Key_Return});
    teclado::DigitarAdiante("13\t");
    ResponderComEnter<TfrLimiteDeducao>();
    teclado::DigitarAdiante("PREVIDENCIA XYZ\t11222333000181\t90000,00");
    teclado::Tab();
    EXPECT_EQ(respostas.Restantes(), 0u);
    ASSERT_EQ(NomeDoFoco(), "gbTipopagto")
        << dynamic_cast<FichaListaBase *>(janela->Navegacao().FichaAtual())->lNro()->text().toStdString();
    teclado::DigitarAdiante("10\tESCOLA ABC\t11444777000161\t500\t");
    SairDaFicha();
    std::vector<std::string> gravados;
    for (const auto &pagamento : NoDisco("Pagamentos"))
        gravados.push_back(pagamento.at("Codigo") + " " + pagamento.at("Nome"));
    EXPECT_EQ(gravados, (std::vector<std::string> {"13 PREVIDENCIA XYZ", "10 ESCOLA ABC"}));
}

// A monthly dependants' deduction refused: the attention box, answered, gives the focus back to the
// cell, and what is typed next goes there.
TEST_F(FocoDoPrograma, DeducaoRecusadaVoltaACelula)
{
    const OfertasDeImportacao::Suspensao semOferta(*ofertas);
    AbrirGravada();
    janela->resize(1000, 700);
    MostrarAtiva(*janela);
    IrParaClasse(ClasseFicha::De<TfmRendPF>());
    Aguardar();
    ASSERT_EQ(NomeDoFoco(), "SGRendimentosEditorLinha") << "the first cell typed into";
    // Down to February; Enter walks right to the dependants' column.
    teclado::Seta(Qt::Key_Down);
    for (int coluna = 0; coluna < 3; ++coluna)
        teclado::Enter();
    std::string atencao;
    ResponderComEnter<QMessageBox>(&atencao);
    teclado::DigitarAdiante("250");
    teclado::Enter();
    EXPECT_NE(atencao.find("126,36"), std::string::npos) << atencao;
    teclado::DigitarAdiante("252,72");
    teclado::Enter();
    Aguardar();
    SairDaFicha();
    const auto meses = NoDisco("RendsPF");
    ASSERT_EQ(meses.size(), 12u);
    EXPECT_EQ(meses[1].at("DeducaoDependentes"), "252,72");
}

// Line 06 above its limit: the box, answered, gives the focus back to the line, which shows what is
// stored.
TEST_F(FocoDoPrograma, LinhaSeisMostraOGuardado)
{
    AbrirPelaArvore(RendIsentosNaoTributaveis::Ficha);
    janela->MostrarCampo(id,
                         Pendencia(true, RendIsentosNaoTributaveis::Ficha,
                                   "Parcela  Isenta de Proventos de Aposentadoria, Reserva Remunerada, "
                                   "Reforma e Pensão de Declarante com 65 Anos ou mais",
                                   "pendente", 0));
    Aguardar();
    ASSERT_EQ(NomeDoFoco(), "ceIsentoAposentadoria");
    teclado::DigitarAdiante("16249,45\t");
    EXPECT_EQ(NomeDoFoco(), "ceIsentoAposentadoria");
    const auto *linha = Controle<TCurrencyEdit>("ceIsentoAposentadoria");
    ASSERT_NE(linha, nullptr);
    EXPECT_DOUBLE_EQ(linha->Value(), 16249.45) << linha->text().toStdString();
}

// The tax-abroad notice, opened by leaving line 02 with Tab, and then line 03's own box, which comes
// on every entry.
TEST_F(FocoDoPrograma, LinhaTresDepoisDoAvisoDoExterior)
{
    AbrirPelaArvore("Imposto Pago");
    ASSERT_EQ(NomeDoFoco(), "ceImpComplemen");
    teclado::Tab();
    teclado::Digitar("100");
    std::string informado;
    ResponderComEnter<TfrAvisoExterior>();
    ResponderComEnter<QMessageBox>(&informado);
    teclado::Tab();
    EXPECT_EQ(respostas.Restantes(), 0u);
    EXPECT_NE(informado.find("renda variável"), std::string::npos) << informado;
    EXPECT_EQ(NomeDoFoco(), "ceImpRendaFonteLei");
}

// A menu opened over line 03 gives the focus back to the line as it closes, by Escape or by the sheet
// it shows: no entry into the line, whose box came once, when Tab entered it.
TEST_F(FocoDoPrograma, MenuSobreALinhaTresNaoAEntraDeNovo)
{
    AbrirPelaArvore("Imposto Pago");
    ResponderComEnter<QMessageBox>();
    teclado::Tab(2);
    EXPECT_EQ(respostas.Restantes(), 0u);
    ASSERT_EQ(NomeDoFoco(), "ceImpRendaFonteLei");
    int caixas = 0;
    respostas.Quando<QMessageBox>([&caixas](QMessageBox &) {
        ++caixas;
        teclado::Enter();
    });
    const auto caixasDepois = [&caixas](const char *passo) {
        // A box would follow the key that closed the menu, from the events it posted.
        QTest::qWait(300);
        EXPECT_EQ(caixas, 0) << passo;
    };
    teclado::Pressionar(QKeySequence("Alt+F"));
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    // The first Escape closes the menu and leaves the menu bar highlighted; the second leaves the bar.
    teclado::Esc();
    teclado::Esc();
    caixasDepois("menu closed by Escape");
    EXPECT_EQ(NomeDoFoco(), "ceImpRendaFonteLei");
    teclado::Pressionar(QKeySequence("Alt+F"));
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    teclado::Enter();
    caixasDepois("another sheet shown from the menu");
    ASSERT_NE(janela->Navegacao().FichaAtual(), nullptr);
    EXPECT_NE(janela->Navegacao().FichaAtual()->GetNomeFicha(), "Imposto Pago");
    respostas.Esquecer();
}

// A menu opened over line 02 and closed again leaves the focus in the line, never leaving it: the
// notice of the tax abroad comes when Tab leaves the line, once.
TEST_F(FocoDoPrograma, MenuSobreALinhaDoisNaoADeixa)
{
    AbrirPelaArvore("Imposto Pago");
    teclado::Tab();
    teclado::Digitar("100");
    int avisos = 0;
    respostas.Quando<TfrAvisoExterior>([&avisos](TfrAvisoExterior &) {
        ++avisos;
        teclado::Enter();
    });
    teclado::Pressionar(QKeySequence("Alt+F"));
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    teclado::Esc();
    teclado::Esc();
    // A notice would follow the key that closed the menu, from the events it posted.
    QTest::qWait(300);
    EXPECT_EQ(avisos, 0);
    EXPECT_EQ(NomeDoFoco(), "ceImpPagoExt");
    respostas.Esquecer();
    ResponderComEnter<TfrAvisoExterior>();
    ResponderComEnter<QMessageBox>();
    teclado::Tab();
    // Line 03 explains itself once the window has the keyboard back from the notice, a moment after the
    // Tab was taken.
    EXPECT_TRUE(AguardarAte([this] { return respostas.Restantes() == 0; }));
    EXPECT_EQ(NomeDoFoco(), "ceImpRendaFonteLei");
}

// F1 on a highlighted item of a menu opened from the keyboard opens that item's topic, never the one
// of the control under the menu.
TEST_F(FocoDoPrograma, AjudaDoItemRealcado)
{
    AbrirPelaArvore(Contribuinte::Ficha);
    struct Caso
    {
        const char *menu;
        const char *item;
        const char *topico;
    };
    for (const Caso &caso :
         {Caso {"Alt+D", "miNova", "(tópico 16020)"}, Caso {"Alt+D", "MiInternet", "(tópico 17010)"},
          Caso {"Alt+T", "miCalculadora", "(tópico 16090)"},
          Caso {"Alt+A", "miHelpInstrucoes", "(tópico 10010)"}}) {
        SCOPED_TRACE(caso.item);
        std::string mostrado;
        respostas.Quando<QMessageBox>([&mostrado](QMessageBox &caixa) {
            mostrado = caixa.text().toStdString();
            teclado::Enter();
        });
        teclado::Pressionar(QKeySequence(caso.menu));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "the menu opens";
        menu->setActiveAction(Acao(caso.item));
        teclado::Pressionar(Qt::Key_F1);
        // The topic's box opens once the menu has closed, and is answered.
        AguardarAte([this] { return respostas.Restantes() == 0; });
        Aguardar();
        respostas.Esquecer();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the menu closes";
        EXPECT_NE(mostrado.find(caso.topico), std::string::npos) << mostrado;
    }
}

// A jump to a pending issue of the variable-income sheet shows its month at once, without the notice
// that a loading by the tree shows.
TEST_F(FocoDoPrograma, PendenciaDaRendaVariavelSemAviso)
{
    configuracao.SetMostraTelasMensagens(true);
    AbrirPelaArvore(Contribuinte::Ficha);
    int avisos = 0;
    respostas.Quando<TfrAvisoRendaVariavel>([&avisos](TfrAvisoRendaVariavel &) {
        ++avisos;
        teclado::Enter();
    });
    // A notice would be shown while the sheet loads, before the jump returns.
    janela->MostrarCampo(id, Pendencia(true, "Renda Variável", "Imposto pago", "pendente", 3));
    Aguardar();
    respostas.Esquecer();
    EXPECT_EQ(avisos, 0);
    ASSERT_NE(janela->Navegacao().FichaAtual(), nullptr);
    EXPECT_EQ(janela->Navegacao().FichaAtual()->GetNomeFicha(), "Renda Variável");
}

// An unanswered question of the taxpayer's sheet is entered on "Não" and stays unanswered.
TEST_F(FocoDoPrograma, PerguntaSemRespostaEntraNoNao)
{
    AbrirPelaArvore(Contribuinte::Ficha);
    auto *ocupacao = Controle<QWidget>("LBLDescricaoOcupacaoPrincipal");
    ASSERT_NE(ocupacao, nullptr);
    ocupacao->setFocus(Qt::TabFocusReason);
    teclado::Tab();
    auto *botao = qobject_cast<QRadioButton *>(teclado::Foco());
    ASSERT_NE(botao, nullptr);
    EXPECT_EQ(botao->parentWidget()->objectName().toStdString(), "RGEnderecoDiferente");
    EXPECT_EQ(botao->text().toStdString(), "Não");
    EXPECT_FALSE(botao->isChecked());
}

// A new asset's location is entered on "Brasil", whatever button the asset before had the focus on.
TEST_F(FocoDoPrograma, NovoBemEntraNaLocalizacaoPeloPrimeiro)
{
    AbrirPelaArvore("Bens e Direitos");
    teclado::DigitarAdiante("11	");
    auto *local = Controle<QWidget>("rbLocalizacao");
    ASSERT_NE(local, nullptr);
    const auto botoes = local->findChildren<QRadioButton *>();
    ASSERT_EQ(botoes.size(), 2);
    // The arrow goes to "Exterior", which opens the country list; Esc closes it.
    teclado::Tab();
    ASSERT_EQ(teclado::Foco(), botoes.front());
    teclado::Seta(Qt::Key_Right);
    Aguardar();
    teclado::Esc();
    teclado::DigitarAdiante("249\tCASA NA PRAIA\t1000\t2000\t\t");
    Aguardar();
    ASSERT_EQ(NomeDoFoco(), "gbTipobem");
    ASSERT_EQ(dynamic_cast<FichaListaBase *>(janela->Navegacao().FichaAtual())->lNro()->text().toStdString(),
              "2");
    teclado::DigitarAdiante("11\t\t");
    EXPECT_EQ(teclado::Foco(), botoes.front());
}

// A wrong activity code is told by the description while it is typed, and by its message when the
// box is left.
TEST_F(FocoDoPrograma, AtividadeRuralErradaAoSair)
{
    AcrescentarTabelasRurais(*tabelas);
    const OfertasDeImportacao::Suspensao semOferta(*ofertas);
    AbrirGravada();
    janela->resize(1000, 700);
    MostrarAtiva(*janela);
    janela->Navegacao().IrParaFicha("Dados e Identificação do Imóvel Explorado - Brasil");
    Aguardar();
    ASSERT_EQ(NomeDoFoco(), "gbCodImovel");
    std::vector<std::string> mostradas;
    respostas.Quando<QMessageBox>([&mostradas](QMessageBox &caixa) {
        mostradas.push_back(caixa.text().toStdString());
        teclado::Enter();
    });
    teclado::Digitar("77");
    Aguardar();
    EXPECT_TRUE(mostradas.empty()) << mostradas.front();
    EXPECT_EQ(Controle<TBevelLabel>("bvlCodImovel")->Texto().toStdString(),
              "Código da Atividade Rural inválido.");
    teclado::Tab();
    AguardarAte([&mostradas] { return !mostradas.empty(); });
    respostas.Esquecer();
    EXPECT_EQ(mostradas, (std::vector<std::string> {"Código da Atividade Rural inválido."}));
    EXPECT_EQ(NomeDoFoco(), "gbCodImovel");
}

} // namespace
} // namespace zirk::teste
