// Every window of the program that holds a field, opened over a value stored before: the field the window
// gives the keyboard as it opens has its whole text selected, as Tab into it selects it, so that what a
// person types at once replaces the value it shows and is never added to it; and the window left by Escape
// changes nothing of what was stored. Each case is judged by the file the program writes.
#include "CaixaPreta.h"

#include <functional>
#include <ostream>
#include <vector>

namespace zirk::caixapreta {
namespace {

class JanelasComCampo;

// A window with a field: `guardar` stores a first value and leaves the program where `abrir` starts;
// `abrir` types the keys up to the window, whose answer `naJanela` types (the keys typed at once in it),
// and what the window's answer (confirmed or not) leads to; `digitado` types the value over the one
// stored and confirms it, `desistido` types another and leaves by Escape; the file then holds `esperado`
// both times.
struct JanelaComCampo
{
    const char *nome;
    std::function<void(JanelasComCampo &)> guardar;
    std::function<void(JanelasComCampo &, const std::function<void()> &naJanela, bool confirmada)> abrir;
    std::function<void(JanelasComCampo &)> digitado;
    std::function<void(JanelasComCampo &)> desistido;
    std::vector<Esperado> esperado;
};

void PrintTo(const JanelaComCampo &janela, std::ostream *saida)
{
    *saida << janela.nome;
}

class JanelasComCampo : public CaixaPreta, public ::testing::WithParamInterface<JanelaComCampo>
{
public:
    using CaixaPreta::Caixa;
    using CaixaPreta::Campos;
    using CaixaPreta::Digitar;
    using CaixaPreta::DigitarConta;
    using CaixaPreta::Etapa;
    using CaixaPreta::Ficha;
    using CaixaPreta::GravarPeloDialogo;
    using CaixaPreta::Menu;
    using CaixaPreta::NovaCompleta;
    using CaixaPreta::Tab;
    using CaixaPreta::Teclas;

    // The write for delivery up to its companion window, whose keys `naJanela` types; the write stops at
    // the pending errors of a taxpayer never typed (`paraNosErros`; else the window stopped it), and the
    // write dialog is closed. The write closed the declaration: the next opens it again first.
    void GravarAte(const std::function<void()> &naJanela, bool paraNosErros = true)
    {
        if (m_fechadaPelaGravacao)
            AbrirDeclaracao();
        GravarPeloDialogo([&] {
            naJanela();
            if (paraNosErros)
                Caixa("erros impeditivos", "Alt+N");
            Teclas("Escape");
        });
        m_fechadaPelaGravacao = true;
    }

private:
    bool m_fechadaPelaGravacao = false;
};

// A balance to pay: a company's income from which nothing was withheld; the simplified model is the
// better one, which the write proposes first.
void ComImpostoAPagar(JanelasComCampo &t)
{
    t.NovaCompleta();
    t.Ficha(RendPJ, "rendimento com imposto a pagar");
    t.Campos({"EMPRESA UM", "11222333000181", "100000", "0"});
}

// A balance to pay of about R$ 375,00, which allows 7 quotas of R$ 50,00.
void ComSeteQuotas(JanelasComCampo &t)
{
    t.NovaCompleta();
    t.Ficha(RendPJ, "rendimento com sete quotas");
    t.Campos({"EMPRESA TRES", "11222333000181", "24000", "0", "140,36", "0"});
}

// A refund, its bank 001 stored on "Cálculo do Imposto".
void ComRestituicaoNoBanco(JanelasComCampo &t)
{
    t.NovaCompleta();
    t.Ficha(RendPJ, "rendimento com imposto a restituir");
    t.Campos({"EMPRESA DOIS", "11222333000181", "24000", "1200", "4000", "0"});
    t.Menu({"Alt+P", "D"}, "resumo");
    t.Ficha(1, "calculo do imposto");
    t.DigitarConta({"001", "1234", "5", "56789", "01"});
}

const JanelaComCampo Janelas[] = {
    {"Quotas",
     ComImpostoAPagar,
     // Escape too lets the write go on.
     [](JanelasComCampo &t, const std::function<void()> &naJanela, bool) {
         t.GravarAte([&] { t.Caixa("Quotas do Imposto a Pagar", naJanela); });
     },
     [](JanelasComCampo &t) {
         t.Digitar("3");
         t.Caixa("juros SELIC");
         t.Teclas("Return");
     },
     [](JanelasComCampo &t) {
         t.Digitar("5");
         t.Caixa("juros SELIC");
         t.Teclas("Escape");
     },
     {{"DadosDeclaracao", "NumeroQuotas", "3"}}},
    // A number above the most allowed, typed as the window opens: the interest notice, then the limit's
    // box, which leaves the number at that most; the number typed at once after the boxes replaced it
    // (the number left was not selected: "3" made 73, refused again, and the most was stored).
    {"QuotasAcimaDoMaximo",
     ComSeteQuotas,
     [](JanelasComCampo &t, const std::function<void()> &naJanela, bool) {
         t.GravarAte([&] { t.Caixa("Quotas do Imposto a Pagar", naJanela); });
     },
     [](JanelasComCampo &t) {
         t.Digitar("9");
         t.Caixa("juros SELIC");
         t.Caixa("até 8 (oito) quotas");
         t.Digitar("3");
         t.Teclas("Return");
     },
     [](JanelasComCampo &t) {
         t.Digitar("9");
         t.Caixa("juros SELIC");
         t.Caixa("até 8 (oito) quotas");
         t.Digitar("2");
         t.Teclas("Escape");
     },
     {{"DadosDeclaracao", "NumeroQuotas", "3"}}},
    {"Restituicao",
     ComRestituicaoNoBanco,
     // Escape stops the write.
     [](JanelasComCampo &t, const std::function<void()> &naJanela, bool confirmada) {
         t.GravarAte([&] { t.Caixa("Dados da Restituição", naJanela); }, confirmada);
     },
     [](JanelasComCampo &t) {
         t.DigitarConta({"237", "4321", "0", "13579", "2"});
         t.Teclas("Return");
     },
     [](JanelasComCampo &t) {
         t.DigitarConta({"341", "9999", "1", "24680", "3"});
         t.Teclas("Escape");
     },
     {{"DadosDeclaracao/InformacoesBancarias", "CodigoBanco", "237"},
      {"DadosDeclaracao/InformacoesBancarias", "CodigoAgencia", "4321"},
      {"DadosDeclaracao/InformacoesBancarias", "ContaCorrente", "13579"}}},
};

// The value typed at once as the window opens replaces the one it shows; typed again and left by Escape,
// the window changes nothing.
TEST_P(JanelasComCampo, DigitadoNaEntradaSubstituiEEscNadaMuda)
{
    const JanelaComCampo &janela = GetParam();
    janela.guardar(*this);
    Etapa("digitado ao abrir");
    janela.abrir(
        *this, [&] { janela.digitado(*this); }, true);
    ConferirNoDisco(janela.esperado);
    Etapa("desistido por Esc");
    janela.abrir(
        *this, [&] { janela.desistido(*this); }, false);
    ConferirNoDisco(janela.esperado);
}

INSTANTIATE_TEST_SUITE_P(Janelas, JanelasComCampo, ::testing::ValuesIn(Janelas),
                         [](const ::testing::TestParamInfo<JanelaComCampo> &parametro) {
                             return parametro.param.nome;
                         });

} // namespace
} // namespace zirk::caixapreta
