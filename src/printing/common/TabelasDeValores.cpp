/*
 * Lays out the captioned value tables of an income tax declaration as sequences of lines shared by
 * the report and the text mode, with flags on a line where the two differ. Small builders make the
 * kinds of line, and the public methods string them together in order. Most lines carry not an
 * amount but a function that reads it later from a summary record, the declaration or a facade
 * register, so those objects must outlive the table. Totals are read the same way, not added up
 * from the lines above. A Lista line marks where AntesEDepoisDaLista cuts a table, and a Banco
 * line carries the kind of record and amount that InformacoesBancarias turns into lines.
 */
#include "printing/common/TabelasDeValores.h"

#include "facade/IFachadaZirk.h"
#include "model/declaration/CadastroBens.h"
#include "model/declaration/CadastroDividas.h"
#include "model/declaration/CadastroRendIsentosNaoTributaveis.h"
#include "model/declaration/CadastroRendPJ.h"
#include "model/declaration/CadastroRendTribExclusiva.h"
#include "model/declaration/CalculosResumoCompleta.h"
#include "model/declaration/CalculosResumoSimples.h"
#include "model/declaration/CalculosTransporte.h"
#include "model/declaration/Conjuge.h"
#include "model/declaration/Declaracao.h"
#include "model/declaration/DeclaracaoCompleta.h"
#include "model/declaration/InformacoesBancarias.h"
#include "model/declaration/RendImpostoPago.h"
#include "model/declaration/RendIsentosNaoTributaveis.h"
#include "model/declaration/RendTribExclusiva.h"
#include "model/rural/CadastroResultadoAR.h"
#include "model/rural/ResultadoAR.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace zirk {

namespace {

using L = LinhaDeValor;
using Leitura = std::function<double()>;

// The columns of the tables below, by their letters: where the two layouts differ on a line.
constexpr unsigned SoTexto = L::SoNoTexto;
// The flags are bits and can be joined: SoRelatorio | Direita marks a blank that takes up room
// only in the report, and there only in its right column.
constexpr unsigned SoRelatorio = L::SoNoRelatorio;
constexpr unsigned Direita = L::NaDireita;
constexpr unsigned Preenchida = L::PreenchidaNoTexto;

// A title can have a second wording for the text mode, as in Transportes, where the text adds
// "(Valores em reais)" to the report's plain title.
L Titulo(std::string rotulo, std::string noTexto = {}, unsigned diferencas = L::Nenhuma)
{
    // The initialisers here and in the builders below are positional: type, caption, text caption,
    // amount reader, text reader, flags and, for a bank line, the record. The two captions are
    // both strings, so swapping them would still compile and would only show in print.
    return {L::Tipo::Titulo, std::move(rotulo), std::move(noTexto), {}, {}, diferencas};
}

// A heading takes no separate text caption, so a difference in wording between the two modes
// cannot be expressed through this builder; only the flags can tell them apart.
L Cabeca(std::string rotulo, unsigned diferencas = L::Nenhuma)
{
    return {L::Tipo::Cabeca, std::move(rotulo), {}, {}, {}, diferencas};
}

// The reader is stored, not called, so building a table computes no amount here. To pass flags
// without a text caption, a caller has to give {} for noTexto first, because the flags come last.
L Valor(std::string rotulo, Leitura valor, std::string noTexto = {}, unsigned diferencas = L::Nenhuma)
{
    return {L::Tipo::Valor, std::move(rotulo), std::move(noTexto), std::move(valor), {}, diferencas};
}

// The total is whatever its reader returns. Adding or removing a Valor line above it leaves the
// total as it was, so the object behind the reader must change along with the lines.
L Total(std::string rotulo, Leitura valor, unsigned diferencas = L::Nenhuma)
{
    return {L::Tipo::Total, std::move(rotulo), {}, std::move(valor), {}, diferencas};
}

// For values that are not amounts, such as the number of quotas or a bank code. The line has the
// same type as an amount, Tipo::Valor, but its amount reader is empty and its text reader is set,
// so code that prints a Valor line has to check which reader it holds before calling one.
L Texto(std::string rotulo, std::function<std::string()> texto, std::string noTexto, unsigned diferencas)
{
    return {L::Tipo::Valor, std::move(rotulo), std::move(noTexto), {}, std::move(texto), diferencas};
}

// The flags have no default, so each blank has to state where it appears. The text mode's spacing
// and the report's can then be changed separately.
L Branco(unsigned diferencas)
{
    return {L::Tipo::Branco, {}, {}, {}, {}, diferencas};
}

// The line has no caption and only stands for the bank box. It keeps the address of the record,
// not a copy, so the record must outlive the table; the amount payable is read later, like that of
// any other line.
L Banco(const InformacoesBancarias &banco, Leitura aPagar, unsigned diferencas)
{
    return {L::Tipo::Banco, {}, {}, std::move(aPagar), {}, diferencas, &banco};
}

// The readers of a summary record's values.
template<class R> auto LeitoresDoResumo(const R &resumo)
{
    // Takes a pointer to a const getter without arguments and returns a reader bound to the
    // record. Passing the getter's address rather than its result is what delays the reading. A
    // sum of two getters does not fit this shape and needs a lambda of its own, as the foreign
    // incomes in ResumoCompleta do.
    return [&resumo](double (R::*leitura)() const) -> Leitura {
        // The getter pointer is copied because it is a parameter that ends with this call. The
        // record is held by reference, so the reader sees its state at the time of reading and
        // must not be called after the record is gone.
        return [&resumo, leitura] {
            return (resumo.*leitura)();
        };
    };
}

} // namespace

// Joins a bank code and its check digit. "1234" and "5" give "1234-5", and two empty strings give
// an empty string rather than a lone dash. If only one is missing the dash stays: "1234" alone
// gives "1234-", and "5" alone gives "-5".
std::string TabelasDeValores::ComDigito(const std::string &codigo, const std::string &digito)
{
    return codigo.empty() && digito.empty() ? "" : codigo + "-" + digito;
}

