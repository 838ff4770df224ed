/*
 * Prints a declaration and checks that its summary pages carry the figures the model calculates.
 * The fixture stores one income and a bank account through the facade; a test then adjusts the
 * declaration, has the summary calculated into a result object, prints, and compares caption after
 * caption. The comparison moves one cursor forward through the printed text, so the order of the
 * expected captions is checked along with their values. Changes to the declaration have to come
 * before both the calculation and the printing, or the two sides would describe different data.
 */
#include "printing/declaration/SecoesDeResumo.h"

#include "model/common/Formatador.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/CadastroRendImpostoPago.h"
#include "model/declaration/CadastroRendLucrosDividendos.h"
#include "model/declaration/CadastroRendPJ.h"
#include "model/declaration/CalculosResumoCompleta.h"
#include "model/declaration/CalculosResumoSimples.h"
#include "model/declaration/CalculosTransporte.h"
#include "model/declaration/ControladorResumos.h"
#include "model/declaration/Declaracao.h"
#include "model/declaration/InformacoesBancarias.h"
#include "model/declaration/RendImpostoPago.h"
#include "model/declaration/RendLucrosDividendos.h"
#include "model/declaration/RendPJ.h"
#include "printing/common/TabelasDeValores.h"
#include "printing/declaration/DeclaracaoImpressaDeTeste.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zirk::teste {
namespace {

// Expected figures go through the model's formatter because the print is read back as text: the
// comparison is between strings, not between doubles with a tolerance.
std::string Dinheiro(double valor)
{
    return Formatador::FormatarValor(valor);
}

// A declaration with incomes, tax withheld and a bank account, so that the summaries carry values.
class SecoesDeResumoTest : public DeclaracaoImpressaDeTeste
{
protected:
    SecoesDeResumoTest()
    {
        // The tax withheld has to stay below the tax due on this income: two of the tests assert a
        // balance to pay above zero before they print, and raising 3100.1 too far would stop them
        // there.
        auto rendimento = std::make_unique<RendPJ>();
        rendimento->SetNomeFontePagadora("EMPRESA");
        rendimento->SetCGCCPF("11222333000181");
        rendimento->SetRendimentos(85000.4);
        rendimento->SetImpostoRetidoFonte(3100.1);
        rendimento->SetPrevidenciaOficial(3200);
        // The list takes over the income, so it is filled in before the move; `rendimento` is null
        // afterwards. The flag `false` picks the holder's list, not the dependants'.
        fachada->Lista<CadastroRendPJ>(a, false).Incluir(std::move(rendimento));
        // Bound as a reference on purpose: the setters below must reach the stored declaration,
        // and a local copy would leave the printed bank block empty.
        InformacoesBancarias &banco
            = fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(a)->GetInformacoesBancarias();
        banco.SetCodigoBanco("001");
        banco.SetCodigoAgencia("1234");
        banco.SetContaCorrente("99887");
        // The account gets a check digit and the branch gets none, which covers both forms in one
        // print: "99887-X" for the account and "1234-" for the branch.
        banco.SetDVContaCorrente("X");
    }

    // The text that follows the caption (after the position `desde`, which moves past it).
    static std::string ValorApos(const std::string &texto, const std::string &rotulo, std::size_t &desde)
    {
        // A missing caption yields a marker text that names it and leaves `desde` where it was.
        // The comparison for that caption fails, but the ones after it are still looked for from
        // the last caption found.
        auto posicao = texto.find(rotulo, desde);
        if (posicao == std::string::npos)
            return "<sem \"" + rotulo + "\">";
        posicao += rotulo.size();
        // Line breaks are skipped too, so a value printed on the line below its caption is found;
        // a caption with nothing after it yields the next word of the page. The cast is needed
        // because the accented letters are bytes that may be negative as `char`, which `isspace`
        // does not accept.
        while (posicao < texto.size() && std::isspace(static_cast<unsigned char>(texto[posicao])))
            ++posicao;
        // The value ends at the first blank, so only one word is compared. With no blank left,
        // `fim` is npos and `substr` simply takes the rest of the text.
        const auto fim = texto.find_first_of(" \n\t", posicao);
        // The cursor stops at the start of the value, not at its end, so the next search begins
        // inside the value just read.
        desde = posicao;
        return texto.substr(posicao, fim - posicao);
    }

