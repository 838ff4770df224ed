#include "FichasDoTipista.h"

#include "Sorteio.h"
#include "model/common/Validador.h"
#include "model/rural/IdentificacaoAR.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace zirk::caixapreta::FichasDoTipista {

namespace {

using Forma = FichaDoTipista::Forma;
using T = TipoDeCampo;

// The sheets of each model's group, by their place in the "Fichas" menu.
enum class Folha {
    Identificacao,
    RendPJ,
    RendPF,
    Isentos,
    Exclusivos,
    ImpostoPago,
    Dependentes,
    Pagamentos,
    Bens,
    Dividas,
    Conjuge,
    Espolio,
    Doacoes,
    DemaisRendimentos,
    Transportes
};

int Posicao(Modelo modelo, Folha folha)
{
    static const std::vector<Folha> completa
        = {Folha::Identificacao, Folha::RendPJ,      Folha::RendPF,     Folha::Isentos, Folha::Exclusivos,
           Folha::ImpostoPago,   Folha::Dependentes, Folha::Pagamentos, Folha::Bens,    Folha::Dividas,
           Folha::Conjuge,       Folha::Espolio,     Folha::Doacoes};
    static const std::vector<Folha> simplificada
        = {Folha::Identificacao, Folha::RendPJ,  Folha::DemaisRendimentos, Folha::Transportes, Folha::Bens,
           Folha::Dividas,       Folha::Conjuge, Folha::Espolio,           Folha::Doacoes};
    const std::vector<Folha> &grupo = modelo == Modelo::Completa ? completa : simplificada;
    const auto achada = std::find(grupo.begin(), grupo.end(), folha);
    if (achada == grupo.end())
        throw std::invalid_argument("a sheet the model has not");
    return static_cast<int>(achada - grupo.begin());
}

std::vector<std::string> Ficha(int posicao)
{
    std::vector<std::string> teclas = {"Alt+F"};
    teclas.insert(teclas.end(), static_cast<size_t>(posicao), "Down");
    teclas.push_back("Return");
    return teclas;
}

std::vector<std::string> Ficha(const Declarante &declarante, Folha folha)
{
    return Ficha(Posicao(declarante.modelo, folha));
}

// The incomes from legal entities and from individuals are groups of their own (the holder's sheet and
// the dependants'), whose "Fichas" menu lists only them: the declaration's group is shown again from the
// "Preenchimento" menu, its first sheet with it.
std::vector<std::string> VoltaAoGrupo(const Declarante &declarante)
{
    return {"Alt+P", declarante.modelo == Modelo::Completa ? "C" : "S"};
}

// The rural sheets of each place, by their place in the "Fichas" menu of its group.
enum { ImovelAR, ReceitasAR, ResultadoAR, RebanhoAR, BensAR, DividasAR };

// The rural sheets in Brazil or abroad, from anywhere: the place's group by the menu, then the sheet of
// the group.
std::vector<std::string> FichaRural(bool exterior, int posicao)
{
    std::vector<std::string> teclas = {"Alt+P", "R", exterior ? "E" : "B"};
    for (const std::string &tecla : Ficha(posicao))
        teclas.push_back(tecla);
    return teclas;
}

// The record navigator before the item's first field, `antes` Shift+Tabs away; its marker to its first
// button whatever button it was left on. Tab from it reaches the first field `depois` Tabs away.
void NavegadorAntes(FichaDoTipista &ficha, int antes, int depois, std::string pergunta)
{
    ficha.aoNavegador.assign(static_cast<size_t>(antes), "Shift+Tab");
    ficha.aoNavegador.insert(ficha.aoNavegador.end(), 5, "Left");
    ficha.doNavegador.assign(static_cast<size_t>(depois), "Tab");
    ficha.perguntaExcluir = std::move(pergunta);
}

constexpr const char *MascaraCpf = "999.999.999-99";

// The largest income and tax withheld a source's or a month's line takes: a session's sources together
// never make a balance to pay or to refund far beyond the usual, which closing the declaration would
// ask to be confirmed.
constexpr long long MaiorRenda = 5000000;
constexpr long long MaiorRetido = 700000;

// A money field left empty now and then, else an amount up to `maximo` cents.
std::string Montante(Sorteio &sorteio, long long maximo, long long minimo = 1)
{
    return sorteio.Chance(1, 5) ? std::string() : sorteio.Valor(minimo, maximo);
}

bool NumeroValido(const std::string &numero)
{
    try {
        Validador::ValidarNI(numero);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

bool UmDe(const std::string &texto, const std::vector<std::string> &opcoes)
{
    return std::find(opcoes.begin(), opcoes.end(), texto) != opcoes.end();
}

// A code mistyped: a whole code that the table does not have, told as it is typed, or a single digit,
// told as the box is left.
std::string CodigoErrado(Sorteio &sorteio, const std::vector<std::string> &inexistentes)
{
    return sorteio.Chance(2, 3) ? sorteio.Um(inexistentes) : std::to_string(sorteio.Entre(1, 9));
}

// What leaving a code box brings: a code that the table does not have is refused with its message;
// an empty one is left as it is.
std::optional<Saida> SaidaDoCodigo(const std::string &codigo, const std::vector<std::string> &tabela,
                                   const std::string &invalido)
{
    if (codigo.empty() || UmDe(codigo, tabela))
        return std::nullopt;
    return Saida {{{invalido}}, true, false};
}

std::optional<CaixaPrevista> CodigoDigitado(const std::string &codigo, const std::vector<std::string> &tabela,
                                            const std::string &invalido)
{
    if (codigo.size() != 2 || UmDe(codigo, tabela))
        return std::nullopt;
    return CaixaPrevista {invalido};
}

constexpr const char *ValorInvalido = "Valor Inválido!";

// Whether any item holds an amount other than zero in any of its fields.
bool ComValores(const std::vector<Valores> &itens, const std::vector<size_t> &campos = {})
{
    return std::any_of(itens.begin(), itens.end(), [&](const Valores &item) {
        for (size_t campo = 0; campo < item.size(); ++campo)
            if ((campos.empty() || std::find(campos.begin(), campos.end(), campo) != campos.end())
                && !item[campo].empty() && Centavos(item[campo]) != 0)
                return true;
        return false;
    });
}

// A text without a single digit is no value a grid's cell takes.
bool SemNumero(const std::string &texto)
{
    return std::none_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::string> Codigos(int primeiro, int ultimo)
{
    std::vector<std::string> codigos;
    for (int codigo = primeiro; codigo <= ultimo; ++codigo)
        codigos.push_back((codigo < 10 ? "0" : "") + std::to_string(codigo));
    return codigos;
}

} // namespace

// Code, description and the two balances; ordered by code. A code the table of debts does not have is
// refused, and so is a blank description.
FichaDoTipista Dividas(const Declarante &declarante)
{
    FichaDoTipista ficha;
    ficha.nome = "Dividas";
    ficha.forma = Forma::Lista;
    ficha.abrir = Ficha(declarante, Folha::Dividas);
    ficha.sair = Ficha(declarante, Folha::Espolio);
    ficha.caminho = "Dividas";
    ficha.item = "Divida";
    ficha.campos = {{"Código", "Codigo", T::Codigo},
                    {"Discriminação", "Discriminacao", T::Memo},
                    {"Situação em 31/12/2005", "ValorAnoAnterior", T::Moeda},
                    {"Situação em 31/12/2006", "ValorAnoAtual", T::Moeda}};
    ficha.porCodigo = true;
    NavegadorAntes(ficha, 1, 1, "Deseja excluir esta dívida?");
    static const std::vector<std::string> tabela = Codigos(11, 16);
    static const std::string invalido = "Código de dívida/obrigação em branco ou inválido";
    ficha.valor = [](Sorteio &sorteio, size_t campo, const Valores &, const std::vector<Valores> &) {
        switch (campo) {
        case 0:
            return sorteio.Um(tabela);
        case 1:
            return sorteio.Palavras(2, 5);
        default:
            return Montante(sorteio, 100000000);
        }
    };
    ficha.erro = [](Sorteio &sorteio, size_t campo, const Valores &) -> std::optional<std::string> {
        if (campo == 0)
            return CodigoErrado(sorteio, {"10", "17", "19", "20", "99"});
        if (campo == 1)
            return std::string();
        return std::nullopt;
    };
    ficha.aoDigitar = [](size_t campo, const std::string &texto) -> std::optional<CaixaPrevista> {
        return campo == 0 ? CodigoDigitado(texto, tabela, invalido) : std::nullopt;
    };
    ficha.aoSair = [](size_t campo, const Valores &item, const std::vector<Valores> &) {
        if (campo == 0)
            return SaidaDoCodigo(item[0], tabela, invalido).value_or(Saida {});
        if (campo == 1 && item[1].find_first_not_of(' ') == std::string::npos)
            return Saida {{{"Preencha o campo de descrição com nome do credor"}}, true, false};
        return Saida {};
    };
    return ficha;
}

// Relation, name, CPF and birth date, in the order typed. Each CPF is typed, right and the dependant's own;
// the birth date is one the relation allows (the parents, whose age is measured against the taxpayer's
// birth date, are left out). A relation the table does not have is refused; so are a CPF whose check
// digit is wrong, the taxpayer's own CPF (also taken out), a date that is no date and a date the relation
// does not allow, each told as it is left going forward.
FichaDoTipista Dependentes(const Declarante &declarante)
{
    FichaDoTipista ficha;
    ficha.nome = "Dependentes";
    ficha.forma = Forma::Lista;
    ficha.abrir = Ficha(declarante, Folha::Dependentes);
    ficha.sair = Ficha(declarante, Folha::Espolio);
    ficha.caminho = "Dependentes";
    ficha.item = "Dependente";
    ficha.campos = {{"Código", "Codigo", T::Codigo},
                    {"Nome", "Nome", T::Linha},
                    {"CPF", "CPF", T::Numero, MascaraCpf},
                    {"Data de nascimento", "DataNascimento", T::Data}};
    enum { Codigo, Nome, Cpf, Nascimento };
    NavegadorAntes(ficha, 1, 1, "Deseja excluir este dependente?");
    static const std::vector<std::string> tabela
        = {"11", "21", "22", "23", "24", "25", "26", "31", "41", "51"};
    static const std::vector<std::string> digitados = {"11", "21", "22", "23", "24", "25", "26", "41", "51"};
    static const std::string invalido = "Código de dependente em branco ou inválido";
    const std::string doDeclarante = declarante.cpf;
    // The years of birth the relation allows: children, siblings and minors born after 1983, students
    // of 21 to 24 from 1981 to 1985.
    const auto anos = [](const std::string &codigo) -> std::pair<int, int> {
        if (codigo == "21" || codigo == "24" || codigo == "41")
            return {1984, 2006};
        if (codigo == "22" || codigo == "25")
            return {1981, 1985};
        return {1930, 2006};
    };
    const auto data = [](Sorteio &sorteio, int ano) {
        const auto dois = [](long long n) {
            return (n < 10 ? "0" : "") + std::to_string(n);
        };
        return dois(sorteio.Entre(1, 28)) + dois(sorteio.Entre(1, 12)) + std::to_string(ano);
    };
    ficha.valor
        = [anos, data](Sorteio &sorteio, size_t campo, const Valores &item, const std::vector<Valores> &) {
              switch (campo) {
              case Codigo:
                  return sorteio.Um(digitados);
              case Nome:
                  return sorteio.Palavras(2, 4);
              case Cpf:
                  return sorteio.Cpf();
              default: {
                  const auto [primeiro, ultimo] = anos(item[Codigo]);
                  return data(sorteio, static_cast<int>(sorteio.Entre(primeiro, ultimo)));
              }
              }
          };
    ficha.erro = [anos, data, doDeclarante](Sorteio &sorteio, size_t campo,
                                            const Valores &item) -> std::optional<std::string> {
        switch (campo) {
        case Codigo:
            return CodigoErrado(sorteio, {"10", "12", "20", "27", "30", "99"});
        case Cpf:
            return sorteio.Chance(1, 3) ? doDeclarante : sorteio.CpfErrado();
        case Nascimento: {
            const auto [primeiro, ultimo] = anos(item[Codigo]);
            if (primeiro > 1930 && sorteio.Chance(1, 2))
                return data(sorteio, static_cast<int>(sorteio.Entre(1940, primeiro - 3)));
            return std::string("3102") + std::to_string(sorteio.Entre(1940, 2005));
        }
        default:
            return std::nullopt;
        }
    };
    ficha.aoDigitar = [](size_t campo, const std::string &texto) -> std::optional<CaixaPrevista> {
        return campo == Codigo ? CodigoDigitado(texto, tabela, invalido) : std::nullopt;
    };
    // Students and siblings of 21 to 24 always; the other relations but the incapable once 21 in 2006,
    // or with no date yet.
    const auto PedeCpf = [](const Valores &item) {
        const std::string &codigo = item[Codigo];
        if (codigo == "22" || codigo == "25")
            return true;
        const bool maior = item[Nascimento].size() != 8 || std::stoi(item[Nascimento].substr(4)) <= 1985;
        return maior && (codigo == "11" || codigo == "21" || codigo == "24" || codigo == "41");
    };
    // A relation corrected keeps the birth date stored one it allows.
    ficha.aceito = [anos](size_t campo, const Valores &item) {
        if (campo != Codigo || item[Nascimento].size() != 8)
            return true;
        const int ano = std::stoi(item[Nascimento].substr(4));
        const auto [primeiro, ultimo] = anos(item[Codigo]);
        return ano >= primeiro && ano <= ultimo;
    };
    ficha.aoSair = [anos, PedeCpf, doDeclarante](size_t campo, const Valores &item,
                                                 const std::vector<Valores> &) {
        switch (campo) {
        case Codigo:
            return SaidaDoCodigo(item[Codigo], tabela, invalido).value_or(Saida {});
        case Cpf:
            // A CPF left empty is told, and not held, where the relation or the age asks for one: the
            // date typed after it may still free the dependant from it.
            if (item[Cpf].empty())
                return PedeCpf(item) ? Saida {{{"CPF do dependente em branco ou inválido."}}} : Saida {};
            if (item[Cpf] == doDeclarante)
                return Saida {
                    {{"Numero de inscrição no CPF do dependente não pode ser o mesmo do declarante"}},
                    true,
                    true};
            if (!NumeroValido(item[Cpf]))
                return Saida {{{"Número de inscrição no CPF inválido"}}, true, false};
            return Saida {};
        case Nascimento: {
            const std::string &texto = item[Nascimento];
            if (texto.empty())
                return Saida {};
            if (texto.rfind("3102", 0) == 0)
                return Saida {{{"Data inválida"}}, true, false};
            const int ano = std::stoi(texto.substr(4));
            const auto [primeiro, ultimo] = anos(item[Codigo]);
            if (ano < primeiro || ano > ultimo)
                return Saida {{{"Data de nascimento incompatível."}}, true, false};
            return Saida {};
        }
        default:
            return Saida {};
        }
    };
    return ficha;
}

// Code, the search by code and the location passed over, description and the two balances, and
// "Repetir" passed over; ordered by code. A deposit in Brazil (61) fixes the location, which Tab then
// passes by; the location is never chosen here (the deposit abroad, whose country is asked at once, is
// typed by a journey of its own). A code the table of assets does not have is refused, and so is a blank
// description.
FichaDoTipista Bens(const Declarante &declarante)
{
    FichaDoTipista ficha;
    ficha.nome = "Bens";
    ficha.forma = Forma::Lista;
    ficha.abrir = Ficha(declarante, Folha::Bens);
    ficha.sair = Ficha(declarante, Folha::Espolio);
    ficha.caminho = "Bens";
    ficha.item = "Bem";
    ficha.campos = {{"Código", "Codigo", T::Codigo},
                    {"Pesquisar por código", "", T::Janela},
                    {"Localização", "", T::Janela},
                    {"Discriminação", "Discriminacao", T::Memo},
                    {"Situação em 31/12/2005", "ValorAnoAnterior", T::Moeda},
                    {"Situação em 31/12/2006", "ValorAnoAtual", T::Moeda},
                    {"Repetir", "", T::Janela}};
    enum { Codigo, Localizacao = 2, Discriminacao };
    ficha.porCodigo = true;
    NavegadorAntes(ficha, 2, 2, "Deseja excluir este bem?");
    static const std::vector<std::string> tabela
        = {"11", "12", "13", "14", "15", "16", "17", "18", "19", "21", "22", "29", "31", "32", "33", "34",
           "35", "39", "41", "42", "49", "51", "52", "53", "54", "55", "56", "57", "58", "59", "61", "62",
           "63", "64", "69", "71", "72", "73", "74", "79", "91", "92", "93", "94", "95", "96", "97", "99"};
    static const std::string invalido = "Código de bem/direito em branco ou inválido";
    ficha.valor = [](Sorteio &sorteio, size_t campo, const Valores &, const std::vector<Valores> &) {
        switch (campo) {
        case Codigo: {
            std::string codigo;
            while (codigo.empty() || codigo == "62")
                codigo = sorteio.Um(tabela);
            return codigo;
        }
        case Discriminacao:
            return sorteio.Palavras(2, 5);
        case 4:
        case 5:
            return Montante(sorteio, 100000000);
        default:
            return std::string();
        }
    };
    ficha.erro = [](Sorteio &sorteio, size_t campo, const Valores &) -> std::optional<std::string> {
        if (campo == Codigo)
            return CodigoErrado(sorteio, {"10", "20", "30", "60", "65", "98"});
        if (campo == Discriminacao)
            return std::string();
        return std::nullopt;
    };
    ficha.aoDigitar = [](size_t campo, const std::string &texto) -> std::optional<CaixaPrevista> {
        return campo == Codigo ? CodigoDigitado(texto, tabela, invalido) : std::nullopt;
    };
    ficha.aoSair = [](size_t campo, const Valores &item, const std::vector<Valores> &) {
        if (campo == Codigo)
            return SaidaDoCodigo(item[Codigo], tabela, invalido).value_or(Saida {});
        if (campo == Discriminacao && item[Discriminacao].find_first_not_of(' ') == std::string::npos)
            return Saida {{{"Discriminação do bem não pode ser omitida"}}, true, false};
        return Saida {};
    };
    // The deposit in Brazil closes the location.
    ficha.visitados = [](const Valores &item) -> std::vector<size_t> {
        if (item[Codigo] == "61")
            return {0, 1, 3, 4, 5, 6};
        return {0, 1, 2, 3, 4, 5, 6};
    };
    return ficha;
}

// Code, beneficiary, CPF/CNPJ, amount paid and the part not deducted (which the pension has not);
// ordered by code. The medical and health codes and the alimony, which ask nothing else, and the private
// pension, which tells the law as its code is left and its limit (none without taxable income) as its
// amount is left. A CNPJ the code checks is taken out with a warning; a part above the amount paid is
// refused.
FichaDoTipista Pagamentos(const Declarante &declarante)
{
    FichaDoTipista ficha;
    ficha.nome = "Pagamentos";
    ficha.forma = Forma::Lista;
    ficha.abrir = Ficha(declarante, Folha::Pagamentos);
    ficha.sair = Ficha(declarante, Folha::Espolio);
    ficha.caminho = "Pagamentos";
    ficha.item = "Pagamento";
    ficha.campos = {{"Código", "Codigo", T::Codigo},
                    {"Nome do beneficiário", "Nome", T::Linha},
                    {"CNPJ/CPF do beneficiário", "NIBeneficiario", T::Numero},
                    {"Valor pago", "ValorPago", T::Moeda},
                    {"Parcela não dedutível / valor reembolsado", "ValorDedutivel", T::Moeda}};
    ficha.porCodigo = true;
    NavegadorAntes(ficha, 2, 2, "Deseja excluir este pagamento?");
    enum { Codigo, Nome, Numero, Pago, Dedutivel };
    static const std::vector<std::string> tabela = Codigos(1, 18);
    static const std::vector<std::string> digitados = Codigos(7, 13);
    static const std::string invalido = "Código de pagamentos e doações em branco ou inválido";
    const auto previdencia = [](const Valores &item) {
        return item[Codigo] == "13";
    };
    ficha.visitados = [previdencia](const Valores &item) {
        return previdencia(item) ? std::vector<size_t> {Codigo, Nome, Numero, Pago}
                                 : std::vector<size_t> {Codigo, Nome, Numero, Pago, Dedutivel};
    };
    ficha.valor = [](Sorteio &sorteio, size_t campo, const Valores &item, const std::vector<Valores> &) {
        switch (campo) {
        case Codigo:
            return sorteio.Um(digitados);
        case Nome:
            return sorteio.Palavras(1, 4);
        case Numero:
            return sorteio.Cnpj();
        case Pago:
            return Montante(sorteio, 50000000, 100);
        default: {
            const long long pago = Centavos(item[Pago]);
            if (sorteio.Chance(1, 2))
                return std::string();
            return pago == 0 ? std::string("0") : sorteio.Valor(1, pago);
        }
        }
    };
    // The beneficiary of the health expenses in Brazil, of the alimony and of the pension is checked: a
    // wrong number is told and taken out.
    const auto conferido = [](const Valores &item) {
        const int codigo = item[Codigo].empty() ? 0 : std::stoi(item[Codigo]);
        return codigo == 7 || codigo == 9 || codigo == 11 || codigo > 11;
    };
    ficha.erro
        = [conferido](Sorteio &sorteio, size_t campo, const Valores &item) -> std::optional<std::string> {
        switch (campo) {
        case Codigo:
            return CodigoErrado(sorteio, {"19", "20", "00", "33", "99"});
        case Numero:
            return conferido(item) ? std::optional(sorteio.CnpjErrado()) : std::nullopt;
        case Dedutivel: {
            const long long pago = Centavos(item[Pago]);
            return sorteio.Valor(pago + 1, pago + 1000000);
        }
        default:
            return std::nullopt;
        }
    };
    ficha.aoDigitar = [](size_t campo, const std::string &texto) -> std::optional<CaixaPrevista> {
        return campo == Codigo ? CodigoDigitado(texto, tabela, invalido) : std::nullopt;
    };
    ficha.aoSair
        = [previdencia, conferido](size_t campo, const Valores &item, const std::vector<Valores> &outros) {
              switch (campo) {
              case Codigo: {
                  if (std::optional<Saida> recusa = SaidaDoCodigo(item[Codigo], tabela, invalido))
                      return *recusa;
                  if (previdencia(item))
                      return Saida {{{"entidades de previdência complementar"}}};
                  return Saida {};
              }
              case Numero:
                  if (!conferido(item) || NumeroValido(item[Numero]))
                      return Saida {};
                  return Saida {{{"CNPJ/CPF do beneficiário em branco ou inválido"}}, false, true};
              case Pago: {
                  // Without taxable income the pension's limit is nothing: any pension paid is beyond it.
                  long long pensao = previdencia(item) ? Centavos(item[Pago]) : 0;
                  for (const Valores &outro : outros)
                      if (previdencia(outro))
                          pensao += Centavos(outro[Pago]);
                  if (previdencia(item) && pensao > 0)
                      return Saida {{{"Limite de Contribuição à Previdência Privada e FAPI"}}};
                  return Saida {};
              }
              case Dedutivel:
                  if (Centavos(item[Dedutivel]) > Centavos(item[Pago]))
                      return Saida {{{"maior que valor pago"}}, true, false};
                  return Saida {};
              default:
                  return Saida {};
              }
          };
    // An amount paid corrected stays above the part of it not deducted.
    ficha.aceito = [](size_t campo, const Valores &item) {
        return campo != Pago || Centavos(item[Pago]) >= Centavos(item[Dedutivel]);
    };
    return ficha;
}

// The paying source's name and CNPJ, and its four amounts; in the order typed. A CNPJ whose check digits
// are wrong is refused as the field is left. Every source has an income, so that no tax is withheld
// without one (a question of its own).
FichaDoTipista RendimentosPJ(const Declarante &declarante)
{
    FichaDoTipista ficha;
    ficha.nome = "RendimentosPJ";
    ficha.forma = Forma::Lista;
    ficha.abrir = Ficha(declarante, Folha::RendPJ);
    ficha.sair = VoltaAoGrupo(declarante);
    ficha.caminho = "RendsPJ/Titular";
    ficha.item = "RendPJ";
    ficha.campos = {{"Nome da fonte pagadora", "NomeFontePagadora", T::Linha},
                    {"CNPJ/CPF da fonte pagadora", "CGCCPF", T::Numero},
                    {"Rendimentos recebidos de pessoa jurídica", "RedimentoPJ", T::Moeda},
                    {"Contribuição previdenciária oficial", "PrevidenciaOficial", T::Moeda},
                    {"Imposto retido na fonte", "ImpostoRetidoFonte", T::Moeda},
                    {"13º salário", "DecimoTerceiro", T::Moeda}};
    enum { Nome, Cnpj, Rendimentos, Previdencia, Imposto, DecimoTerceiro };
    NavegadorAntes(ficha, 1, 1, "Deseja excluir este rendimento?");
    // The simplified model asks neither the social security nor the 13th salary.
    if (declarante.modelo == Modelo::Simplificada)
        ficha.visitados = [](const Valores &) -> std::vector<size_t> {
            return {Nome, Cnpj, Rendimentos, Imposto};
        };
    ficha.valor = [](Sorteio &sorteio, size_t campo, const Valores &, const std::vector<Valores> &) {
        switch (campo) {
        case Nome:
            return sorteio.Palavras(1, 4);
        case Cnpj:
            return sorteio.Cnpj();
        case Rendimentos:
            return sorteio.Valor(100, MaiorRenda);
        case Imposto:
            return Montante(sorteio, MaiorRetido);
        default:
            return Montante(sorteio, 1000000);
        }
    };
    ficha.campos[Rendimentos].maximo = MaiorRenda;
    ficha.campos[Imposto].maximo = MaiorRetido;
    // Every source keeps an income.
    ficha.aceito = [](size_t campo, const Valores &item) {
        return campo != Rendimentos || Centavos(item[Rendimentos]) > 0;
    };
    ficha.erro = [](Sorteio &sorteio, size_t campo, const Valores &) -> std::optional<std::string> {
        return campo == 1 ? std::optional(sorteio.CnpjErrado()) : std::nullopt;
    };
    ficha.aoSair = [](size_t campo, const Valores &item, const std::vector<Valores> &) {
        if (campo == 1 && !NumeroValido(item[1]))
            return Saida {{{"CNPJ/CPF da fonte pagadora em branco ou inválido"}}, true, false};
        return Saida {};
    };
    return ficha;
}

// Lines 01 to 13; line 04 opens the capital gains' values as it is entered (closed by "&OK": its money
// fields take Escape for themselves) and line 05 the profits' list (closed by Escape); line 06 above its
// limit is told, the focus back on it.
FichaDoTipista Isentos(const Declarante &declarante)
{
    FichaDoTipista ficha;
    ficha.nome = "Isentos";
    ficha.forma = Forma::Registro;
    ficha.abrir = Ficha(declarante, Folha::Isentos);
    ficha.sair = Ficha(declarante, Folha::Espolio);
    ficha.caminho = "";
    ficha.item = "RendimentosIsento";
    ficha.campos = {{"01", "IsentoBolsa", T::Moeda},
                    {"02", "IsentoPeculio", T::Moeda},
                    {"03", "IsentoIndenizacao", T::Moeda},
                    {"04", "", T::Janela},
                    {"05", "", T::Janela},
                    {"06", "IsentoAposentadoria", T::Moeda},
                    {"07", "IsentoPensao", T::Moeda},
                    {"08", "IsentoPoupanca", T::Moeda},
                    {"09", "IsentoSocio", T::Moeda},
                    {"10", "IsentoPatrimonio", T::Moeda},
                    {"12, descrição", "IsentoDescricao", T::Linha},
                    {"12", "IsentoOutros", T::Moeda},
                    {"13", "RendDependentes", T::Moeda}};
    enum { Linha06 = 5, Descricao = 10 };
    constexpr long long LimiteLinha06 = 1624944;
    ficha.valor = [](Sorteio &sorteio, size_t campo, const Valores &, const std::vector<Valores> &) {
        if (campo == Descricao)
            return sorteio.Palavras(1, 4);
        return Montante(sorteio, campo == Linha06 ? LimiteLinha06 : 100000000);
    };
    ficha.erro = [](Sorteio &sorteio, size_t campo, const Valores &) -> std::optional<std::string> {
        return campo == Linha06 ? std::optional(sorteio.Valor(LimiteLinha06 + 1, 10000000)) : std::nullopt;
    };
    ficha.aoSair = [](size_t campo, const Valores &registro, const std::vector<Valores> &) {
        if (campo == Linha06 && Centavos(registro[Linha06]) > LimiteLinha06)
            return Saida {{{"O valor da linha 6 não pode ser superior a R$16.249,44."}}, true, false};
        return Saida {};
    };
    ficha.aoEntrar = [](size_t campo) -> std::vector<CaixaPrevista> {
        if (campo == 3)
            return {{"Rendimentos Isentos/Não-tributáveis de Ganhos de Capital", {"Alt+O"}}};
        if (campo == 4)
            return {{"lucros e dividendos", {"Escape"}}};
        return {};
    };
    return ficha;
}

// Lines 06, 07 (its description and its amount) and 09, the lines typed; Tab passes over the lines carried
// from other sheets and over the itemising buttons.
FichaDoTipista Exclusivos(const Declarante &declarante)
{
    FichaDoTipista ficha;
    ficha.nome = "Exclusivos";
    ficha.forma = Forma::Registro;
    ficha.abrir = Ficha(declarante, Folha::Exclusivos);
    ficha.sair = Ficha(declarante, Folha::Espolio);
    ficha.caminho = "";
    ficha.item = "RendTribExclusiva";
    ficha.campos = {{"06", "RendAplicacoesFinanceiras", T::Moeda},
                    {"07, descrição", "DescricaoOutros", T::Linha},
                    {"07", "Outros", T::Moeda},
                    {"09", "RendDependentes", T::Moeda}};
    enum { Descricao = 1 };
    ficha.valor = [](Sorteio &sorteio, size_t campo, const Valores &, const std::vector<Valores> &) {
        return campo == Descricao ? sorteio.Palavras(1, 4) : Montante(sorteio, 100000000);
    };
    return ficha;
}

// Lines 01 to 03: a tax paid abroad (no income from abroad: any tax is beyond its limit) is told as line
// 02 is left, whatever key leaves it; line 03 explains itself as it is entered.
FichaDoTipista ImpostoPago(const Declarante &declarante)
{
    FichaDoTipista ficha;
    ficha.nome = "ImpostoPago";
    ficha.forma = Forma::Registro;
    ficha.abrir = Ficha(declarante, Folha::ImpostoPago);
    ficha.sair = Ficha(declarante, Folha::Espolio);
    ficha.caminho = "DadosDeclaracao";
    ficha.item = "Completa";
    ficha.campos = {{"01", "ImpostoComplementar", T::Moeda},
                    {"02", "ImpostoPagoExterior", T::Moeda},
                    {"03", "ImpostoRendaFontaLei", T::Moeda}};
    ficha.valor = [](Sorteio &sorteio, size_t campo, const Valores &, const std::vector<Valores> &) {
        return Montante(sorteio, campo == 1 ? 10000000 : MaiorRetido);
    };
    ficha.campos[0].maximo = MaiorRetido;
    ficha.campos[2].maximo = MaiorRetido;
    ficha.aoSair = [](size_t campo, const Valores &registro, const std::vector<Valores> &) {
        if (campo == 1 && Centavos(registro[1]) > 0)
            return Saida {{{"Limite de imposto pago no exterior"}}};
        return Saida {};
    };
    ficha.aoEntrar = [](size_t campo) -> std::vector<CaixaPrevista> {
        if (campo == 2)
            return {{"operações em renda variável"}};
        return {};
    };
    return ficha;
}

// The twelve months of seven values; the dependants' deduction is a multiple of the month's amount per
// dependant (lower in January), any other refused.
FichaDoTipista RendimentosPF(const Declarante &declarante)
{
    FichaDoTipista ficha;
    ficha.nome = "RendimentosPF";
    ficha.forma = Forma::Grade;
    ficha.abrir = Ficha(declarante, Folha::RendPF);
    ficha.sair = VoltaAoGrupo(declarante);
    ficha.caminho = "RendsPF";
    ficha.item = "RendimentoPFExterior";
    ficha.linhas = 12;
    ficha.campos = {{"Pessoa física", "RendPF"},
                    {"Exterior", "RendExterior"},
                    {"Previdência oficial", "PrevidenciaOficial"},
                    {"Dependentes", "DeducaoDependentes"},
                    {"Pensão alimentícia", "PensaoAlimenticia"},
                    {"Livro caixa", "LivroCaixa"},
                    {"Carnê-leão", "CarneLeao"}};
    constexpr size_t ColunaDependentes = 3;
    constexpr size_t ColunaCarneLeao = 6;
    const auto porDependente = [](size_t linha) {
        return linha == 0 ? 11700LL : 12636LL;
    };
    ficha.valorDaCelula
        = [porDependente](Sorteio &sorteio, size_t linha, size_t coluna, const std::vector<Valores> &) {
              if (coluna == ColunaDependentes)
                  return TextoDeCentavos(sorteio.Entre(0, 4) * porDependente(linha));
              // The carnê-leão is tax paid; the others, incomes and deductions of a month.
              return sorteio.Chance(1, 6) ? std::string("0")
                                          : sorteio.Valor(1, coluna == ColunaCarneLeao ? 500000 : 2000000);
          };
    ficha.erroDaCelula = [porDependente](Sorteio &sorteio, size_t linha, size_t coluna,
                                         const std::vector<Valores> &) -> std::optional<std::string> {
        if (coluna != ColunaDependentes || sorteio.Chance(1, 3))
            return std::string(",");
        const long long base = porDependente(linha);
        return TextoDeCentavos(sorteio.Entre(0, 3) * base + sorteio.Entre(1, base - 1));
    };
    ficha.recusaDaCelula = [porDependente](size_t linha, size_t coluna, const std::string &texto,
                                           const std::vector<Valores> &) -> std::optional<CaixaPrevista> {
        if (SemNumero(texto))
            return CaixaPrevista {ValorInvalido};
        if (coluna == ColunaDependentes && Centavos(texto) % porDependente(linha) != 0)
            return CaixaPrevista {"O valor mensal para cada dependente é R$"};
        return std::nullopt;
    };
    return ficha;
}

// The twelve months' receipts and expenses. The import of the rural cash book is offered as the sheet
// opens while it holds no value, and turned down.
FichaDoTipista ReceitasRurais(const Declarante &)
{
    FichaDoTipista ficha;
    ficha.nome = "ReceitasRurais";
    ficha.forma = Forma::Grade;
    ficha.abrir = FichaRural(false, ReceitasAR);
    ficha.sair = Ficha(0);
    ficha.caminho = "ATIVIDADERURAL_BRASIL/RDsAR";
    ficha.item = "RDAR";
    ficha.linhas = 12;
    ficha.campos = {{"Receita bruta", "ReceitaBrutaMensal"}, {"Despesas", "DespesaCusteioInvestimento"}};
    ficha.inicioDaGrade = {"Ctrl+Home"};
    ficha.aoAbrir = [](const std::vector<Valores> &grade) -> std::vector<CaixaPrevista> {
        if (ComValores(grade))
            return {};
        return {{"Importação de dados de Atividade Rural", {"Escape"}}};
    };
    ficha.valorDaCelula = [](Sorteio &sorteio, size_t, size_t, const std::vector<Valores> &) {
        return sorteio.Chance(1, 6) ? std::string("0") : sorteio.Valor(1, 5000000);
    };
    ficha.erroDaCelula = [](Sorteio &, size_t, size_t, const std::vector<Valores> &) {
        return std::optional<std::string>(",");
    };
    ficha.recusaDaCelula = [](size_t, size_t, const std::string &texto,
                              const std::vector<Valores> &) -> std::optional<CaixaPrevista> {
        if (SemNumero(texto))
            return CaixaPrevista {ValorInvalido};
        return std::nullopt;
    };
    return ficha;
}

namespace {

enum { Inicial, Aquisicoes, Nascidos, Perdas, Vendas };

// The herd's stock at the end of the year, in hundredths of a head, with one count changed.
long long EstoqueFinal(const Valores &especie, size_t coluna, long long valor)
{
    long long contagens[5];
    for (size_t i = 0; i < 5; ++i)
        contagens[i] = i == coluna ? valor : Centavos(especie[i]);
    return contagens[Inicial] + contagens[Aquisicoes] + contagens[Nascidos] - contagens[Perdas]
        - contagens[Vendas];
}

// A count as a person types it: up to eight whole digits, with thousands points or without, and at times
// a fraction; twelve characters at most, all the cell takes.
std::string Contagem(Sorteio &sorteio, long long centesimos)
{
    const std::string inteiro = std::to_string(centesimos / 100);
    std::string texto;
    if (sorteio.Chance(1, 2))
        for (size_t i = 0; i < inteiro.size(); ++i) {
            if (i > 0 && (inteiro.size() - i) % 3 == 0)
                texto += '.';
            texto += inteiro[i];
        }
    else
        texto = inteiro;
    if (centesimos % 100 != 0)
        texto += "," + std::to_string(centesimos % 100 / 10) + std::to_string(centesimos % 10);
    if (texto.size() > 12)
        return TextoDeCentavos(centesimos);
    return texto;
}

// A count of up to as many whole digits as drawn, from one to eight, so that large herds come as often as
// small ones; whole heads mostly.
long long CentesimosAte(Sorteio &sorteio, long long maximo)
{
    long long teto = 1;
    for (long long digitos = sorteio.Entre(1, 8); digitos > 0; --digitos)
        teto *= 10;
    long long centesimos = sorteio.Entre(0, teto - 1) * 100;
    if (sorteio.Chance(1, 6))
        centesimos += sorteio.Entre(1, 99);
    return std::min(centesimos, maximo);
}

} // namespace

// Five species, each with its opening stock, purchases, births, losses and sales; the losses and the sales
// never pass what the stock, the purchases and the births give, whichever count is typed last.
FichaDoTipista Rebanho(const Declarante &)
{
    FichaDoTipista ficha;
    ficha.nome = "Rebanho";
    ficha.forma = Forma::Grade;
    ficha.abrir = FichaRural(false, RebanhoAR);
    ficha.sair = Ficha(0);
    ficha.caminho = "ATIVIDADERURAL_BRASIL/RebanhosAR";
    ficha.item = "RebanhoAR";
    ficha.linhas = 5;
    ficha.campos = {{"Estoque inicial", "EstoqueInicial"},
                    {"Aquisições no ano", "Aquisicoes"},
                    {"Nascidos no ano", "Nascidos"},
                    {"Consumo e perdas", "ConsumosPerdas"},
                    {"Vendas no ano", "Vendas"}};
    ficha.inicioDaGrade = {"Ctrl+Home"};
    constexpr long long Maior = 9999999999;
    ficha.valorDaCelula
        = [](Sorteio &sorteio, size_t linha, size_t coluna, const std::vector<Valores> &grade) {
              const Valores &especie = grade[linha];
              // What the other counts leave for this one: the least a stock count can be, the most an
              // outgoing one can.
              const long long sobra = EstoqueFinal(especie, coluna, 0);
              if (coluna >= Perdas)
                  return Contagem(sorteio, CentesimosAte(sorteio, sobra));
              return Contagem(sorteio, std::max(CentesimosAte(sorteio, Maior), -sobra));
          };
    ficha.erroDaCelula = [](Sorteio &sorteio, size_t linha, size_t coluna,
                            const std::vector<Valores> &grade) -> std::optional<std::string> {
        const long long sobra = EstoqueFinal(grade[linha], coluna, 0);
        if (sorteio.Chance(1, 3))
            return std::string(",");
        if (coluna >= Perdas && sobra / 100 < Maior / 100)
            return Contagem(sorteio,
                            sorteio.Entre(sobra / 100 + 1, std::min(Maior / 100, sobra / 100 + 1000)) * 100);
        if (coluna < Perdas && sobra < 0)
            return Contagem(sorteio, sorteio.Entre(0, -sobra - 1));
        return std::string(",");
    };
    ficha.recusaDaCelula = [](size_t linha, size_t coluna, const std::string &texto,
                              const std::vector<Valores> &grade) -> std::optional<CaixaPrevista> {
        if (SemNumero(texto))
            return CaixaPrevista {ValorInvalido};
        if (EstoqueFinal(grade[linha], coluna, Centavos(texto)) < 0)
            return CaixaPrevista {"O total de consumo/perdas mais vendas"};
        return std::nullopt;
    };
    return ficha;
}

// CNPJ, name and amount, in the order typed; a new donation comes only from the navigator, which stands
// before the CNPJ. A CNPJ whose check digits are wrong is refused as it is left, a new donation's blank one
// too (as the sheet is left from it), and so is a name that is blank or holds a digit.
FichaDoTipista Doacoes(const Declarante &declarante)
{
    FichaDoTipista ficha;
    ficha.nome = "Doacoes";
    ficha.forma = Forma::Lista;
    ficha.abrir = Ficha(declarante, Folha::Doacoes);
    ficha.sair = Ficha(declarante, Folha::Espolio);
    ficha.caminho = "Eleicoes";
    ficha.item = "Eleicao";
    ficha.campos = {{"CNPJ", "NI", T::Numero},
                    {"Nome do candidato, partido político ou comitê financeiro", "Descricao", T::Linha},
                    {"Valor", "ValorDoacao", T::Moeda}};
    enum { Cnpj, Nome, Valor };
    NavegadorAntes(ficha, 1, 1, "Deseja excluir esta doação?");
    ficha.novoSoPeloNavegador = true;
    // The CNPJ is checked as it is left, a new donation's too.
    ficha.aoDeixarNovo = {{"CNPJ em branco ou inválido"}};
    ficha.valor = [](Sorteio &sorteio, size_t campo, const Valores &, const std::vector<Valores> &) {
        switch (campo) {
        case Cnpj:
            return sorteio.Cnpj();
        case Nome:
            return sorteio.Palavras(1, 4);
        default:
            return sorteio.Valor(1, 10000000);
        }
    };
    ficha.erro = [](Sorteio &sorteio, size_t campo, const Valores &) -> std::optional<std::string> {
        switch (campo) {
        case Cnpj:
            return sorteio.CnpjErrado();
        case Nome:
            return sorteio.Chance(1, 2) ? std::string()
                                        : sorteio.Palavras(1, 2) + " " + std::to_string(sorteio.Entre(1, 99));
        default:
            return std::nullopt;
        }
    };
    ficha.aoSair = [](size_t campo, const Valores &item, const std::vector<Valores> &) {
        if (campo == Cnpj && !NumeroValido(item[Cnpj]))
            return Saida {{{"CNPJ em branco ou inválido"}}, true, false};
        if (campo == Nome && item[Nome].find_first_not_of(' ') == std::string::npos)
            return Saida {{{"Nome em branco"}}, true, false};
        if (campo == Nome && item[Nome].find_first_of("0123456789") != std::string::npos)
            return Saida {{{"Nome não pode ter números"}}, true, false};
        return Saida {};
    };
    // Every donation keeps an amount.
    ficha.aceito = [](size_t campo, const Valores &item) {
        return campo != Valor || Centavos(item[Valor]) > 0;
    };
    return ficha;
}

// The executor's CPF, name and address. A CPF whose check digits are wrong is told and kept; the
// taxpayer's own is refused and taken out; once there is a CPF, a name left blank is told.
FichaDoTipista Espolio(const Declarante &declarante)
{
    FichaDoTipista ficha;
    ficha.nome = "Espolio";
    ficha.forma = Forma::Registro;
    ficha.abrir = Ficha(declarante, Folha::Espolio);
    ficha.sair = Ficha(declarante, Folha::Dividas);
    ficha.caminho = "";
    ficha.item = "Inventariante";
    ficha.campos = {{"01. Nº do CPF do inventariante", "CPFInventariante", T::Numero, MascaraCpf},
                    {"02. Nome do inventariante", "NomeInventariante", T::Linha},
                    {"03. Endereço do inventariante", "EndInventariante", T::Linha}};
    enum { Cpf, Nome, Endereco };
    const std::string doDeclarante = declarante.cpf;
    ficha.valor = [](Sorteio &sorteio, size_t campo, const Valores &, const std::vector<Valores> &) {
        switch (campo) {
        case Cpf:
            return sorteio.Cpf();
        case Nome:
            return sorteio.Palavras(2, 4);
        default:
            return sorteio.Palavras(2, 5);
        }
    };
    ficha.erro
        = [doDeclarante](Sorteio &sorteio, size_t campo, const Valores &) -> std::optional<std::string> {
        if (campo != Cpf)
            return std::nullopt;
        return sorteio.Chance(1, 2) ? doDeclarante : sorteio.CpfErrado();
    };
    ficha.aoSair = [doDeclarante](size_t campo, const Valores &item, const std::vector<Valores> &) {
        if (campo == Cpf && item[Cpf] == doDeclarante)
            return Saida {{{"O CPF do Inventariante não pode ser o mesmo do Contribuinte"}}, true, true};
        if (campo == Cpf && !item[Cpf].empty() && !NumeroValido(item[Cpf]))
            return Saida {{{"Número de inscrição no CPF inválido"}}};
        if (campo == Nome && !item[Cpf].empty() && item[Nome].empty())
            return Saida {{{"Falta nome do inventariante"}}};
        return Saida {};
    };
    return ficha;
}

// The spouse's CPF, then the question of the spouse's model, which opens once the CPF is one of a
// person, and the values it opens: base, tax (with the carnê-leão in the complete model), carnê-leão (the
// simplified model only), exempt and exclusive incomes. The answer changed to the complete model adds the
// carnê-leão to the tax.
FichaDoTipista Conjuge(const Declarante &declarante)
{
    FichaDoTipista ficha;
    ficha.nome = "Conjuge";
    ficha.forma = Forma::Registro;
    ficha.abrir = Ficha(declarante, Folha::Conjuge);
    ficha.sair = Ficha(declarante, Folha::Espolio);
    ficha.caminho = "Contribuinte";
    ficha.item = "Conjuge";
    ficha.campos = {{"Número do CPF do cônjuge", "CPF", T::Numero, MascaraCpf},
                    {"O cônjuge apresentou declaração de ajuste anual simplificada?",
                     "EhSimplificada",
                     T::Escolha,
                     "",
                     2,
                     {"S", "N"}},
                    {"Base de cálculo", "BaseCalculo", T::Moeda},
                    {"Imposto retido na fonte", "ImpostoRetidoFonte", T::Moeda},
                    {"Carnê-leão", "CarneLeao", T::Moeda},
                    {"Rendimentos isentos e não-tributáveis", "RendIsentos", T::Moeda},
                    {"Rendimentos sujeitos à tributação exclusiva", "RendTribExclusiva", T::Moeda}};
    enum { Cpf, Modelo_, Base, Imposto, CarneLeao, Isentos_, Exclusiva };
    const std::string doDeclarante = declarante.cpf;
    const auto cpfDePessoa = [doDeclarante](const Valores &item) {
        return !item[Cpf].empty() && item[Cpf] != doDeclarante && NumeroValido(item[Cpf]);
    };
    ficha.visitados = [cpfDePessoa](const Valores &item) -> std::vector<size_t> {
        if (!cpfDePessoa(item))
            return {Cpf};
        if (item[Modelo_] == "S")
            return {Cpf, Modelo_, Base, Imposto, CarneLeao, Isentos_, Exclusiva};
        if (item[Modelo_] == "N")
            return {Cpf, Modelo_, Base, Imposto, Isentos_, Exclusiva};
        return {Cpf, Modelo_};
    };
    ficha.valor
        = [doDeclarante](Sorteio &sorteio, size_t campo, const Valores &, const std::vector<Valores> &) {
              if (campo != Cpf)
                  return Montante(sorteio, 100000000);
              std::string cpf = sorteio.Cpf();
              while (cpf == doDeclarante)
                  cpf = sorteio.Cpf();
              return cpf;
          };
    ficha.aceito = [cpfDePessoa](size_t campo, const Valores &item) {
        return campo != Cpf || cpfDePessoa(item);
    };
    // The complete model's tax holds all the spouse paid: the carnê-leão joins it. A CPF taken away
    // closes the question and empties it and the values.
    ficha.aoMudar = [cpfDePessoa](size_t campo, Valores &item) {
        if (campo == Modelo_ && item[Modelo_] == "N") {
            item[Imposto] = TextoDeCentavos(Centavos(item[Imposto]) + Centavos(item[CarneLeao]));
            item[CarneLeao].clear();
        }
        if (campo == Cpf && !cpfDePessoa(item)) {
            item[Modelo_].clear();
            for (size_t valor : {Base, Imposto, CarneLeao, Isentos_, Exclusiva})
                item[valor].clear();
        }
    };
    return ficha;
}

namespace {

// A voter's registration number whose check digits are right: nine digits, the state's two and the two
// check digits the program's own rule takes.
std::string TituloEleitoral(Sorteio &sorteio)
{
    for (;;) {
        std::string numero;
        for (int i = 0; i < 9; ++i)
            numero += static_cast<char>('0' + sorteio.Entre(0, 9));
        const long long uf = sorteio.Entre(1, 28);
        numero += (uf < 10 ? "0" : "") + std::to_string(uf);
        for (int dv = 0; dv < 100; ++dv) {
            const std::string titulo
                = numero + static_cast<char>('0' + dv / 10) + static_cast<char>('0' + dv % 10);
            try {
                Validador::ValidarTituloEleitor(titulo);
                return titulo;
            } catch (const std::exception &) {
            }
        }
    }
}

bool TituloValido(const std::string &titulo)
{
    try {
        Validador::ValidarTituloEleitor(titulo);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace

// The taxpayer's sheet, in Brazil: the name (the declaration's), birth date and voter's number; the
// street, number, complement and district, the telephone; the two questions, answered "Sim" or "Não" (the
// rectifying one "Não" only: "Sim" opens the receipt of the earlier declaration). The kind of street,
// the state, the CEP, the area code and the occupation are passed over, and the last receipt's number,
// which explains itself in a box each time it is entered. A name blank or with a digit and a date that
// is no date are refused; a voter's number blank or wrong is told and kept. Leaving the sheet with a
// question unanswered, after typing into it, tells that both must be answered.
FichaDoTipista Identificacao(const Declarante &declarante)
{
    FichaDoTipista ficha;
    ficha.nome = "Identificacao";
    ficha.forma = Forma::Registro;
    ficha.abrir = Ficha(declarante, Folha::Identificacao);
    ficha.sair = Ficha(declarante, Folha::Espolio);
    ficha.caminho = "";
    ficha.item = "";
    const std::vector<std::string> simNao = {"S", "N"};
    ficha.campos
        = {{"Nome", "IdDeclaracao/Nome", T::Linha, "", 2, {}, 0, 60},
           {"Data de nascimento", "Contribuinte/DataNascimento", T::Data},
           {"Título eleitoral", "Contribuinte/TituloEleitoral", T::Numero, "9999999999999"},
           {"No Brasil/No Exterior", "", T::Janela},
           {"Tipo", "", T::Janela},
           {"Logradouro", "Contribuinte/Endereco/Logradouro", T::Linha, "", 2, {}, 0, 40},
           {"Número", "Contribuinte/Endereco/Numero", T::Numero, "", 2, {}, 0, 6},
           {"Complemento", "Contribuinte/Endereco/Complemento", T::Linha, "", 2, {}, 0, 21},
           {"Bairro/Distrito", "Contribuinte/Endereco/Bairro", T::Linha, "", 2, {}, 0, 19},
           {"UF", "", T::Janela},
           {"CEP", "", T::Janela},
           {"DDD", "", T::Janela},
           {"Telefone", "Contribuinte/Endereco/NumeroFone", T::Numero, "", 2, {}, 0, 8},
           {"Natureza da ocupação", "", T::Janela},
           {"Ocupação principal", "", T::Janela},
           {"O endereço atual é diferente do constante na última declaração?",
            "DadosDeclaracao/MudancaEndereco", T::Escolha, "", 2, simNao, 1},
           {"Esta declaração é retificadora?", "IdDeclaracao/Retificadora", T::Escolha, "", 2, simNao, 1},
           {"Nº do recibo da última declaração entregue", "", T::Janela}};
    enum {
        Nome,
        Nascimento,
        Titulo,
        Logradouro = 5,
        Numero,
        Complemento,
        Bairro,
        Telefone = 12,
        Mudanca = 15,
        Retificadora,
        Recibo
    };
    ficha.inicial = Valores(ficha.campos.size());
    ficha.inicial[Nome] = declarante.nome;
    const auto palavrasAte = [](Sorteio &sorteio, size_t tamanho) {
        std::string texto = sorteio.Palavras(1, 3);
        while (texto.size() > tamanho)
            texto = sorteio.Palavras(1, 1);
        return texto;
    };
    ficha.valor
        = [palavrasAte](Sorteio &sorteio, size_t campo, const Valores &, const std::vector<Valores> &) {
              switch (campo) {
              case Nome:
                  return sorteio.Palavras(2, 4);
              case Nascimento: {
                  const auto dois = [](long long n) {
                      return (n < 10 ? "0" : "") + std::to_string(n);
                  };
                  return dois(sorteio.Entre(1, 28)) + dois(sorteio.Entre(1, 12))
                      + std::to_string(sorteio.Entre(1930, 1988));
              }
              case Titulo:
                  return TituloEleitoral(sorteio);
              case Numero:
                  return std::to_string(sorteio.Entre(1, 99999));
              case Complemento:
                  return palavrasAte(sorteio, 21);
              case Bairro:
                  return palavrasAte(sorteio, 19);
              case Telefone:
                  return std::to_string(sorteio.Entre(20000000, 99999999));
              default:
                  return sorteio.Palavras(2, 4);
              }
          };
    ficha.erro = [](Sorteio &sorteio, size_t campo, const Valores &) -> std::optional<std::string> {
        switch (campo) {
        case Nome:
            return sorteio.Chance(1, 2) ? std::string()
                                        : sorteio.Palavras(1, 2) + " " + std::to_string(sorteio.Entre(1, 9));
        case Nascimento:
            return std::string("3102") + std::to_string(sorteio.Entre(1940, 1988));
        case Titulo: {
            std::string titulo = TituloEleitoral(sorteio);
            titulo.back() = static_cast<char>('0' + (titulo.back() - '0' + sorteio.Entre(1, 9)) % 10);
            return TituloValido(titulo) ? std::nullopt : std::optional(titulo);
        }
        default:
            return std::nullopt;
        }
    };
    ficha.aoSair = [](size_t campo, const Valores &item, const std::vector<Valores> &) {
        switch (campo) {
        case Nome:
            if (item[Nome].find_first_not_of(' ') == std::string::npos)
                return Saida {{{"Nome em branco"}}, true, false};
            if (item[Nome].find_first_of("0123456789") != std::string::npos)
                return Saida {{{"Nome não pode ter números"}}, true, false};
            return Saida {};
        case Nascimento:
            if (item[Nascimento].rfind("3102", 0) == 0)
                return Saida {{{"Data inválida"}}, true, false};
            return Saida {};
        case Titulo:
            if (item[Titulo].empty())
                return Saida {{{"título eleitoral em branco"}}};
            if (!TituloValido(item[Titulo]))
                return Saida {{{"título eleitoral inválido"}}};
            return Saida {};
        default:
            return Saida {};
        }
    };
    ficha.aoEntrar = [](size_t campo) -> std::vector<CaixaPrevista> {
        if (campo == Recibo)
            return {{"O preenchimento do nº do recibo"}};
        return {};
    };
    ficha.aceito = [](size_t campo, const Valores &item) {
        return campo != Retificadora || item[Retificadora] != "S";
    };
    ficha.aoDeixar = [](const Valores &registro) -> std::vector<CaixaPrevista> {
        if (registro[Mudanca].empty() || registro[Retificadora].empty())
            return {{"devem ser respondidas"}};
        return {};
    };
    return ficha;
}

// The dependants' sources: the dependant's CPF first, then the source's fields as the holder's. A CPF
// whose check digits are wrong is told and kept, the focus going on.
FichaDoTipista RendimentosPJDependentes(const Declarante &declarante)
{
    FichaDoTipista ficha = RendimentosPJ(declarante);
    ficha.nome = "RendimentosPJDependentes";
    ficha.abrir = Ficha(declarante, Folha::RendPJ);
    for (const std::string &tecla : Ficha(1))
        ficha.abrir.push_back(tecla);
    ficha.caminho = "RendsPJ/Dependente";
    ficha.campos.insert(ficha.campos.begin(),
                        {"CPF do dependente", "CpfBeneficiario", T::Numero, MascaraCpf});
    const auto titular = ficha;
    if (titular.visitados)
        ficha.visitados = [titular](const Valores &item) {
            std::vector<size_t> visitados = {0};
            for (size_t campo : titular.visitados(Valores(item.begin() + 1, item.end())))
                visitados.push_back(campo + 1);
            return visitados;
        };
    ficha.valor = [titular](Sorteio &sorteio, size_t campo, const Valores &item,
                            const std::vector<Valores> &outros) {
        return campo == 0 ? sorteio.Cpf()
                          : titular.valor(sorteio, campo - 1, Valores(item.begin() + 1, item.end()), outros);
    };
    ficha.erro
        = [titular](Sorteio &sorteio, size_t campo, const Valores &item) -> std::optional<std::string> {
        return campo == 0 ? std::optional(sorteio.CpfErrado())
                          : titular.erro(sorteio, campo - 1, Valores(item.begin() + 1, item.end()));
    };
    ficha.aoSair = [titular](size_t campo, const Valores &item, const std::vector<Valores> &outros) {
        if (campo == 0)
            return item[0].empty() || NumeroValido(item[0])
                ? Saida {}
                : Saida {{{"Número de inscrição no CPF inválido ou em branco"}}};
        return titular.aoSair(campo - 1, Valores(item.begin() + 1, item.end()), outros);
    };
    ficha.aceito = [titular](size_t campo, const Valores &item) {
        return campo == 0 || titular.aceito(campo - 1, Valores(item.begin() + 1, item.end()));
    };
    return ficha;
}

namespace {

std::string RaizRural(bool exterior)
{
    return exterior ? "ATIVIDADERURAL_EXTERIOR" : "ATIVIDADERURAL_BRASIL";
}

const std::vector<std::string> &Paises()
{
    static const std::vector<std::string> paises
        = {"013", "023", "063", "069", "072", "087", "097", "160", "190", "232",
           "249", "275", "386", "399", "493", "586", "607", "628", "845", "850"};
    return paises;
}

const std::vector<std::string> PaisesInexistentes = {"014", "106", "999", "500", "002"};

// A property's number at the tax authority: seven digits and the check digit the program's own rule takes.
std::string NumeroDVN(Sorteio &sorteio)
{
    for (;;) {
        std::string numero;
        for (int i = 0; i < 7; ++i)
            numero += static_cast<char>('0' + sorteio.Entre(0, 9));
        for (char dv = '0'; dv <= '9'; ++dv)
            try {
                IdentificacaoAR().ValidarNumeroDVN(numero + dv);
                return numero + dv;
            } catch (const std::exception &) {
            }
    }
}

// An area in hectares, with one decimal at times.
std::string Hectares(Sorteio &sorteio)
{
    std::string area = std::to_string(sorteio.Entre(1, 99999));
    if (sorteio.Chance(1, 3))
        area += "," + std::to_string(sorteio.Entre(1, 9));
    return area;
}

} // namespace

// Code, name, location, number at the tax authority (in Brazil), area, share and condition, in the order
// typed; the navigator before the code. Activities 10 to 12 refuse a name, a location or an area left
// blank; a code the table has not is refused as the box is left, a condition as it is typed; a share
// above 100 is refused; a number at the tax authority whose check digit is wrong is told and kept. The
// sole owner's share is 100, a condominium's or a partnership's below it.
FichaDoTipista ImoveisRurais(const Declarante &, bool exterior)
{
    FichaDoTipista ficha;
    ficha.nome = exterior ? "ImoveisRuraisExterior" : "ImoveisRuraisBrasil";
    ficha.forma = Forma::Lista;
    ficha.abrir = FichaRural(exterior, ImovelAR);
    ficha.sair = Ficha(DividasAR);
    ficha.caminho = RaizRural(exterior) + "/IdsAR";
    ficha.item = "IdAR";
    ficha.campos = {{"Código", "Codigo", T::Codigo},
                    {"Nome do imóvel", "NomeImovel", T::Linha},
                    {"Localização do imóvel", "LocalizacaoImovel", T::Linha},
                    {"N° do imóvel na DVN", exterior ? "" : "NumeroDVN", T::Numero, "99999999"},
                    {"Área (ha)", "Area", T::Moeda, "", 1},
                    {"Participação (%)", "Participacao", T::Moeda},
                    {"Condição exploração", "CondicaoExploracao", T::Codigo}};
    enum { Codigo, Nome, Local, Dvn, Area, Participacao, Condicao };
    if (exterior)
        ficha.visitados = [](const Valores &) -> std::vector<size_t> {
            return {Codigo, Nome, Local, Area, Participacao, Condicao};
        };
    NavegadorAntes(ficha, 1, 1, "Deseja excluir este Imovel?");
    static const std::vector<std::string> atividades = {"10", "11", "12", "13", "14", "15", "99"};
    static const std::vector<std::string> condicoes = {"1", "2", "3"};
    const auto exigido = [](const Valores &item) {
        return UmDe(item[Codigo], {"10", "11", "12"});
    };
    const auto integral = [](const Valores &item) {
        return !item[Participacao].empty() && Centavos(item[Participacao]) == 10000;
    };
    ficha.valor
        = [integral](Sorteio &sorteio, size_t campo, const Valores &item, const std::vector<Valores> &) {
              switch (campo) {
              case Codigo:
                  return sorteio.Um(atividades);
              case Nome:
                  return sorteio.Palavras(1, 3);
              case Local:
                  return sorteio.Palavras(2, 4);
              case Dvn:
                  return NumeroDVN(sorteio);
              case Area:
                  return Hectares(sorteio);
              case Participacao:
                  return sorteio.Chance(1, 2) ? std::string("100") : sorteio.Valor(1, 9999);
              default:
                  return integral(item) ? std::string("1") : std::string(sorteio.Chance(1, 2) ? "2" : "3");
              }
          };
    ficha.erro
        = [exigido](Sorteio &sorteio, size_t campo, const Valores &item) -> std::optional<std::string> {
        switch (campo) {
        case Codigo:
            return CodigoErrado(sorteio, {"16", "20", "98", "09"});
        case Nome:
        case Local:
            return exigido(item) ? std::optional(std::string()) : std::nullopt;
        case Dvn: {
            std::string numero = NumeroDVN(sorteio);
            numero.back() = static_cast<char>('0' + (numero.back() - '0' + sorteio.Entre(1, 9)) % 10);
            return numero;
        }
        case Participacao:
            return sorteio.Valor(10001, 99999);
        case Condicao:
            return std::to_string(sorteio.Entre(4, 9));
        default:
            return std::nullopt;
        }
    };
    ficha.aoDigitar = [](size_t campo, const std::string &texto) -> std::optional<CaixaPrevista> {
        if (campo == Condicao && texto.size() == 1 && !UmDe(texto, condicoes))
            return CaixaPrevista {"Condição da Exploração inválida."};
        return std::nullopt;
    };
    ficha.aoSair = [exigido, integral](size_t campo, const Valores &item, const std::vector<Valores> &) {
        switch (campo) {
        case Codigo:
            return SaidaDoCodigo(item[Codigo], atividades, "Código da Atividade Rural inválido.")
                .value_or(Saida {});
        case Nome:
            if (exigido(item) && item[Nome].empty())
                return Saida {{{"é obrigatória a informação do nome do imóvel"}}, true, false};
            return Saida {};
        case Local:
            if (exigido(item) && item[Local].empty())
                return Saida {{{"é obrigatória a informação de localização do imóvel"}}, true, false};
            return Saida {};
        case Dvn: {
            bool valido = true;
            try {
                IdentificacaoAR().ValidarNumeroDVN(item[Dvn]);
            } catch (const std::exception &) {
                valido = false;
            }
            return item[Dvn].empty() || valido ? Saida {} : Saida {{{"Número do imóvel na DVN inválido."}}};
        }
        case Area:
            if (exigido(item) && (item[Area].empty() || Centavos(item[Area]) == 0))
                return Saida {{{"é obrigatória a informação da área do imóvel"}}, true, false};
            return Saida {};
        case Participacao:
            if (!item[Participacao].empty() && Centavos(item[Participacao]) > 10000)
                return Saida {{{"Percentual de participação não pode ser maior que 100,00."}}, true, false};
            return Saida {};
        default:
            if (!item[Condicao].empty() && !UmDe(item[Condicao], condicoes))
                return Saida {{{"Condição da Exploração inválida."}}, true, false};
            return Saida {};
        }
    };
    // The share and the condition agree; every property keeps its name, location and area.
    ficha.aceito = [integral](size_t campo, const Valores &item) {
        if (campo == Participacao || campo == Condicao)
            return item[Condicao].empty() || (item[Condicao] == "1") == integral(item);
        if (campo == Area)
            return !item[Area].empty() && Centavos(item[Area]) > 0;
        return true;
    };
    return ficha;
}

FichaDoTipista ImoveisRuraisBrasil(const Declarante &declarante)
{
    return ImoveisRurais(declarante, false);
}

FichaDoTipista ImoveisRuraisExterior(const Declarante &declarante)
{
    return ImoveisRurais(declarante, true);
}

// The country (abroad), code, description and value, in the order typed; no navigator. A code the table
// has not is told as it is typed (a single digit as the box is left), a country the table has not as it is
// left, and a blank description is refused.
FichaDoTipista BensRurais(const Declarante &, bool exterior)
{
    FichaDoTipista ficha;
    ficha.nome = exterior ? "BensRuraisExterior" : "BensRuraisBrasil";
    ficha.forma = Forma::Lista;
    ficha.abrir = FichaRural(exterior, BensAR);
    ficha.sair = Ficha(ImovelAR);
    ficha.caminho = RaizRural(exterior) + "/BensAR";
    ficha.item = "BemAR";
    ficha.campos = {{"País", exterior ? "PaisBem" : "", T::CodigoNumerico},
                    {"Código", "Codigo", T::Codigo},
                    {"Discriminação", "Discriminacao", T::Memo},
                    {"Valor (R$)", "ValorAnoAtual", T::Moeda}};
    enum { Pais, Codigo, Discriminacao, Valor };
    if (!exterior)
        ficha.visitados = [](const Valores &) -> std::vector<size_t> {
            return {Codigo, Discriminacao, Valor};
        };
    static const std::vector<std::string> tipos
        = {"10", "11", "12", "13", "14", "15", "16", "17", "18", "99"};
    ficha.valor = [](Sorteio &sorteio, size_t campo, const Valores &, const std::vector<Valores> &) {
        switch (campo) {
        case Pais:
            return sorteio.Um(Paises());
        case Codigo:
            return sorteio.Um(tipos);
        case Discriminacao:
            return sorteio.Palavras(2, 5);
        default:
            return Montante(sorteio, 100000000);
        }
    };
    ficha.erro = [](Sorteio &sorteio, size_t campo, const Valores &) -> std::optional<std::string> {
        switch (campo) {
        case Pais:
            return sorteio.Um(PaisesInexistentes);
        case Codigo:
            return CodigoErrado(sorteio, {"19", "20", "98", "00"});
        case Discriminacao:
            return std::string();
        default:
            return std::nullopt;
        }
    };
    ficha.aoDigitar = [](size_t campo, const std::string &texto) -> std::optional<CaixaPrevista> {
        return campo == Codigo ? CodigoDigitado(texto, tipos, "Código de bem inválido") : std::nullopt;
    };
    ficha.aoSair = [](size_t campo, const Valores &item, const std::vector<Valores> &) {
        switch (campo) {
        case Pais:
            if (!item[Pais].empty() && !UmDe(item[Pais], Paises()))
                return Saida {{{"Código de país inválido"}}, true, false};
            return Saida {};
        case Codigo:
            return SaidaDoCodigo(item[Codigo], tipos, "Código de bem inválido").value_or(Saida {});
        case Discriminacao:
            if (item[Discriminacao].empty())
                return Saida {{{"Preencha o campo de discriminação com descrição"}}, true, false};
            return Saida {};
        default:
            return Saida {};
        }
    };
    return ficha;
}

FichaDoTipista BensRuraisBrasil(const Declarante &declarante)
{
    return BensRurais(declarante, false);
}

FichaDoTipista BensRuraisExterior(const Declarante &declarante)
{
    return BensRurais(declarante, true);
}

// The description and the three values, in the order typed; Tab out of the amount paid walks on to the
// next debt, and no key reaches the navigator.
FichaDoTipista DividasRurais(const Declarante &, bool exterior)
{
    FichaDoTipista ficha;
    ficha.nome = exterior ? "DividasRuraisExterior" : "DividasRuraisBrasil";
    ficha.forma = Forma::Lista;
    ficha.abrir = FichaRural(exterior, DividasAR);
    ficha.sair = Ficha(ImovelAR);
    ficha.caminho = RaizRural(exterior) + "/DividasAR";
    ficha.item = "DividaAR";
    ficha.campos = {{"Discriminação", "Discriminacao", T::Memo},
                    {"Contraídas até 31/12/2005", "ContraidaAnoAnterior", T::Moeda},
                    {"Contraídas em 2006", "ContraidaAnoAtual", T::Moeda},
                    {"Pagas em 2006", "PagaAnoAtual", T::Moeda}};
    ficha.valor = [](Sorteio &sorteio, size_t campo, const Valores &, const std::vector<Valores> &) {
        return campo == 0 ? sorteio.Palavras(2, 5) : Montante(sorteio, 100000000);
    };
    return ficha;
}

FichaDoTipista DividasRuraisBrasil(const Declarante &declarante)
{
    return DividasRurais(declarante, false);
}

FichaDoTipista DividasRuraisExterior(const Declarante &declarante)
{
    return DividasRurais(declarante, true);
}

// The country, the revenue and expenses in its currency and the result in dollars (which may be a loss),
// in the order typed; the navigator by Shift+Tab from the country. The import of the rural cash book is
// offered as the sheet opens while no revenue or expense is stored, and turned down. A country the table
// has not, or one given already, is refused as it is left.
FichaDoTipista ReceitasRuraisExterior(const Declarante &)
{
    FichaDoTipista ficha;
    ficha.nome = "ReceitasRuraisExterior";
    ficha.forma = Forma::Lista;
    ficha.abrir = FichaRural(true, ReceitasAR);
    ficha.sair = Ficha(ImovelAR);
    ficha.caminho = RaizRural(true) + "/RDsAR";
    ficha.item = "RDAR";
    ficha.campos = {{"País", "CodigoPais", T::CodigoNumerico},
                    {"Receita bruta", "ReceitaBrutaTotal", T::Moeda},
                    {"Despesas de custeio", "DespesaCusteioInvestimento", T::Moeda},
                    {"Resultado I - US$", "ResultadoDolar", T::Moeda}};
    enum { Pais, Receita, Despesas, Resultado };
    ficha.campos[Resultado].maximo = 1000000;
    NavegadorAntes(ficha, 1, 1, "Deseja excluir os dados deste país?");
    ficha.aoAbrir = [](const std::vector<Valores> &itens) -> std::vector<CaixaPrevista> {
        if (ComValores(itens, {Receita, Despesas}))
            return {};
        return {{"Importação de dados de Atividade Rural", {"Escape"}}};
    };
    const auto usados = [](const std::vector<Valores> &outros) {
        std::vector<std::string> paises;
        for (const Valores &outro : outros)
            paises.push_back(outro[Pais]);
        return paises;
    };
    ficha.valor
        = [usados](Sorteio &sorteio, size_t campo, const Valores &, const std::vector<Valores> &outros) {
              switch (campo) {
              case Pais: {
                  std::string pais = sorteio.Um(Paises());
                  while (UmDe(pais, usados(outros)))
                      pais = sorteio.Um(Paises());
                  return pais;
              }
              case Resultado:
                  return sorteio.Chance(1, 4) ? "-" + sorteio.Valor(1, 1000000) : Montante(sorteio, 1000000);
              default:
                  return Montante(sorteio, 100000000);
              }
          };
    ficha.erro = [](Sorteio &sorteio, size_t campo, const Valores &) -> std::optional<std::string> {
        return campo == Pais ? std::optional(sorteio.Um(PaisesInexistentes)) : std::nullopt;
    };
    ficha.aoSair = [usados](size_t campo, const Valores &item, const std::vector<Valores> &outros) {
        if (campo != Pais || item[Pais].empty())
            return Saida {};
        if (!UmDe(item[Pais], Paises()))
            return Saida {{{"Código de pais inválido"}}, true, false};
        if (UmDe(item[Pais], usados(outros)))
            return Saida {{{"Já houve informação para o país selecionado."}}, true, false};
        return Saida {};
    };
    // A country corrected is one no other item has.
    ficha.aceito = [](size_t campo, const Valores &item) {
        return campo != Pais || !item[Pais].empty();
    };
    return ficha;
}

// The lines typed of the result: the loss of earlier years (the complete model's only), abroad the
// arbitration, the sale for future delivery and the advance; the other lines are worked out.
FichaDoTipista ApuracaoRural(const Declarante &declarante, bool exterior)
{
    FichaDoTipista ficha;
    ficha.nome = exterior ? "ApuracaoRuralExterior" : "ApuracaoRuralBrasil";
    ficha.forma = Forma::Registro;
    ficha.abrir = FichaRural(exterior, ResultadoAR);
    ficha.sair = Ficha(ImovelAR);
    ficha.caminho = RaizRural(exterior);
    ficha.item = "ResultadoAR";
    ficha.campos = {{"Prejuízo do exercício anterior", "PrejuizoExercicioAnterior", T::Moeda},
                    {"Opção pelo arbitramento", exterior ? "OpcaoArbitramento" : "", T::Moeda},
                    {"Receita recebida em 2006 de venda para entrega futura",
                     "ReceitaRecebidaAnoAtualVendaEntregaFutura", T::Moeda},
                    {"Adiantamento recebido até 2005", "ValorAdiantamentoAteAnoAnterior", T::Moeda}};
    const bool completa = declarante.modelo == Modelo::Completa;
    ficha.visitados = [completa, exterior](const Valores &) {
        std::vector<size_t> visitados;
        for (size_t campo = 0; campo < 4; ++campo)
            if ((campo != 0 || completa) && (campo != 1 || exterior))
                visitados.push_back(campo);
        return visitados;
    };
    ficha.valor = [](Sorteio &sorteio, size_t, const Valores &, const std::vector<Valores> &) {
        return Montante(sorteio, 100000000);
    };
    return ficha;
}

FichaDoTipista ApuracaoRuralBrasil(const Declarante &declarante)
{
    return ApuracaoRural(declarante, false);
}

FichaDoTipista ApuracaoRuralExterior(const Declarante &declarante)
{
    return ApuracaoRural(declarante, true);
}

namespace {

// The variable-income sheets, from anywhere: the group by the menu, then the sheet of the group.
std::vector<std::string> FichaDaRendaVariavel(int posicao)
{
    std::vector<std::string> teclas = {"Alt+P", "V"};
    for (const std::string &tecla : Ficha(posicao))
        teclas.push_back(tecla);
    return teclas;
}

// A result, a loss at times where the cell takes one.
std::string Resultado(Sorteio &sorteio, bool negativos)
{
    if (sorteio.Chance(1, 6))
        return "0";
    return (negativos && sorteio.Chance(1, 3) ? "-" : "") + sorteio.Valor(1, 10000000);
}

} // namespace

// The markets of each month, the month a page: common and day-trade operations of the thirteen markets,
// gains or losses. A cell that takes a loss reads a text that is no value as zero: no mistake is told. The
// month is turned by Ctrl+PgDown and Ctrl+PgUp, which put the cursor on its first market; as the sheet opens,
// a run of them brings January's.
FichaDoTipista RendaVariavel(const Declarante &declarante)
{
    FichaDoTipista ficha;
    ficha.nome = "RendaVariavel";
    ficha.forma = Forma::Grade;
    ficha.abrir = {"Alt+P", "V"};
    ficha.sair = VoltaAoGrupo(declarante);
    ficha.caminho = "RendaVariaveis";
    ficha.item = "RendaVariavel";
    ficha.linhas = 12;
    static const char *const mercados[]
        = {"MercVistaAcoes",    "MercVistaOuro",       "MercVistaOuroFora", "MercOpcoesAcoes",
           "MercOpcoesOuro",    "MercOpcoesForaBolsa", "MercOpcoesOutros",  "MercFuturoDolarEUA",
           "MercFuturoIndices", "MercFuturoJuros",     "MercFuturoOutros",  "MercTermoAcoesOuro",
           "MercTermoOutros"};
    for (const char *mercado : mercados)
        for (const char *operacoes : {"GCComuns/", "GCDayTrade/"})
            ficha.campos.push_back({mercado, std::string(operacoes) + mercado});
    ficha.inicioDaGrade.assign(11, "Ctrl+PgDown");
    ficha.inicioDaGrade.insert(ficha.inicioDaGrade.end(), 11, "Ctrl+PgUp");
    ficha.paginas = 12;
    ficha.linhasDaPagina = 13;
    ficha.colunasDaPagina = 2;
    ficha.celula = [](size_t mes, size_t mercado, size_t operacoes) {
        return std::optional(FichaDoTipista::Celula {mes, 2 * mercado + operacoes});
    };
    ficha.proximaPagina = "Ctrl+PgDown";
    ficha.paginaAnterior = "Ctrl+PgUp";
    ficha.valorDaCelula = [](Sorteio &sorteio, size_t, size_t, const std::vector<Valores> &) {
        return Resultado(sorteio, true);
    };
    return ficha;
}

// The real-estate funds' worksheet: the months across, the lines down; the net result of each month (a
// loss at times), January's loss carried from before and the tax paid of each month are typed, the other
// lines worked out and passed over by the cursor. No mistake is made: the results' cells read a text that
// is no value as zero.
FichaDoTipista Fundos(const Declarante &declarante)
{
    FichaDoTipista ficha;
    ficha.nome = "Fundos";
    ficha.forma = Forma::Grade;
    ficha.abrir = FichaDaRendaVariavel(1);
    ficha.sair = VoltaAoGrupo(declarante);
    ficha.caminho = "RendaVariaveisPlanilha";
    ficha.item = "RendaVariavelPlanilha";
    ficha.linhas = 12;
    ficha.campos = {{"Resultado líquido do mês", "ResutadoLiqMes"},
                    {"Resultado negativo até o mês anterior", "ResutadoNegMesAnt"},
                    {"Imposto pago", "ImpostoPago"}};
    enum { Liquido, Negativo, Pago };
    ficha.inicioDaGrade = {"Ctrl+Home"};
    ficha.linhasDaPagina = 7;
    ficha.colunasDaPagina = 12;
    ficha.celula = [](size_t, size_t linha, size_t mes) -> std::optional<FichaDoTipista::Celula> {
        if (linha == 0)
            return FichaDoTipista::Celula {mes, Liquido};
        if (linha == 1 && mes == 0)
            return FichaDoTipista::Celula {mes, Negativo};
        if (linha == 6)
            return FichaDoTipista::Celula {mes, Pago};
        return std::nullopt;
    };
    ficha.valorDaCelula = [](Sorteio &sorteio, size_t, size_t campo, const std::vector<Valores> &) {
        return Resultado(sorteio, campo == Liquido);
    };
    return ficha;
}

// The simplified model's other incomes and tax paid, of the holder or of the dependants: lines 01, 02,
// 03.2 (the holder's takes a loss), 04, 05 and 06, which explains itself in a box each time it is
// entered, then line 03.1, which its list fills.
FichaDoTipista DemaisRendimentos(const Declarante &declarante, bool dependentes)
{
    FichaDoTipista ficha;
    ficha.nome = dependentes ? "DemaisRendimentosDependentes" : "DemaisRendimentos";
    ficha.forma = Forma::Registro;
    ficha.abrir = Ficha(declarante, Folha::DemaisRendimentos);
    if (dependentes)
        for (const std::string &tecla : Ficha(1))
            ficha.abrir.push_back(tecla);
    ficha.sair = VoltaAoGrupo(declarante);
    ficha.caminho = "";
    ficha.item = "RendImpostoPago";
    if (dependentes)
        ficha.campos = {{"01", "RendTribPFImpPagoDependentes", T::Moeda},
                        {"02", "ImpComplementarPFImpPagoDependentes", T::Moeda},
                        {"03.2", "RendTribIsenNTribDependentes", T::Moeda},
                        {"04", "RendTribExcl13Dependentes", T::Moeda},
                        {"05", "RendTribExclDependentes", T::Moeda},
                        {"06", "ImpRendFonteDep", T::Moeda},
                        {"03.1", "", T::Janela}};
    else
        ficha.campos = {{"01", "RendTribPFImpPago", T::Moeda},
                        {"02", "ImpComplementarPFImpPago", T::Moeda},
                        {"03.2", "RendTribIsenNTribPFImpPago", T::Moeda},
                        {"04", "RendTribExcl13Titular", T::Moeda},
                        {"05", "RendTribExclPFImpPago", T::Moeda},
                        {"06", "ImpRendFonteTit", T::Moeda},
                        {"03.1", "", T::Janela}};
    enum { Rendimentos, CarneLeao, Isentos, Lei11033 = 5 };
    ficha.valor
        = [dependentes](Sorteio &sorteio, size_t campo, const Valores &, const std::vector<Valores> &) {
              if (campo == Isentos && !dependentes && sorteio.Chance(1, 4))
                  return "-" + sorteio.Valor(1, 10000000);
              if (campo == Rendimentos)
                  return Montante(sorteio, 4 * MaiorRenda);
              if (campo == CarneLeao || campo == Lei11033)
                  return Montante(sorteio, MaiorRetido);
              return Montante(sorteio, 100000000);
          };
    ficha.campos[Rendimentos].maximo = 4 * MaiorRenda;
    ficha.campos[CarneLeao].maximo = MaiorRetido;
    ficha.campos[Lei11033].maximo = MaiorRetido;
    ficha.aoEntrar = [](size_t campo) -> std::vector<CaixaPrevista> {
        if (campo == Lei11033)
            return {{"operações em renda variável"}};
        return {};
    };
    return ficha;
}

FichaDoTipista DemaisRendimentosTitular(const Declarante &declarante)
{
    return DemaisRendimentos(declarante, false);
}

FichaDoTipista DemaisRendimentosDependentes(const Declarante &declarante)
{
    return DemaisRendimentos(declarante, true);
}

namespace {

// The codes of the banks the program ships, read from its table: the first three characters of each line
// but the trailer.
const std::vector<std::string> &Bancos()
{
    static const std::vector<std::string> bancos = [] {
        std::vector<std::string> codigos;
        std::ifstream tabela(std::string(ZIRK_SOURCE_DIR) + "/data/tables/Bancos.txt", std::ios::binary);
        for (std::string linha; std::getline(tabela, linha);)
            if (linha.size() > 12)
                codigos.push_back(linha.substr(0, 3));
        if (codigos.empty())
            throw std::runtime_error("no bank in the program's table of banks");
        return codigos;
    }();
    return bancos;
}

std::string Digitos(Sorteio &sorteio, long long minimo, long long maximo)
{
    std::string digitos;
    for (long long n = sorteio.Entre(minimo, maximo); n > 0; --n)
        digitos += static_cast<char>('0' + sorteio.Entre(0, 9));
    return digitos;
}

} // namespace

// The refund's bank account, on the sheet that closes each model ("Cálculo do Imposto" of the summary,
// "Resumo da Declaração"), once a source whose tax withheld is more than the tax due is typed: the bank's
// code, the agency and its check digit, the account and its check digits. A code no bank has is refused as
// the box is left.
FichaDoTipista ContaDaRestituicao(const Declarante &declarante)
{
    FichaDoTipista ficha;
    const bool completa = declarante.modelo == Modelo::Completa;
    ficha.nome = "ContaDaRestituicao";
    ficha.forma = Forma::Registro;
    ficha.abrir = {"Alt+P", "D"};
    if (completa)
        for (const std::string &tecla : Ficha(1))
            ficha.abrir.push_back(tecla);
    ficha.sair = VoltaAoGrupo(declarante);
    ficha.preparar = [declarante, completa](Sorteio &, Roteiro &roteiro) {
        roteiro.Teclas(Ficha(declarante, Folha::RendPJ));
        std::vector<std::string> fonte = {"EMPRESA DOIS", "11222333000181", "24000", "4000"};
        if (completa)
            fonte = {"EMPRESA DOIS", "11222333000181", "24000", "1200", "4000", "0"};
        for (const std::string &valor : fonte) {
            roteiro.Digitar(valor);
            roteiro.Tecla("Tab");
        }
        roteiro.Teclas(VoltaAoGrupo(declarante));
    };
    ficha.caminho = "DadosDeclaracao";
    ficha.item = "InformacoesBancarias";
    ficha.campos = {{"Banco", "CodigoBanco", T::Codigo},
                    {"Agência", "CodigoAgencia", T::Numero},
                    {"DV da agência", "DVAgencia", T::Numero},
                    {"Conta para crédito", "ContaCorrente", T::Numero},
                    {"DV da conta", "DVContaCorrente", T::Numero}};
    enum { Banco, Agencia, DVAgencia, Conta, DVConta };
    ficha.valor = [](Sorteio &sorteio, size_t campo, const Valores &, const std::vector<Valores> &) {
        switch (campo) {
        case Banco:
            return sorteio.Um(Bancos());
        case Agencia:
            return Digitos(sorteio, 4, 4);
        case DVAgencia:
            return Digitos(sorteio, 1, 1);
        case Conta:
            return Digitos(sorteio, 4, 9);
        default:
            return Digitos(sorteio, 1, 2);
        }
    };
    ficha.erro = [](Sorteio &sorteio, size_t campo, const Valores &) -> std::optional<std::string> {
        if (campo != Banco)
            return std::nullopt;
        std::string codigo = Digitos(sorteio, 3, 3);
        while (UmDe(codigo, Bancos()))
            codigo = Digitos(sorteio, 3, 3);
        return codigo;
    };
    ficha.aoSair = [](size_t campo, const Valores &item, const std::vector<Valores> &) {
        if (campo == Banco && !item[Banco].empty() && !UmDe(item[Banco], Bancos()))
            return Saida {{{"Código do banco inválido"}}, true, false};
        return Saida {};
    };
    // A number keeps the digits its field takes.
    ficha.aceito = [](size_t campo, const Valores &item) {
        static const size_t maximos[] = {3, 5, 1, 13, 2};
        return item[campo].size() <= maximos[campo];
    };
    return ficha;
}

// The income-statement wizard of the holder: the paying source's name and number; the income, the
// social security (the complete model's), the tax withheld (the private pension and the alimony, which
// would make payments, left empty); the exempt incomes, the first of them above its limit refused; the
// 13th salary and the other exclusive incomes. Each run adds a source to the holder's list and its
// amounts to the lines of the exempt and exclusive incomes (the simplified model's other incomes).
FichaDoTipista Assistente(const Declarante &declarante)
{
    FichaDoTipista ficha;
    const bool completa = declarante.modelo == Modelo::Completa;
    ficha.nome = "Assistente";
    ficha.forma = Forma::Assistente;
    ficha.abrir = {"Alt+P", "p"};
    ficha.janela = "Assistente para preenchimento via Comprovante de Rendimentos";
    ficha.proximaPaginaDoAssistente = "Alt+N";
    ficha.concluir = "Alt+F";
    ficha.concluido = "transportados com sucesso";
    ficha.caminho = "RendsPJ/Titular";
    ficha.item = "RendPJ";
    ficha.campos
        = {{"01. Nome da fonte pagadora", "NomeFontePagadora", T::Linha, "", 2, {}, 0, 60, 0},
           {"02. CNPJ/CPF da fonte pagadora", "CGCCPF", T::Numero, "", 2, {}, 0, 14, 0},
           {"01. Total dos rendimentos", "RedimentoPJ", T::Moeda, "", 2, {}, 0, 0, 1},
           {"02. Contribuição previdenciária oficial", "PrevidenciaOficial", T::Moeda, "", 2, {}, 0, 0, 1},
           {"03. Contribuição à previdência privada", "", T::Janela, "", 2, {}, 0, 0, 1},
           {"04. Pensão alimentícia", "", T::Janela, "", 2, {}, 0, 0, 1},
           {"05. Imposto de renda retido", "ImpostoRetidoFonte", T::Moeda, "", 2, {}, 0, 0, 1},
           {"01. Parcela isenta de proventos de aposentadoria", "", T::Moeda, "", 2, {}, 0, 0, 2},
           {"02. Diárias e ajuda de custo", "", T::Moeda, "", 2, {}, 0, 0, 2},
           {"03. Pensão por moléstia grave", "", T::Moeda, "", 2, {}, 0, 0, 2},
           {"04. Valores pagos ao titular ou sócio de microempresa", "", T::Moeda, "", 2, {}, 0, 0, 2},
           {"05. Indenizações por rescisão de contrato de trabalho", "", T::Moeda, "", 2, {}, 0, 0, 2},
           {"06. Outros (Especifique)", "", T::Linha, "", 2, {}, 0, 60, 2},
           {"06. Outros", "", T::Moeda, "", 2, {}, 0, 0, 2},
           {"01. Décimo terceiro salário", completa ? "DecimoTerceiro" : "", T::Moeda, "", 2, {}, 0, 0, 3},
           {"02. Outros (Especifique)", "", T::Linha, "", 2, {}, 0, 40, 3},
           {"02. Outros", "", T::Moeda, "", 2, {}, 0, 0, 3}};
    enum {
        Nome,
        Numero,
        Rendimentos,
        Previdencia,
        Privada,
        Pensao,
        Imposto,
        Aposentadoria,
        Diarias,
        Molestia,
        Microempresa,
        Indenizacoes,
        DescricaoIsentos,
        OutrosIsentos,
        DecimoTerceiro,
        DescricaoExclusivos,
        OutrosExclusivos
    };
    constexpr long long LimiteAposentadoria = 1624944;
    ficha.campos[Rendimentos].maximo = 2 * MaiorRenda;
    ficha.campos[Imposto].maximo = MaiorRetido;
    // The simplified model's statement takes no deductions, nor the descriptions of the other incomes.
    if (!completa)
        ficha.visitados = [](const Valores &) {
            std::vector<size_t> visitados;
            for (size_t campo = Nome; campo <= OutrosExclusivos; ++campo)
                if (campo != Previdencia && campo != Privada && campo != Pensao && campo != DescricaoIsentos
                    && campo != DescricaoExclusivos)
                    visitados.push_back(campo);
            return visitados;
        };
    ficha.valor = [](Sorteio &sorteio, size_t campo, const Valores &, const std::vector<Valores> &) {
        switch (campo) {
        case Nome:
            return sorteio.Palavras(1, 4);
        case Numero:
            return sorteio.Cnpj();
        case Rendimentos:
            return sorteio.Valor(100, 2 * MaiorRenda);
        case Imposto:
            return Montante(sorteio, MaiorRetido);
        case Privada:
        case Pensao:
            return std::string();
        case Aposentadoria:
            return Montante(sorteio, LimiteAposentadoria);
        case DescricaoIsentos:
        case DescricaoExclusivos:
            return sorteio.Palavras(1, 3);
        default:
            return Montante(sorteio, 10000000);
        }
    };
    ficha.erro = [](Sorteio &sorteio, size_t campo, const Valores &) -> std::optional<std::string> {
        if (campo == Aposentadoria)
            return sorteio.Valor(LimiteAposentadoria + 1, 10000000);
        return std::nullopt;
    };
    ficha.aoSair = [](size_t campo, const Valores &item, const std::vector<Valores> &) {
        if (campo == Aposentadoria && !item[Aposentadoria].empty()
            && Centavos(item[Aposentadoria]) > LimiteAposentadoria)
            return Saida {{{"O valor desse campo não ser pode superior a R$16.249,44"}}, true, false};
        if (campo == Numero && !NumeroValido(item[Numero]))
            return Saida {{{"Número de inscrição no CNPJ/CPF inválido."}}};
        return Saida {};
    };
    // The source's number shows its punctuation once left: it is typed again whole, never corrected.
    ficha.corrigivel = [](size_t campo) {
        return campo != Numero;
    };
    ficha.aceito = [](size_t campo, const Valores &item) {
        return campo != Rendimentos || Centavos(item[Rendimentos]) > 0;
    };
    if (completa)
        ficha.somas = {{"", "RendimentosIsento", "IsentoAposentadoria", {Aposentadoria}},
                       {"", "RendimentosIsento", "IsentoOutros", {Diarias, OutrosIsentos}},
                       {"", "RendimentosIsento", "IsentoPensao", {Molestia}},
                       {"", "RendimentosIsento", "IsentoSocio", {Microempresa}},
                       {"", "RendimentosIsento", "IsentoIndenizacao", {Indenizacoes}},
                       {"", "RendTribExclusiva", "Outros", {OutrosExclusivos}}};
    else
        ficha.somas = {{"",
                        "RendImpostoPago",
                        "RendTribIsenNTribPFImpPago",
                        {Aposentadoria, Diarias, Molestia, Microempresa, Indenizacoes, OutrosIsentos}},
                       {"", "RendImpostoPago", "RendTribExclPFImpPago", {OutrosExclusivos}},
                       {"", "RendImpostoPago", "RendTribExcl13Titular", {DecimoTerceiro}}};
    return ficha;
}

const std::vector<FichaConhecida> &Todas()
{
    using enum Modelo;
    static const std::vector<FichaConhecida> fichas = {
        {"Dividas", {Completa, Simplificada}, Dividas},
        {"Bens", {Completa, Simplificada}, Bens},
        {"Dependentes", {Completa}, Dependentes},
        {"Pagamentos", {Completa}, Pagamentos},
        {"RendimentosPJ", {Completa, Simplificada}, RendimentosPJ},
        {"RendimentosPJDependentes", {Completa, Simplificada}, RendimentosPJDependentes},
        {"Doacoes", {Completa, Simplificada}, Doacoes},
        {"Espolio", {Completa, Simplificada}, Espolio},
        {"Conjuge", {Completa, Simplificada}, Conjuge},
        {"Identificacao", {Completa, Simplificada}, Identificacao, false},
        {"ContaDaRestituicao", {Completa, Simplificada}, ContaDaRestituicao},
        {"Assistente", {Completa, Simplificada}, Assistente},
        {"Isentos", {Completa}, Isentos},
        {"Exclusivos", {Completa}, Exclusivos},
        {"ImpostoPago", {Completa}, ImpostoPago},
        {"RendimentosPF", {Completa}, RendimentosPF},
        {"ReceitasRurais", {Completa, Simplificada}, ReceitasRurais},
        {"Rebanho", {Completa, Simplificada}, Rebanho},
        {"ImoveisRuraisBrasil", {Completa, Simplificada}, ImoveisRuraisBrasil},
        {"ImoveisRuraisExterior", {Completa, Simplificada}, ImoveisRuraisExterior},
        {"ReceitasRuraisExterior", {Completa, Simplificada}, ReceitasRuraisExterior},
        {"ApuracaoRuralBrasil", {Completa, Simplificada}, ApuracaoRuralBrasil},
        {"ApuracaoRuralExterior", {Completa, Simplificada}, ApuracaoRuralExterior},
        {"BensRuraisBrasil", {Completa, Simplificada}, BensRuraisBrasil},
        {"BensRuraisExterior", {Completa, Simplificada}, BensRuraisExterior},
        {"DividasRuraisBrasil", {Completa, Simplificada}, DividasRuraisBrasil},
        {"DividasRuraisExterior", {Completa, Simplificada}, DividasRuraisExterior},
        {"RendaVariavel", {Completa, Simplificada}, RendaVariavel},
        {"Fundos", {Completa, Simplificada}, Fundos},
        {"DemaisRendimentos", {Simplificada}, DemaisRendimentosTitular},
        {"DemaisRendimentosDependentes", {Simplificada}, DemaisRendimentosDependentes},
    };
    return fichas;
}

const FichaConhecida &PorNome(const std::string &nome)
{
    for (const FichaConhecida &ficha : Todas())
        if (ficha.nome == nome)
            return ficha;
    throw std::invalid_argument("the typist knows no sheet '" + nome + "'");
}

} // namespace zirk::caixapreta::FichasDoTipista