// The lines stand in the text mode's order, while Direita sends a line to the report's right
// column. Moving a line therefore does not change its column; the flag does. The blanks come in
// two independent sets, SoTexto for the text and SoRelatorio | Direita for the report, so spacing
// one mode leaves the other alone. Captions go into the lines as written, so their blanks and line
// breaks are part of the output.
TabelaDeValores TabelasDeValores::ResumoCompleta(const CalculosResumoCompleta &r, Declaracao &declaracao)
{
    using R = CalculosResumoCompleta;
    // v is needed only while the table is built. The readers it returns refer to r itself, not to
    // v, and so remain usable after this method returns.
    const auto v = LeitoresDoResumo(r);
    // A short name for the lambdas. Capturing this reference by reference binds them to the
    // declaration, not to the local name, so the quota readers work after the return for as long
    // as the declaration lives. They call it at each reading, so a change made to the declaration
    // in between shows in the result.
    Declaracao &d = declaracao;
    // clang-format off
    return {
        Titulo("RESUMO"),
        Cabeca("RENDIMENTOS TRIBUTÁVEIS"),
        Valor("Recebidos de pessoas jurídicas pelo titular", v(&R::GetRendPJTitular)),
        Valor("Recebidos de pessoas jurídicas pelos dependentes", v(&R::GetRendPJDependentes)),
        Valor("Recebidos de pessoas físicas pelo titular", v(&R::GetRendPFTitular)),
        Valor("Recebidos de pessoas físicas pelos dependentes", v(&R::GetRendPFDependentes)),
        Valor("Recebidos do exterior",
              [&r] { return r.GetRendExteriorTitular() + r.GetRendExteriorDependentes(); }),
        Valor("Resultado tributável da Atividade Rural", v(&R::GetResultadoAtividadeRural), {},
              L::ZeroNoRelatorio),
        Branco(SoTexto),
        Total("TOTAL", v(&R::GetTotalRendimentosTributaveis)),
        Branco(SoTexto),
        Cabeca("DEDUÇÕES"),
        Valor("Contribuição à previdência oficial", v(&R::GetPrevidenciaOficial)),
        Valor("Contribuição à previdência privada e FAPI", v(&R::GetPrevidenciaPrivada)),
        Valor("Dependentes", v(&R::GetDeducaoDependentes)),
        Valor("Despesas com instrução", v(&R::GetDeducaoInstrucao)),
        Valor("Despesas médicas", v(&R::GetDeducaoDespesasMedicas)),
        Valor("Pensão alimentícia judicial", v(&R::GetPensaoAlimenticia)),
        Valor("Livro caixa", v(&R::GetLivroCaixa)),
        Branco(SoTexto),
        Total("TOTAL", v(&R::GetTotalDeducoes)),
        Branco(SoTexto),
        Cabeca("IMPOSTO DEVIDO"),
        Valor("Base de cálculo", v(&R::GetBaseCalculo)),
        Valor("Imposto ", v(&R::GetImpostoTabela), "Imposto"),
        Valor("Dedução de incentivo", v(&R::GetDeducaoIncentivo)),
        Valor("Imposto devido I", v(&R::GetImpostoDevidoI)),
        Valor("Contribuição Prev. Empregador Doméstico", v(&R::GetContribuicaoPrevidenciaria),
              "Contribuição Prev. Social emp. doméstico"),
        Valor("Imposto devido II", v(&R::GetImpostoDevido)),
        Branco(SoTexto),
        Cabeca("IMPOSTO PAGO"),
        Valor("Imposto retido na fonte do titular", v(&R::GetImpostoRetidoFonteTitular)),
        Valor("Imp. retido na fonte dos dependentes", v(&R::GetImpostoRetidoFontePJDependentes),
              "Imposto retido na fonte dos dependentes"),
        Valor("Carnê-Leão", v(&R::GetCarneLeao)),
        Valor("Imposto complementar", v(&R::GetImpostoComplementar)),
        Valor("Imposto pago no exterior", v(&R::GetImpostoPagoExteriorDedutivel), "Imposto Pago no exterior"),
        Valor("Imposto retido na fonte (Operações em bolsa - Lei nº 11.033, de 2004)",
              v(&R::GetImpostoRetidoFonteLei),
              "Imposto retido na fonte (Operações\nem bolsa - Lei nº 11.033, de 2004)"),
        Branco(SoTexto),
        Total("TOTAL", v(&R::GetTotalImpostoPago)),
        Branco(SoTexto),
        // The report's right column, beside the tax due.
        Total("IMPOSTO A RESTITUIR", v(&R::GetImpostoRestituir), Direita),
        Branco(SoTexto),
        Total("SALDO DE IMPOSTO A PAGAR", v(&R::GetSaldoImpostoPagar), Direita),
        Branco(SoTexto),
        Branco(SoRelatorio | Direita),
        Cabeca("PARCELAMENTO", Direita),
        Valor("Valor da quota", [&d] { return d.CalcularValorQuota(); }, {}, Direita),
        Texto("Número de Quotas", [&d] { return std::to_string(d.CalcularNumeroQuotas()); }, "Número de quotas",
              Direita),
        Branco(SoRelatorio | Direita),
        Banco(d.GetInformacoesBancarias(), v(&R::GetSaldoImpostoPagar), Direita),
        Branco(SoTexto),
        Branco(SoTexto),
        Branco(SoRelatorio | Direita),
        Cabeca("IMPOSTO A PAGAR", Direita),
        Branco(SoTexto),
        Valor("Ganho de Capital-Moeda em Espécie", v(&R::GetImpostoEspecieVariacaoCambial), {}, Direita),
        // The report's left column again.
        Branco(SoTexto),
        Branco(SoTexto),
        Cabeca("EVOLUÇÃO PATRIMONIAL"),
        Branco(SoTexto),
        Valor("Bens e direitos em 31/12/2005", v(&R::GetBensAnoAnterior)),
        Valor("Bens e direitos em 31/12/2006", v(&R::GetBensAnoAtual)),
        Valor("Dívidas e ônus reais em 31/12/2005", v(&R::GetDividasAnoAnterior)),
        Valor("Dívidas e ônus reais em 31/12/2006", v(&R::GetDividasAnoAtual)),
        Valor("Informações do cônjuge", v(&R::GetResultadoConjuge)),
        Cabeca("DEMAIS INFORMAÇÕES", Preenchida),
        Valor("Rendimentos isentos e não-tributáveis", v(&R::GetTotalRendimentosIsentos)),
        Valor("Rendimentos sujeitos à tributação exclusiva/definitiva", v(&R::GetTotalRendimentosExclusivos)),
        Valor("Imposto pago sobre Ganhos de Capital", v(&R::GetImpostoPagoGanhosCapital)),
        Valor("Imposto pago Moeda Estrangeira - Bens, direitos e aplicações financeiras",
              v(&R::GetImpostoBensVariacaoCambial),
              "Imposto pago Moeda Estrangeira - Bens, direitos e\naplicações financeiras"),
        Valor("Total do imposto retido na fonte  (Operações em bolsa - Lei nº 11.033, de 2004), conforme dados "
              "informados pelo contribuinte",
              v(&R::GetTotalIRFonteLei11033),
              "Total do imposto retido na fonte (Operações em\nbolsa - Lei nº 11.033, de 2004), conforme\n"
              "dados informados pelo contribuinte"),
        Valor("Imposto pago sobre Renda Variável", v(&R::GetImpostoPagoRendaVariavel)),
        Valor("Doações a Part. Políticos, Comitês Financ. e Candidatos", v(&R::GetDoacoesEleitorais),
              "Doações a Part. Políticos, \nComitês Financ. e Candidatos "),
    };
    // clang-format on
}