    // One expected caption and the single word after it. A `valor` with a space in it would not
    // match, since reading stops at the first blank; that is why a heading followed by a longer
    // note is paired with just "(Valores".
    struct Esperado
    {
        std::string rotulo;
        std::string valor;
    };

    // Every caption, in order from the title, followed by its value.
    static void Conferir(const std::string &texto, const std::string &titulo,
                         const std::vector<Esperado> &linhas)
    {
        std::size_t desde = texto.find(titulo);
        // This leaves Conferir only, not the calling test, which goes on with its next statement.
        ASSERT_NE(desde, std::string::npos) << texto;
        // One cursor serves the whole list, which is what lets a caption repeat: "TOTAL" given
        // three times reads three successive totals instead of the first one three times.
        for (const Esperado &linha : linhas)
            EXPECT_EQ(ValorApos(texto, linha.rotulo, desde), linha.valor) << linha.rotulo << "\n" << texto;
    }

    // Cuts from the last "RESUMO" to the end, so captions that also occur in earlier sections
    // cannot be matched. If the word is not printed, `rfind` gives npos and `substr` throws
    // std::out_of_range, which fails the test.
    std::string Resumo(const std::string &texto) const { return texto.substr(texto.rfind("RESUMO")); }
};

TEST_F(SecoesDeResumoTest, ResumoCompletaIgualAoRegistroDoModelo)
{
    // Stored before calculating and printing, so that the quota lines further down have a choice
    // to show.
    fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(a)->SetNumeroQuotas(6);
    CalculosResumoCompleta r(a);
    fachada->Cadastro<ControladorResumos>().CalcularResumoCompleta(r);
    // The bank block expected below is the one for tax to pay, with the account to debit. A
    // balance of zero would print another caption, so the test stops here instead of failing
    // there.
    ASSERT_GT(r.GetSaldoImpostoPagar(), 0);
    const std::string texto = Resumo(Imprimir(nullptr));
    GuardarPdf("resumo_impresso.pdf");
    // The order here matters for captions that begin alike. "Imposto devido I" is also the
    // beginning of "Imposto devido II": were the first line not printed, the search would land on
    // the second and read "I" as its value, which fails. Income from abroad is one printed line
    // for the sum of holder and dependants.
    Conferir(
        texto, "RESUMO",
        {{"Recebidos de pessoas jurídicas pelo titular", Dinheiro(r.GetRendPJTitular())},
         {"Recebidos de pessoas jurídicas pelos dependentes", Dinheiro(r.GetRendPJDependentes())},
         {"Recebidos de pessoas físicas pelo titular", Dinheiro(r.GetRendPFTitular())},
         {"Recebidos de pessoas físicas pelos dependentes", Dinheiro(r.GetRendPFDependentes())},
         {"Recebidos do exterior", Dinheiro(r.GetRendExteriorTitular() + r.GetRendExteriorDependentes())},
         {"Resultado tributável da Atividade Rural", Dinheiro(r.GetResultadoAtividadeRural())},
         {"TOTAL", Dinheiro(r.GetTotalRendimentosTributaveis())},
         {"Contribuição à previdência oficial", Dinheiro(r.GetPrevidenciaOficial())},
         {"Contribuição à previdência privada e FAPI", Dinheiro(r.GetPrevidenciaPrivada())},
         {"Dependentes", Dinheiro(r.GetDeducaoDependentes())},
         {"Despesas com instrução", Dinheiro(r.GetDeducaoInstrucao())},
         {"Despesas médicas", Dinheiro(r.GetDeducaoDespesasMedicas())},
         {"Pensão alimentícia judicial", Dinheiro(r.GetPensaoAlimenticia())},
         {"Livro caixa", Dinheiro(r.GetLivroCaixa())},
         {"TOTAL", Dinheiro(r.GetTotalDeducoes())},
         {"Base de cálculo", Dinheiro(r.GetBaseCalculo())},
         {"Imposto ", Dinheiro(r.GetImpostoTabela())},
         {"Dedução de incentivo", Dinheiro(r.GetDeducaoIncentivo())},
         {"Imposto devido I", Dinheiro(r.GetImpostoDevidoI())},
         {"Contribuição Prev. Empregador Doméstico", Dinheiro(r.GetContribuicaoPrevidenciaria())},
         {"Imposto devido II", Dinheiro(r.GetImpostoDevido())},
         {"Imposto retido na fonte do titular", Dinheiro(r.GetImpostoRetidoFonteTitular())},
         {"Imp. retido na fonte dos dependentes", Dinheiro(r.GetImpostoRetidoFontePJDependentes())},
         {"Carnê-Leão", Dinheiro(r.GetCarneLeao())},
         {"Imposto complementar", Dinheiro(r.GetImpostoComplementar())},
         {"Imposto pago no exterior", Dinheiro(r.GetImpostoPagoExteriorDedutivel())},
         {"TOTAL", Dinheiro(r.GetTotalImpostoPago())},
         {"Bens e direitos em 31/12/2005", Dinheiro(r.GetBensAnoAnterior())},
         {"Bens e direitos em 31/12/2006", Dinheiro(r.GetBensAnoAtual())},
         {"Dívidas e ônus reais em 31/12/2005", Dinheiro(r.GetDividasAnoAnterior())},
         {"Dívidas e ônus reais em 31/12/2006", Dinheiro(r.GetDividasAnoAtual())},
         {"Informações do cônjuge", Dinheiro(r.GetResultadoConjuge())},
         {"Rendimentos isentos e não-tributáveis", Dinheiro(r.GetTotalRendimentosIsentos())},
         {"Rendimentos sujeitos à tributação exclusiva/definitiva",
          Dinheiro(r.GetTotalRendimentosExclusivos())},
         {"Imposto pago sobre Ganhos de Capital", Dinheiro(r.GetImpostoPagoGanhosCapital())},
         {"Imposto pago sobre Renda Variável", Dinheiro(r.GetImpostoPagoRendaVariavel())},
         {"Doações a Part. Políticos, Comitês Financ. e Candidatos", Dinheiro(r.GetDoacoesEleitorais())}});
    Declaracao *declaracao = fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(a);
    // The print is expected to limit the stored choice to this maximum: with 6 stored and a
    // maximum of 4, the number shown would be 4.
    const int maximo = declaracao->CalcularMaximoQuotas();
    // A second pass that starts again from the title, so these captions need to be in order among
    // themselves but not in relation to the list above.
    Conferir(texto, "RESUMO",
             {{"IMPOSTO A RESTITUIR", Dinheiro(r.GetImpostoRestituir())},
              {"SALDO DE IMPOSTO A PAGAR", Dinheiro(r.GetSaldoImpostoPagar())},
              {"Valor da quota", Dinheiro(declaracao->CalcularValorQuota())},
              {"Número de Quotas", std::to_string(std::min(6, maximo))},
              // The bank block between the quotas and the tax to pay. Tax to pay: the account is the
              // one to debit; no automatic debit was chosen.
              {"Banco", "001"},
              {"Agência", "1234-"},
              {"Conta para débito", "99887-X"},
              {"Ganho de Capital-Moeda em Espécie", Dinheiro(r.GetImpostoEspecieVariacaoCambial())}});
    const auto quotas = texto.find("Número de Quotas");
    const auto banco = texto.find("INFORMAÇÕES BANCÁRIAS");
    EXPECT_LT(quotas, banco);
    // The search starts after the account caption because "SALDO DE IMPOSTO A PAGAR", printed
    // earlier, contains the same words and would be found first.
    EXPECT_LT(banco, texto.find("IMPOSTO A PAGAR", texto.find("Conta para débito")));
    EXPECT_EQ(texto.find("Débito Automático"), std::string::npos);
}

// With no choice stored and tax to pay, both summaries print the one quota the summary sheet shows.
TEST_F(SecoesDeResumoTest, SemQuotasEscolhidasEImpostoAPagarImprimeUmaQuota)
{
    for (const bool completa : {true, false}) {
        SCOPED_TRACE(completa);
        // The declaration is fetched anew in each round, after the switch, so the second round
        // does not work on a pointer obtained for the other model.
        a.SetCompleta(completa);
        Declaracao *declaracao = fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(a);
        declaracao->SetNumeroQuotas(0);
        ASSERT_GT(declaracao->CalcularSaldoImposto(), 0);
        const std::string texto = Resumo(Imprimir(nullptr));
        // With a single quota, its value is the whole balance.
        const Esperado valor {"Valor da quota", Dinheiro(declaracao->CalcularSaldoImposto())};
        // The models differ in order and spelling: the complete one prints the value first and
        // then "Número de Quotas", the simplified one starts with "Número de quotas". The search
        // is case-sensitive, so each needs its own list.
        Conferir(texto, "PARCELAMENTO",
                 completa ? std::vector<Esperado> {valor, {"Número de Quotas", "1"}}
                          : std::vector<Esperado> {{"Número de quotas", "1"}, valor});
    }
}

// Calls the section builder directly with an empty bank record, so no printing is involved and the
// result depends only on the flag and the balance passed in.
TEST_F(SecoesDeResumoTest, ContaParaCreditoOuDebitoAutomatico)
{
    InformacoesBancarias banco;
    banco.SetDebitoAutomatico(true);
    // Joins the cells with a bar after each, which makes empty ones visible: "Banco||" is the
    // caption followed by a cell without text.
    const auto textos = [](const relatorio::Banda &linhas) {
        std::string texto;
        for (const relatorio::Linha &linha : linhas)
            for (const relatorio::Celula &celula : linha.Celulas())
                texto += celula.Texto(0, nullptr) + "|";
        return texto;
    };
    EXPECT_EQ(textos(SecoesDeResumo::InformacoesBancariasImpressas(banco, 10)),
              "INFORMAÇÕES BANCÁRIAS|Débito Automático: SIM|Banco||Agência||Conta para débito||");
    // The flag for automatic debit is still set here. With a balance of 0 its line is nevertheless
    // left out and the account becomes the one to credit.
    EXPECT_EQ(textos(SecoesDeResumo::InformacoesBancariasImpressas(banco, 0)),
              "INFORMAÇÕES BANCÁRIAS|Banco||Agência||Conta para crédito||");
    // The hyphen stays as soon as either part is filled, and the result is empty only when both
    // are. This is where the "1234-" of a branch without a digit comes from.
    EXPECT_EQ(TabelasDeValores::ComDigito("1234", ""), "1234-");
    EXPECT_EQ(TabelasDeValores::ComDigito("", "7"), "-7");
    EXPECT_EQ(TabelasDeValores::ComDigito("", ""), "");
}

TEST_F(SecoesDeResumoTest, SimplificadaComSeusQuadrosEResumoIgualAoRegistro)
{
    a.SetCompleta(false);
    RendImpostoPago *rend = fachada->Registro<CadastroRendImpostoPago>(a).Recuperar();
    // The amounts differ from field to field, so a value printed under the wrong caption shows up
    // as a mismatch. They are expected as literals: 1111.11 has to come out as "1.111,11".
    rend->SetRendTribPFImpPago(1111.11);
    rend->SetLucrosDividendos(2222.22);
    rend->SetImpRendFonteTit(33.33);
    rend->SetRendTribExcl13Dependentes(444.44);
    auto lucro = std::make_unique<RendLucrosDividendos>();
    lucro->SetTipo("Titular");
    lucro->SetCNPJ("11222333000181");
    lucro->SetNome("EMPRESA LUCRATIVA");
    // Same amount as the total set above, so that the list and its total agree.
    lucro->SetValor(2222.22);
    fachada->Lista<CadastroRendLucrosDividendos>(a, "RendLucrosDividendos").Incluir(std::move(lucro));

    // Both calculations run after the last change to the incomes; earlier results would lack the
    // amounts set above.
    CalculosResumoSimples r(a);
    fachada->Cadastro<ControladorResumos>().CalcularResumoSimples(r);
    CalculosTransporte t(a);
    fachada->Cadastro<ControladorResumos>().CalcularTransporte(t);
    // The full text is kept, without cutting to the summary, because the walk below starts in the
    // income boxes and passes through the transports before it reaches the summary.
    const std::string texto = Imprimir(nullptr);
    // Section titles stand in the list as captions to push the cursor into the next section; what
    // follows them is the first word of a note. That ties each "Subtotal" to its place among the
    // transports. "Beneficiário" is followed by "CNPJ" because the next column head comes right
    // after it.
    Conferir(
        texto, "DEMAIS RENDIMENTOS E IMPOSTO PAGO DO TITULAR",
        {{"Total dos rendimentos tributáveis recebidos de pessoa física/exterior", "1.111,11"},
         {"Lucros e dividendos recebidos", "2.222,22"},
         {"Beneficiário", "CNPJ"},
         {"Titular", "11.222.333/0001-81"},
         {"Imposto de renda na fonte (Operações em bolsa - Lei nº 11.033, de 2004)", "33,33"},
         {"DEMAIS RENDIMENTOS E IMPOSTO PAGO DOS DEPENDENTES", "(Valores"},
         {"13º salário recebido (rendimento sujeito à tributação exclusiva/definitiva)", "444,44"},
         {"TRANSPORTES", "(Valores"},
         {"Resultado tributável da atividade rural", Dinheiro(t.GetResultadoTributavelAR())},
         {"Subtotal", Dinheiro(t.GetSubtotalIsentos())},
         {"Ganhos líquidos em renda variável", Dinheiro(t.GetGanhosLiquidosRendaVariavel())},
         {"Subtotal", Dinheiro(t.GetSubtotalExclusivos())},
         {"RESUMO", "(Valores"},
         {"Rendimentos tributáveis recebidos de pessoa jurídica pelo titular",
          Dinheiro(r.GetRendPJTitular())},
         {"Rendimentos tributáveis recebidos de pessoa física/exterior", Dinheiro(r.GetRendPF())},
         {"TOTAL DE RENDIMENTOS TRIBUTÁVEIS", Dinheiro(r.GetTotalRendimentosTributaveis())},
         {"Desconto simplificado", Dinheiro(r.GetDescontoSimplificado())},
         {"Base de cálculo do imposto", Dinheiro(r.GetBaseCalculo())},
         {"IMPOSTO DEVIDO", Dinheiro(r.GetImpostoDevido())},
         {"Imposto retido na fonte do titular", Dinheiro(r.GetImpostoRetidoFonteTitular())},
         {"Carnê-leão e imposto complementar", Dinheiro(r.GetCarneLeao())},
         {"IMPOSTO A RESTITUIR", Dinheiro(r.GetImpostoRestituir())},
         {"SALDO DO IMPOSTO A PAGAR", Dinheiro(r.GetSaldoImpostoPagar())},
         {"Rendimentos isentos e não-tributáveis", Dinheiro(r.GetTotalRendimentosIsentos())},
         {"Rendimentos sujeitos à tributação exclusiva/definitiva",
          Dinheiro(r.GetTotalRendimentosExclusivos())},
         {"Doações a Part. Políticos, Comitês Financ. e Candidatos", Dinheiro(r.GetDoacoesEleitorais())}});
    // The profits all belong to the holder: the dependants' list prints no heads.
    const auto dependentes = texto.find("DEMAIS RENDIMENTOS E IMPOSTO PAGO DOS DEPENDENTES");
    // Searched from the dependants' title onwards, since the holder's list above it does print
    // this head.
    EXPECT_EQ(texto.find("Beneficiário", dependentes), std::string::npos);
}

} // namespace
} // namespace zirk::teste
