/*
 * Builds the tables of the declaration's lists that the report and the text mode both print. A
 * table gathers titles, columns, closing lines and, in the tables that take the facade, the items;
 * its columns carry readers that are called later with one item. Where the two outputs differ, a
 * column has a second reader for the text mode, which can return nullopt to leave the line out.
 * Some readers and totals refer to the facade and to the caller's key instead of copying them, so
 * both must outlive the table. Identificacao, Espolio and Mensal take no facade and leave the data
 * to the caller.
 */
#include "printing/common/TabelasDasListas.h"

#include "base/text/DataHora.h"
#include "base/text/Texto.h"
#include "facade/IFachadaZirk.h"
#include "model/common/Formatador.h"
#include "model/common/IdDeclaracao.h"
#include "model/common/TClasseStr.h"
#include "model/declaration/Alimentando.h"
#include "model/declaration/Bem.h"
#include "model/declaration/CadastroAlimentandos.h"
#include "model/declaration/CadastroBens.h"
#include "model/declaration/CadastroDependentes.h"
#include "model/declaration/CadastroDividas.h"
#include "model/declaration/CadastroEleicoes.h"
#include "model/declaration/CadastroPagamentos.h"
#include "model/declaration/CadastroRendLucrosDividendos.h"
#include "model/declaration/CadastroRendPJ.h"
#include "model/declaration/CadastroRendimentosPFExterior.h"
#include "model/declaration/Contribuinte.h"
#include "model/declaration/Declaracao.h"
#include "model/declaration/Dependente.h"
#include "model/declaration/Divida.h"
#include "model/declaration/Eleicao.h"
#include "model/declaration/Endereco.h"
#include "model/declaration/Inventariante.h"
#include "model/declaration/Pagamento.h"
#include "model/declaration/RendLucrosDividendos.h"
#include "model/declaration/RendPJ.h"
#include "model/declaration/RendimentoPFExterior.h"
#include "model/kit/IteradorItens.h"
#include "printing/common/EnderecoImpresso.h"
#include "printing/common/ItensDaFicha.h"