// Has a single column, so no line carries Direita. Most amounts come from the summary record, but
// the assets and debts at both year ends are asked of the registers through the facade, where the
// complete summary reads them from its own record. The dependants' withheld tax is a line of the
// report only.
TabelaDeValores TabelasDeValores::ResumoSimplificada(const CalculosResumoSimples &r, Declaracao &declaracao,
                                                     IFachadaZirk &fachada, const IdDeclaracao &id)
{
    using R = CalculosResumoSimples;
    const auto v = LeitoresDoResumo(r);
    Declaracao &d = declaracao;
    // The readers of assets and debts hold the facade and id by reference and look the register up
    // at each reading. The id passed in must therefore outlive the table as well; a temporary
    // would leave those readers dangling.
    IFachadaZirk &f = fachada;
    // clang-format off
    return {
        Titulo("RESUMO"),
        Valor("Rendimentos tributáveis recebidos de pessoa jurídica pelo titular", v(&R::GetRendPJTitular),
              "Rendimentos tributáveis recebidos\nde pessoa jurídica pelo titular"),
        Valor("Rendimentos tributáveis recebidos de pessoa jurídica pelos dependentes",
              v(&R::GetRendPJDependentes),
              "Rendimentos tributáveis recebidos de pessoa\njurídica pelos dependentes"),
        Valor("Rendimentos tributáveis recebidos de pessoa física/exterior ", v(&R::GetRendPF),
              "Rendimentos tributáveis recebidos de\npessoa física/exterior"),
        Valor("Resultado tributável da Atividade Rural", v(&R::GetResultadoAtividadeRural)),
        Branco(SoTexto),
        Total("TOTAL DE RENDIMENTOS TRIBUTÁVEIS", v(&R::GetTotalRendimentosTributaveis)),
        Branco(SoTexto),
        Valor("Desconto simplificado", v(&R::GetDescontoSimplificado)),
        Valor("Base de cálculo do imposto", v(&R::GetBaseCalculo)),
        Branco(SoTexto),
        Total("IMPOSTO DEVIDO", v(&R::GetImpostoDevido)),
        Branco(SoTexto),
        Valor("Imposto retido na fonte do titular", v(&R::GetImpostoRetidoFonteTitular)),
        Valor("Imposto retido na fonte dos dependentes", v(&R::GetImpostoRetidoFonteDependentes), {},
              SoRelatorio),
        Valor("Carnê-leão e imposto complementar", v(&R::GetCarneLeao)),
        Valor("Imposto retido na fonte (Operações em bolsa - Lei nº 11.033, de 2004)",
              v(&R::GetImpostoRetidoFonteLei),
              "Imposto retido na fonte (Operações\nem bolsa - Lei nº 11.033, de 2004)"),
        Branco(SoTexto),
        Total("IMPOSTO A RESTITUIR", v(&R::GetImpostoRestituir)),
        Total("SALDO DO IMPOSTO A PAGAR", v(&R::GetSaldoImpostoPagar)),
        Branco(SoTexto),
        Cabeca("PARCELAMENTO"),
        Texto("Número de quotas", [&d] { return std::to_string(d.CalcularNumeroQuotas()); }, {}, L::Nenhuma),
        Valor("Valor da quota", [&d] { return d.CalcularValorQuota(); }),
        Branco(SoTexto),
        Banco(d.GetInformacoesBancarias(), v(&R::GetSaldoImpostoPagar), Preenchida),
        Branco(SoTexto),
        Valor("Imposto a pagar - Ganho de Capital moeda em espécie", v(&R::GetImpostoEspecieVariacaoCambial)),
        Branco(SoTexto),
        Cabeca("OUTRAS INFORMAÇÕES"),
        Valor("Rendimentos isentos e não-tributáveis", v(&R::GetTotalRendimentosIsentos)),
        Valor("Rendimentos sujeitos à tributação exclusiva/definitiva", v(&R::GetTotalRendimentosExclusivos)),
        Valor("Bens e direitos em 31/12/2005", [&f, &id] { return f.Cadastro<CadastroBens>().CalcularTotalAnoAnterior(id); }),
        Valor("Bens e direitos em 31/12/2006", [&f, &id] { return f.Cadastro<CadastroBens>().CalcularTotalAnoAtual(id); }),
        Valor("Dívidas e ônus reais em 31/12/2005", [&f, &id] { return f.Cadastro<CadastroDividas>().CalcularTotalAnoAnterior(id); }),
        Valor("Dívidas e ônus reais em 31/12/2006", [&f, &id] { return f.Cadastro<CadastroDividas>().CalcularTotalAnoAtual(id); }),
        Valor("Total do imposto retido na fonte  (Operações em bolsa - Lei nº 11.033, de 2004), conforme dados "
              "informados pelo contribuinte",
              v(&R::GetTotalIRFonteLei11033),
              "Total do imposto retido na fonte  (Operações em\nbolsa - Lei nº 11.033, de 2004), conforme\n"
              "dados informados pelo contribuinte"),
        Valor("Doações a Part. Políticos, Comitês Financ. e Candidatos", v(&R::GetDoacoesEleitorais),
              "Doações a Part. Políticos, \nComitês Financ. e Candidatos "),
    };
    // clang-format on
}

