// The representations abroad ("Endereço no Exterior") on the window system's own platform: the box
// asks the window manager for a title bar without buttons, and closes by its own "&Ok" (Enter), which
// takes the row selected.
#include "JornadaDasRegras.h"
#include "gui/controls/TBevelLabel.h"
#include "gui/sheets/identification/TFMContribuinte.h"
#include "gui/sheets/identification/TfrEnderecoExterior.h"
#include "model/declaration/Contribuinte.h"

#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Xlib's macros (None, Bool, Status) clash with the headers above: it comes last.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace zirk::teste {
namespace {

// The Motif hints a window gives its window manager: which functions it allows and which parts of
// the frame it wants.
struct DicasMotif
{
    static constexpr unsigned long TemFuncoes = 1UL << 0;
    static constexpr unsigned long TemDecoracoes = 1UL << 1;
    static constexpr unsigned long FuncaoTodas = 1UL << 0;
    static constexpr unsigned long FuncaoMinimizar = 1UL << 3;
    static constexpr unsigned long FuncaoMaximizar = 1UL << 4;
    static constexpr unsigned long FuncaoFechar = 1UL << 5;
    static constexpr unsigned long DecoracaoTodas = 1UL << 0;
    static constexpr unsigned long DecoracaoTitulo = 1UL << 3;
    static constexpr unsigned long DecoracaoMenu = 1UL << 4;
    static constexpr unsigned long DecoracaoMinimizar = 1UL << 5;
    static constexpr unsigned long DecoracaoMaximizar = 1UL << 6;

    unsigned long marcas = 0;
    unsigned long funcoes = 0;
    unsigned long decoracoes = 0;
};

struct LiberarX
{
    void operator()(void *dados) const { XFree(dados); }
};

// The 32-bit items of a window's property, as Xlib hands them (one long each); empty when the window
// has none.
std::vector<unsigned long> Itens(Display *conexao, Window janela, const char *nome, Atom tipo)
{
    Atom tipoLido = 0;
    int formato = 0;
    unsigned long itens = 0;
    unsigned long restantes = 0;
    unsigned char *dados = nullptr;
    if (XGetWindowProperty(conexao, janela, XInternAtom(conexao, nome, False), 0, 1024, False, tipo,
                           &tipoLido, &formato, &itens, &restantes, &dados)
        != Success)
        return {};
    const std::unique_ptr<unsigned char, LiberarX> guarda(dados);
    if (!dados || formato != 32)
        return {};
    const auto *valores = reinterpret_cast<const unsigned long *>(dados);
    return {valores, valores + itens};
}

std::optional<DicasMotif> LerDicasMotif(Display *conexao, Window janela)
{
    const std::vector<unsigned long> itens = Itens(conexao, janela, "_MOTIF_WM_HINTS", AnyPropertyType);
    if (itens.size() < 3)
        return std::nullopt;
    return DicasMotif {itens[0], itens[1], itens[2]};
}

// The names of the actions the window manager offers on the window (_NET_WM_ALLOWED_ACTIONS).
std::vector<std::string> AcoesPermitidas(Display *conexao, Window janela)
{
    std::vector<std::string> nomes;
    for (unsigned long atomo : Itens(conexao, janela, "_NET_WM_ALLOWED_ACTIONS", XA_ATOM)) {
        char *nome = XGetAtomName(conexao, atomo);
        if (nome) {
            nomes.emplace_back(nome);
            XFree(nome);
        }
    }
    return nomes;
}

bool Contem(const std::vector<std::string> &nomes, const char *nome)
{
    return std::find(nomes.begin(), nomes.end(), nome) != nomes.end();
}

using JornadaDoEnderecoNoExterior = JornadaDasRegras;

// Opened from the taxpayer's address abroad. Its Motif hints ask for moving only (no close, minimise or
// maximise) and a title without the menu and the buttons; the window manager then offers neither to
// maximise nor to resize it. The hints are all a program gives a window manager: which buttons the
// title bar then draws is the manager's choice, and Openbox keeps a close and a minimise button on
// every window with a title bar whatever the window asks. This test therefore judges what the box
// asks for and what the manager then allows, not the buttons drawn. Enter presses "&Ok", which takes
// the first row.
TEST_F(JornadaDoEnderecoNoExterior, CaixaPedeBarraDeTituloSemBotoes)
{
    Abrir(Contribuinte::Ficha);
    auto *ficha = dynamic_cast<TFMContribuinte *>(janela->Navegacao().FichaAtual());
    ASSERT_NE(ficha, nullptr);
    Marcar(ficha->RGTipoEndereco, "No Exterior");
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_NE(x11, nullptr);
    Display *conexao = x11->display();

    std::optional<DicasMotif> dicas;
    std::vector<std::string> acoes;
    std::string titulo;
    respostas.Quando<TfrEnderecoExterior>([&](TfrEnderecoExterior &caixa) {
        const Window janelaX = caixa.winId();
        // The window manager lists the actions once it has framed the window.
        (void)QTest::qWaitFor(
            [&] { return !AcoesPermitidas(conexao, janelaX).empty() && caixa.isActiveWindow(); }, 5000);
        dicas = LerDicasMotif(conexao, janelaX);
        acoes = AcoesPermitidas(conexao, janelaX);
        titulo = caixa.windowTitle().toStdString();
        teclado::Pressionar(Qt::Key_Return);
    });
    ficha->BtCodigoExterior->click();
    teclado::Esperar();

    EXPECT_EQ(respostas.Restantes(), 0u) << "the box was not closed by Enter";
    EXPECT_EQ(titulo, "Endereço no Exterior");
    ASSERT_TRUE(dicas.has_value()) << "the box gave no Motif hints";
    EXPECT_TRUE(dicas->marcas & DicasMotif::TemFuncoes) << "the functions are left to the window manager";
    EXPECT_EQ(dicas->funcoes
                  & (DicasMotif::FuncaoTodas | DicasMotif::FuncaoMinimizar | DicasMotif::FuncaoMaximizar
                     | DicasMotif::FuncaoFechar),
              0UL);
    if (dicas->marcas & DicasMotif::TemDecoracoes) {
        EXPECT_TRUE(dicas->decoracoes & DicasMotif::DecoracaoTitulo);
        EXPECT_EQ(dicas->decoracoes
                      & (DicasMotif::DecoracaoTodas | DicasMotif::DecoracaoMenu
                         | DicasMotif::DecoracaoMinimizar | DicasMotif::DecoracaoMaximizar),
                  0UL);
    }
    ASSERT_FALSE(acoes.empty()) << "the window manager never framed the box";
    EXPECT_FALSE(Contem(acoes, "_NET_WM_ACTION_MAXIMIZE_HORZ")) << ::testing::PrintToString(acoes);
    EXPECT_FALSE(Contem(acoes, "_NET_WM_ACTION_MAXIMIZE_VERT")) << ::testing::PrintToString(acoes);
    EXPECT_FALSE(Contem(acoes, "_NET_WM_ACTION_RESIZE")) << ::testing::PrintToString(acoes);
    EXPECT_EQ(ficha->BLEnderecoExterior->Texto().toStdString(), "001");
}

} // namespace
} // namespace zirk::teste
