/*
 * Describes the closing sections of the declaration report: the summary of the complete and of the
 * simplified model, the other incomes with the tax paid, and the transported values. Amounts come
 * through the facade, which fills a calculation object or hands over stored data, and the getters
 * are read only after that. The complete summary formats its values at once into two columns that
 * are merged line by line. The other sections give a QuadroDeValores captions paired with
 * functions that read the values, and take its lines. The bank block is written once and laid out
 * differently for each summary.
 */
#include "printing/declaracao/SecoesDeResumo.h"

#include "facade/IFachadaZirk.h"
#include "model/common/Formatador.h"
#include "model/common/IdDeclaracao.h"
#include "model/declaration/CalculosResumoCompleta.h"
#include "model/declaration/CalculosResumoSimples.h"
#include "model/declaration/CalculosTransporte.h"
#include "model/declaration/Declaracao.h"
#include "model/declaration/InformacoesBancarias.h"
#include "model/declaration/RendImpostoPago.h"
#include "printing/declaracao/QuadroDeValores.h"
#include "printing/declaracao/SecoesDeListas.h"
#include "printing/declaracao/SecoesDeRendimentos.h"

#include <algorithm>
#include <vector>

namespace zirk {

using namespace relatorio;

namespace {

// One line of a column of the complete summary: a block's heading (no value) or a caption and its
// value; totals and headings in bold.
struct Entrada
{
    // An entry with all three left at their defaults is a blank line, used to space the blocks of
    // the right column.
    std::string rotulo;
    std::string valor;
    bool negrito = false;
};

using Coluna = std::vector<Entrada>;

Entrada Cabeca(const char *rotulo)
{
    // Besides the look, the bold flag tells the single-column bank block that this entry is a
    // heading and has no value cell.
    return {rotulo, "", true};
}

Entrada Total(double valor)
{
    // The amount is the one the caller has already calculated; nothing is added up from the lines
    // above it.
    return {"TOTAL", Formatador::FormatarValor(valor), true};
}

// The cells of one column's line: the caption wraps inside its width; the value at its right edge.
void NaColuna(std::vector<Celula> &celulas, const Entrada &entrada, double inicio, double largura,
              bool ultima)
{
    // Taken from the end of the column, the rest being the caption's. The left column (start 0,
    // width 58) has captions up to 43 and values from 43 to 58; the right one (start 61, width 39)
    // has captions up to 85 and values from there on.
    constexpr double LarguraDoValor = 15;
    Celula rotulo
        = Celula::Rotulo(entrada.rotulo).Tamanho(7).Quebrando().Em(inicio).Largura(largura - LarguraDoValor);
    Celula valor = Celula::Rotulo(entrada.valor).Em(inicio + largura - LarguraDoValor).Direita();
    // The last column runs to the end of the line; the other needs a fixed width so that its value
    // stops before the next column.
    valor = ultima ? valor.AteOFim() : valor.Largura(LarguraDoValor);
    if (entrada.negrito) {
        rotulo = rotulo.Negrito();
        valor = valor.Negrito();
    }
    celulas.push_back(rotulo);
    celulas.push_back(valor);
}

// The two columns side by side; the right one starts beside the left one's line `inicioDireita`.
Banda LadoALado(const Coluna &esquerda, const Coluna &direita, std::size_t inicioDireita)
{
    Banda linhas;
    // The longer side sets the number of lines. With 46 entries on the left and 15 on the right
    // starting at 17, the right side ends at 32 and the total stays 46.
    const std::size_t total = std::max(esquerda.size(), inicioDireita + direita.size());
    for (std::size_t i = 0; i < total; ++i) {
        std::vector<Celula> celulas;
        if (i < esquerda.size())
            NaColuna(celulas, esquerda[i], 0, 58, false);
        // The first test must come before the subtraction: the numbers are unsigned, so an index
        // below the start would wrap to a huge value instead of going negative.
        if (i >= inicioDireita && i - inicioDireita < direita.size())
            NaColuna(celulas, direita[i - inicioDireita], 61, 39, true);
        // Neither side has an entry here when the left column ends before the right one starts; an
        // empty cell keeps the line in place.
        if (celulas.empty())
            celulas.push_back(Celula::Rotulo(""));
        linhas.push_back(Linha(std::move(celulas)));
    }
    return linhas;
}

// The caption holds the whole answer, so this entry has no value. The single-column layout
// recognises it by comparing this very text, so both uses must share the constant.
constexpr const char *DebitoAutomatico = "Débito Automático: SIM";

// The bank block: its heading, the automatic debit when chosen with tax to pay, and the account,
// which is the one to debit when there is tax to pay.
Coluna EntradasBancarias(const InformacoesBancarias &banco, double aPagar)
{
    // A balance of zero, as when there is tax to be refunded, makes the account the one for credit
    // and leaves out the automatic debit line even if it was chosen.
    const bool debito = aPagar > 0;
    Coluna entradas {Cabeca("INFORMAÇÕES BANCÁRIAS")};
    if (debito && banco.GetDebitoAutomatico())
        entradas.push_back({DebitoAutomatico, ""});
    entradas.push_back({"Banco", banco.GetCodigoBanco()});
    entradas.push_back(
        {"Agência", SecoesDeResumo::ComDigito(banco.GetCodigoAgencia(), banco.GetDVAgencia())});
    entradas.push_back({debito ? "Conta para débito" : "Conta para crédito",
                        SecoesDeResumo::ComDigito(banco.GetContaCorrente(), banco.GetDVContaCorrente())});
    return entradas;
}

Banda ComTitulo(const std::string &titulo, const Banda &linhas)
{
    // The title lines come first and the given lines are copied after them, leaving the caller's
    // band unchanged.
    Banda banda = SecoesDeListas::Titulo(titulo, true);
    banda.insert(banda.end(), linhas.begin(), linhas.end());
    return banda;
}

} // namespace

SecoesDeResumo::SecoesDeResumo(IFachadaZirk &fachada, const IdDeclaracao &id)
    : m_fachada(fachada)
    , m_id(id)
{
}

std::string SecoesDeResumo::ComDigito(const std::string &codigo, const std::string &digito)
{
    // Only when both parts are empty is the hyphen dropped: "1234" and "5" give "1234-5", while
    // "1234" without a digit gives "1234-".
    return codigo.empty() && digito.empty() ? "" : codigo + "-" + digito;
}

Banda SecoesDeResumo::InformacoesBancariasImpressas(const InformacoesBancarias &banco, double aPagar)
{
    // The same entries as in the complete summary, but one below the other across the page instead
    // of in its right column.
    const Coluna entradas = EntradasBancarias(banco, aPagar);
    Banda linhas;
    for (const Entrada &entrada : entradas) {
        // Headings and the automatic debit line take the full width; the remaining entries get a
        // narrow caption with the value beside it. The order of the tests matters, since the last
        // branch accepts whatever is left.
        if (entrada.negrito)
            linhas.push_back(Linha {Celula::Rotulo(entrada.rotulo).Negrito().AteOFim()});
        else if (entrada.rotulo == DebitoAutomatico)
            linhas.push_back(Linha {Celula::Rotulo(entrada.rotulo).AteOFim()});
        else
            linhas.push_back(Linha {Celula::Rotulo(entrada.rotulo).Tamanho(7).Largura(18),
                                    Celula::Rotulo(entrada.valor).AteOFim()});
    }
    return linhas;
}

std::string SecoesDeResumo::NumeroDeQuotas() const
{
    // Worked out by the declaration itself each time it is asked, not taken from the summary's
    // calculation object.
    return std::to_string(m_fachada.RecuperarDeclaracao(m_id)->CalcularNumeroQuotas());
}

double SecoesDeResumo::ValorDaQuota() const
{
    return m_fachada.RecuperarDeclaracao(m_id)->CalcularValorQuota();
}

Secao SecoesDeResumo::ResumoCompleta() const
{
    CalculosResumoCompleta r(m_id);
    // Fills the object in place, so it must run before the columns below, which turn the values
    // into text immediately.
    m_fachada.CalcularResumoCompleta(r);
    // The order of the entries is the printed order. Income from abroad joins the holder's and the
    // dependants' amounts in one line, and a negative rural result is shown as zero: -500 becomes
    // 0,00. The totals come from the calculation object and are not affected by what is done to a
    // line here.
    const Coluna esquerda {
        Cabeca("RENDIMENTOS TRIBUTÁVEIS"),
        {"Recebidos de pessoas jurídicas pelo titular", Formatador::FormatarValor(r.GetRendPJTitular())},
        {"Recebidos de pessoas jurídicas pelos dependentes",
         Formatador::FormatarValor(r.GetRendPJDependentes())},
        {"Recebidos de pessoas físicas pelo titular", Formatador::FormatarValor(r.GetRendPFTitular())},
        {"Recebidos de pessoas físicas pelos dependentes",
         Formatador::FormatarValor(r.GetRendPFDependentes())},
        {"Recebidos do exterior",
         Formatador::FormatarValor(r.GetRendExteriorTitular() + r.GetRendExteriorDependentes())},
        {"Resultado tributável da Atividade Rural",
         Formatador::FormatarValor(std::max(0.0, r.GetResultadoAtividadeRural()))},
        Total(r.GetTotalRendimentosTributaveis()),
        Cabeca("DEDUÇÕES"),
        {"Contribuição à previdência oficial", Formatador::FormatarValor(r.GetPrevidenciaOficial())},
        {"Contribuição à previdência privada e FAPI", Formatador::FormatarValor(r.GetPrevidenciaPrivada())},
        {"Dependentes", Formatador::FormatarValor(r.GetDeducaoDependentes())},
        {"Despesas com instrução", Formatador::FormatarValor(r.GetDeducaoInstrucao())},
        {"Despesas médicas", Formatador::FormatarValor(r.GetDeducaoDespesasMedicas())},
        {"Pensão alimentícia judicial", Formatador::FormatarValor(r.GetPensaoAlimenticia())},
        {"Livro caixa", Formatador::FormatarValor(r.GetLivroCaixa())},
        Total(r.GetTotalDeducoes()),
        Cabeca("IMPOSTO DEVIDO"),
        {"Base de cálculo", Formatador::FormatarValor(r.GetBaseCalculo())},
        {"Imposto ", Formatador::FormatarValor(r.GetImpostoTabela())},
        {"Dedução de incentivo", Formatador::FormatarValor(r.GetDeducaoIncentivo())},
        {"Imposto devido I", Formatador::FormatarValor(r.GetImpostoDevidoI())},
        {"Contribuição Prev. Empregador Doméstico",
         Formatador::FormatarValor(r.GetContribuicaoPrevidenciaria())},
        {"Imposto devido II", Formatador::FormatarValor(r.GetImpostoDevido())},
        Cabeca("IMPOSTO PAGO"),
        {"Imposto retido na fonte do titular", Formatador::FormatarValor(r.GetImpostoRetidoFonteTitular())},
        {"Imp. retido na fonte dos dependentes",
         Formatador::FormatarValor(r.GetImpostoRetidoFontePJDependentes())},
        {"Carnê-Leão", Formatador::FormatarValor(r.GetCarneLeao())},
        {"Imposto complementar", Formatador::FormatarValor(r.GetImpostoComplementar())},
        {"Imposto pago no exterior", Formatador::FormatarValor(r.GetImpostoPagoExteriorDedutivel())},
        {"Imposto retido na fonte (Operações em bolsa - Lei nº 11.033, de 2004)",
         Formatador::FormatarValor(r.GetImpostoRetidoFonteLei())},
        Total(r.GetTotalImpostoPago()),
        Cabeca("EVOLUÇÃO PATRIMONIAL"),
        {"Bens e direitos em 31/12/2005", Formatador::FormatarValor(r.GetBensAnoAnterior())},
        {"Bens e direitos em 31/12/2006", Formatador::FormatarValor(r.GetBensAnoAtual())},
        {"Dívidas e ônus reais em 31/12/2005", Formatador::FormatarValor(r.GetDividasAnoAnterior())},
        {"Dívidas e ônus reais em 31/12/2006", Formatador::FormatarValor(r.GetDividasAnoAtual())},
        {"Informações do cônjuge", Formatador::FormatarValor(r.GetResultadoConjuge())},
        Cabeca("DEMAIS INFORMAÇÕES"),
        {"Rendimentos isentos e não-tributáveis", Formatador::FormatarValor(r.GetTotalRendimentosIsentos())},
        {"Rendimentos sujeitos à tributação exclusiva/definitiva",
         Formatador::FormatarValor(r.GetTotalRendimentosExclusivos())},
        {"Imposto pago sobre Ganhos de Capital", Formatador::FormatarValor(r.GetImpostoPagoGanhosCapital())},
        {"Imposto pago Moeda Estrangeira - Bens, direitos e aplicações financeiras",
         Formatador::FormatarValor(r.GetImpostoBensVariacaoCambial())},
        {"Total do imposto retido na fonte  (Operações em bolsa - Lei nº 11.033, de 2004), conforme dados "
         "informados pelo contribuinte",
         Formatador::FormatarValor(r.GetTotalIRFonteLei11033())},
        {"Imposto pago sobre Renda Variável", Formatador::FormatarValor(r.GetImpostoPagoRendaVariavel())},
        {"Doações a Part. Políticos, Comitês Financ. e Candidatos",
         Formatador::FormatarValor(r.GetDoacoesEleitorais())},
    };
    // Refund and balance to pay are both printed, whichever applies. The quota value and the
    // number of quotas come from the declaration, the other amounts from the calculation object.
    Coluna direita {
        {"IMPOSTO A RESTITUIR", Formatador::FormatarValor(r.GetImpostoRestituir()), true},
        {"SALDO DE IMPOSTO A PAGAR", Formatador::FormatarValor(r.GetSaldoImpostoPagar()), true},
        {},
        Cabeca("PARCELAMENTO"),
        {"Valor da quota", Formatador::FormatarValor(ValorDaQuota())},
        {"Número de Quotas", NumeroDeQuotas()},
        {},
    };
    // The balance to pay decides whether the account is shown for debit or for credit. The block
    // has four entries, or five with the automatic debit, and the lines after it move down
    // accordingly.
    const Coluna banco = EntradasBancarias(m_fachada.RecuperarDeclaracao(m_id)->GetInformacoesBancarias(),
                                           r.GetSaldoImpostoPagar());
    direita.insert(direita.end(), banco.begin(), banco.end());
    direita.insert(direita.end(),
                   {{},
                    Cabeca("IMPOSTO A PAGAR"),
                    {"Ganho de Capital-Moeda em Espécie",
                     Formatador::FormatarValor(r.GetImpostoEspecieVariacaoCambial())}});
    // Finds the line where the tax due block starts, so that the refund stands beside it. There
    // are 17 entries before that heading, giving 17, and lines added above it are followed by
    // themselves. The text must match the heading exactly: if it were not found, the index would
    // be 46 and the right column would start below the whole left one.
    const auto inicioDoImposto
        = std::size_t(std::find_if(esquerda.begin(), esquerda.end(),
                                   [](const Entrada &e) { return e.rotulo == "IMPOSTO DEVIDO"; })
                      - esquerda.begin());
    return Secao("srResumo")
        .Linhas(ComTitulo("RESUMO", LadoALado(esquerda, direita, inicioDoImposto)))
        .MantidaJunta();
}

Secao SecoesDeResumo::ResumoSimplificada() const
{
    CalculosResumoSimples r(m_id);
    // The readers below take their values from this object, so it has to be filled before any
    // lines are produced from them.
    m_fachada.CalcularResumoSimples(r);
    // Turns a getter of the calculation object into a function without arguments, the form the
    // table takes. The function refers to the local object and does not copy it, so it must not be
    // used after this method ends; both tables are local too and keep to that.
    const auto v = [&r](double (CalculosResumoSimples::*leitura)() const) {
        return [&r, leitura] {
            return (r.*leitura)();
        };
    };
    using R = CalculosResumoSimples;
    // Short names for the functions below that ask the facade directly: the totals of assets and
    // debts are not read from the calculation object.
    IFachadaZirk &f = m_fachada;
    const IdDeclaracao &id = m_id;
    QuadroDeValores topo;
    topo.Item("Rendimentos tributáveis recebidos de pessoa jurídica pelo titular", v(&R::GetRendPJTitular))
        .Item("Rendimentos tributáveis recebidos de pessoa jurídica pelos dependentes",
              v(&R::GetRendPJDependentes))
        .Item("Rendimentos tributáveis recebidos de pessoa física/exterior ", v(&R::GetRendPF))
        .Item("Resultado tributável da Atividade Rural", v(&R::GetResultadoAtividadeRural))
        .Total(v(&R::GetTotalRendimentosTributaveis), "TOTAL DE RENDIMENTOS TRIBUTÁVEIS")
        .Item("Desconto simplificado", v(&R::GetDescontoSimplificado))
        .Item("Base de cálculo do imposto", v(&R::GetBaseCalculo))
        .Total(v(&R::GetImpostoDevido), "IMPOSTO DEVIDO")
        .Item("Imposto retido na fonte do titular", v(&R::GetImpostoRetidoFonteTitular))
        .Item("Imposto retido na fonte dos dependentes", v(&R::GetImpostoRetidoFonteDependentes))
        .Item("Carnê-leão e imposto complementar", v(&R::GetCarneLeao))
        .Item("Imposto retido na fonte (Operações em bolsa - Lei nº 11.033, de 2004)",
              v(&R::GetImpostoRetidoFonteLei))
        .Total(v(&R::GetImpostoRestituir), "IMPOSTO A RESTITUIR")
        .Total(v(&R::GetSaldoImpostoPagar), "SALDO DO IMPOSTO A PAGAR")
        .Titulo("PARCELAMENTO")
        .Texto("Número de quotas", NumeroDeQuotas())
        .Item("Valor da quota", [this] { return ValorDaQuota(); });
    // A second table, because the bank block has to stand between the instalments and these lines
    // and is not made of captions with amounts.
    QuadroDeValores fim;
    fim.Item("Imposto a pagar - Ganho de Capital moeda em espécie", v(&R::GetImpostoEspecieVariacaoCambial))
        .Titulo("OUTRAS INFORMAÇÕES")
        .Item("Rendimentos isentos e não-tributáveis", v(&R::GetTotalRendimentosIsentos))
        .Item("Rendimentos sujeitos à tributação exclusiva/definitiva", v(&R::GetTotalRendimentosExclusivos))
        .Item("Bens e direitos em 31/12/2005", [&f, &id] { return f.CalcularTotalBensAnoAnterior(id); })
        .Item("Bens e direitos em 31/12/2006", [&f, &id] { return f.CalcularTotalBensAnoAtual(id); })
        .Item("Dívidas e ônus reais em 31/12/2005",
              [&f, &id] { return f.CalcularTotalDividasAnoAnterior(id); })
        .Item("Dívidas e ônus reais em 31/12/2006", [&f, &id] { return f.CalcularTotalDividasAnoAtual(id); })
        .Item(
            "Total do imposto retido na fonte  (Operações em bolsa - Lei nº 11.033, de 2004), conforme dados "
            "informados pelo contribuinte",
            v(&R::GetTotalIRFonteLei11033))
        .Item("Doações a Part. Políticos, Comitês Financ. e Candidatos", v(&R::GetDoacoesEleitorais));

    // Put together in printed order: title and first table, then the bank block, then the second
    // table.
    Banda linhas = ComTitulo("RESUMO", topo.Linhas());
    const Banda banco = InformacoesBancariasImpressas(
        m_fachada.RecuperarDeclaracao(m_id)->GetInformacoesBancarias(), r.GetSaldoImpostoPagar());
    linhas.insert(linhas.end(), banco.begin(), banco.end());
    linhas.insert(linhas.end(), fim.Linhas().begin(), fim.Linhas().end());
    return Secao("srResumoSimpl").Linhas(std::move(linhas)).MantidaJunta();
}

Secao SecoesDeResumo::RendImpostoPago(bool dependentes) const
{
    // The namespace is needed because inside this method the plain name means the method itself
    // and hides the type.
    zirk::RendImpostoPago *rend = m_fachada.RecuperarRendImpostoPago(m_id);
    // Makes, from a getter, a reader bound to this record, so the lines below only have to choose
    // which getter applies.
    const auto valor = QuadroDeValores::LeitoresDe(rend);
    using R = zirk::RendImpostoPago;
    // The rows are split in two tables because the list of profits and dividends goes between
    // them, right under the line with their total. In each row the flag picks the dependants'
    // getter or the holder's, so a new row needs both.
    QuadroDeValores antes;
    antes
        .Item("Total dos rendimentos tributáveis recebidos de pessoa física/exterior",
              valor(dependentes ? &R::GetRendTribPFImpPagoDependentes : &R::GetRendTribPFImpPago))
        .Item(
            "Carnê-leão e imposto complementar",
            valor(dependentes ? &R::GetImpComplementarPFImpPagoDependentes : &R::GetImpComplementarPFImpPago))
        .Titulo("Rendimentos isentos e não-tributáveis")
        .Item("Lucros e dividendos recebidos",
              valor(dependentes ? &R::GetLucrosDividendosDependentes : &R::GetLucrosDividendos));
    QuadroDeValores depois;
    depois
        .Item("Demais rendimentos isentos e não-tributáveis",
              valor(dependentes ? &R::GetRendTribIsenNTribDependentes : &R::GetRendTribIsenNTribPFImpPago))
        .Item("13º salário recebido (rendimento sujeito à tributação exclusiva/definitiva)",
              valor(dependentes ? &R::GetRendTribExcl13Dependentes : &R::GetRendTribExcl13Titular))
        .Item(dependentes ? "Rendimentos sujeitos à tributação exclusiva/definitiva exceto 13º salário "
                          : "Rendimentos sujeitos à tributação exclusiva/definitiva exceto 13º salário",
              valor(dependentes ? &R::GetRendTribExclDependentes : &R::GetRendTribExclPFImpPago))
        .Item("Imposto de renda na fonte (Operações em bolsa - Lei nº 11.033, de 2004)",
              valor(dependentes ? &R::GetImpRendFonteDep : &R::GetImpRendFonteTit));

    // The list comes from the class that describes the income sections, over the same facade and
    // declaration.
    const SecoesDeRendimentos rendimentos(m_fachada, m_id);
    const char *tipo = dependentes ? "Dependente" : "Titular";
    // The flag also changes the section name, the title and the name of the list, so the holder's
    // and the dependants' sections can appear in one report without sharing names.
    return Secao(dependentes ? "srRendImpPagoSimplDep" : "srRendImpPagoSimplTit")
        .Linhas(ComTitulo(dependentes ? "DEMAIS RENDIMENTOS E IMPOSTO PAGO DOS DEPENDENTES"
                                      : "DEMAIS RENDIMENTOS E IMPOSTO PAGO DO TITULAR",
                          antes.Linhas()))
        .ComLista(
            rendimentos.LucrosEDividendos(dependentes ? "jitpIsentosLucroDep" : "jitpIsentosLucroTit", tipo))
        .Linhas(depois.Linhas())
        .MantidaJunta();
}

Secao SecoesDeResumo::Transportes() const
{
    // Shared ownership: each reader made below holds its own copy of the pointer, so the
    // calculation object lives as long as any of them, even past the end of this method.
    auto t = std::make_shared<CalculosTransporte>(m_id);
    // Must come before the values are read, since the readers look at the object when they are
    // called and not when they are made.
    m_fachada.CalcularTransporte(*t);
    const auto v = [t](double (CalculosTransporte::*leitura)() const) {
        return [t, leitura] {
            return ((*t).*leitura)();
        };
    };
    using T = CalculosTransporte;
    // Three blocks, each under its heading. The two subtotals are read from the calculation object
    // like the other values, so a row added here does not change them.
    QuadroDeValores quadro;
    quadro.Titulo("RENDIMENTO TRIBUTÁVEL")
        .Item("Resultado tributável da atividade rural", v(&T::GetResultadoTributavelAR))
        .Titulo("RENDIMENTOS ISENTOS E NÃO-TRIBUTÁVEIS")
        .Item("Parcela isenta correspondente à atividade rural", v(&T::GetIsentoAtividadeRural))
        .Item("Parcela isenta proveniente de ganhos de capital", v(&T::GetIsentoGanhosCapital))
        .Item("Parcela isenta proveniente de ganhos de capital moeda estrangeira",
              v(&T::GetIsentoVariacaoCambial))
        .Total(v(&T::GetSubtotalIsentos), "Subtotal")
        .Titulo("RENDIMENTOS SUJEITOS À TRIBUTAÇÃO EXCLUSIVA/DEFINITIVA")
        .Item("Ganhos de capital na alienação de bens e/ou direitos ", v(&T::GetExclusivoGanhosCapital))
        .Item("Ganhos de capital na alienação de bens, direitos e aplicações financeiras adquiridos em moeda "
              "estrangeira",
              v(&T::GetExclusivoBensVariacaoCambial))
        .Item("Ganhos de capital na alienação de moeda estrangeira em espécie",
              v(&T::GetExclusivoEspecieVariacaoCambial))
        .Item("Ganhos líquidos em renda variável", v(&T::GetGanhosLiquidosRendaVariavel))
        .Total(v(&T::GetSubtotalExclusivos), "Subtotal");
    return Secao("srTransportesSimpl").Linhas(ComTitulo("TRANSPORTES", quadro.Linhas())).MantidaJunta();
}

} // namespace zirk