// Everything here is read from the one transport record, the two subtotals included, so that
// record is the only object the table depends on. A new line in either group counts towards its
// subtotal only if the record's own subtotal includes it.
TabelaDeValores TabelasDeValores::Transportes(const CalculosTransporte &t)
{
    using T = CalculosTransporte;
    const auto v = LeitoresDoResumo(t);
    // clang-format off
    return {
        Titulo("TRANSPORTES", "TRANSPORTES (Valores em reais)"),
        Branco(SoTexto),
        Cabeca("RENDIMENTO TRIBUTÁVEL", Preenchida),
        Valor("Resultado tributável da atividade rural", v(&T::GetResultadoTributavelAR)),
        Branco(SoTexto),
        Cabeca("RENDIMENTOS ISENTOS E NÃO-TRIBUTÁVEIS", Preenchida),
        Valor("Parcela isenta correspondente à atividade rural", v(&T::GetIsentoAtividadeRural)),
        Valor("Parcela isenta proveniente de ganhos de capital", v(&T::GetIsentoGanhosCapital)),
        Valor("Parcela isenta proveniente de ganhos de capital moeda estrangeira", v(&T::GetIsentoVariacaoCambial),
              "Parcela isenta proveniente de \nganhos de capital moeda estrangeira", Preenchida),
        Total("Subtotal", v(&T::GetSubtotalIsentos)),
        Branco(SoTexto),
        Cabeca("RENDIMENTOS SUJEITOS À TRIBUTAÇÃO EXCLUSIVA/DEFINITIVA", Preenchida),
        Valor("Ganhos de capital na alienação de bens e/ou direitos ", v(&T::GetExclusivoGanhosCapital),
              "Ganhos de capital na alienação de bens e/ou direitos"),
        Valor("Ganhos de capital na alienação de bens, direitos e aplicações financeiras adquiridos em moeda "
              "estrangeira",
              v(&T::GetExclusivoBensVariacaoCambial),
              "Ganhos de capital na alienação de bens, direitos e \n"
              "aplicações financeiras adquiridos em moeda estrangeira",
              Preenchida),
        Valor("Ganhos de capital na alienação de moeda estrangeira em espécie",
              v(&T::GetExclusivoEspecieVariacaoCambial),
              "Ganhos de capital na alienação de moeda\nestrangeira em espécie", Preenchida),
        Valor("Ganhos líquidos em renda variável", v(&T::GetGanhosLiquidosRendaVariavel)),
        Total("Subtotal", v(&T::GetSubtotalExclusivos)),
    };
    // clang-format on
}

// One layout serves the holder and the dependants; dependentes picks the captions and the getters.
// The Lista line right after the profits and dividends marks the place of their itemised list. The
// dependants' table ends with one more line, a blank for the text mode, which is why the table is
// built in a variable before it is returned.
TabelaDeValores TabelasDeValores::DemaisRendimentos(const RendImpostoPago *rendimentos, bool dependentes)
{
    using R = RendImpostoPago;
    const auto v = LinhaDeValor::LeitoresDe(rendimentos);
    // Picks between two wordings. Some pairs differ only in a blank beside the line break, as in
    // "recebidos\nde" for the holder and "recebidos \nde" for the dependants, so merging a pair
    // that looks equal would change the text printed for one of them.
    const auto de = [dependentes](const char *titular, const char *dosDependentes) {
        return std::string(dependentes ? dosDependentes : titular);
    };
    // Picks the getter while the table is built, so a finished line is tied to the holder or to
    // the dependants. The arguments go holder first, then dependants, as in de; both getters have
    // the same type, so the compiler would not notice a swap. It holds v by reference, which is
    // fine because it is not kept beyond this method.
    const auto ler = [&v, dependentes](double (R::*titular)() const, double (R::*dosDependentes)() const) {
        return v(dependentes ? dosDependentes : titular);
    };
    // clang-format off
    const std::string titulo = de("DEMAIS RENDIMENTOS E IMPOSTO PAGO DO TITULAR",
                                  "DEMAIS RENDIMENTOS E IMPOSTO PAGO DOS DEPENDENTES");
    // With the title counted as 0, the Lista line is at 5. AntesEDepoisDaLista therefore gives
    // five lines before the list and four after it for the holder, or five after it for the
    // dependants, whose closing blank is added below.
    TabelaDeValores tabela {
        Titulo(titulo, titulo + " (Valores em reais)", Preenchida),
        Valor("Total dos rendimentos tributáveis recebidos de pessoa física/exterior",
              ler(&R::GetRendTribPFImpPago, &R::GetRendTribPFImpPagoDependentes),
              de("Total dos rendimentos tributáveis recebidos\nde pessoa física/exterior",
                 "Total dos rendimentos tributáveis recebidos \nde pessoa física/exterior"),
              Preenchida),
        Valor("Carnê-leão e imposto complementar",
              ler(&R::GetImpComplementarPFImpPago, &R::GetImpComplementarPFImpPagoDependentes)),
        Cabeca("Rendimentos isentos e não-tributáveis", Preenchida),
        Valor("Lucros e dividendos recebidos", ler(&R::GetLucrosDividendos, &R::GetLucrosDividendosDependentes),
              "   Lucros e dividendos recebidos"),
        {L::Tipo::Lista},
        Valor("Demais rendimentos isentos e não-tributáveis",
              ler(&R::GetRendTribIsenNTribPFImpPago, &R::GetRendTribIsenNTribDependentes),
              "   Demais rendimentos isentos e não-tributáveis"),
        Valor("13º salário recebido (rendimento sujeito à tributação exclusiva/definitiva)",
              ler(&R::GetRendTribExcl13Titular, &R::GetRendTribExcl13Dependentes),
              de("13º salário recebido (rendimento sujeito à tributação\n exclusiva/definitiva)",
                 "13º salário recebido (rendimento sujeito à tributação \nexclusiva/definitiva)"),
              Preenchida),
        Valor(de("Rendimentos sujeitos à tributação exclusiva/definitiva exceto 13º salário",
                 "Rendimentos sujeitos à tributação exclusiva/definitiva exceto 13º salário "),
              ler(&R::GetRendTribExclPFImpPago, &R::GetRendTribExclDependentes),
              "Rendimentos sujeitos à tributação exclusiva/definitiva\nexceto 13º salário", Preenchida),
        Valor("Imposto de renda na fonte (Operações em bolsa - Lei nº 11.033, de 2004)",
              ler(&R::GetImpRendFonteTit, &R::GetImpRendFonteDep),
              de("Imposto de renda na fonte (Operações em \nbolsa - Lei nº 11.033, de 2004)",
                 "Imposto de renda na fonte (Operações em\nbolsa - Lei nº 11.033, de 2004)"),
              Preenchida),
    };
    // clang-format on
    if (dependentes)
        tabela.push_back(Branco(SoTexto));
    return tabela;
}

