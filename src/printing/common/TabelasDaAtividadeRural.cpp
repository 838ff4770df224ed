/*
 * Builds the tables that describe the rural activity's lists: properties, revenue and expenses,
 * herd, assets and debts. Each builder returns a description made of titles, heads, columns and
 * sometimes totals, and prints nothing itself; the values are read later, when a printer calls the
 * stored lambdas with an item. Lambdas that need the facade hold a reference to it, so it must
 * outlive the table, while the declaration's key is copied. Where a table sets `itens`, the rows
 * come from the sheet's own list; the months of Brasil and the herd leave it empty, and their rows
 * must be supplied by whoever prints them.
 */
#include "printing/common/TabelasDaAtividadeRural.h"

#include "base/text/NumeroTexto.h"
#include "base/text/Texto.h"
#include "facade/IFachadaZirk.h"
#include "model/common/Formatador.h"
#include "model/common/IdDeclaracao.h"
#include "model/rural/BemAR.h"
#include "model/rural/CadastroBensAR.h"
#include "model/rural/CadastroDividasAR.h"
#include "model/rural/CadastroIdentificacaoAR.h"
#include "model/rural/CadastroReceitasDespesasAR.h"
#include "model/rural/CadastroReceitasDespesasExteriorAR.h"
#include "model/rural/DividaAR.h"
#include "model/rural/IdentificacaoAR.h"
#include "model/rural/RebanhoAR.h"
#include "model/rural/ReceitaDespesaAR.h"
#include "model/rural/ReceitaDespesaExteriorAR.h"
#include "printing/common/EnderecoImpresso.h"
#include "printing/common/ItensDaFicha.h"
#include "printing/common/NomesImpressos.h"

#include <optional>

