// A box shown as a field is entered, right after the box that leaving the field before it showed: the key
// a person types at once to answer the second box reaches it, however soon the window manager gives the
// window back its activation after the first one (the field's box comes only then). Found by the seeded
// typist (TipistaTest.cpp) on the tax paid, whose line 03 explains itself as it is entered; a quick
// person meets it once in a few times, so the journey meets it several times over.
#include "CaixaPreta.h"

namespace zirk::caixapreta {
namespace {

class CaixasEmSeguida : public CaixaPreta
{
};

// Line 02 above its limit (no income from abroad) is told as Tab leaves it, and line 03, which the Tab
// reached, explains itself: each box takes its Enter, and line 03 the amount typed after them; Shift+Tab
// goes back to line 02, silently, for the next round.
TEST_F(CaixasEmSeguida, CaixaDaLinhaTresDepoisDoAvisoDaLinhaDois)
{
    NovaCompleta();
    Ficha(ImpostoPago, "imposto pago");
    Tab();
    for (int rodada = 1; rodada <= 8; ++rodada) {
        Etapa("rodada " + std::to_string(rodada));
        Campo(std::to_string(100 * rodada));
        Caixa("Limite de imposto pago no exterior");
        Caixa("operações em renda variável");
        Digitar(std::to_string(10 * rodada));
        Teclas("Shift+Tab");
    }
    Etapa("saida pela linha 01");
    Teclas("Shift+Tab");
    Caixa("Limite de imposto pago no exterior");
    Ficha(Identificacao, "saida do imposto pago");
    ConferirNoDisco({{"DadosDeclaracao/Completa", "ImpostoPagoExterior", "800"},
                     {"DadosDeclaracao/Completa", "ImpostoRendaFontaLei", "80"}});
}

} // namespace
} // namespace zirk::caixapreta