// Draws on two sources: v reads what the record holds, and c asks the register for the amounts
// that have to be worked out, such as the total. As in DemaisRendimentos, the Lista line follows
// the profits and dividends and reserves the place of their list.
TabelaDeValores TabelasDeValores::Isentos(const RendIsentosNaoTributaveis *isentos, IFachadaZirk &fachada,
                                          const IdDeclaracao &id)
{
    using R = RendIsentosNaoTributaveis;
    using K = CadastroRendIsentosNaoTributaveis;
    const auto v = LinhaDeValor::LeitoresDe(isentos);
    // The readers made from c take methods of the register, not of the record. The record is
    // handed over as well, next to the register and the id that those methods work with.
    const auto c = LinhaDeValor::LeitoresDoCadastro(isentos, fachada.Cadastro<K>(), id);
    // Unlike the amounts, the description is read at once, because it becomes a caption. A later
    // change to it does not reach a table already built. The record may be null, which counts as
    // no description, and the line is then captioned "Outros".
    const std::string outros = isentos ? isentos->GetIsentoDescricao() : "";
    // clang-format off
    return {
        Titulo("RENDIMENTOS ISENTOS E NÃO-TRIBUTÁVEIS"),
        Valor("Bolsa de estudo e pesquisa, desde que não represente vantagem ao doador e não caracterize "
              "contraprestação de serviço",
              v(&R::GetIsentoBolsa),
              "Bolsa de estudo e pesquisa, desde que não represente\nvantagem ao doador e não caracterize "
              "contraprestação\nde serviço"),
        Valor("Capital das apólices de seguro ou pecúlio pago por morte do segurado, prêmio de seguro "
              "restituído em qualquer caso e \nPecúlio recebido de entidades de previdência privada em "
              "decorrência de morte ou invalidez permanente",
              v(&R::GetIsentoPeculio),
              "Capital das apólices de seguro ou pecúlio pago por\nmorte do segurado, prêmio de seguro "
              "restituído em\nqualquer caso e Pecúlio recebido de entidades de\nprevidência privada em "
              "decorrência de morte ou\ninvalidez permanente"),
        Valor("Indenizações por rescisão de contrato de trabalho, inclusive a título de PDV, e por acidente de "
              "trabalho e FGTS",
              v(&R::GetIsentoIndenizacao),
              "Indenizações por rescisão de contrato de trabalho,\ninclusive a título de PDV, e por acidente "
              "de\ntrabalho e FGTS"),
        Valor("Lucro na alienação de bens e/ou direitos de pequeno valor ou do único imóvel; lucro na venda de "
              "imóvel residencial\npara aquisição de outro imóvel residencial; redução do ganho de capital",
              c(&K::CalcularAvisoTotalTransporte),
              "Lucro na alienação de bens e/ou direitos de pequeno\nvalor ou do único imóvel e redução do "
              "ganho de \ncapital"),
        Valor("Lucros e dividendos recebidos pelo titular e pelos dependentes", v(&R::GetIsentoLucros),
              "Lucros e dividendos recebidos"),
        {L::Tipo::Lista},
        Valor("Parcela isenta de proventos de aposentadoria, reserva remunerada, reforma e pensão de "
              "declarantes com 65 anos ou mais",
              v(&R::GetIsentoAposentadoria),
              "Parcela isenta de proventos de aposentadoria, reserva\nremunerada, reforma e pensão de "
              "declarantes com\n65 anos ou mais"),
        Valor("Pensão, proventos de aposentadoria ou reforma por moléstia grave ou aposentadoria ou reforma "
              "por acidente em serviço",
              v(&R::GetIsentoPensao),
              "Pensão, proventos de aposentadoria ou reforma por\nmoléstia grave ou aposentadoria ou reforma "
              "por\nacidente em serviço"),
        Valor("Rendimentos de cadernetas de poupança e letras hipotecárias", v(&R::GetIsentoPoupanca),
              "Rendimentos de cadernetas de poupança e letras \nhipotecárias"),
        Valor("Rendimento de sócio ou titular de microempresa ou empresa de pequeno porte optante pelo "
              "simples, exceto pro labore,\nAluguéis e Serviços Prestados",
              v(&R::GetIsentoSocio),
              "Rendimento de sócio ou titular de microempresa ou \nempresa de pequeno porte optante pelo "
              "simples, exceto\npro labore,Aluguéis e Serviços Prestados"),
        Valor("Transferências patrimoniais - doações, heranças, meações e dissolução da sociedade conjugal ou "
              "unidade familiar",
              v(&R::GetIsentoPatrimonio),
              "Transferências patrimoniais - doações, heranças,\nmeações e dissolução da sociedade conjugal "
              "ou unidade\nfamiliar"),
        Valor("Parcela isenta correspondente à atividade rural", c(&K::CalcularIsentoRural)),
        Valor(outros.empty() ? "Outros" : outros, v(&R::GetIsentoOutros)),
        Valor("Demais rendimentos isentos e não-tributáveis dos dependentes", v(&R::ObterTotalDependentes),
              "Rendimentos isentos e não-tributáveis dos dependentes"),
        Branco(SoTexto),
        Total("TOTAL", c(&K::CalcularTotal)),
    };
    // clang-format on
}

