// A field the focus comes into, whatever brought it there (the sheet shown, a box about the field left
// closing, a code refused as it was typed), has its text selected as Tab into it selects it: what a person
// types at once replaces the value it holds, and is never added to it (a money field would refuse the
// digits after its cents, and the value typed would be lost without a word). Each journey was drawn first
// by the seeded typist (TipistaTest.cpp).
#include "CaixaPreta.h"

namespace zirk::caixapreta {
namespace {

class SelecaoAoEntrar : public CaixaPreta
{
};

// A whole debt code that the table does not have is told as it is typed; the code typed at once after
// the box replaces it.
TEST_F(SelecaoAoEntrar, CodigoRecusadoAoSerDigitado)
{
    NovaCompleta();
    Ficha(Dividas, "dividas");
    Digitar("19");
    Caixa("Código de dívida/obrigação em branco ou inválido");
    Etapa("codigo corrigido");
    for (const char *texto : {"11", "FINANCIAMENTO DA CASA", "1000"})
        Campo(texto);
    Digitar("900");
    SairDaFicha();
    ConferirNoDisco({{"Dividas/Divida[1]", "Codigo", "11"},
                     {"Dividas/Divida[1]", "Discriminacao", "FINANCIAMENTO DA CASA"},
                     {"Dividas/Divida[1]", "ValorAnoAnterior", "1000"},
                     {"Dividas/Divida[1]", "ValorAnoAtual", "900"}});
}

// The tax paid abroad (without income from abroad, any is beyond its limit) is told as line 02 is left;
// line 01, which the Shift+Tab that left it went to, takes the amount typed after the box in place of its
// own.
TEST_F(SelecaoAoEntrar, LinhaAlcancadaDepoisDoAviso)
{
    NovaCompleta();
    Ficha(ImpostoPago, "imposto pago");
    Campo("10");
    Digitar("50");
    Teclas("Shift+Tab");
    Caixa("Limite de imposto pago no exterior");
    Etapa("linha 01 depois do aviso");
    Digitar("20");
    Ficha(Identificacao, "saida do imposto pago");
    ConferirNoDisco({{"DadosDeclaracao/Completa", "ImpostoComplementar", "20"},
                     {"DadosDeclaracao/Completa", "ImpostoPagoExterior", "50"}});
}

// The sheet's first field, focused as the sheet is shown again, takes the amount typed at once in place
// of the one stored.
TEST_F(SelecaoAoEntrar, PrimeiroCampoDaFichaMostradaDeNovo)
{
    NovaCompleta();
    Ficha(Isentos, "isentos");
    Digitar("100");
    SairDaFicha();
    Ficha(Isentos, "isentos de novo");
    Digitar("250");
    SairDaFicha();
    ConferirNoDisco({{"RendimentosIsento", "IsentoBolsa", "250"}});
}

} // namespace
} // namespace zirk::caixapreta