namespace zirk {

namespace {

using L = LinhaDeValor;

std::string Valor(double valor)
{
    return Formatador::FormatarValor(valor);
}

// A line of the text mode's heads, printed as it stands.
L LinhaDoTexto(std::string texto)
{
    // The text goes into `rotulo`; with `rotuloNoTexto` left empty, LinhasNoTexto falls back to
    // it. These lines stand in `cabecalhoNoTexto`, which belongs to the text mode, so they need no
    // SoNoTexto flag.
    return {L::Tipo::Cabeca, std::move(texto)};
}

// The ready-made lines and rule strings below are copied into each table. They are built during
// this file's static initialisation, so a table should not be asked for from another file's static
// initialiser, which may run before it.
const L Traco {L::Tipo::Regua};

// A total in the text mode's fixed columns, as wide as the months' values.
L NaColunaDoTexto(L linha)
{
    // The flag is added to those the line already has: the total of the expenses arrives with
    // AoLadoNoRelatorio (32) and leaves with 32 + 512 = 544, so the report still sets it beside
    // the revenue's total.
    linha.diferencas |= L::EmColunaNoTexto;
    // This must stay equal to the width of the two value columns in ReceitasDespesas, or the
    // totals drift away from the months above them.
    linha.larguraNoTexto = 24;
    return linha;
}
const L Branco {L::Tipo::Branco};
const L Tracejado {L::Tipo::Tracejado};
const L ListaAbaixo {L::Tipo::Lista};

// A text padded to a column of the text mode's heads.
std::string NaColuna(const std::string &texto, std::size_t largura)
{
    return Texto::PreencherDireita(texto, largura);
}

// The rules between the text mode's fixed columns, under the country and inside the herd's lines.
const std::string LinhaPaises = "-------------------|------------------|------------------|----------------";
// The bars follow the widths of the columns in Rebanho: 28 for the species, then 17 and 12 for the
// first two values, each value with its own bar before it. A change of a width there needs the
// same change here and in the heads.
const std::string LinhaRebanho = "                            |-----------------|------------|--------------";

// A column the text mode prints alone: a rule or a blank line between an item's lines.
template<class T> ColunaDaLista<T> SoNoTexto(std::string linha)
{
    using C = ColunaDaLista<T>;
    // There is no `valor` here: NoTextoDe takes `valorNoTexto` first, so the missing reader is not
    // reached. The report must not read this column, since calling an empty std::function throws.
    return {.noRelatorio = C::NoRelatorio::Nada,
            .noTexto = C::NoTexto::Linhas,
            .valorNoTexto = [linha](const T &) {
                // The item is ignored and the captured copy of the text returned, so the same line
                // prints for every item.
                return std::optional<std::string>(linha);
            }};
}

// The rule the text mode draws between two items.
template<class T> ColunaDaLista<T> ReguaEntreItens()
{
    using C = ColunaDaLista<T>;
    // This column has no reader at all. A printer has to act on its kind before asking for a
    // value, because NoTextoDe would end up calling the empty `valor` and throw.
    return {.noRelatorio = C::NoRelatorio::Nada, .noTexto = C::NoTexto::ReguaEntreItens};
}

// The value of an item of a sheet the list may not hold; empty without it.
template<class T, class R> auto ValorDe(const R *T::*registro, double (R::*leitura)() const)
{
    // Two member pointers are bound here: the first finds the sheet inside the item, the second
    // the getter on that sheet. The null test runs for each item as it is read, so a month or
    // species without a sheet prints empty cells instead of zeros and keeps its place in the list.
    return [registro, leitura](const T &item) {
        return item.*registro ? Valor((item.*registro->*leitura)()) : std::string();
    };
}

std::string NomeDoPais(IFachadaZirk &fachada, int codigo)
{
    // A code that the country table lacks still prints, with nothing after the dash: 999 would
    // give "999 - ".
    return std::to_string(codigo) + " - " + EnderecoImpresso::DescricaoPais(fachada, codigo);
}

} // namespace

std::string TabelasDaAtividadeRural::Local(bool exterior)
{
    return exterior ? "ATIVIDADE RURAL - EXTERIOR" : "ATIVIDADE RURAL - BRASIL";
}

// Each property prints in the text mode as a run of caption and value lines, closed by a blank
// line and, between properties, a rule. `exterior` both picks the list, as the key handed to
// ItensDaFicha, and decides what happens to the register number.
TabelaDaLista<IdentificacaoAR> TabelasDaAtividadeRural::Imoveis(IFachadaZirk &fachada, const IdDeclaracao &id,
                                                                bool exterior)
{
    using C = ColunaDaLista<IdentificacaoAR>;
    using I = const IdentificacaoAR &;
    // Columns marked this way only feed fields to the report's source, so the report's own section
    // line has to name the same `campo` strings; renaming one here means renaming it there.
    constexpr auto Fonte = C::NoRelatorio::SoNaFonte;
    constexpr auto EmLinha = C::NoTexto::EmLinha;
    // clang-format off
    return {.titulo = "DADOS E IDENTIFICAÇÃO DO IMÓVEL EXPLORADO", .colunas = {
        {.cabeca = "CÓDIGO", .campo = "Codigo", .noRelatorio = Fonte, .noTexto = EmLinha, .rotuloNoTexto = "Código: ",
         .valor = [](I i) { return i.GetCodigo(); }},
        {.cabeca = "PARTICIPAÇÃO(%)", .campo = "Participacao", .noRelatorio = Fonte, .noTexto = EmLinha,
         .rotuloNoTexto = "Participação: ", .valor = [](I i) { return Valor(i.GetParticipacao()); },
         .valorNoTexto = [](I i) -> std::optional<std::string> { return Valor(i.GetParticipacao()) + "%"; }},
        {.cabeca = "COND. EXPLORAÇÃO", .campo = "CondicaoExploracao", .noRelatorio = Fonte, .noTexto = EmLinha,
         .rotuloNoTexto = "Cond. exploração: ", .valor = [](I i) { return i.GetCondicaoExploracao(); }},
        {.cabeca = "NOME E LOCALIZAÇÃO DO IMÓVEL", .campo = "Nome", .noRelatorio = Fonte, .noTexto = EmLinha,
         .rotuloNoTexto = "Nome: ", .valor = [](I i) { return i.GetNomeImovel(); }},
        {.campo = "Localizacao", .noRelatorio = Fonte, .noTexto = EmLinha, .rotuloNoTexto = "Localização: ",
         .valor = [](I i) { return i.GetLocalizacaoImovel(); }},
        // The text mode gives the area as a plain number.
        {.cabeca = "ÁREA (ha)", .campo = "Area", .noRelatorio = Fonte, .noTexto = EmLinha, .rotuloNoTexto = "Área(ha): ",
         .valor = [](I i) { return Valor(i.GetArea()); },
         .valorNoTexto = [](I i) -> std::optional<std::string> { return NumeroTexto::FormatarFixo(i.GetArea(), 2); }},
        // A property abroad has no number in the register; the text mode leaves its line out.
        {.cabeca = exterior ? "" : "Nº na D.V.N.", .campo = "NumeroDVN", .noRelatorio = Fonte, .noTexto = EmLinha,
         .rotuloNoTexto = "Nº na DVN: ",
         .valor = [exterior](I i) { return exterior ? std::string() : i.GetNumeroDVN(); },
         .valorNoTexto = [exterior](I i) -> std::optional<std::string> {
             // No value and an empty value differ here: nullopt removes the whole line, caption
             // included, while an empty string would leave the caption standing alone. The report
             // keeps the field and receives an empty text for it.
             return exterior ? std::nullopt : std::optional<std::string>(i.GetNumeroDVN());
         }},
        SoNoTexto<IdentificacaoAR>(" "),
        ReguaEntreItens<IdentificacaoAR>(),
    }, .itens = ItensDaFicha<CadastroIdentificacaoAR>(fachada, id, exterior)};
    // clang-format on
}

// Lists the months with their revenue and expenses and closes with the year's totals. In the text
// mode a name takes 16 characters and each value 24, so revenue starts at column 16 and expenses
// at column 40. The footer uses the same 16 and 24, which puts "TOTAL" under the names and both
// sums under their values. The sums are calculated when the footer is read, not when the table is
// built.
TabelaDaLista<MesDaAtividadeRural> TabelasDaAtividadeRural::ReceitasDespesas(IFachadaZirk &fachada,
                                                                             const IdDeclaracao &id)
{
    using C = ColunaDaLista<MesDaAtividadeRural>;
    using M = MesDaAtividadeRural;
    // The month's number has to lie between 1 and 12: the name is taken with `at` at number - 1,
    // so 1 gives "JANEIRO", 12 gives "DEZEMBRO", and 0 or 13 throws std::out_of_range instead of
    // printing a blank.
    constexpr auto Fonte = C::NoRelatorio::SoNaFonte;
    constexpr auto EmColuna = C::NoTexto::EmColuna;
    // clang-format off
    return {.titulo = "RECEITAS E DESPESAS", .tituloNoTexto = Local(false),
            .cabecalhoNoTexto = {
                LinhaDoTexto("RECEITAS E DESPESAS  (Valores em reais)"), Traco,
                LinhaDoTexto("MÊS            RECEITA BRUTA MENSAL    DESPESAS DE CUSTEIO/INVESTIMENTO"), Branco},
            .colunas = {
        {.cabeca = "MÊS", .campo = "Mes", .noRelatorio = Fonte, .noTexto = EmColuna, .larguraNoTexto = 16,
         .valor = [](const M &m) { return std::string(MesesPorExtenso.at(std::size_t(m.numero - 1))); }},
        {.cabeca = "RECEITA BRUTA MENSAL ", .campo = "Receita", .noRelatorio = Fonte, .noTexto = EmColuna,
         .larguraNoTexto = 24, .valor = ValorDe(&M::receitas, &ReceitaDespesaAR::GetReceitaBrutaMensal)},
        {.cabeca = "DESPESAS DE CUSTEIO/INVESTIMENTO", .campo = "Despesa", .noRelatorio = Fonte, .noTexto = EmColuna,
         .larguraNoTexto = 24, .valor = ValorDe(&M::receitas, &ReceitaDespesaAR::GetDespesaCusteioInvestimento)},
        SoNoTexto<M>(" "),
    },
    // Under a rule, the year's totals on one line: in the text mode in the months' columns. They are
    // the sums the set's rural result works out too.
    .rodape = {
        Traco,
        NaColunaDoTexto({L::Tipo::Total, "TOTAL", {}, [&fachada, id] { return fachada.Cadastro<CadastroReceitasDespesasAR>().CalcularTotalReceitas(id); }}),
        NaColunaDoTexto({L::Tipo::Total, {}, {},
                         [&fachada, id] { return fachada.Cadastro<CadastroReceitasDespesasAR>().CalcularTotalDespesas(id); }, {},
                         L::AoLadoNoRelatorio}),
    },
    .larguraDoRodapeNoTexto = 16};
    // clang-format on
}

// Lists the revenue, expenses and results by country. The report receives the country's code and
// name as two fields, while the text mode skips those and prints one joined column over a rule,
// with the four values on the line below. The footer is read by both prints, so its blank line
// carries SoNoTexto to keep it out of the report. The total has no fixed column; its caption is
// padded to the table's default footer width of 55.
TabelaDaLista<ReceitaDespesaExteriorAR>
TabelasDaAtividadeRural::ReceitasDespesasExterior(IFachadaZirk &fachada, const IdDeclaracao &id)
{
    using C = ColunaDaLista<ReceitaDespesaExteriorAR>;
    using R = const ReceitaDespesaExteriorAR &;
    constexpr auto Fonte = C::NoRelatorio::SoNaFonte;
    // The values of a country fill 19, 18, 18 and 18 characters, with the "|" captions between
    // them as bars. The first three widths match the dashes of LinhaPaises, so rule and values
    // must change together.
    constexpr auto EmColuna = C::NoTexto::EmColuna;
    // clang-format off
    return {.titulo = "RECEITAS E DESPESAS", .tituloNoTexto = Local(true),
            .cabecalhoNoTexto = {
                LinhaDoTexto("RECEITAS E DESPESAS (Valores em reais)"), Traco, Branco,
                LinhaDoTexto("CÓDIGO DO PAÍS - NOME DO PAÍS  "), LinhaDoTexto(LinhaPaises),
                LinhaDoTexto("RECEITA BRUTA ANUAL| DESPESA CUSTEIO/ |   RESULTADO I    |   RESULTADO I  "),
                LinhaDoTexto(" MOEDA ORIGINAL    |  INVESTIMENTO    |   MOEDA ORIGINAL |      US$       "),
                LinhaDoTexto("                     MOEDA ORIGINAL   |      "), Traco, Branco},
            .colunas = {
        // The report's heads take up to three lines; the country's name has none on the first.
        {.cabeca = "CÓDIGO\nDO PAÍS", .campo = "CodPais", .noRelatorio = Fonte, .noTexto = C::NoTexto::Nada,
         .valor = [](R r) { return std::to_string(r.GetCodigoPais()); }},
        {.cabeca = "\nNOME DO PAÍS", .campo = "NomePais", .noRelatorio = Fonte, .noTexto = C::NoTexto::Nada,
         .valor = [&fachada](R r) { return EnderecoImpresso::DescricaoPais(fachada, r.GetCodigoPais()); }},
        {.noRelatorio = C::NoRelatorio::Nada, .noTexto = EmColuna, .larguraNoTexto = 58,
         .valorNoTexto = [&fachada](R r) -> std::optional<std::string> {
             // Only the text mode reads this column, so it sets `valorNoTexto` and leaves `valor`
             // empty.
             return NomeDoPais(fachada, r.GetCodigoPais());
         }},
        SoNoTexto<ReceitaDespesaExteriorAR>(LinhaPaises),
        {.cabeca = "RECEITA BRUTA\nANUAL\nMOEDA ORIGINAL", .campo = "ReceitaBruta", .noRelatorio = Fonte,
         .noTexto = EmColuna, .larguraNoTexto = 19, .valor = [](R r) { return Valor(r.GetReceitaBrutaTotal()); }},
        {.cabeca = "DESPESAS DE \nCUSTEIO/INVESTIM.\nMOEDA ORIGINAL", .campo = "Despesas", .noRelatorio = Fonte,
         .noTexto = EmColuna, .rotuloNoTexto = "|", .larguraNoTexto = 18,
         .valor = [](R r) { return Valor(r.GetDespesaCusteioInvestimento()); }},
        // The report works the result out of the revenue and the expenses; the text mode prints the
        // one the sheet keeps.
        {.cabeca = "RESULTADO I\nMOEDA ORIGINAL", .campo = "ResultadoIOriginal", .noRelatorio = Fonte,
         .noTexto = EmColuna, .rotuloNoTexto = "|", .larguraNoTexto = 18,
         .valor = [](R r) { return Valor(r.GetReceitaBrutaTotal() - r.GetDespesaCusteioInvestimento()); },
         .valorNoTexto = [](R r) -> std::optional<std::string> { return Valor(r.GetResultadoIOriginal()); }},
        {.cabeca = "RESULTADO I\nUS$", .campo = "ResultadoIDolar", .noRelatorio = Fonte, .noTexto = EmColuna,
         .rotuloNoTexto = "|", .larguraNoTexto = 18, .valor = [](R r) { return Valor(r.GetResultadoDolar()); }},
        SoNoTexto<ReceitaDespesaExteriorAR>(" "),
    },
    // The dollar results add up, as in the set's rural result; the countries' currencies do not.
    .rodape = {
        {L::Tipo::Branco, {}, {}, {}, {}, L::SoNoTexto},
        {L::Tipo::Total, "TOTAL", {}, [&fachada, id] { return fachada.Cadastro<CadastroReceitasDespesasExteriorAR>().CalcularTotalResultadoDolar(id); }},
    }, .itens = ItensDaFicha<CadastroReceitasDespesasExteriorAR>(fachada, id)};
    // clang-format on
}

// Each species takes two lines in the text mode, three values on each. The rule between them is a
// column of another kind, which ends the first fixed-column line; without it all six values would
// run on together. The second line begins with 28 blanks and a bar in place of the name, so
// consumption falls under the initial stock, sales under acquisitions and the final stock under
// births.
TabelaDaLista<EspecieDoRebanho> TabelasDaAtividadeRural::Rebanho(bool exterior)
{
    using C = ColunaDaLista<EspecieDoRebanho>;
    using E = EspecieDoRebanho;
    constexpr auto Fonte = C::NoRelatorio::SoNaFonte;
    constexpr auto EmColuna = C::NoTexto::EmColuna;
    // Binds the species' herd once, so that each value column names just its getter. A species
    // with no herd gives empty cells through ValorDe, and the quantities are formatted by the same
    // routine as the money values.
    const auto quantidade = [](double (RebanhoAR::*leitura)() const) {
        return ValorDe(&E::rebanho, leitura);
    };
    // Kept in a variable because the text mode repeats it as a heading under the place's title.
    // That heading and its rule stand before ListaAbaixo and so print even for an empty list; the
    // column heads come after it.
    const std::string titulo = "MOVIMENTAÇÃO DO REBANHO (quantidade de animais)";
    using R = RebanhoAR;
    // clang-format off
    return {.titulo = titulo, .tituloNoTexto = Local(exterior),
            // Brasil's text mode writes the title with a trailing blank.
            .cabecalhoNoTexto = {
                LinhaDoTexto(exterior ? titulo : titulo + " "), Traco, ListaAbaixo,
                LinhaDoTexto("Espécie                     | Estoque inicial | Aquisições |   Nascidos   "),
                LinhaDoTexto(LinhaRebanho),
                LinhaDoTexto("                            |    Consumo      |  Vendas    | Estoque final"), Traco},
            .colunas = {
        {.cabeca = "ESPÉCIE", .campo = "Especie", .noRelatorio = Fonte, .noTexto = EmColuna, .larguraNoTexto = 28,
         .valor = [](const E &e) {
             // Codes count from 1 and the names from 0: code 1 reads "Bovinos e bufalinos" and
             // code 5 "Outros". Unlike the month's name, a code outside that range, such as 0 or
             // 6, gives an empty name and does not throw.
             return e.codigo >= 1 && e.codigo <= int(EspeciesDoRebanho.size())
                 ? std::string(EspeciesDoRebanho.at(std::size_t(e.codigo - 1))) : std::string();
         }},
        {.cabeca = "ESTOQUE\nINICIAL", .campo = "EstoqueInicial", .noRelatorio = Fonte, .noTexto = EmColuna,
         .rotuloNoTexto = "|", .larguraNoTexto = 17, .valor = quantidade(&R::GetEstoqueInicial)},
        {.cabeca = "AQUISIÇÕES\nNO ANO", .campo = "Aquisicoes", .noRelatorio = Fonte, .noTexto = EmColuna,
         .rotuloNoTexto = "|", .larguraNoTexto = 12, .valor = quantidade(&R::GetAquisicoes)},
        {.cabeca = "NASCIDOS\nNO ANO", .campo = "Nascidos", .noRelatorio = Fonte, .noTexto = EmColuna,
         .rotuloNoTexto = "|", .larguraNoTexto = 10, .valor = quantidade(&R::GetNascidos)},
        SoNoTexto<E>(LinhaRebanho),
        // The text mode's second line of a species starts under the first value.
        {.cabeca = "CONSUMO E\nPERDAS", .campo = "Consumo", .noRelatorio = Fonte, .noTexto = EmColuna,
         .rotuloNoTexto = std::string(28, ' ') + "|", .larguraNoTexto = 17, .valor = quantidade(&R::GetConsumosPerdas)},
        {.cabeca = "VENDAS\nNO ANO", .campo = "Vendas", .noRelatorio = Fonte, .noTexto = EmColuna,
         .rotuloNoTexto = "|", .larguraNoTexto = 12, .valor = quantidade(&R::GetVendas)},
        {.cabeca = "ESTOQUE\nFINAL", .campo = "EstoqueFinal", .noRelatorio = Fonte, .noTexto = EmColuna,
         .rotuloNoTexto = "|", .larguraNoTexto = 10, .valor = quantidade(&R::GetEstoqueFinal)},
        ReguaEntreItens<E>(),
    }};
    // clang-format on
}

// Heads and columns are built in steps because assets abroad need extra lines in the middle of
// both. The two lists have to grow alike: the country's head belongs to the country's line under
// each asset.
TabelaDaLista<BemAR> TabelasDaAtividadeRural::Bens(IFachadaZirk &fachada, const IdDeclaracao &id,
                                                   bool exterior)
{
    using C = ColunaDaLista<BemAR>;
    using B = const BemAR &;
    constexpr auto Fonte = C::NoRelatorio::SoNaFonte;
    constexpr auto EmColuna = C::NoTexto::EmColuna;
    // As wide as the three columns abroad, 7 + 49 + 17 = 73. It is drawn in the heads and again in
    // each asset, between its values and its country.
    const std::string linhaPais(73, '-');
    TabelaDeValores cabecalho {
        Branco, LinhaDoTexto("CÓDIGO  DISCRIMINAÇÃO                                     VALOR          ")};
    if (exterior)
        cabecalho.insert(cabecalho.end(),
                         {LinhaDoTexto(linhaPais), LinhaDoTexto("CÓDIGO DO PAÍS - NOME DO PAÍS ")});
    // The closing rule and blank line are added last, after the optional country heads, so they
    // end the heads in both cases.
    cabecalho.insert(cabecalho.end(), {Traco, Branco});
    // clang-format off
    // Abroad the text mode's columns are narrower, and the asset's country follows its value.
    ColunasDaLista<BemAR> colunas {
        {.cabeca = "CÓDIGO", .campo = "Codigo", .noRelatorio = Fonte, .noTexto = EmColuna,
         .larguraNoTexto = std::size_t(exterior ? 7 : 8), .valor = [](B b) { return b.GetCodigo(); }},
        {.cabeca = "DISCRIMINAÇÃO", .campo = "Discriminacao", .noRelatorio = Fonte, .noTexto = EmColuna,
         .larguraNoTexto = std::size_t(exterior ? 49 : 54), .valor = [](B b) { return b.GetDiscriminacao(); }},
        {.cabeca = "VALOR", .campo = "Valor", .noRelatorio = Fonte, .noTexto = EmColuna, .larguraNoTexto = 17,
         .valor = [](B b) { return Valor(b.GetValorAnoAtual()); }},
        {.campo = "CodPais", .noRelatorio = Fonte, .noTexto = C::NoTexto::Nada,
         .valor = [exterior](B b) { return exterior ? std::to_string(b.GetPaisBem()) : std::string(); }},
        {.campo = "NomePais", .noRelatorio = Fonte, .noTexto = C::NoTexto::Nada,
         .valor = [exterior, &fachada](B b) {
             // The country fields exist for Brasil too, with empty values, so the report finds the
             // same set of fields in either case; the country table is searched only for assets
             // abroad.
             return exterior ? EnderecoImpresso::DescricaoPais(fachada, b.GetPaisBem()) : std::string();
         }},
    };
    // The order matters: the dashed line ends the fixed-column line of code, description and
    // value, the country then starts a line of its own, and the rule parts this asset from the
    // next.
    if (exterior)
        colunas.insert(colunas.end(), {
            SoNoTexto<BemAR>(linhaPais),
            {.noRelatorio = C::NoRelatorio::Nada, .noTexto = EmColuna,
             .valorNoTexto = [&fachada](B b) -> std::optional<std::string> {
                 return NomeDoPais(fachada, b.GetPaisBem());
             }},
            ReguaEntreItens<BemAR>()});
    // Added after the optional columns so that it closes the asset in both cases. Abroad it
    // follows the rule between items, and it still prints after the last asset, where that rule is
    // left out.
    colunas.push_back(SoNoTexto<BemAR>(" "));
    // clang-format on
    return {.titulo = "BENS DA ATIVIDADE RURAL",
            .tituloNoTexto = "BENS DA ATIVIDADE RURAL (Valores em reais)",
            .cabecalhoNoTexto = std::move(cabecalho),
            .colunas = std::move(colunas),
            .itens = ItensDaFicha<CadastroBensAR>(fachada, id, exterior)};
}

// Prints the description on a line of its own, a dashed rule, and then the three amounts in
// columns of 22 characters. The title stands before ListaAbaixo and therefore prints for an empty
// list as well, while the rule and the column heads wait for items.
TabelaDaLista<DividaAR> TabelasDaAtividadeRural::Dividas(IFachadaZirk &fachada, const IdDeclaracao &id,
                                                         bool exterior)
{
    using C = ColunaDaLista<DividaAR>;
    using D = const DividaAR &;
    constexpr auto Fonte = C::NoRelatorio::SoNaFonte;
    // The heads are padded to the same 22 characters as the values; "CONTRAÍDAS" takes 44 because
    // it covers two of them, which puts "EFETIVAMENTE" at column 44, over the amount paid.
    constexpr auto EmColuna = C::NoTexto::EmColuna;
    // clang-format off
    return {.titulo = "DÍVIDAS VINCULADAS À ATIVIDADE RURAL",
            // Brasil's text mode writes the place with a trailing blank.
            .tituloNoTexto = exterior ? Local(true) : Local(false) + " ",
            .cabecalhoNoTexto = {
                LinhaDoTexto("DÍVIDAS VINCULADAS À ATIVIDADE RURAL (Valores em reais)"), ListaAbaixo, Traco,
                LinhaDoTexto("DISCRIMINAÇÃO "), Tracejado,
                LinhaDoTexto(NaColuna("          CONTRAÍDAS", 44) + NaColuna("EFETIVAMENTE", 22)),
                LinhaDoTexto(NaColuna("ATÉ 2005", 22) + NaColuna("ATÉ 2006", 22) + NaColuna("PAGAS EM 2006", 22)),
                Traco, Branco},
            .colunas = {
        // The report centres "CONTRAÍDAS" over the debt's first two values.
        {.cabeca = "DISCRIMINAÇÃO", .campo = "Discriminacao", .noRelatorio = Fonte, .noTexto = EmColuna,
         .valor = [](D d) { return d.GetDiscriminacao(); }},
        {.noRelatorio = C::NoRelatorio::Nada, .noTexto = C::NoTexto::Tracejado},
        {.cabeca = "CONTRAÍDAS\nATÉ 2005", .campo = "AteAnobaseAnterior", .noRelatorio = Fonte, .noTexto = EmColuna,
         .larguraNoTexto = 22, .valor = [](D d) { return Valor(d.GetContraidaAnoAnterior()); }},
        {.cabeca = "\nEM 2006", .campo = "NoAnoBase", .noRelatorio = Fonte, .noTexto = EmColuna,
         .larguraNoTexto = 22, .valor = [](D d) { return Valor(d.GetContraidaAnoAtual()); }},
        {.cabeca = "EFETIVAMENTE PAGAS\nEM 2006", .campo = "PagasAnoBase", .noRelatorio = Fonte,
         .noTexto = EmColuna, .larguraNoTexto = 22, .valor = [](D d) { return Valor(d.GetPagaAnoAtual()); }},
        ReguaEntreItens<DividaAR>(),
        SoNoTexto<DividaAR>(" "),
    }, .itens = ItensDaFicha<CadastroDividasAR>(fachada, id, exterior)};
    // clang-format on
}

} // namespace zirk