// Combines three sources: the record through v, its register through c, and the register of
// incomes from legal entities for the first line. Unlike Isentos, it has no Lista line, so
// AntesEDepoisDaLista would return it whole with an empty second part.
TabelaDeValores TabelasDeValores::Exclusivos(const RendTribExclusiva *exclusivos, IFachadaZirk &fachada,
                                             const IdDeclaracao &id)
{
    using R = RendTribExclusiva;
    using K = CadastroRendTribExclusiva;
    const auto v = LinhaDeValor::LeitoresDe(exclusivos);
    const auto c = LinhaDeValor::LeitoresDoCadastro(exclusivos, fachada.Cadastro<K>(), id);
    // Read while building, with null treated as an empty description. Without one, the report's
    // caption is "Outros" and the text's "Outros:"; with one, the description is the caption and
    // no separate text caption is given.
    const std::string outros = exclusivos ? exclusivos->GetDescricaoOutros() : "";
    // Used by the 13º salário line alone, which looks up its register at each reading and does not
    // consult the record. It keeps references to the facade and to id, so both must outlive the
    // table.
    IFachadaZirk &f = fachada;
    // clang-format off
    return {
        Titulo("RENDIMENTOS SUJEITOS À TRIBUTAÇÃO EXCLUSIVA / DEFINITIVA"),
        Valor("13º salário", [&f, &id] { return f.Cadastro<CadastroRendPJ>().CalcularTotalDecimoTerceiro(id, false); }),
        Valor("Ganhos de capital na alienação de bens e/ou direitos", c(&K::ObterGanhosCapital)),
        Valor("Ganhos de capital na alienação de bens, direitos e aplicações financeiras adquiridos em moeda "
              "estrangeira",
              c(&K::ObterMoedaEstrangeira),
              "Ganhos de capital na alienação de bens, direitos e\naplicações financeiras adquiridos em moeda "
              "estrangeira"),
        Valor("Ganhos de capital na alienação de moeda estrangeira em espécie", c(&K::ObterMoedaEspecie),
              "Ganhos de capital na alienação de moeda\nestrangeira em espécie"),
        Valor("Ganhos líquidos em renda variável (bolsas de valores, de mercadorias, de futuros e "
              "assemelhadas)",
              c(&K::CalcularRendaVariavel),
              "Ganhos líquidos em renda variável (bolsas de valores,\nde mercadorias, de futuros e "
              "assemelhadas)"),
        Valor("Rendimentos de aplicações financeiras", v(&R::GetRendAplicacoesFinanceiras)),
        // The text mode's caption of an undescribed value ends in a colon.
        Valor(outros.empty() ? "Outros" : outros, v(&R::GetOutros), outros.empty() ? "Outros:" : ""),
        Valor("13º salário recebido pelos dependentes", c(&K::ObterDecimoTerceiroDependentes)),
        Valor("Rendimentos sujeitos à tributação exclusiva/definitiva dos dependentes, exceto 13º salário",
              v(&R::ObterTotalDependentes),
              "Rendimentos sujeitos à tributação exclusiva/definitiva\ndos dependentes, exceto 13º salário"),
        Total("TOTAL", c(&K::CalcularTotal)),
    };
    // clang-format on
}

// Reads directly from the complete declaration and has no total line. The second line passes {} as
// its text caption only to reach the flags argument, which sets it beside its neighbour in the
// report.
TabelaDeValores TabelasDeValores::ImpostoPago(const DeclaracaoCompleta *declaracao)
{
    using D = DeclaracaoCompleta;
    const auto v = LinhaDeValor::LeitoresDe(declaracao);
    // clang-format off
    return {
        Titulo("IMPOSTO PAGO"),
        Valor("Imposto complementar", v(&D::GetImpostoComplementar)),
        Valor("Imposto pago no exterior", v(&D::GetImpostoPagoExterior), {}, L::AoLadoNoRelatorio),
        Valor("Imposto de renda na fonte (Operações em bolsa - Lei 11.033, de 2004)", v(&D::GetImpRendaFonteLei),
              "Imposto de renda na fonte (Operações\nem bolsa - Lei 11.033, de 2004)"),
    };
    // clang-format on
}