namespace zirk {

namespace {

// A reader of money: the value in the Brazilian form.
template<class T> auto DinheiroDe(double (T::*leitura)() const)
{
    // The closure keeps just the getter's pointer, so the amount is read and formatted when the
    // column is printed, not when the table is built.
    return [leitura](const T &item) {
        return Formatador::FormatarValor((item.*leitura)());
    };
}

// Accepts getters that return a reference to a string. The lambda's deduced return type drops the
// reference, so the caller receives a copy that does not depend on the item's lifetime. A getter
// returning by value does not match this signature and needs a lambda of its own.
template<class T> auto TextoDe(const std::string &(T::*leitura)() const)
{
    return [leitura](const T &item) {
        return (item.*leitura)();
    };
}

// The columns the assets and the debts share: the code, the description and the situation at the end
// of each year.
template<class T> ColunasDaLista<T> ColunasDeSituacao()
{
    using C = ColunaDaLista<T>;
    // clang-format off
    return {
        {.cabeca = "CÓDIGO", .campo = "Codigo", .largura = 10, .rotuloNoTexto = "Código",
         .valor = TextoDe(&T::GetCodigo)},
        {.cabeca = "DISCRIMINAÇÃO", .campo = "Discriminacao", .largura = 56, .quebrando = true,
         .noTexto = C::NoTexto::EmLinha, .rotuloNoTexto = "Discriminação: ", .valor = TextoDe(&T::GetDiscriminacao)},
        {.cabeca = "31/12/2005", .campo = "AnoAnterior", .largura = 17, .direita = true,
         .rotuloNoTexto = "Situação em 31/12/2005", .valor = DinheiroDe(&T::GetValorAnoAnterior)},
        {.cabeca = "31/12/2006", .campo = "AnoAtual", .direita = true, .rotuloNoTexto = "Situação em 31/12/2006",
         .valor = DinheiroDe(&T::GetValorAnoAtual)},
    };
    // clang-format on
}

// The totals the assets and the debts share, at the end of each year: the report sets them on one
// line under their columns.
TabelaDeValores TotaisDeSituacao(std::function<double()> anoAnterior, std::function<double()> anoAtual)
{
    using L = LinhaDeValor;
    // The second total has an empty label for the report because AoLadoNoRelatorio sets it beside
    // the first, under the one word TOTAL. The text mode prints two lines, so there both entries
    // carry a full label with their date.
    return {{L::Tipo::Total, "TOTAL", "TOTAL EM 31/12/2005", std::move(anoAnterior)},
            {L::Tipo::Total, "", "TOTAL EM 31/12/2006", std::move(anoAtual), {}, L::AoLadoNoRelatorio}};
}

using R = RendimentoPFExterior;
using F = CadastroRendimentosPFExterior;
// A row ties the getter of a month's value to the cadastro's function for the total of the same
// column. The two have to be changed together, or a column would close with another column's
// total. The captions have three slots for the lines of the column's head, with empty strings for
// those not used. The array's size is written out: an extra row fails to compile, but a missing
// one would leave an empty entry with null pointers.
constexpr std::array<ColunaMensal, 7> Mensais {{
    {"PessoaFisica", {"PESSOA FÍSICA", "", ""}, "Pessoa física", &R::GetRendPF, &F::CalcularTotalRendPF},
    {"Exterior", {"EXTERIOR", "", ""}, "Exterior", &R::GetRendExterior, &F::CalcularTotalRendExterior},
    {"Previdencia",
     {"PREVIDÊNCIA", "OFICIAL", ""},
     "Previdência oficial",
     &R::GetPrevidenciaOficial,
     &F::CalcularTotalPrevidenciaOficial},
    {"Dependentes",
     {"DEPENDENTES", "", ""},
     "Dependentes",
     &R::GetDeducaoDependentes,
     &F::CalcularTotalDeducaoDependentes},
    {"Pensao",
     {"PENSÃO", "ALIMENTÍCIA", ""},
     "Pensão alimentícia",
     &R::GetPensaoAlimenticia,
     &F::CalcularTotalPensaoAlimenticia},
    {"LivroCaixa", {"LIVRO CAIXA", "", ""}, "Livro caixa", &R::GetLivroCaixa, &F::CalcularTotalLivroCaixa},
    {"CarneLeao",
     {"CARNÊ-LEÃO", "Darf pago", "cód. 0190"},
     "Carnê-Leão",
     &R::GetCarneLeao,
     &F::CalcularTotalCarneLeao},
}};

// An answer of yes or no; empty when unanswered.
std::string SimNao(int resposta)
{
    // Values other than 1 and 0 give an empty string, so an unanswered question is not printed as
    // "NÃO". The rectification's column relies on this to drop its line.
    if (resposta == 1)
        return "SIM";
    if (resposta == 0)
        return "NÃO";
    return {};
}

// The text mode's lines of an occupation: a blank, the heading and its columns' captions, the code and
// the description.
std::string OcupacaoNoTexto(const char *titulo, const ElementoTabela &ocupacao)
{
    // The first operand is made a std::string because two C string pointers cannot be added. With
    // the title "OCUPAÇÃO PRINCIPAL", the code "10" and the description "X", the result is a line
    // of one blank, the title, "Código - Descrição" and "10 - X".
    return std::string(" \n") + titulo + "\nCódigo - Descrição\n" + ocupacao.GetCodigo() + " - "
        + ocupacao.GetDescricao();
}

// These are the four codes for which NomeDoBeneficiario() looks somebody up; a code added there
// has to be added here too, or the report would print the name without its label.
bool NomeiaAlguem(const std::string &codigo)
{
    return codigo == "03" || codigo == "04" || codigo == "05" || codigo == "06";
}

} // namespace

// Builds the payers' list for the holder or the dependants, in two models. The complete one prints
// six columns besides the dependant's CPF, the other four. The flag dependentes also chooses the
// titles, the main payer and the items, so these stay about the same people.
TabelaDaLista<RendPJ> TabelasDasListas::RendimentosPJ(IFachadaZirk &fachada, const IdDeclaracao &id,
                                                      bool completa, bool dependentes)
{
    using C = ColunaDaLista<RendPJ>;
    using R = RendPJ;
    // The complete model's six columns share the line in a smaller type.
    const double cabeca = completa ? 7 : 0;
    // The order of this vector is the order of the columns, which is why the two columns of the
    // complete model are added further down, between and after the common ones. The designated
    // initializers must follow the order in which the column's fields are declared, or the code
    // does not compile.
    ColunasDaLista<RendPJ> colunas {
        {.cabeca = "NOME DA FONTE PAGADORA",
         .campo = "NomeFonte",
         .largura = completa ? 24.0 : 40.0,
         .quebrando = true,
         .tamanhoCabeca = cabeca,
         .noTexto = C::NoTexto::EmLinha,
         .rotuloNoTexto = "Nome da fonte pagadora: ",
         .valor = TextoDe(&R::GetNomeFontePagadora)},
        // The report names the dependant on a line of its own over the income.
        {.cabeca = "CPF do dependente: ",
         .campo = "CPFDep",
         .noRelatorio = dependentes ? C::NoRelatorio::SoNaFonte : C::NoRelatorio::Nada,
         .noTexto = dependentes ? C::NoTexto::Rotulo : C::NoTexto::Nada,
         .rotuloNoTexto = "CPF do dependente",
         .valor =
             [](const R &r) {
                 // The reader is set for the holder's list as well; there the two settings above
                 // keep the column out of both outputs.
                 return Formatador::FormatarNI(r.GetCpfBeneficiario());
             }},
        {.cabeca = "CNPJ/CPF",
         .campo = "CNPJFonte",
         .largura = completa ? 16.0 : 20.0,
         .tamanhoCabeca = cabeca,
         .rotuloNoTexto = "CNPJ/CPF",
         .valor =
             [](const R &r) {
                 // The item formats its own number here, as a payer can be a company or a person.
                 return r.GetCGCCPFFormatado();
             }},
        {.cabeca = completa ? "REND. RECEBIDOS\nDE PES. JURÍDICA" : "RENDIMENTOS",
         .campo = "Rendimentos",
         .largura = completa ? 15.0 : 20.0,
         .direita = true,
         .tamanhoCabeca = cabeca,
         .rotuloNoTexto = "Rend. recebidos de pes. jurídica",
         .valor = DinheiroDe(&R::GetRendimentos)},
    };
    // Added at this point so that the official pension contribution stands between the income and
    // the tax withheld.
    if (completa)
        colunas.push_back({.cabeca = "CONTR. PREVID.\nOFICIAL",
                           .campo = "Previdencia",
                           .largura = 15,
                           .direita = true,
                           .tamanhoCabeca = cabeca,
                           .rotuloNoTexto = "Contr. previd. oficial",
                           .valor = DinheiroDe(&R::GetPrevidenciaOficial)});
    // In the shorter model this is the last column and its width is 0, like the other last columns
    // here, which state no width. In the complete model it needs 15, because the 13th salary
    // follows it.
    colunas.push_back({.cabeca = "IMPOSTO NA FONTE",
                       .campo = "RetidoFonte",
                       .largura = completa ? 15.0 : 0.0,
                       .direita = true,
                       .tamanhoCabeca = cabeca,
                       .rotuloNoTexto = "Imposto na fonte",
                       .valor = DinheiroDe(&R::GetImpostoRetidoFonte)});
    // Comes last and therefore states no width.
    if (completa)
        colunas.push_back({.cabeca = "13º SALÁRIO",
                           .campo = "DecimoTerceiro",
                           .direita = true,
                           .tamanhoCabeca = cabeca,
                           .rotuloNoTexto = "13º salário",
                           .valor = DinheiroDe(&R::GetDecimoTerceiro)});
    using L = LinhaDeValor;
    // The main payer heads the list: in plain type in the report; over a rule in the text mode, which
    // spells the holder's caption in capitals.
    TabelaDeValores principal {
        {L::Tipo::Valor,
         "CNPJ/CPF da principal fonte pagadora: ",
         dependentes ? "CNPJ/CPF da principal fonte pagadora" : "CNPJ/CPF DA PRINCIPAL FONTE PAGADORA",
         {},
         [&fachada, id, dependentes] {
             // The payer is looked up when the line is printed, not when the table is built. The
             // key is copied into the closure, so this line needs just the facade to be alive by
             // then.
             return Formatador::FormatarNI(
                 fachada.Cadastro<CadastroRendPJ>().ObterPrincipalFontePagadora(id, dependentes));
         },
         L::EmLinhaNoRelatorio | L::SimplesNoRelatorio},
        {L::Tipo::Regua, {}, {}, {}, {}, L::SoNoTexto},
    };
    // The columns and the heading are moved into the table, and the local variables are not used
    // after this. The items are asked for with the same flag as the main payer.
    return {.titulo = dependentes ? "RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELOS DEPENDENTES"
                                  : "RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELO TITULAR",
            .cabecalho = std::move(principal),
            .colunas = std::move(colunas),
            .itens = ItensDaFicha<CadastroRendPJ>(fachada, id, dependentes)};
}

// Describes the taxpayer's form as a list whose item is a Declarante: its key, its contribuinte
// and its declaracao. The columns come in three groups: the name and street address, the place, in
// Brasil or abroad, and the data of the declaration. The report puts a cell on the row given by
// linhaNaFicha, whereas the text mode follows the order of the vector, so moving a column changes
// the text mode even when its row stays the same.
TabelaDaLista<Declarante> TabelasDasListas::Identificacao(bool exterior, bool retificadora)
{
    using C = ColunaDaLista<Declarante>;
    using D = const Declarante &;
    constexpr auto Ficha = C::NoRelatorio::Ficha;
    constexpr auto Nada = C::NoRelatorio::Nada;
    constexpr auto EmLinha = C::NoTexto::EmLinha;
    // The return type is spelled out because a lambda would otherwise return a copy of the whole
    // address. The reference stays valid while the declarant does. The readers below capture this
    // lambda by value, so they do not depend on this function's locals.
    const auto endereco = [](D d) -> const Endereco & {
        return d.contribuinte.GetEndereco();
    };
    // The report sets the phone's area code and number in cells of their own.
    const auto ddd = [endereco](D d) {
        return endereco(d).GetDDDFone();
    };
    const auto fone = [endereco](D d) {
        return endereco(d).GetNumeroFone();
    };
    // clang-format off
    ColunasDaLista<Declarante> colunas {
        {.cabeca = "CPF: ", .noRelatorio = Ficha, .linhaNaFicha = 1, .larguraNaFicha = 25, .rotuloNoTexto = "CPF",
         .valor = [](D d) { return d.id.GetCPFFormatado(); }},
        {.cabeca = "Nome: ", .noRelatorio = Ficha, .linhaNaFicha = 1, .noTexto = EmLinha, .rotuloNoTexto = "Nome: ",
         .valor = [](D d) { return d.id.GetNome(); }},
        {.cabeca = "Data de nascimento: ", .noRelatorio = Ficha, .linhaNaFicha = 2, .larguraNaFicha = 25,
         .rotuloNoTexto = "Data de nascimento", .vazioNoTexto = "Data de nascimento",
         .valor = [](D d) {
             // A date not above DataVazia counts as not given and yields an empty text rather than
             // a formatted empty date; vazioNoTexto then supplies the text mode's line.
             const TDateTime nascimento = d.contribuinte.GetDataNascimento();
             return nascimento > DataVazia ? DataHora::DataParaTexto(nascimento) : "";
         }},
        {.cabeca = "Título eleitoral: ", .noRelatorio = Ficha, .linhaNaFicha = 2, .rotuloNoTexto = "Título eleitoral",
         .valor = [](D d) { return d.contribuinte.GetTituloEleitoral(); }},
        {.cabeca = "Endereço: ", .noRelatorio = Ficha, .linhaNaFicha = 3, .noTexto = EmLinha,
         .rotuloNoTexto = "Endereço : ",
         .valor = [endereco](D d) {
             // Joins the printed name of the street's type and the street with one blank, for both
             // outputs.
             return EnderecoImpresso::TipoLogradouro(endereco(d).GetTipoLogradouro()) + " "
                 + endereco(d).GetLogradouro();
         }},
        {.cabeca = "Número: ", .noRelatorio = Ficha, .linhaNaFicha = 4, .larguraNaFicha = 25, .rotuloNoTexto = "Número",
         .valor = [endereco](D d) { return endereco(d).GetNumero(); }},
        {.cabeca = "Complemento: ", .noRelatorio = Ficha, .linhaNaFicha = 4, .noTexto = EmLinha,
         .rotuloNoTexto = "Complemento : ", .valor = [endereco](D d) { return endereco(d).GetComplemento(); }},
        {.cabeca = "Bairro/Distrito: ", .noRelatorio = Ficha, .linhaNaFicha = 5, .larguraNaFicha = 30,
         .noTexto = EmLinha, .rotuloNoTexto = "Bairro/Distrito: ",
         .valor = [endereco](D d) { return endereco(d).GetBairro(); }},
    };
    // The report's line of the place and its line of the postal code and phone take the columns of the
    // address in the text mode's order.
    const auto cep = [endereco](D d) {
        // The report has a postal code format of its own, so the column needs two readers. Both
        // are used for the ZIP abroad and the CEP in Brasil.
        return EnderecoImpresso::FormatarCepNoRelatorio(endereco(d).GetCEP());
    };
    // The return type is the optional that text mode readers use. This one returns a value in each
    // case, so the line is not left out.
    const auto cepNoTexto = [endereco](D d) -> std::optional<std::string> {
        return EnderecoImpresso::FormatarCep(endereco(d).GetCEP());
    };
    // Both branches name the vector's type because a bare braced list cannot be an operand of the
    // conditional operator. Abroad, the vector lists the code, ZIP, phone and fax before the city,
    // state and country, which is the text mode's order; the report still places the city and
    // country on row 5, above row 6 with the others.
    const ColunasDaLista<Declarante> local = exterior ? ColunasDaLista<Declarante> {
        {.cabeca = "Cód. Ext.: ", .noRelatorio = Ficha, .linhaNaFicha = 6, .larguraNaFicha = 15,
         .rotuloNoTexto = "Cód. Ext.", .valor = [endereco](D d) { return endereco(d).GetCodigoExterior(); }},
        {.cabeca = "ZIP:", .noRelatorio = Ficha, .linhaNaFicha = 6, .larguraNaFicha = 20, .rotuloNoTexto = "ZIP",
         .valor = cep, .valorNoTexto = cepNoTexto},
        {.cabeca = "DDI/Telefone: ", .noRelatorio = Ficha, .linhaNaFicha = 6, .larguraNaFicha = 8,
         .rotuloNoTexto = "DDI/Telefone", .valor = ddd,
         .valorNoTexto = [endereco](D d) -> std::optional<std::string> {
             // The text mode joins the code and the number on one line, so the column after this
             // one, with the number alone, is switched off there.
             return endereco(d).GetDDDFone() + " " + endereco(d).GetNumeroFone();
         }},
        {.noRelatorio = Ficha, .linhaNaFicha = 6, .noTexto = C::NoTexto::Nada, .valor = fone},
        {.noRelatorio = Nada, .rotuloNoTexto = "DDI/Fax",
         .valor = [endereco](D d) { return endereco(d).GetDDDFax() + " " + endereco(d).GetNumeroFax(); }},
        {.cabeca = "Cidade:", .noRelatorio = Ficha, .linhaNaFicha = 5, .larguraNaFicha = 25, .noTexto = EmLinha,
         .rotuloNoTexto = "Cidade :", .valor = [endereco](D d) { return endereco(d).GetCidade(); }},
        {.noRelatorio = Nada, .noTexto = EmLinha, .rotuloNoTexto = "Estado : ",
         .valor = [endereco](D d) { return endereco(d).GetCodigoExterior(); }},
        {.cabeca = "País:", .noRelatorio = Ficha, .linhaNaFicha = 5, .noTexto = EmLinha, .rotuloNoTexto = "País : ",
         .valor = [endereco](D d) { return endereco(d).GetCodigoPais(); }},
    } : ColunasDaLista<Declarante> {
        {.cabeca = "Município: ", .noRelatorio = Ficha, .linhaNaFicha = 5, .noTexto = EmLinha,
         .rotuloNoTexto = "Município :",
         .valor = [endereco](D d) { return endereco(d).GetMunicipio().GetDescricao(); }},
        {.cabeca = "UF: ", .noRelatorio = Ficha, .linhaNaFicha = 6, .larguraNaFicha = 15, .rotuloNoTexto = "Estado",
         .valor = [endereco](D d) { return endereco(d).GetUF().GetCodigo(); }},
        {.cabeca = "CEP: ", .noRelatorio = Ficha, .linhaNaFicha = 6, .larguraNaFicha = 20, .rotuloNoTexto = "CEP",
         .valor = cep, .valorNoTexto = cepNoTexto},
        {.cabeca = "DDD/Telefone: ", .noRelatorio = Ficha, .linhaNaFicha = 6, .larguraNaFicha = 8,
         .noTexto = C::NoTexto::Nada, .valor = ddd},
        {.noRelatorio = Ficha, .linhaNaFicha = 6, .noTexto = C::NoTexto::Nada, .valor = fone},
    };
    // Goes after the district, so that in the report the city or municipality continues row 5,
    // which the district has begun.
    colunas.insert(colunas.end(), local.begin(), local.end());
    // These columns do not depend on the place and fill rows 7 to 11 of the report. Of the two
    // receipt columns one is built: for a rectifying declaration the receipt of the declaration it
    // follows in the 2007 exercise, otherwise that of the last one delivered for 2006. They share
    // row 10 but read different getters.
    const ColunasDaLista<Declarante> declaracao {
        {.cabeca = "Natureza da ocupação: ", .noRelatorio = Ficha, .linhaNaFicha = 7, .larguraNaFicha = 8,
         .noTexto = C::NoTexto::Nada,
         .valor = [](D d) { return d.contribuinte.GetNaturezaOcupacao().GetCodigo(); }},
        {.quebrando = true, .noRelatorio = Ficha, .linhaNaFicha = 7, .moldura = true,
         .noTexto = C::NoTexto::Linhas,
         .valor = [](D d) { return d.contribuinte.GetNaturezaOcupacao().GetDescricao(); },
         .valorNoTexto = [](D d) -> std::optional<std::string> {
             // The code's column above is switched off in the text mode because these lines
             // already contain it; in the report the code and the description are two cells of row
             // 7.
             return OcupacaoNoTexto("NATUREZA DA OCUPAÇÃO", d.contribuinte.GetNaturezaOcupacao());
         }},
        {.cabeca = "Ocupação principal: ", .noRelatorio = Ficha, .linhaNaFicha = 8, .larguraNaFicha = 8,
         .noTexto = C::NoTexto::Nada,
         .valor = [](D d) { return d.contribuinte.GetOcupacaoPrincipal().GetCodigo(); }},
        // The text mode closes the occupations with a blank line.
        {.quebrando = true, .noRelatorio = Ficha, .linhaNaFicha = 8, .moldura = true,
         .noTexto = C::NoTexto::Linhas,
         .valor = [](D d) { return d.contribuinte.GetOcupacaoPrincipal().GetDescricao(); },
         .valorNoTexto = [](D d) -> std::optional<std::string> {
             // The closing "\n " adds a line with one blank after the second occupation; the first
             // needs none, since this block begins with a blank line itself.
             return OcupacaoNoTexto("OCUPAÇÃO PRINCIPAL", d.contribuinte.GetOcupacaoPrincipal()) + "\n ";
         }},
        // The text mode leaves the line out when the question was not answered.
        {.cabeca = "Retificadora? ", .noRelatorio = Ficha, .linhaNaFicha = 9, .rotuloNoTexto = "Retificadora",
         .valor = [](D d) { return SimNao(d.declaracao.GetRetificadora()); },
         .valorNoTexto = [](D d) -> std::optional<std::string> {
             // The same answer is read as in the report, but an empty one becomes nullopt here,
             // which drops the line together with its label. An empty string would still be a
             // value.
             const std::string resposta = SimNao(d.declaracao.GetRetificadora());
             // The string is wrapped explicitly because nullopt and a plain std::string have no
             // common type for the conditional operator.
             return resposta.empty() ? std::nullopt : std::optional<std::string>(resposta);
         }},
        retificadora
            ? C {.cabeca = "Nº do recibo da declaração anterior do exercício de 2007", .noRelatorio = Ficha,
                 .linhaNaFicha = 10, .rotuloNoTexto = "Número do recibo da declaração anterior\nexercício de 2007",
                 .valor = [](D d) { return d.declaracao.GetNumeroReciboDeclaracaoAnterior(); }}
            : C {.cabeca = "Nº do recibo da última declaração entregue do exercício de 2006", .noRelatorio = Ficha,
                 .linhaNaFicha = 10,
                 .rotuloNoTexto = "Número do recibo da declaração anterior\ndo exercício de 2006",
                 .valor = [](D d) { return d.declaracao.GetNumeroReciboUltimaDeclaracao(); }},
        {.noRelatorio = Nada, .rotuloNoTexto = "Declaração em conjunto",
         .vazioNoTexto = "Declaração em conjunto: ",
         .valor = [](D d) { return SimNao(d.declaracao.GetDeclaracaoConjunta()); }},
        {.cabeca = "O endereço atual é diferente do constante na última declaração? ", .noRelatorio = Ficha,
         .linhaNaFicha = 11, .rotuloNoTexto = "Endereço diferente", .vazioNoTexto = "Endereço diferente: ",
         .valor = [](D d) { return SimNao(d.declaracao.GetMudancaEndereco()); }},
    };
    // clang-format on
    colunas.insert(colunas.end(), declaracao.begin(), declaracao.end());
    // No items are set: the caller has the declarant and passes it to the readers.
    return {.titulo = "IDENTIFICAÇÃO DO CONTRIBUINTE", .colunas = std::move(colunas)};
}

// Lists the dependants and closes with the deduction for them, which the cadastro computes for the
// whole declaration rather than the table adding up its rows.
TabelaDaLista<Dependente> TabelasDasListas::Dependentes(IFachadaZirk &fachada, const IdDeclaracao &id)
{
    using L = LinhaDeValor;
    // The text mode runs the total into its caption.
    TabelaDeValores total {{L::Tipo::Total, "TOTAL DE DEDUÇÃO COM DEPENDENTES",
                            "TOTAL DE DEDUÇÃO COM DEPENDENTES:", [&fachada, &id] {
                                // Both captures are references and the total is computed when the
                                // line is printed, so the key passed to this function must still
                                // exist then; a temporary would not do.
                                return fachada.Cadastro<CadastroDependentes>().CalcularDeducaoDependentes(id);
                            }}};
    using C = ColunaDaLista<Dependente>;
    using D = Dependente;
    // clang-format off
    return {.titulo = "DEPENDENTES", .colunas = {
        {.cabeca = "CÓDIGO", .campo = "Codigo", .largura = 10, .rotuloNoTexto = "Código",
         .valor = TextoDe(&D::GetCodigo)},
        {.cabeca = "NOME", .campo = "Nome", .largura = 50, .quebrando = true, .noTexto = C::NoTexto::EmLinha,
         .rotuloNoTexto = "Nome: ", .valor = TextoDe(&D::GetNome)},
        {.cabeca = "DATA DE NASCIMENTO", .campo = "DataNasc", .largura = 20, .rotuloNoTexto = "Data Nascimento",
         .vazioNoTexto = "Data Nascimento",
         .valor = [](const D &d) {
             // As on the taxpayer's form, a date that was not given becomes an empty text, and
             // vazioNoTexto stands in for it in the text mode.
             return d.GetDataNascimento() > DataVazia ? DataHora::DataParaTexto(d.GetDataNascimento()) : "";
         }},
        // The text mode prints the mask of a CPF not given.
        {.cabeca = "CPF", .campo = "CPF", .rotuloNoTexto = "CPF",
         .valor = [](const D &d) { return d.GetCPF().empty() ? "" : Formatador::FormatarCPF(d.GetCPF()); },
         .valorNoTexto = [](const D &d) { return Formatador::FormatarCPF(d.GetCPF()); }},
    }, .rodape = std::move(total), .larguraDoRodapeNoTexto = 0,
    .itens = ItensDaFicha<CadastroDependentes>(fachada, id)};
    // clang-format on
}

// Finds the person a payment was made for, using the key stored in the payment. The result is
// nullopt both when the payment's code names nobody and when the key finds no record. The text
// mode hands nullopt on, which leaves the line out, while the report turns it into an empty text.
std::optional<std::string> TabelasDasListas::NomeDoBeneficiario(IFachadaZirk &fachada, const IdDeclaracao &id,
                                                                const Pagamento &pagamento)
{
    const std::string &codigo = pagamento.GetCodigo();
    // The code decides which list the key belongs to: 05 and 06 search the alimentandos, 03 and 04
    // the dependants. The same key looked up in the other list could miss or find another person.
    if (codigo == "05" || codigo == "06") {
        if (const Alimentando *a
            = fachada.Lista<CadastroAlimentandos>(id).BuscarPorChave(pagamento.GetChaveDependente()))
            return a->GetNome();
    } else if (codigo == "03" || codigo == "04") {
        // The search gives a null pointer when the key is not in the list; control then falls
        // through to the nullopt at the end.
        if (const Dependente *d
            = fachada.Lista<CadastroDependentes>(id).BuscarPorChave(pagamento.GetChaveDependente()))
            return d->GetNome();
    }
    // Reached for the other codes, such as 18, and for a key without a record.
    return std::nullopt;
}

// Builds the list of payments and donations, in which the code of a payment decides what is
// printed beside it. The small lambdas are copied into the columns' readers, but some of these
// still refer to the facade and the key, so both must be alive while the table is printed.
TabelaDaLista<Pagamento> TabelasDasListas::Pagamentos(IFachadaZirk &fachada, const IdDeclaracao &id)
{
    using C = ColunaDaLista<Pagamento>;
    using P = Pagamento;
    // A domestic worker's payment (code 18) shows the worker's NIT where the others show the CPF or CNPJ.
    const auto domestico = [](const P &p) {
        return p.GetCodigo() == "18";
    };
    // Shared by the report's second line and the text mode's NIT line, so that both show the
    // number in the same format.
    const auto nit = [](const P &p) {
        return TClasseStr::FormatarNIT(p.GetNIT());
    };
    // The report's second line names who the payment was for, or gives the NIT.
    const auto pessoa = [&fachada, &id, domestico, nit](const P &p) -> std::string {
        // Tested first because a payment with code 18 has no person to look up: its line reads
        // "NIT: " and the number. For 03 to 06 the line holds the name found, and for other codes
        // it is empty.
        if (domestico(p))
            return "NIT: " + nit(p);
        // The report's reader has to return a string, so a missing name becomes an empty one.
        return NomeDoBeneficiario(fachada, id, p).value_or("");
    };
    // clang-format off
    return {.titulo = "PAGAMENTOS E DOAÇÕES EFETUADOS", .colunas = {
        {.cabeca = "CÓDIGO", .campo = "Codigo", .largura = 8, .rotuloNoTexto = "Código",
         .valor = TextoDe(&P::GetCodigo)},
        {.cabeca = "NOME DO BENEFICIÁRIO", .campo = "Nome", .largura = 40, .quebrando = true,
         .noTexto = C::NoTexto::EmLinha, .rotuloNoTexto = "Nome do Beneficiário: ", .valor = TextoDe(&P::GetNome)},
        {.cabeca = "CPF/CNPJ", .campo = "CpfCnpj", .largura = 20, .rotuloNoTexto = "CPF/CNPJ",
         .valor = [](const P &p) { return Formatador::FormatarNI(p.GetNIBeneficiario()); },
         .valorNoTexto = [domestico](const P &p) -> std::optional<std::string> {
             // In the text mode this column and the NIT column below test the same code in
             // opposite ways, so a payment prints one of the two lines: code 18 the NIT, another
             // code the CPF or CNPJ. The report's reader above makes no such distinction.
             if (domestico(p))
                 return std::nullopt;
             return Formatador::FormatarNI(p.GetNIBeneficiario());
         }},
        {.noRelatorio = C::NoRelatorio::Nada, .rotuloNoTexto = "NIT",
         .valorNoTexto = [domestico, nit](const P &p) -> std::optional<std::string> {
             // The counterpart of the test above: nullopt removes the NIT line from payments other
             // than a domestic worker's.
             if (!domestico(p))
                 return std::nullopt;
             return nit(p);
         }},
        {.cabeca = "VALOR PAGO", .campo = "ValorPago", .largura = 16, .direita = true,
         .rotuloNoTexto = "Valor pago", .valor = DinheiroDe(&P::GetValorPago)},
        {.cabeca = "PARC. NÃO DEDUTíVEL", .campo = "NaoDedutivel", .direita = true,
         .rotuloNoTexto = "Parc. Não dedutível", .valor = DinheiroDe(&P::GetValorDedutivel)},
        {.campo = "LabelNomeDependente", .noRelatorio = C::NoRelatorio::SoNaFonte, .noTexto = C::NoTexto::Nada,
         .valor = [pessoa](const P &p) -> std::string {
             // The label needs both conditions. With code 18 the second line is not empty, but it
             // already begins with "NIT: "; with codes 03 to 06 the name may not be found, and a
             // label with nothing after it would remain. For code 03 and a dependant that is
             // found, both hold and the label is printed.
             return NomeiaAlguem(p.GetCodigo()) && !pessoa(p).empty() ? "Nome do dependente/alimentando: " : "";
         }},
        {.campo = "NomeDependente", .noRelatorio = C::NoRelatorio::SoNaFonte, .noTexto = C::NoTexto::EmLinha,
         .rotuloNoTexto = "Nome do Dependente/alimentando: ", .valor = pessoa,
         .valorNoTexto = [&fachada, &id](const P &p) { return NomeDoBeneficiario(fachada, id, p); }},
    }, .itens = ItensDaFicha<CadastroPagamentos>(fachada, id)};
    // clang-format on
}

// Starts from the columns shared with the debts and adds the country, which the two outputs place
// differently: the text mode within the item, under the description, and the report on a second
// line.
TabelaDaLista<Bem> TabelasDasListas::Bens(IFachadaZirk &fachada, const IdDeclaracao &id)
{
    using C = ColunaDaLista<Bem>;
    // The copy is local, so the columns added below do not reach the debts. The insertion at
    // begin() + 2 counts on the shared order of code, description and then the two years; a column
    // added before the years would shift it.
    ColunasDaLista<Bem> colunas = ColunasDeSituacao<Bem>();
    // clang-format off
    // The text mode leaves a blank line under the description, and names the country of an asset
    // that has one between it and another blank line.
    colunas.insert(colunas.begin() + 2,
        {.noRelatorio = C::NoRelatorio::Nada, .noTexto = C::NoTexto::Linhas,
         .valorNoTexto = [&fachada](const Bem &b) {
             // Code 0 means that no country is recorded. The single blank is still returned, as it
             // makes the empty line between the description and the values.
             if (b.GetCodigoPais() == 0)
                 return std::string(" ");
             // For code 249 the text is a blank line, a line with " 249 " and the country's name,
             // and another blank line. The leading "\n" needs the blank before it to make a line
             // of its own.
             return " \n " + std::to_string(b.GetCodigoPais()) + " "
                 + EnderecoImpresso::DescricaoPais(fachada, b.GetCodigoPais()) + "\n ";
         }});
    // The report's second line: the country of an asset abroad, or BRASIL.
    colunas.push_back(
        {.campo = "CodPais", .noRelatorio = C::NoRelatorio::SoNaFonte, .noTexto = C::NoTexto::Nada,
         .valor = [](const Bem &b) { return b.GetLocalizacao() == 1 ? std::to_string(b.GetCodigoPais()) : ""; }});
    // Pairs with the code's column above and tests the same GetLocalizacao(), so a country's code
    // and name appear together. The name is looked up through the facade when the line is printed.
    colunas.push_back(
        {.campo = "NomePais", .noRelatorio = C::NoRelatorio::SoNaFonte, .noTexto = C::NoTexto::Nada,
         .valor = [&fachada](const Bem &b) -> std::string {
             // A location of 1 takes the name from the table of countries by the asset's code.
             if (b.GetLocalizacao() == 1)
                 return EnderecoImpresso::DescricaoPais(fachada, b.GetCodigoPais());
             // A location of 0 prints BRASIL, with the code's column left empty; any other value
             // leaves both empty, so an asset without a stated location is not shown as being in
             // the country.
             return b.GetLocalizacao() == 0 ? "BRASIL" : "";
         }});
    // clang-format on
    // The text mode sets the totals at column 46, before the other lines' values.
    return {.titulo = "DECLARAÇÃO DE BENS E DIREITOS",
            .colunas = std::move(colunas),
            .rodape = TotaisDeSituacao(
                [&fachada, &id] { return fachada.Cadastro<CadastroBens>().CalcularTotalAnoAnterior(id); },
                [&fachada, &id] { return fachada.Cadastro<CadastroBens>().CalcularTotalAnoAtual(id); }),
            .larguraDoRodapeNoTexto = 45,
            .itens = ItensDaFicha<CadastroBens>(fachada, id)};
}

TabelaDaLista<Divida> TabelasDasListas::Dividas(IFachadaZirk &fachada, const IdDeclaracao &id)
{
    // The shared columns are used as they are. The totals come from the debts' own cadastro and
    // are computed when printed, through references to the facade and the key. Unlike the assets,
    // the table sets no width for the closing lines and keeps the default.
    return {.titulo = "DÍVIDAS E ÔNUS REAIS",
            .colunas = ColunasDeSituacao<Divida>(),
            .rodape = TotaisDeSituacao(
                [&fachada, &id] { return fachada.Cadastro<CadastroDividas>().CalcularTotalAnoAnterior(id); },
                [&fachada, &id] { return fachada.Cadastro<CadastroDividas>().CalcularTotalAnoAtual(id); }),
            .itens = ItensDaFicha<CadastroDividas>(fachada, id)};
}

// Describes the estate's administrator as a form of three cells. There are no items and no facade:
// the caller passes the Inventariante to the readers. The report and the text mode have different
// titles.
TabelaDaLista<Inventariante> TabelasDasListas::Espolio()
{
    using C = ColunaDaLista<Inventariante>;
    using I = Inventariante;
    constexpr auto Ficha = C::NoRelatorio::Ficha;
    // clang-format off
    return {.titulo = "ESPÓLIO", .tituloNoTexto = "INVENTARIANTE", .colunas = {
        {.cabeca = "CPF do inventariante: ", .largura = 30, .quebrando = true, .noRelatorio = Ficha,
         .rotuloNoTexto = "CPF do inventariante", .vazioNoTexto = "CPF do inventariante:",
         .valor = [](const I &i) {
             // An empty CPF is returned as empty text instead of being formatted, since
             // FormatarCPF would give a mask without digits. The text mode then prints the label
             // in vazioNoTexto.
             return i.GetCPFInventariante().empty() ? "" : Formatador::FormatarCPF(i.GetCPFInventariante());
         }},
        {.cabeca = "Nome do inventariante: ", .largura = 30, .quebrando = true, .noRelatorio = Ficha,
         .noTexto = C::NoTexto::EmLinha, .rotuloNoTexto = "Nome do inventariante: ",
         .valor = TextoDe(&I::GetNomeInventariante)},
        {.cabeca = "Endereço do inventariante: ", .largura = 30, .quebrando = true, .noRelatorio = Ficha,
         .noTexto = C::NoTexto::EmLinha, .rotuloNoTexto = "Endereço do inventariante: ",
         .valor = TextoDe(&I::GetEndInventariante)},
    }};
    // clang-format on
}

// Lists the profits and dividends without a title of its own. In the text mode the four values are
// set in line, so their labels begin with blanks that separate them from the value before.
TabelaDaLista<RendLucrosDividendos> TabelasDasListas::LucrosEDividendos(IFachadaZirk &fachada,
                                                                        const IdDeclaracao &id)
{
    using C = ColunaDaLista<RendLucrosDividendos>;
    using R = RendLucrosDividendos;
    constexpr auto EmLinha = C::NoTexto::EmLinha;
    // The text mode pads each value but the last to a width of its own.
    const auto preenchido = [](C::Leitura valor, std::size_t largura) {
        // The reader and the width are captured by value because they are parameters of the outer
        // lambda and end with its call. The padding is applied to the text the report prints, so a
        // value of 4 characters with a width of 13 gets 9 blanks on its right.
        return [valor, largura](const R &r) -> std::optional<std::string> {
            return Texto::PreencherDireita(valor(r), largura);
        };
    };
    // Held in a named reader because it is used twice: as it is for the report and wrapped in
    // preenchido for the text mode. The CNPJ and the name below are treated the same way.
    const C::Leitura tipo = TextoDe(&R::GetTipo);
    const C::Leitura cnpj = [](const R &r) {
        return Formatador::FormatarCNPJ(r.GetCNPJ());
    };
    const C::Leitura nome = TextoDe(&R::GetNome);
    // clang-format off
    return {.colunas = {
        {.cabeca = "Beneficiário", .campo = "Tipo", .largura = 18, .noTexto = EmLinha, .rotuloNoTexto = "   TIPO:",
         .valor = tipo, .valorNoTexto = preenchido(tipo, 13)},
        {.cabeca = "CNPJ", .campo = "CNPJ", .largura = 20, .noTexto = EmLinha, .rotuloNoTexto = "   CNPJ:",
         .valor = cnpj, .valorNoTexto = preenchido(cnpj, 15)},
        {.cabeca = "Fonte Pagadora", .campo = "nomeFonte", .largura = 44, .quebrando = true, .noTexto = EmLinha,
         .rotuloNoTexto = "   FONTE PAGADORA:", .valor = nome, .valorNoTexto = preenchido(nome, 25)},
        {.cabeca = "Valor", .campo = "valor", .direita = true, .noTexto = EmLinha, .rotuloNoTexto = "   VALOR:",
         .valor = DinheiroDe(&R::GetValor)},
        // The text mode leaves a line of two blanks under each one.
        {.noRelatorio = C::NoRelatorio::Nada, .noTexto = C::NoTexto::Linhas,
         .valorNoTexto = [](const R &) { return std::string("  "); }},
    }, .itens = ItensDaFicha<CadastroRendLucrosDividendos>(fachada, id, std::string(FamiliaRendLucrosDividendos::Lista))};
    // clang-format on
}

// Gives the titles and columns of the monthly table for the holder or the dependants. The columns
// are the same in both cases and contain getters instead of amounts, so whose months are printed
// depends on the records the caller applies them to.
TabelaMensal TabelasDasListas::Mensal(bool dependentes)
{
    // The flag is tested twice, for the long title and for the shorter one, and both tests have to
    // choose the same people.
    return {dependentes
                ? "RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS FÍSICAS E DO EXTERIOR PELOS DEPENDENTES"
                : "RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS FÍSICAS E DO EXTERIOR PELO TITULAR",
            dependentes ? "RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOA FÍSICA PELOS DEPENDENTES"
                        : "RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOA FÍSICA",
            "TOTAL", "TOTAIS", Mensais};
}

// Lists the campaign donations, with a long title for the report and a short one for the text
// mode. The last column has no caption or field, since it exists just to put the blank line into
// the text mode.
TabelaDaLista<Eleicao> TabelasDasListas::DoacoesCampanha(IFachadaZirk &fachada, const IdDeclaracao &id)
{
    using C = ColunaDaLista<Eleicao>;
    using E = Eleicao;
    // clang-format off
    return {.titulo = "DOAÇÕES A PARTIDOS POLÍTICOS, COMITÊS FINANCEIROS E CANDIDATOS A CARGOS ELETIVOS", .tituloNoTexto = "DOAÇÕES DE CAMPANHA", .colunas = {
        // The text mode prints the number as it was typed, on a short label.
        {.cabeca = "CNPJ", .campo = "ni", .largura = 22, .rotuloNoTexto = "CNPJ:", .larguraNoTexto = 10,
         .valor = [](const E &e) { return Formatador::FormatarNI(e.GetNI()); },
         .valorNoTexto = [](const E &e) { return e.GetNI(); }},
        {.cabeca = "NOME DO CANDIDATO, PARTIDO POLÍTICO OU COMITÊ FINANCEIRO", .campo = "descricao",
         .largura = 60, .quebrando = true, .noTexto = C::NoTexto::EmLinha,
         .rotuloNoTexto = "NOME DO CANDIDATO, PARTIDO POLÍTICO OU COMITÊ FINANCEIRO: ",
         .valor = TextoDe(&E::GetDescricao)},
        {.cabeca = "VALOR", .campo = "valorDoacao", .direita = true, .noTexto = C::NoTexto::EmLinha,
         .rotuloNoTexto = "Valor: ", .valor = DinheiroDe(&E::GetValorDoacao)},
        // The text mode leaves a blank line under each donation.
        {.noRelatorio = C::NoRelatorio::Nada, .noTexto = C::NoTexto::Linhas,
         .valorNoTexto = [](const E &) { return std::string(" "); }},
    }, .itens = ItensDaFicha<CadastroEleicoes>(fachada, id)};
    // clang-format on
}

} // namespace zirk