// Builds the table in three steps: a common head, opening lines that depend on exterior, and a
// common remainder. Fields stored in the record are read through v, and the amounts the register
// works out go through calculo, which adds its own check that the record is there.
TabelaDeValores TabelasDeValores::ResultadoRural(const ResultadoAR *resultado, IFachadaZirk &fachada,
                                                 const IdDeclaracao &id, bool exterior)
{
    using R = ResultadoAR;
    using K = CadastroResultadoAR;
    const auto v = LinhaDeValor::LeitoresDe(resultado);
    // Calling this with a null record throws instead of letting a calculated line show an amount.
    // It keeps its own copy of the pointer, so it can be copied into readers that outlive this
    // method.
    const auto indisponivel = [resultado] {
        if (!resultado)
            throw std::runtime_error("Resultado da atividade rural indisponível.");
    };
    // The register is fetched once and the readers keep a reference to it, so it must stay alive
    // as long as the table does.
    K &resultados = fachada.Cadastro<K>();
    // Turns a register method into a reader, with exterior passed on at each call. This lets one
    // method serve both variants: CalcularResultadoI appears as "Resultado I - R$" in one and as
    // "Resultado I" in the other.
    const auto calculo = [indisponivel, &resultados, id,
                          exterior](double (K::*calcular)(const IdDeclaracao &, bool)) -> Leitura {
        // The id is copied into each reader, unlike in ResumoSimplificada, so these lines do not
        // depend on the caller's id staying alive. The register is still held by reference.
        return [indisponivel, &resultados, id, exterior, calcular] {
            // The check comes before the calculation and runs when the value is read, not when the
            // line is built. An exception therefore reaches the code that prints the line, and the
            // register is not asked at all.
            indisponivel();
            return (resultados.*calcular)(id, exterior);
        };
    };
    // A rule has neither caption nor value and is drawn by the text mode only. Being a lambda, it
    // makes a new line at each of the three places that use it.
    const auto regua = [] {
        return L {L::Tipo::Regua, {}, {}, {}, {}, SoTexto};
    };
    TabelaDeValores tabela {
        Titulo("APURAÇÃO DO RESULTADO", "Apuração do Resultado (Valores em reais)", L::SoReguaAbaixoNoTexto),
        Cabeca("APURAÇÃO DO RESULTADO TRIBUTÁVEL"),
    };
    // clang-format off
    if (exterior) {
        // The result abroad is given twice, in dollars and in reais, by two different register
        // methods. Receipts and expenses are not listed in this variant.
        tabela.push_back(Valor("Resultado I - US$", calculo(&K::CalcularResultadoIDolar)));
        tabela.push_back(Valor("Resultado I - R$", calculo(&K::CalcularResultadoI)));
        tabela.push_back(Branco(SoTexto));
    } else {
        // Here the gross receipts and the expenses come before the result. The three amounts are
        // separate calls to the register; nothing in this table subtracts one from the other.
        tabela.push_back(Valor("Receita bruta total", calculo(&K::CalcularReceitaTotal)));
        tabela.push_back(Valor("Despesas de custeio e investimento", calculo(&K::CalcularDespesaTotal)));
        tabela.push_back(Valor("Resultado I", calculo(&K::CalcularResultadoI)));
    }
    // The lines common to both variants, kept apart because they follow the ones chosen above.
    // Some text captions still depend on exterior: the advances read "Valor do adiantamento até
    // 2005" when it is true and "Valor dos adiantamentos até 2005" when it is false, both followed
    // by the same second line. The insertion below copies the lines with their readers, so the
    // result does not depend on this local table.
    const TabelaDeValores resto {
        Valor("Prejuízo de exercício anterior", v(&R::GetPrejuizoExercicioAnterior), "Prejuízo do exercício anterior"),
        Valor("Resultado após compensação do prejuízo", calculo(&K::CalcularResultadoAposCompensacao)),
        Valor("Opção pelo arbitramento sobre a receita bruta", calculo(&K::CalcularOpcaoArbitramento)),
        Total("RESULTADO TRIBUTÁVEL", calculo(&K::CalcularResultadoTributavel)),
        regua(),
        Cabeca("INFORMAÇÕES PARA O EXERCÍCIO SEGUINTE"),
        Valor("Prejuízo a compensar", calculo(&K::CalcularPrejuizoACompensar),
              exterior ? "" : "Prejuízo a Compensar"),
        Valor("Valor dos adiantamentos recebidos em 2006 por conta de venda para entrega futura.",
              v(&R::GetReceitaRecebidaAnoAtualVendaEntregaFutura),
              "Valor dos adiantamentos recebidos em 2006 por conta\nde venda para entrega futura", Preenchida),
        regua(),
        // The report heads the advances received in 2006 with it.
        Cabeca("APURAÇÃO DO RESULTADO NÃO-TRIBUTÁVEL", L::AntesNoRelatorio),
        Valor("Valor dos adiantamentos recebidos até 2005 referente a produtos entregues em 2006",
              v(&R::GetValorAdiantamentoAteAnoAnterior),
              std::string(exterior ? "Valor do adiantamento até 2005" : "Valor dos adiantamentos até 2005")
                  + "\nreferente a produtos entregues em 2006",
              Preenchida),
        Total("RESULTADO NÃO-TRIBUTÁVEL", calculo(&K::CalcularResultadoNaoTributavel)),
        regua(),
    };
    // clang-format on
    tabela.insert(tabela.end(), resto.begin(), resto.end());
    return tabela;
}

// Unlike the other tables, this one reads the record at once and keeps copies of the texts, so it
// stays valid after the record is gone but does not follow later changes. The parameter's type
// needs zirk:: because inside the class the plain name means this method.
TabelaDeValores TabelasDeValores::InformacoesBancarias(const zirk::InformacoesBancarias &banco, double aPagar,
                                                       bool preenchida)
{
    // Only a positive balance counts as a debit. 150.0 gives "Conta para débito" and the automatic
    // debit line; 0 or a negative amount gives "Conta para crédito" without that line.
    const bool debito = aPagar > 0;
    // Wraps a finished string as the reader that Texto expects. The string is captured by value at
    // both levels, because the argument is gone by the time the reader is called.
    const auto valor = [](std::string texto) {
        return [texto] {
            return texto;
        };
    };
    // The text mode's caption runs into its value after ": ", or after ":" alone where the value is
    // empty; padded, the caption is the same either way.
    const auto noTexto = [preenchida](const std::string &rotulo, const std::string &texto) {
        // With preenchida false, an empty agency gives "Agencia:" and "1234-5" gives "Agencia: ".
        // With preenchida true the blank after the colon is there in both cases.
        return rotulo + (preenchida || !texto.empty() ? ": " : ":");
    };
    const unsigned preenchido = preenchida ? Preenchida : L::Nenhuma;
    // Joined before the lines are built because the caption depends on the result as well: noTexto
    // tests the joined string, which is empty only when both code and digit are.
    const std::string agencia = ComDigito(banco.GetCodigoAgencia(), banco.GetDVAgencia());
    const std::string conta = ComDigito(banco.GetContaCorrente(), banco.GetDVContaCorrente());
    const std::string contaPara = std::string("Conta para ") + (debito ? "débito" : "crédito");
    TabelaDeValores tabela {Cabeca("INFORMAÇÕES BANCÁRIAS")};
    // Without a balance to pay there is nothing to debit, so the line is left out. With one, "SIM"
    // appears in both modes, while "NÃO" carries SoTexto and so appears in the text only.
    if (debito)
        tabela.push_back(Texto("Débito Automático: ", valor(banco.GetDebitoAutomatico() ? "SIM" : "NÃO"),
                               "Debito Automático: ",
                               L::EmLinhaNoRelatorio | L::SimplesNoRelatorio
                                   | (banco.GetDebitoAutomatico() ? L::Nenhuma : SoTexto)));
    // The complete summary's text spells the agency without its accent; the bank's caption keeps its
    // blank, and an empty account is not padded.
    tabela.push_back(Texto("Banco", valor(banco.GetCodigoBanco()), "Banco: ", preenchido));
    tabela.push_back(
        Texto("Agência", valor(agencia), noTexto(preenchida ? "Agência" : "Agencia", agencia), preenchido));
    // The account's caption follows debito and its padding follows conta: an empty account gets no
    // flag even when preenchida is true, while the bank and agency lines keep theirs whatever
    // their values.
    tabela.push_back(
        Texto(contaPara, valor(conta), noTexto(contaPara, conta), conta.empty() ? L::Nenhuma : preenchido));
    return tabela;
}

// Splits a table around its first Lista line so that the list's items can be set between the two
// parts. The marker itself is in neither part. Both parts are copies, and the table passed in is
// left unchanged.
std::pair<TabelaDeValores, TabelaDeValores>
TabelasDeValores::AntesEDepoisDaLista(const TabelaDeValores &tabela)
{
    const auto lista = std::find_if(tabela.begin(), tabela.end(),
                                    [](const LinhaDeValor &linha) { return linha.tipo == L::Tipo::Lista; });
    // If no Lista line is found, the first part is the whole table and the second is empty. The
    // test is needed because stepping one past the end iterator would be undefined behaviour.
    return {TabelaDeValores(tabela.begin(), lista),
            TabelaDeValores(lista == tabela.end() ? lista : lista + 1, tabela.end())};
}

// Both models share the title, the CPF line and the closing result; only the lines between them
// differ. As in InformacoesBancarias, zirk:: is needed because the method hides the class of the
// same name.
TabelaDeValores TabelasDeValores::Conjuge(const zirk::Conjuge *conjuge, bool simplificada)
{
    using C = zirk::Conjuge;
    const auto v = LinhaDeValor::LeitoresDe(conjuge);
    // The spouse's CPF heads the box, blank when none was given (the mask alone would print its dots)
    // or the facade could not give the spouse.
    TabelaDeValores tabela {
        Titulo("INFORMAÇÕES DO CÔNJUGE"),
        Texto(
            "CPF do cônjuge: ",
            [conjuge] {
                // The null test must come first, since the other calls go through the pointer. The
                // lambda keeps the pointer and reads the CPF later, so a spouse that is given must
                // outlive the table.
                return conjuge && !conjuge->GetCPF().empty() ? conjuge->GetCPFFormatado() : std::string();
            },
            "CPF do cônjuge", L::EmLinhaNoRelatorio),
    };
    TabelaDeValores valores;
    if (simplificada) {
        // The simplified model shows the tax withheld and the carnê-leão as separate lines, five
        // values in all.
        valores = {
            Valor("Base de cálculo do imposto devido", v(&C::GetBaseCalculo)),
            Valor("Imposto retido na fonte", v(&C::GetImpostoRetidoFonte)),
            Valor("Carnê-leão e imposto complementar", v(&C::GetCarneLeao)),
            Valor("Rendimentos isentos e não-tributáveis", v(&C::GetRendIsentos)),
            Valor("Rendimentos sujeitos à tributação exclusiva(inclusive 13º salário)",
                  v(&C::GetRendTribExclusiva),
                  "Rendimentos sujeitos à tributação\nexclusiva(inclusive 13º salário)"),
        };
    } else {
        // The complete model has four values: a single line read from CalcularTotalImpostoPago
        // stands where the simplified one has two for tax paid. The last caption also differs
        // between modes, as the text leaves out the part in brackets.
        valores = {
            Valor("Base de cálculo", v(&C::GetBaseCalculo)),
            Valor("Total do imposto pago", v(&C::CalcularTotalImpostoPago)),
            Valor("Rendimentos isentos e não-tributáveis", v(&C::GetRendIsentos)),
            Valor("Rendimentos sujeitos à tributação exclusiva ( inclusive 13º salário)",
                  v(&C::GetRendTribExclusiva), "Rendimentos sujeitos à tributação exclusiva"),
        };
    }
    tabela.insert(tabela.end(), valores.begin(), valores.end());
    // The blank and the result are added after the values of either model, so the result closes
    // the box in both. Lines added to a model belong in its branch above, or they would end up
    // below the result.
    tabela.push_back(Branco(SoTexto));
    tabela.push_back(Total("RESULTADO", v(&C::CalcularResultado)));
    return tabela;
}

} // namespace zirk
